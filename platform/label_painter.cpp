#include "platform/label_painter.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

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
  /// Chinese and Japanese break between almost any two characters, so the last line could hold a lone one.
  Balanced,
};

Breaking breakingFor(const std::string& tag) {
  if (tag == "ko") return Breaking::AtSpaces;
  return tag == "ja" || tag.starts_with("zh") ? Breaking::Balanced : Breaking::Usual;
}

/// A run of letters between spaces, in bytes.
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

  /// Non-punctuation characters on a line.
  int lettersOn(int index) const {
    const char* begin = pango_layout_get_text(layout.get()) + line(index)->start_index;
    int letters = 0;
    for (const char* at = begin; at < begin + line(index)->length; at = g_utf8_next_char(at)) {
      const gunichar code = g_utf8_get_char(at);
      letters += !g_unichar_ispunct(code) && !g_unichar_isspace(code);
    }
    return letters;
  }

  /// A line that a paragraph wrapped onto, and ends it with a letter or two.
  bool isLeftAlone(int index) const {
    constexpr int kFewestOnLastLine = 3;
    const bool endsParagraph = index + 1 == lineCount() || line(index + 1)->is_paragraph_start;
    return endsParagraph && !line(index)->is_paragraph_start && lettersOn(index) < kFewestOnLastLine;
  }

  bool leavesLettersAlone() const {
    for (int i = 0; i < lineCount(); ++i) {
      if (isLeftAlone(i)) return true;
    }
    return false;
  }

  /// Narrows the lines, keeping their number, until no paragraph ends on a lone letter or two: as narrow as they go,
  /// they are as even as the script's breaking rules let them be.
  void balance(const LabelPaint& paint) {
    constexpr int kTrials = 12;
    if (!leavesLettersAlone()) return;
    const int lines = lineCount();
    int wide = pango_layout_get_width(layout.get());
    int narrow = 0;
    for (int trial = 0; trial < kTrials; ++trial) {
      const int middle = (wide + narrow) / 2;
      pango_layout_set_width(layout.get(), middle);
      (lineCount() > lines ? narrow : wide) = middle;
    }
    pango_layout_set_width(layout.get(), wide);
    measure(paint);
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
    if (fitted.breaking == Breaking::Balanced) fitted.balance(paint);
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
