#pragma once

#include "engine/scene/component.h"
#include "localization/texts.h"

/// Puts one text of the table on its node's label, once, when the label first becomes active.
class LanguageChanger : public Component {
 public:
  enum class SelectText {
#define TEXT(key) key,
#include "localization/text_keys.inc"
#undef TEXT
  };

  explicit LanguageChanger(SelectText text) : _selectText(text) {}
  explicit LanguageChanger(TextKey key);

  SelectText _selectText;
  std::string LocalizedText;
  /// For a how-to-play step that stands alone, as a game's instruction or a card's description.
  bool dropsStepNumber = false;

  void onStart() override;

 private:
  void Localize();
};
