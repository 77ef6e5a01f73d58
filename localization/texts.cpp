/*
 * Gives access to the current texts and builds lines from them. Shaped Arabic is already in
 * display order, so the helpers here work from its other end.
 */
#include "localization/texts.h"

#include <algorithm>

#include "localization/app_localization_manager.h"
#include "localization/arabic_shaper.h"

namespace {

constexpr std::string_view kPlaceholder = "000";
constexpr std::size_t kStepNumberLength = 3;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

const Texts& texts() { return *AppLocalizationManager::Instance; }

std::string withNumber(std::string_view text, int number) {
  std::string result;
  for (std::size_t at; (at = text.find(kPlaceholder)) != std::string_view::npos;) {
    result.append(text.substr(0, at)).append(std::to_string(number));
    // The search goes on behind the match, so a number such as 1000, which holds "000" itself, is
    // not replaced again.
    text.remove_prefix(at + kPlaceholder.size());
  }
  return result.append(text);
}

std::string joinLine(std::initializer_list<std::string_view> pieces) {
  const bool backwards = std::ranges::any_of(pieces, isShapedArabic);
  std::string line;
  for (const std::string_view piece : pieces) {
    if (!backwards) {
      line += piece;
    } else {
      // Each piece goes in front of the earlier ones: a label, a blank and "3" give "3", the
      // blank, then the label.
      line.insert(0, isShapedArabic(piece) ? std::string(piece) : shapeArabic(piece));
    }
  }
  return line;
}

std::string countLine(int count, const std::string& unit) { return joinLine({std::to_string(count), " ", unit}); }

std::string withoutStepNumber(const std::string& step) {
  if (step.size() <= kStepNumberLength) return step;
  // "1. Tap" becomes "Tap", while "10. Tap" stays as it is.
  if (isDigit(step.front()) && step.substr(1, 2) == ". ") return step.substr(kStepNumberLength);
  const std::size_t tail = step.size() - kStepNumberLength;
  // In display order the number stands at the end, as " .1".
  if (isShapedArabic(step) && isDigit(step.back()) && step.substr(tail, 2) == " .") return step.substr(0, tail);
  return step;
}
