/*
 * Prepares Arabic for a renderer that draws characters simply from left to right. Each line is
 * decoded from UTF-8, optionally stripped of diacritics and given other digits, then joined and
 * reordered by FriBidi and encoded again.
 */
#include "localization/arabic_shaper.h"

#include <fribidi.h>

#include <algorithm>
#include <vector>

namespace {

using Codes = std::vector<FriBidiChar>;

constexpr FriBidiChar kHinduZero = 0x0660;
/// What FriBidi leaves in place of the second letter of a ligature.
constexpr FriBidiChar kLigatureFiller = 0xFEFF;
constexpr std::size_t kLongestUtf8 = 4;

bool isDiacritic(FriBidiChar code) { return (code >= 0x064B && code <= 0x0652) || code == 0x0670; }

Codes decode(std::string_view text) {
  // Each character takes at least one byte, so the byte count is enough room.
  Codes codes(text.size() + 1);
  codes.resize(fribidi_charset_to_unicode(FRIBIDI_CHAR_SET_UTF8, text.data(), static_cast<FriBidiStrIndex>(text.size()),
                                          codes.data()));
  return codes;
}

std::string encode(const Codes& codes) {
  // Four bytes for each character and one for the closing zero that FriBidi writes; resize() then
  // cuts to the real length.
  std::string text(codes.size() * kLongestUtf8 + 1, '\0');
  text.resize(fribidi_unicode_to_charset(FRIBIDI_CHAR_SET_UTF8, codes.data(),
                                         static_cast<FriBidiStrIndex>(codes.size()), text.data()));
  return text;
}

std::string shapeLine(std::string_view line, bool showDiacritics, bool useHinduDigits) {
  Codes logical = decode(line);
  if (!showDiacritics) std::erase_if(logical, isDiacritic);
  for (FriBidiChar& code : logical) {
    // '3' becomes 0x0663.
    if (useHinduDigits && code >= '0' && code <= '9') code += kHinduZero - '0';
  }
  Codes visual(logical.size());
  FriBidiParType direction = FRIBIDI_PAR_RTL;
  // If FriBidi fails, the line comes back as it was given, diacritics included.
  if (!fribidi_log2vis(logical.data(), static_cast<FriBidiStrIndex>(logical.size()), &direction, visual.data(), nullptr,
                       nullptr, nullptr)) {
    return std::string(line);
  }
  // A lam and an alef become one ligature plus a filler, which would otherwise stay in the text.
  std::erase(visual, kLigatureFiller);
  return encode(visual);
}

}  // namespace

std::string shapeArabic(std::string_view text, bool showDiacritics, bool useHinduDigits) {
  const std::size_t lineEnd = text.find('\n');
  // Lines are shaped one by one, because reordering the whole text would also swap the lines.
  std::string shaped = shapeLine(text.substr(0, lineEnd), showDiacritics, useHinduDigits);
  if (lineEnd == std::string_view::npos) return shaped;
  return shaped + '\n' + shapeArabic(text.substr(lineEnd + 1), showDiacritics, useHinduDigits);
}

bool isShapedArabic(std::string_view text) {
  // The range ends before 0xFEFF, so the filler does not count; unshaped Arabic letters lie
  // outside it too.
  return std::ranges::any_of(decode(text), [](FriBidiChar code) { return code >= 0xFE70 && code <= 0xFEFC; });
}
