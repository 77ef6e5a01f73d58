#pragma once

#include <string>

// How the menu, the tutorials and the games tell each other where to go: through the preferences.

inline constexpr const char* kMainMenuScene = "MainMenu";
inline constexpr int kMainMenuIndex = 1;
inline constexpr const char* kTutorialsScene = "Tutorials";

inline constexpr const char* kSubLevelKey = "SubLevel";
inline constexpr const char* kCurrentLevelKey = "CurrentLevel";
inline constexpr const char* kLoadSceneNameKey = "_LoadSceneName";
inline constexpr const char* kDontShow = "DontShow";

inline std::string tutorialKeyOf(const std::string& sceneKey) { return sceneKey + "_Tut"; }

/// Which card the menu shows when it next starts.
struct MenuReturnRecord {
  static constexpr const char* kGameKey = "GameName";
  static constexpr const char* kCategoryKey = "Catagory";
  static constexpr const char* kShowKey = "ShowCat";

  std::string game = "None";
  std::string category = "None";
  bool show = true;

  static MenuReturnRecord read();
  static void clear() { MenuReturnRecord{.show = false}.write(); }
  void write() const;
};

/// Loads the menu, which opens on that game's card.
void returnToCard(const std::string& game, const std::string& category);

/// Makes the next Memory game begin a fresh run, with its counter.
void resetMemoryRun();
/// Makes FishFeed begin at its first pond. More than five fish carry over from the last game.
void resetFishRun();
