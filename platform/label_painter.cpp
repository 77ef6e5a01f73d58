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

std::string familiesFor(const LabelPaint& paint) {
  // Chinese, Japanese and Korean share characters but draw them differently.
  const std::string& tag = paint.language;
  const char* region = tag == "ja" ? "JP" : tag == "ko" ? "KR" : tag == "zh-tw" ? "TC" : "SC";
  // Quicksand has a stray Greek letter or two, and thin Vietnamese ones: words would change face halfway.
  const char* rounded = tag == "el" || tag == "vi" ? "" : "Quicksand,";
  return (paint.font.empty() ? "" : paint.font + ",") + rounded +
         "Noto Sans,Noto Sans Arabic,Noto Sans Hebrew,Noto Sans Thai,Noto Sans CJK " + region;
}

void setColors(PangoLayout* layout, const LabelText& text) {
  const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
  const auto channel = [](float value) { return static_cast<guint16>(value * 0xFFFF); };
  for (const LabelText::Span& span : text.spans) {
    PangoAttribute* ink =
        pango_attr_foreground_new(channel(span.color.r), channel(span.color.g), channel(span.color.b));
    ink->start_index = span.begin;
    ink->end_index = span.end;
    pango_attr_list_insert(attributes.get(), ink);
  }
  pango_layout_set_attributes(layout, attributes.get());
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
  float pitch = 0;
  Vec2 size{0, 0};

  int lineCount() const { return pango_layout_get_line_count(layout.get()); }
  PangoLayoutLine* line(int index) const { return pango_layout_get_line_readonly(layout.get(), index); }
  bool fits(Vec2 box) const { return size.x <= box.x + kFitTolerance && size.y <= box.y + kFitTolerance; }

  /// Stage units to one of the layout's.
  float scale() const { return fontSize / kShapedSize; }
  float lineWidth(int index) const { return widthOf(line(index)) * scale(); }

  void wrap(const LabelPaint& paint) {
    pango_layout_set_width(layout.get(), toPango(paint.size.x / scale()));
    pitch = fontSize * paint.lineHeight;
    size = {0, pitch * static_cast<float>(lineCount())};
    for (int i = 0; i < lineCount(); ++i) size.x = std::max(size.x, lineWidth(i));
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
    Fitted fitted{Layout(pango_layout_new(context.get())), paint.fontSize};
    PangoLayout* layout = fitted.layout.get();
    const LabelText text = parseLabel(paint.text);
    pango_layout_set_text(layout, text.plain.data(), static_cast<int>(text.plain.size()));
    setColors(layout, text);

    const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
    pango_font_description_set_family(font.get(), familiesFor(paint).c_str());
    pango_font_description_set_weight(font.get(), PANGO_WEIGHT_BOLD);
    pango_font_description_set_absolute_size(font.get(), toPango(kShapedSize));
    pango_layout_set_font_description(layout, font.get());
    while (true) {
      fitted.wrap(paint);
      if (fitted.fits(paint.size) || fitted.fontSize <= paint.minFontSize) return fitted;
      fitted.fontSize = std::max(paint.minFontSize, std::floor(fitted.fontSize * kShrinkStep));
    }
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
