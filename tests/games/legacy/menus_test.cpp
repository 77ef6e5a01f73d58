/*
 * Tests what the older games share: menus with their mute flags, a menu that asks before quitting,
 * scene lists that are given a menu, and delayed calls. The scenes are small ones built here, so
 * no real game is needed. The mute test goes from the menu into a level and back, and compares the
 * flag, the actual sound and the button on show.
 */
#include "engine/app.h"
#include "games/legacy/delays.h"
#include "games/legacy/level_scene.h"
#include "games/legacy/menu_scene.h"
#include "games/legacy/scene_lists.h"
#include "games/legacy/sounds.h"
#include "shell/routing_keys.h"
#include "tests/support/test_app.h"

namespace {

const legacy::MenuLook kLook{"Title", "What one does here.", {theme::kBlue}, "cards/fish_feed"};

void buildPlainLevel(Node& root) {
  const legacy::LevelScene scene = legacy::buildLevel(root, {theme::kBlue});
  // The panel is open from the start, so a test can press btnMenu without playing; its other
  // callback does nothing.
  legacy::gameOverPanel(scene, "", {[] {}, [] { scenes().load(kMainMenuIndex); }}).setActive(true);
}

template <class Menu>
void buildMenuOf(Node& root) {
  auto& menu = root.addChild("Menu").add<Menu>();
  legacy::buildMenu(root, menu, kLook);
  // The line is dropped at compile time for the other menu types, which therefore need no
  // GameSound member.
  if constexpr (std::same_as<Menu, MenuManager>) menu.GameSound = legacy::music(root);
}

template <class Menu>
void expectMuteAfterAGame(const char* firstScene, bool staysMuted) {
  SCOPED_TRACE(typeid(Menu).name());
  TestApp app({}, legacy::withOwnMenu({{"Menu", buildMenuOf<Menu>}, {firstScene, buildPlainLevel}}));
  app.press("btnSoundOn");
  EXPECT_FALSE(*BeachCharmMainMenu::Mute) << "each name has a flag of its own";
  app.press("btnPlay");
  app.waitForScene(firstScene);
  EXPECT_TRUE(audioPaused());
  app.press("btnMenu");
  app.waitForScene("Menu");
  // The flag, the sound and the button must agree after the return, whether or not the menu kept
  // its mute.
  EXPECT_EQ(*Menu::Mute, staysMuted);
  EXPECT_EQ(audioPaused(), staysMuted);
  EXPECT_TRUE(app.look().canTap(staysMuted ? "btnSoundOff" : "btnSoundOn"));
}

TEST(LegacyMenus, MutingLastsThroughTheGameAndOnlyMenuManagerKeepsItAfterwards) {
  // The scene name is the one that the menu's play button loads, and the last argument says
  // whether the mute outlives the game.
  expectMuteAfterAGame<MainMenu>("Level01", false);
  expectMuteAfterAGame<MainMenu1>("Game", false);
  expectMuteAfterAGame<MenuManager>("Level01", true);
}

TEST(LegacyMenus, AnAskingMenuQuitsOnYesOnly) {
  TestApp app([](Node& root) { legacy::buildAskingMenu<RemindMatrixMainMenu>(root, kLook); });
  // Exit followed by No must leave the app running, and the second Exit only opens the question
  // again for the Yes below.
  for (const char* button : {"btnExit", "btnNo", "btnRateUs", "btnExit"}) app.press(button);
  EXPECT_FALSE(services().device.quitRequested());
  app.press("btnYes");
  EXPECT_TRUE(services().device.quitRequested());
}

TEST(LegacySceneLists, ACopyWithoutAMenuGoesBackToALiveMenuWhoseGamesWork) {
  // The added list holds a level but no menu, so btnMenu has to lead to the live one, from which a
  // game must still start.
  TestApp app({}, legacy::withLiveMenu(liveScenes(), {{"Copy", buildPlainLevel}}));
  app.press("btnMenu");
  app.openGame("BrainShift");
  app.waitFor("btnYes");
  EXPECT_FALSE(findNode("GameSound"));
}

TEST(LegacyDelays, ACallOfEveryFrameDoesNotPileUpWhileTimeStandsStill) {
  struct Repeater : Component {
    int calls = 0;
    void count() { ++calls; }
    // Called on every frame. With time at zero no delay ever comes due, so without a limit ten
    // seconds would leave a waiting call for each frame.
    void onFrame() override { legacy::callLaterEachFrame(*this, &Repeater::count, 0.5f); }
  };
  TestApp test([](Node& root) { root.addChild("Repeater").add<Repeater>(); });
  setTimeScale(0);
  test.wait(10);
  EXPECT_LE(app().scheduler.waiting(), 1u);
  setTimeScale(1);
  test.wait(1);
  // Calls made in the first half of this second come due in the second half: about 30, at sixty
  // frames a second.
  EXPECT_NEAR(TestApp::find<Repeater>().calls, 30, 2);
}

}  // namespace
