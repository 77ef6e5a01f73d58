#include "localization/language_changer.h"

#include <algorithm>
#include <string_view>

#include "engine/scene/preferences.h"
#include "engine/ui/text.h"
#include "localization/app_localization_manager.h"
#include "localization/arabic_shaper.h"

namespace {

constexpr TextKey kKeys[] = {
#define TEXT(key) &Texts::key,
#include "localization/text_keys.inc"
#undef TEXT
};

constexpr std::string_view kSentenceEnds = ".!?";

/// What a one-line text says after its first sentence, with the blank between them, or nothing. Shaped Arabic stands
/// in display order, where the first sentence comes last.
std::string afterFirstSentence(const std::string& text) {
  const auto endsSentence = [&](std::size_t at) { return kSentenceEnds.find(text[at]) != std::string_view::npos; };
  if (isShapedArabic(text)) {
    for (std::size_t at = text.size(); at-- > 1;) {
      if (text[at - 1] == ' ' && endsSentence(at)) return text.substr(0, at);
    }
    return "";
  }
  for (std::size_t at = 0; at + 1 < text.size(); ++at) {
    if (endsSentence(at) && text[at + 1] == ' ') return text.substr(at + 1);
  }
  return "";
}

/// The hint without the line that says the list is empty: the second line, or the second sentence of a text that
/// has one line.
std::string secondLineOf(const std::string& text) {
  const std::size_t firstEnd = text.find('\n');
  if (firstEnd == std::string::npos) return afterFirstSentence(text);
  const std::string rest = text.substr(firstEnd + 1);
  return rest.substr(0, rest.find('\n'));
}

}  // namespace

LanguageChanger::LanguageChanger(TextKey key)
    : _selectText(static_cast<SelectText>(std::ranges::find(kKeys, key) - std::begin(kKeys))) {}

void LanguageChanger::onStart() {
  const std::string language = prefs().getString(kCurrentLanguageKey);
  if (language == "ChineseSimplified" || language == "ChineseTraditional") node().get<Text>().bestFit = false;
  if (!AppLocalizationManager::Instance) return;
  Localize();
  AppLocalizationManager::Instance->ChangeFont();
}

void LanguageChanger::Localize() {
  if (const auto index = static_cast<std::size_t>(_selectText); index < std::size(kKeys)) {
    LocalizedText = texts().*kKeys[index];
  }
  if (_selectText == SelectText::No_favourite_games_Long_press_on_a_game_to_make_it_favourite &&
      node().name == "txtDetTmp") {
    LocalizedText = secondLineOf(LocalizedText);
  }
  if (dropsStepNumber) LocalizedText = withoutStepNumber(LocalizedText);
  node().get<Text>().text = LocalizedText;
}
