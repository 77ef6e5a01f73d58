/*
 * Finds the game to explain through the preferences, shows its page and stores its card for the
 * menu. Both ways out pass through leave(), which refuses while the loading panel is up, so a
 * second tap or Escape starts no second load.
 */
#include "shell/tutorials/tutorials_manager.h"

#include <algorithm>

#include "engine/engine.h"
#include "shell/menu/main_menu_manager.h"
#include "shell/routing_keys.h"

void TutorialsManager::onStart() {
  SceneName = prefs().getString(kLoadSceneNameKey);
  const auto& games = catalog::games();
  const auto game = std::ranges::find(games, SceneName, [](const catalog::Game& entry) { return entry.tutorial.key; });
  // An unknown key leaves the pages hidden and the menu's record as it was.
  if (game == games.end()) return;

  Node& page = *_tutorials.at(game->tutorial.page);
  page.setActive(true);
  if (SceneName == "_CoffeeLevelSelect") page.parent()->get<Image>().setEnabled(false);
  prefs().setString(MenuReturnRecord::kGameKey, game->name);
  prefs().setString(MenuReturnRecord::kCategoryKey, game->category);
  BG->color = game->color;
}

void TutorialsManager::onFrame() {
  if (input().keyWentDown(Key::Escape)) btnBack();
}

bool TutorialsManager::leave() {
  if (LoadingPanel->active()) return false;
  if (_toggleDontShow->isOn()) prefs().setString(tutorialKeyOf(SceneName), kDontShow);
  return true;
}

void TutorialsManager::btnGotoScene() {
  if (!leave()) return;
  // This has to follow leave(), which builds its preference key from the tutorial key that
  // SceneName holds until here.
  SceneName = catalog::sceneFor(SceneName);
  start(_gotoScene(SceneName));
}

void TutorialsManager::btnBack() {
  if (!leave()) return;
  prefs().setString(MenuReturnRecord::kShowKey, "Yes");
  start(_gotoScene(kMainMenuScene));
}

Routine TutorialsManager::_gotoScene(std::string sceneName) {
  return loadBehindPanel(LoadingPanel, std::move(sceneName));
}
