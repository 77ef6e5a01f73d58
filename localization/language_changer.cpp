#include "localization/language_changer.h"

#include <algorithm>

#include "engine/scene/preferences.h"
#include "engine/ui/text.h"
#include "localization/app_localization_manager.h"

namespace {

constexpr TextKey kKeys[] = {
#define TEXT(key) &Texts::key,
#include "localization/text_keys.inc"
#undef TEXT
};

/// The whole text when it has only one line.
std::string secondLineOf(const std::string& text) {
  const std::size_t firstEnd = text.find('\n');
  if (firstEnd == std::string::npos) return text;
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
