/*
 * Carries the menu's return card through the preferences and puts the stored progress of two games
 * back to a start. The record has to be stored before the menu loads, so returnToCard writes
 * first.
 */
#include "shell/routing_keys.h"

#include "engine/scene/preferences.h"
#include "engine/scene/scenes.h"

MenuReturnRecord MenuReturnRecord::read() {
  // Just the exact text "Yes" counts as true.
  return {prefs().getString(kGameKey), prefs().getString(kCategoryKey), prefs().getString(kShowKey) == "Yes"};
}

void MenuReturnRecord::write() const {
  prefs().setString(kGameKey, game);
  prefs().setString(kCategoryKey, category);
  prefs().setString(kShowKey, show ? "Yes" : "No");
}

void returnToCard(const std::string& game, const std::string& category) {
  MenuReturnRecord{game, category}.write();
  scenes().load(kMainMenuScene);
}

void resetMemoryRun() {
  prefs().setInt("FirstTime", 0);
  prefs().setInt("MemoryMatrix", 0);
  for (const char* key :
       {"totalitems", "scoretidaltreasure", "indexofsprite", "level", "beachno", "correct", "MemoryTidalWaves"}) {
    prefs().remove(key);
  }
}

void resetFishRun() {
  constexpr int kFirstFishCount = 3;
  constexpr int kMostFishReset = 5;
  prefs().setInt("Pond", 1);
  prefs().setInt("FishScore", 0);
  prefs().setInt("CorrectFishs", 0);
  // A stored 5 drops to 3, while a stored 6 stays 6.
  if (prefs().getInt("Fishs") <= kMostFishReset) prefs().setInt("Fishs", kFirstFishCount);
}
