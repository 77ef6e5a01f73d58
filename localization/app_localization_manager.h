#pragma once

#include <span>

#include "engine/scene/component.h"
#include "localization/texts.h"

struct LanguageTable;

/// The preference that holds the platform's name of the app's language.
inline constexpr const char* kCurrentLanguageKey = "CurrentLanguage";

/// The text table: one object for the whole run, filled from the table of the stored language.
class AppLocalizationManager : public Component, public Texts {
 public:
  struct Language {
    const char* name;     ///< The platform's.
    const char* tag;      ///< For the text shaper.
    const char* ownName;  ///< What its speakers call it.
    void (AppLocalizationManager::*apply)();
  };

  static inline Ref<AppLocalizationManager> Instance;

  std::string ThaiFont = "Noto Sans Thai";

  static std::span<const Language> languages();

  /// Applies the table that "CurrentLanguage" names: the simplified one for "Chinese", English for a name without one.
  void ChangeLanguage();
  /// On iOS, in Thai, gives every active label the Thai font.
  void ChangeFont();

  // Each fills the table with its language and leaves "CurrentLanguage" as it is.
#define LANGUAGE(name, operation, tag, ownName) void operation();
#include "localization/language_list.inc"
#undef LANGUAGE

  void onCreate() override;
  void onStart() override { ChangeLanguage(); }
  void onFrame() override;

 private:
  void fill(const LanguageTable& table, const char* tag);
};
