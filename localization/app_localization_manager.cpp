/*
 * Fills the shared text table in the language stored in the preferences, and on iOS swaps the font
 * for Thai. Creation stores the device's language if none is set, so the start can already look up
 * the name and apply its table. The languages and the text keys come from lists that are expanded
 * here into arrays and methods.
 */
#include "localization/app_localization_manager.h"

#include <algorithm>

#include "engine/scene/preferences.h"
#include "engine/scene/scenes.h"
#include "engine/services/services.h"
#include "engine/ui/text.h"
#include "localization/arabic_shaper.h"
#include "localization/language_table.h"

namespace {

using Language = AppLocalizationManager::Language;

constexpr const char* kFontSceneKey = "SceneNum";

constexpr Language kLanguages[] = {
#define LANGUAGE(name, operation, tag, ownName) {#name, tag, ownName, &AppLocalizationManager::operation},
#include "localization/language_list.inc"
#undef LANGUAGE
};

// Pairs a field of the live table with the same text in a language's constant table, so that one
// loop can copy them all.
struct Field {
  TextKey field;
  Phrase LanguageTable::*phrase;
};

constexpr Field kFields[] = {
#define TEXT(key) {&Texts::key, &LanguageTable::key},
#include "localization/text_keys.inc"
#undef TEXT
};

bool needsThaiFont() { return services().device.isIos() && prefs().getString(kCurrentLanguageKey) == "Thai"; }

}  // namespace

// Defines one method per listed language, which passes its table and tag to fill().
#define LANGUAGE(name, operation, tag, ownName) \
  void AppLocalizationManager::operation() { fill(languages::k##name, tag); }
#include "localization/language_list.inc"
#undef LANGUAGE

std::span<const Language> AppLocalizationManager::languages() { return kLanguages; }

void AppLocalizationManager::fill(const LanguageTable& table, const char* tag) {
  // The table is recognised by its address. Arabic is shaped here once, so labels receive it in
  // display order.
  const bool arabic = &table == &languages::kArabic;
  for (const auto [field, phrase] : kFields) {
    const char* text = (table.*phrase).text;
    this->*field = arabic ? shapeArabic(text, false, false) : text;
  }
  Text::defaultLanguage = tag;
}

void AppLocalizationManager::onCreate() {
  Instance = this;
  node().surviveLoads();
  if (prefs().getString(kCurrentLanguageKey).empty()) {
    prefs().setString(kCurrentLanguageKey, services().device.systemLanguage());
  }
}

void AppLocalizationManager::ChangeLanguage() {
  const std::string name = prefs().getString(kCurrentLanguageKey);
  if (name == "Chinese") return Chinese_Simplified();
  const auto* language = std::ranges::find(kLanguages, name, &Language::name);
  // A name that is not in the list ends in English.
  language == std::end(kLanguages) ? English() : (this->*language->apply)();
}

void AppLocalizationManager::ChangeFont() {
  if (!needsThaiFont()) return;
  for (const Ref<Text>& label : findAll<Text>()) label->font = ThaiFont;
}

void AppLocalizationManager::onFrame() {
  // The scene of the last pass is remembered, so the labels are not searched again in every frame.
  if (!needsThaiFont() || prefs().getInt(kFontSceneKey) == scenes().activeIndex()) return;
  ChangeFont();
  prefs().setInt(kFontSceneKey, scenes().activeIndex());
}
