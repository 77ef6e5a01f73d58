/*
 * Parses a label's markup into plain UTF-8 text and the byte ranges that are coloured. The text is
 * first decoded into letters that each carry their own colour, so that a colour follows its letter
 * when a paragraph is reordered. parseLabel() then goes paragraph by paragraph, and append()
 * encodes the letters again. Byte offsets are counted only there, once the order is final.
 */
#include "platform/label_text.h"

#include <fribidi.h>
#include <pango/pango.h>

#include <algorithm>
#include <optional>
#include <string_view>

namespace {

constexpr std::string_view kOpeningTag = "<color=";
constexpr std::string_view kClosingTag = "</color>";

struct Letter {
  FriBidiChar code = 0;
  std::optional<Color> color;
};

std::optional<Color> namedColor(std::string_view name) {
  PangoColor parsed;
  if (!pango_color_parse(&parsed, std::string(name).c_str())) return std::nullopt;
  const auto channel = [](guint16 value) { return static_cast<float>(value) / 0xFFFF; };
  return Color{channel(parsed.red), channel(parsed.green), channel(parsed.blue)};
}

// Tags do not nest: a second opening tag replaces the colour, and one closing tag ends it. A tag
// whose colour cannot be parsed stays in the text, as does a closing tag while no colour is set.
std::vector<Letter> readLetters(std::string_view text) {
  std::vector<Letter> letters;
  std::optional<Color> color;
  while (!text.empty()) {
    const std::size_t tagEnd = text.starts_with(kOpeningTag) ? text.find('>') : std::string_view::npos;
    const auto opened = tagEnd == std::string_view::npos
                            ? std::nullopt
                            : namedColor(text.substr(kOpeningTag.size(), tagEnd - kOpeningTag.size()));
    if (opened) {
      color = opened;
      text.remove_prefix(tagEnd + 1);
    } else if (color && text.starts_with(kClosingTag)) {
      color.reset();
      text.remove_prefix(kClosingTag.size());
    } else {
      // For broken UTF-8 GLib returns a value that is no valid character. One byte is then skipped
      // and shown as U+FFFD, so decoding picks up again at the next sound sequence.
      const gunichar code = g_utf8_get_char_validated(text.data(), std::ssize(text));
      const bool valid = g_unichar_validate(code);
      letters.push_back({valid ? code : U'\uFFFD', color});
      text.remove_prefix(valid ? g_unichar_to_utf8(code, nullptr) : 1);
    }
  }
  return letters;
}

bool isPresentationForm(const Letter& letter) {
  return (letter.code >= 0xFB50 && letter.code <= 0xFDFF) || (letter.code >= 0xFE70 && letter.code <= 0xFEFC);
}

/// A letter that sets which way its paragraph reads.
bool isStrong(const Letter& letter) { return FRIBIDI_IS_STRONG(fribidi_get_bidi_type(letter.code)); }

/// Reordering a right-to-left paragraph a second time undoes the first.
void reorder(std::vector<Letter>::iterator begin, std::vector<Letter>::iterator end) {
  // A copy, because the loop below overwrites the letters whose colours it still has to look up.
  const std::vector<Letter> before(begin, end);
  std::vector<FriBidiChar> codes(before.size());
  std::ranges::transform(before, codes.begin(), &Letter::code);
  std::vector<FriBidiChar> reordered(codes.size());
  std::vector<FriBidiStrIndex> origins(codes.size());
  FriBidiParType direction = FRIBIDI_PAR_RTL;
  if (!fribidi_log2vis(codes.data(), static_cast<FriBidiStrIndex>(codes.size()), &direction, reordered.data(), nullptr,
                       origins.data(), nullptr)) {
    return;
  }
  // Entry i of origins is the old place of the letter now at i. The code comes from FriBidi's
  // output, which also mirrors brackets.
  for (std::size_t i = 0; i < codes.size(); ++i) *begin++ = {reordered[i], before[origins[i]].color};
}

void append(LabelText& text, const Letter& letter) {
  char bytes[6];
  const std::size_t begin = text.plain.size();
  text.plain.append(bytes, g_unichar_to_utf8(letter.code, bytes));
  if (!letter.color) return;
  // A red "é" followed by a red "a" gives one span, first 0 to 2 and then 0 to 3. An uncoloured
  // letter between them leaves a gap and so starts a second span.
  const bool continues =
      !text.spans.empty() && text.spans.back().end == begin && text.spans.back().color == letter.color;
  if (!continues) text.spans.push_back({begin, begin, *letter.color});
  text.spans.back().end = text.plain.size();
}

}  // namespace

LabelText parseLabel(const std::string& text, bool rightToLeft) {
  std::vector<Letter> letters = readLetters(text);
  LabelText result;
  for (auto begin = letters.begin(); begin != letters.end();) {
    // The line feed stays out of the range until the paragraph is reordered, or it could move away
    // from the end.
    auto end = std::ranges::find(begin, letters.end(), U'\n', &Letter::code);
    if (std::any_of(begin, end, isPresentationForm)) {
      reorder(begin, end);
      append(result, {U'\u200F', {}});  // Right to left, even when it opens with a Latin name.
    } else if (rightToLeft && begin != end && std::none_of(begin, end, isStrong)) {
      append(result, {U'\u200F', {}});
    }
    if (end != letters.end()) ++end;
    for (; begin != end; ++begin) append(result, *begin);
  }
  return result;
}
