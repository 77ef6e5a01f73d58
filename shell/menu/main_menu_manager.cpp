/*
 * Turns choices in the menu into stored preferences and a scene load. Picking a category opens its
 * panel; playGame hands over to selectGame, which sets the scene name and, outside Attention, the
 * numbers that a category scene is chosen by. Memory games then go by way of the tutorial check,
 * the others straight to loading behind the panel. At start, a return record reopens the menu
 * where it was left, and is cleared so that it acts once.
 */
#include "shell/menu/main_menu_manager.h"

#include "engine/engine.h"
#include "engine/services/services.h"
#include "localization/app_localization_manager.h"
#include "shell/addresses.h"
#include "shell/carousel/scroll_snap_rect.h"
#include "shell/routing_keys.h"
#include "shell/sound_manager.h"

namespace {

constexpr float kLoadingPanelSeconds = 3;
constexpr float kOptionsCloseSeconds = 0.2f;

}  // namespace

// The panel and the name are taken by value: the coroutine uses them after it has been suspended,
// when a caller's own copies may be gone.
Routine loadBehindPanel(Ref<Node> panel, std::string sceneName) {
  panel->setActive(true);
  co_await delay(kLoadingPanelSeconds);
  co_await scenes().loadAsync(sceneName);
}

// The order is that of catalog::Page, and at throws for a page outside 0 to 6. The array holds
// pointers, so the reference returned is to the member itself and outlives the temporary.
Ref<Node>& MainMenuManager::gamePanel(int page) {
  return *std::array{&TwistGames,       &AttentionGames,   &SpeedGames, &MemoryGames,
                     &FlexibilityGames, &CalculationGames, &ReflexGames}
              .at(page);
}

void MainMenuManager::onCreate() {
  instance = this;
  if (!findTagged(SoundManager::kTag)) instantiate(SoundManagerPrefab);
}

void MainMenuManager::onStart() {
  setTimeScale(1);
  if (const auto record = MenuReturnRecord::read(); record.show) {
    if (const auto page = catalog::pageOf(record.category)) reopen(*page, record.game);
    CatName = record.category;
    MenuReturnRecord::clear();
  }
  resetMemoryRun();
}

// With a known game, the category's carousel is set to start at that game's card and the category
// choice is hidden. Otherwise the category choice starts at this page and the panel is hidden.
void MainMenuManager::reopen(int page, const std::string& game) {
  const Ref<Node>& panel = gamePanel(page);
  if (const auto index = catalog::indexOf(catalog::categories()[page].name, game)) {
    if (panel) panel->get<ScrollSnapRect>().startingPage = *index;
    if (LevelContainer) LevelContainer->setActive(false);
    return;
  }
  if (LevelContainer) LevelContainer->get<ScrollSnapRect>().startingPage = page;
  if (!panel) return;
  panel->get<ScrollView>().content->child(panel->get<ScrollSnapRect>().startingPage).setActive(true);
  panel->setActive(false);
}

void MainMenuManager::onFrame() {
  if (input().keyWentDown(Key::Escape)) btnExit();
}

void MainMenuManager::btnCatagorySelect() {
  LevelContainer->setActive(false);
  const int page = ScrollSnapRect::CurrentPage;
  CatID = page + 1;
  if (page < 0 || page >= catalog::kCategoryCount) return;
  gamePanel(page)->setActive(true);
  CatName = catalog::categories()[page].name;
}

void MainMenuManager::leaveCategory(int page) {
  MenuReturnRecord{.category = catalog::categories()[page].name}.write();
  for (int each = 0; each < catalog::kCategoryCount; ++each) gamePanel(each)->setActive(false);
}

void MainMenuManager::playGame(int page, int GameID) {
  if (const Ref<Node>& panel = gamePanel(page)) panel->setActive(true);
  tmpGameID = GameID;
  selectGame(page);
}

void MainMenuManager::selectGame(int page) {
  const catalog::Category& category = catalog::categories()[page];
  CatID = tmpGameID + 1;
  // A number outside the category leaves the scene name and the stored numbers as they were.
  if (const auto games = catalog::gamesOf(category.name); tmpGameID >= 0 && tmpGameID < std::ssize(games)) {
    const catalog::Game& game = games[tmpGameID];
    if (game.name == "FishFeed") btnFishFeeding();
    SceneName = game.sceneKey;
    if (page != catalog::Attention) {
      prefs().setInt(kSubLevelKey, game.subLevel);
      prefs().setInt(kCurrentLevelKey, category.sceneNumber);
    }
  }
  if (page == catalog::Memory) return passTutorialGate();
  // sceneFor reads the category number stored above, so it has to come after that.
  if (page != catalog::Attention) SceneName = catalog::sceneFor(SceneName);
  start(LoadSelectedScene(SceneName));
}

void MainMenuManager::passTutorialGate() {
  // The tutorial key is made from the game's own scene key, so this test comes before sceneFor
  // replaces the name with, say, "Level4".
  if (prefs().getString(tutorialKeyOf(SceneName)) == kDontShow) {
    SceneName = catalog::sceneFor(SceneName);
    scenes().load(SceneName);
  } else {
    prefs().setString(kLoadSceneNameKey, SceneName);
    start(_gotoScene(kTutorialsScene));
  }
}

void MainMenuManager::btnFishFeeding() { resetFishRun(); }

void MainMenuManager::_gotoLevelafterAd() {
  // A CatName that matches no category starts nothing.
  if (const auto page = catalog::pageOf(CatName)) selectGame(*page);
}

Routine MainMenuManager::LoadSelectedScene(std::string sceneName) {
  LoadingPanel->setActive(true);
  co_await scenes().loadAsync(sceneName);
}

Routine MainMenuManager::_gotoScene(std::string sceneName) {
  return loadBehindPanel(LoadingPanel, std::move(sceneName));
}

void MainMenuManager::PlayGame(int sceneno) {
  LoadingPanel->setActive(true);
  scenes().loadAsync(sceneno);
}

void MainMenuManager::btnOptionsShow() {
  OptionsButton->setActive(false);
  OptionsPanel->get<Animator>().setController(OptionsOpenAnim);
}

void MainMenuManager::btnOptionsHide() {
  callLater(&MainMenuManager::ShowOpButton, kOptionsCloseSeconds);
  OptionsPanel->get<Animator>().setController(OptionsCloseAnim);
}

void MainMenuManager::btnChangeLanguage() {
  AppLocalizationManager::Instance->ChangeLanguage();
  scenes().reload();
}

void MainMenuManager::btnPrivacyPolicy() { services().device.openLink(addresses::kPrivacyPolicy); }

void MainMenuManager::btnYesExit() { services().device.quit(); }
