#include "platform/label_painter.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <optional>
#include <vector>

#include "platform/label_text.h"

namespace {

using Layout = Owned<PangoLayout, g_object_unref>;

/// Every text is shaped at this one size and then scaled: for each new size Pango would search all fonts again.
constexpr float kShapedSize = 100;
/// Each step of best fit keeps this share of the size.
constexpr float kShrinkStep = 0.93f;
constexpr float kFitTolerance = 1;
/// Where the baseline lies below a line's middle, in font sizes: capitals and digits then look centred in every face.
constexpr float kBaselineBelowMiddle = 0.35f;
/// How far ink may reach beyond its line, in font sizes.
constexpr float kInkOverhang = 0.3f;

int toPango(float units) { return pango_units_from_double(units); }
float fromPango(int units) { return static_cast<float>(pango_units_to_double(units)); }

/// Quicksand has a stray Greek letter or two, and thin Vietnamese ones: words would change face halfway.
bool takesRoundedLetters(const std::string& tag) { return tag != "el" && tag != "vi"; }

std::string familiesFor(const LabelPaint& paint, bool rounded) {
  // Chinese, Japanese and Korean share characters but draw them differently.
  const std::string& tag = paint.language;
  const char* region = tag == "ja" ? "JP" : tag == "ko" ? "KR" : tag == "zh-tw" ? "TC" : "SC";
  return (paint.font.empty() ? "" : paint.font + ",") + (rounded ? "Quicksand," : "") +
         "Noto Sans,Noto Sans Arabic,Noto Sans Hebrew,Noto Sans Thai,Noto Sans CJK " + region;
}

/// Where a language's lines may break, beyond the rules that Pango knows for its script.
enum class Breaking {
  Usual,
  /// Korean puts spaces between its words, and a word breaks only when it is wider than the line.
  AtSpaces,
  /// Chinese and Japanese break between almost any two characters: see `Phrasing`.
  Phrased,
};

Breaking breakingFor(const std::string& tag) {
  if (tag == "ko") return Breaking::AtSpaces;
  return tag == "ja" || tag.starts_with("zh") ? Breaking::Phrased : Breaking::Usual;
}

/// A run of text that lines may not break inside (for Korean, the letters between spaces), in bytes.
struct Word {
  std::size_t begin = 0;
  std::size_t end = 0;
  bool whole = true;  ///< It may not break inside.
};

std::vector<Word> wordsOf(const std::string& text) {
  std::vector<Word> words;
  for (const char* at = text.c_str(); *at != 0; at = g_utf8_next_char(at)) {
    const auto offset = static_cast<std::size_t>(at - text.c_str());
    if (g_unichar_isspace(g_utf8_get_char(at))) continue;
    if (words.empty() || words.back().end != offset) words.push_back({offset, offset});
    words.back().end = static_cast<std::size_t>(g_utf8_next_char(at) - text.c_str());
  }
  return words;
}

float widthOf(PangoLayoutLine* line) {
  PangoRectangle extent;
  pango_layout_line_get_extents(line, nullptr, &extent);
  return fromPango(extent.width);
}

/// Sentence and clause marks: a line that ends on one ends on a phrase.
bool isClauseMark(gunichar code) {
  return code == U'！' || code == U'？' || code == U'。' || code == U'，' || code == U'、' || code == U'：' ||
         code == U'；';
}

bool isLetter(gunichar code) { return !g_unichar_ispunct(code) && !g_unichar_isspace(code); }

/// Where a wrapped Chinese or Japanese paragraph breaks, among the places that Pango allows. Its lines are as full as
/// they go, except that a line may end early on a sentence or clause mark, and the line before the last gives up as
/// much as the last needs to hold three characters besides punctuation; the paragraph keeps its number of lines.
class Phrasing {
 public:
  /// The paragraph `begin` to `end` of a layout that Pango has wrapped.
  Phrasing(PangoLayout* layout, int begin, std::size_t end)
      : width_(pango_layout_get_width(layout)),
        slack_(pango_font_description_get_size(pango_layout_get_font_description(layout)) / 4),
        text_(pango_layout_get_text(layout)),
        piece_(pango_layout_copy(layout)) {
    pango_layout_set_attributes(piece_.get(), nullptr);
    pango_layout_set_width(piece_.get(), -1);
    const Layout unwrapped(pango_layout_copy(layout));
    pango_layout_set_width(unwrapped.get(), -1);
    int lineIndex = 0;
    int ignored = 0;
    pango_layout_index_to_line_x(unwrapped.get(), begin, FALSE, &lineIndex, &ignored);
    PangoLayoutLine* whole = pango_layout_get_line_readonly(unwrapped.get(), lineIndex);
    const auto xAt = [whole](const char* at, const char* text) {
      int x = 0;
      pango_layout_line_index_to_x(whole, static_cast<int>(at - text), FALSE, &x);
      return x;
    };

    const char* text = text_.c_str();
    int attributeCount = 0;
    const PangoLogAttr* attributes = pango_layout_get_log_attrs_readonly(layout, &attributeCount);
    int character = static_cast<int>(g_utf8_pointer_to_offset(text, text + begin));
    int letters = 0;
    bool clause = false;
    const char* const last = text + end;
    for (const char* at = text + begin;; at = g_utf8_next_char(at), ++character) {
      const bool first = stops_.empty();
      if (first || at == last || (character < attributeCount && attributes[character].is_line_break)) {
        // A line that ends here ends on its last ink: Pango lets a line's trailing blanks hang out of the box.
        const char* ink = at;
        while (ink > text + begin && g_unichar_isspace(g_utf8_get_char(g_utf8_prev_char(ink)))) {
          ink = g_utf8_prev_char(ink);
        }
        stops_.push_back({.offset = static_cast<int>(at - text),
                          .inkEnd = static_cast<int>(ink - text),
                          .startX = xAt(at, text),
                          .endX = xAt(ink, text),
                          .letters = letters,
                          .afterClause = clause && !first});
      }
      if (at == last) break;
      const gunichar code = g_utf8_get_char(at);
      letters += isLetter(code);
      // Closing brackets and blanks after a mark still close its phrase.
      const GUnicodeType type = g_unichar_type(code);
      if (isClauseMark(code)) {
        clause = true;
      } else if (!g_unichar_isspace(code) && type != G_UNICODE_CLOSE_PUNCTUATION &&
                 type != G_UNICODE_FINAL_PUNCTUATION) {
        clause = false;
      }
    }
  }

  /// The starts of the lines after the first, or nothing when no such layout keeps `lines` lines.
  std::optional<std::vector<int>> plan(int lines) const {
    lineSpan_ = static_cast<std::size_t>(lines) + 1;
    known_.assign(stops_.size() * lineSpan_, Known::Unknown);
    if (!canLayOut(0, lines)) return std::nullopt;
    std::vector<int> breaks;
    for (std::size_t from = 0; std::ssize(breaks) + 1 < lines;) {
      const int left = lines - static_cast<int>(breaks.size()) - 1;  // After this line.
      std::optional<std::size_t> fullest;
      std::optional<std::size_t> phrase;
      for (std::size_t to = from + 1; to + 1 < stops_.size() && fits(from, to); ++to) {
        if (!canLayOut(to, left)) continue;
        fullest = to;
        // A line in the middle of a paragraph that is not half full looks like a hole in it.
        if (stops_[to].afterClause && (breaks.empty() || 2 * widthOf(from, to) >= width_)) phrase = to;
      }
      from = phrase.value_or(fullest.value_or(stops_.size() - 1));
      breaks.push_back(stops_[from].offset);
    }
    return breaks;
  }

 private:
  /// A place where a line may start or end: the paragraph's ends and every break that Pango allows.
  struct Stop {
    int offset = 0;   ///< In bytes, in the layout's text.
    int inkEnd = 0;   ///< Where a line that ends here ends, without its trailing blanks.
    int startX = 0;   ///< Where a line that starts here starts, along the unbroken paragraph.
    int endX = 0;     ///< Where a line that ends here ends.
    int letters = 0;  ///< Characters besides punctuation and blanks before it.
    bool afterClause = false;
  };

  static constexpr int kFewestOnLastLine = 3;

  int widthOf(std::size_t from, std::size_t to) const { return stops_[to].endX - stops_[from].startX; }
  /// Along the unbroken paragraph a line's last character may be kerned to the next: near the edge it is measured
  /// alone.
  bool fits(std::size_t from, std::size_t to) const {
    const int along = widthOf(from, to);
    if (std::abs(along - width_) > slack_) return along <= width_;
    pango_layout_set_text(piece_.get(), text_.data() + stops_[from].offset, stops_[to].inkEnd - stops_[from].offset);
    PangoRectangle extent;
    pango_layout_get_extents(piece_.get(), nullptr, &extent);
    return extent.width <= width_;
  }

  /// Whether the paragraph from a stop on can fill just `lines` lines, the last with enough letters.
  bool canLayOut(std::size_t from, int lines) const {
    Known& known = known_[from * lineSpan_ + static_cast<std::size_t>(lines)];
    if (known != Known::Unknown) return known == Known::Yes;
    const std::size_t end = stops_.size() - 1;
    bool can = false;
    if (lines == 1) {
      can = fits(from, end) && stops_[end].letters - stops_[from].letters >= kFewestOnLastLine;
    } else {
      for (std::size_t to = from + 1; !can && to < end && fits(from, to); ++to) can = canLayOut(to, lines - 1);
    }
    known = can ? Known::Yes : Known::No;
    return can;
  }

  enum class Known : char { Unknown, Yes, No };

  int width_;
  int slack_;  ///< How far kerning may move a line's end.
  std::string text_;
  Layout piece_;  ///< Measures a line alone.
  std::vector<Stop> stops_;
  /// What `canLayOut` found, by stop and number of lines.
  mutable std::vector<Known> known_;
  mutable std::size_t lineSpan_ = 0;
};

/// A text broken into lines. They stand an even pitch apart, whatever faces they use.
struct Fitted {
  Layout layout;
  float fontSize = 0;
  LabelText text{};
  bool roundedRule = false;
  Breaking breaking = Breaking::Usual;
  std::vector<Word> words{};
  float pitch = 0;
  Vec2 size{0, 0};

  int lineCount() const { return pango_layout_get_line_count(layout.get()); }
  PangoLayoutLine* line(int index) const { return pango_layout_get_line_readonly(layout.get(), index); }
  bool fits(Vec2 box) const { return size.x <= box.x + kFitTolerance && size.y <= box.y + kFitTolerance; }

  /// Stage units to one of the layout's.
  float scale() const { return fontSize / kShapedSize; }
  float lineWidth(int index) const { return widthOf(line(index)) * scale(); }

  void setAttributes() {
    const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    const auto insert = [&](PangoAttribute* attribute, std::size_t begin, std::size_t end) {
      attribute->start_index = static_cast<guint>(begin);
      attribute->end_index = static_cast<guint>(end);
      pango_attr_list_insert(attributes.get(), attribute);
    };
    const auto channel = [](float value) { return static_cast<guint16>(value * 0xFFFF); };
    for (const LabelText::Span& span : text.spans) {
      insert(pango_attr_foreground_new(channel(span.color.r), channel(span.color.g), channel(span.color.b)), span.begin,
             span.end);
    }
    // A row of hyphens is a rule, as on the bill: in the rounded face it is as long in every language.
    for (std::size_t at = text.plain.find("--"); roundedRule && at != std::string::npos;) {
      const std::size_t end = std::min(text.plain.find_first_not_of('-', at), text.plain.size());
      insert(pango_attr_family_new("Quicksand"), at, end);
      at = text.plain.find("--", end);
    }
    for (const Word& word : words) {
      if (word.whole) insert(pango_attr_allow_breaks_new(FALSE), word.begin, word.end);
    }
    pango_layout_set_attributes(layout.get(), attributes.get());
  }

  void wrap(const LabelPaint& paint) {
    pango_layout_set_width(layout.get(), toPango(paint.size.x / scale()));
    measure(paint);
  }

  void measure(const LabelPaint& paint) {
    pitch = fontSize * paint.lineHeight;
    size = {0, pitch * static_cast<float>(lineCount())};
    for (int i = 0; i < lineCount(); ++i) size.x = std::max(size.x, lineWidth(i));
  }

  /// Lets the words that are wider than the line break inside; says whether there were any.
  bool breakLongWords(const LabelPaint& paint) {
    bool found = false;
    for (int i = 0; i < lineCount(); ++i) {
      if (lineWidth(i) <= paint.size.x + kFitTolerance) continue;
      const auto begin = static_cast<std::size_t>(line(i)->start_index);
      const std::size_t end = begin + static_cast<std::size_t>(line(i)->length);
      for (Word& word : words) {
        if (word.whole && word.begin < end && word.end > begin) word.whole = false, found = true;
      }
    }
    if (found) setAttributes();
    return found;
  }

  /// Lays each wrapped paragraph out again where the breaks that Pango allows read better: see `Phrasing`. The lines
  /// keep their number and their box; a paragraph is held to its breaks by letting it break nowhere else.
  void phrase() {
    const int count = lineCount();
    std::vector<int> starts(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) starts[i] = line(i)->start_index;
    std::vector<int> wanted = starts;
    for (int first = 0; first < count;) {
      int last = first;
      while (last + 1 < count && !line(last + 1)->is_paragraph_start) ++last;
      const std::size_t end = static_cast<std::size_t>(line(last)->start_index) + line(last)->length;
      const auto breaks =
          last > first ? Phrasing(layout.get(), starts[first], end).plan(last - first + 1) : std::nullopt;
      if (breaks && !std::equal(breaks->begin(), breaks->end(), starts.begin() + first + 1)) {
        std::copy(breaks->begin(), breaks->end(), wanted.begin() + first + 1);
        for (int i = first; i <= last; ++i) {
          words.push_back(
              {static_cast<std::size_t>(wanted[i]), i < last ? static_cast<std::size_t>(wanted[i + 1]) : end});
        }
      }
      first = last + 1;
    }
    if (words.empty()) return;
    setAttributes();
    bool kept = lineCount() == count;
    for (int i = 0; kept && i < count; ++i) {
      PangoRectangle extent;
      pango_layout_line_get_extents(line(i), nullptr, &extent);
      kept = line(i)->start_index == wanted[i] && extent.width <= pango_layout_get_width(layout.get());
    }
    if (kept) return;
    words.clear();  // Pango measured a line wider than the plan did: its own breaks are safe.
    setAttributes();
  }
};

/// Draws a line with its baseline's left end at `start`.
void drawLine(cairo_t* context, PangoLayoutLine* line, Vec2 start, float scale, const LabelPaint& paint) {
  cairo_save(context);
  cairo_translate(context, start.x, start.y);
  cairo_scale(context, scale, scale);
  if (paint.outline > 0) {
    cairo_move_to(context, 0, 0);
    pango_cairo_layout_line_path(context, line);
    setSource(context, paint.outlineColor);
    cairo_set_line_width(context, 2 * paint.outline / scale);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(context);
  }
  cairo_move_to(context, 0, 0);
  setSource(context, paint.color);
  pango_cairo_show_layout_line(context, line);
  cairo_restore(context);
}

float shareOf(Align align) { return align == Align::Left ? 0 : align == Align::Right ? 1 : 0.5f; }
float shareOf(VerticalAlign align) {
  return align == VerticalAlign::Top ? 0 : align == VerticalAlign::Bottom ? 1 : 0.5f;
}

}  // namespace

struct LabelPainter::Shaper {
  Owned<PangoContext, g_object_unref> context{pango_font_map_create_context(pango_cairo_font_map_get_default())};

  Shaper() {
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options.get());
    pango_context_set_round_glyph_positions(context.get(), FALSE);
  }

  Fitted fit(const LabelPaint& paint) const {
    pango_context_set_language(context.get(), pango_language_from_string(paint.language.c_str()));
    const bool rounded = takesRoundedLetters(paint.language);
    Fitted fitted{.layout = Layout(pango_layout_new(context.get())),
                  .fontSize = paint.fontSize,
                  .text = parseLabel(paint.text, paint.rightToLeft),
                  .roundedRule = !rounded,
                  .breaking = breakingFor(paint.language)};
    PangoLayout* layout = fitted.layout.get();
    pango_layout_set_text(layout, fitted.text.plain.data(), static_cast<int>(fitted.text.plain.size()));
    if (fitted.breaking == Breaking::AtSpaces) fitted.words = wordsOf(fitted.text.plain);
    fitted.setAttributes();

    const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
    pango_font_description_set_family(font.get(), familiesFor(paint, rounded).c_str());
    pango_font_description_set_weight(font.get(), PANGO_WEIGHT_BOLD);
    pango_font_description_set_absolute_size(font.get(), toPango(kShapedSize));
    pango_layout_set_font_description(layout, font.get());
    while (true) {
      fitted.wrap(paint);
      if (fitted.fits(paint.size)) break;
      if (fitted.fontSize <= paint.minFontSize) {
        // Smaller it may not get: rather a broken word than one that runs out of the box.
        if (fitted.breakLongWords(paint)) fitted.measure(paint);
        break;
      }
      fitted.fontSize = std::max(paint.minFontSize, std::floor(fitted.fontSize * kShrinkStep));
    }
    if (fitted.breaking == Breaking::Phrased) {
      fitted.phrase();
      fitted.measure(paint);
    }
    return fitted;
  }
};

void LabelPainter::warmUp() { pango_cairo_font_map_get_default(); }

LabelPainter::LabelPainter() = default;

LabelPainter::~LabelPainter() = default;

// Made on first use: a run that shows no label never pays for the font set-up.
LabelPainter::Shaper& LabelPainter::shaper() {
  if (!shaper_) shaper_ = std::make_unique<Shaper>();
  return *shaper_;
}

bool LabelPainter::isClipped(const LabelPaint& paint) {
  const Fitted fitted = shaper().fit(paint);
  return !fitted.fits(paint.size) || pango_layout_get_unknown_glyphs_count(fitted.layout.get()) > 0;
}

std::vector<std::string> LabelPainter::lines(const LabelPaint& paint) {
  const Fitted fitted = shaper().fit(paint);
  std::vector<std::string> lines;
  for (int i = 0; i < fitted.lineCount(); ++i) {
    const std::size_t begin = fitted.line(i)->start_index;
    const std::size_t end = i + 1 < fitted.lineCount() ? fitted.line(i + 1)->start_index : fitted.text.plain.size();
    lines.push_back(fitted.text.plain.substr(begin, end - begin));
  }
  return lines;
}

float LabelPainter::fontSize(const LabelPaint& paint) { return shaper().fit(paint).fontSize; }

Bitmap LabelPainter::rasterise(const LabelPaint& paint, float pixelsPerUnit) {
  const Fitted fitted = shaper().fit(paint);
  const Vec2 share{shareOf(paint.align), shareOf(paint.verticalAlign)};

  // The bitmap holds the text alone; the label's box, often far larger, is noted around it.
  Bitmap bitmap = Bitmap::around(fitted.size * pixelsPerUnit, Vec2(kInkOverhang * fitted.fontSize * pixelsPerUnit));
  const CairoContext context = bitmap.draw();
  cairo_scale(context.get(), pixelsPerUnit, pixelsPerUnit);
  for (int i = 0; i < fitted.lineCount(); ++i) {
    const Vec2 start{(fitted.size.x - fitted.lineWidth(i)) * share.x,
                     (static_cast<float>(i) + 0.5f) * fitted.pitch + kBaselineBelowMiddle * fitted.fontSize};
    drawLine(context.get(), fitted.line(i), start, fitted.scale(), paint);
  }
  const Vec2 corner = bitmap.box.min - (paint.size - fitted.size) * share * pixelsPerUnit;
  bitmap.box = {corner, corner + paint.size * pixelsPerUnit};
  return bitmap;
}
