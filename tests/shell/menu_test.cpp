/*
 * Drives the menu, tutorials, favourites and options by taps and the back key, then checks the
 * scene reached, what is on show and which preferences are left. Several tests run on
 * shellAlone(), whose empty game scenes let them check the routing without a game starting up.
 * Preferences carry state from scene to scene, and between two apps that share a data folder, so
 * the order of writing, loading and checking matters.
 */
#include <gmock/gmock.h>

#include "shell/addresses.h"
#include "shell/level_handler.h"
#include "shell/menu/main_menu_manager.h"
#include "shell/routing_keys.h"
#include "shell/sound_manager.h"
#include "tests/support/test_app.h"

using testing::ElementsAre;

namespace {

/// The real shell, with an empty scene in place of each that the menu can load.
SceneList shellAlone() {
  SceneList list = liveScenes();
  // Keeps the three scenes of the shell itself; the loop below adds an empty scene under each name
  // that the routes lead to.
  std::erase_if(list, [](const Scene& scene) {
    return scene.name != "Start" && scene.name != kMainMenuScene && scene.name != kTutorialsScene;
  });
  for (const char* name : {"Level2", "Level3", "Level4", "Level5", "Level6", "Level7", "PlaneDirection", "FishFeeding",
                           "_TrainColorLevelSelect", "_CoffeeLevelSelect", "_ShapesLevelSelect", "Pinball1"}) {
    list.push_back({name, [](Node&) {}});
  }
  return list;
}

TEST(Menu, RoutesEveryGameAndReopensItsCard) {
  // Written before each game opens, so that a route which leaves the preferences alone can be told
  // from one that sets them.
  constexpr int kUntouched = 99;
  const struct {
    std::vector<const char*> games;
    std::string scene;
    int currentLevel;
  } routes[] = {
      {{"NumberSequence", "TwistHoles", "CardMaster"}, "Level7", 7},
      {{"SplittingFish", "SpeedPack", "SpeedMatch", "SpatialSpeedMatch"}, "Level2", 2},
      {{"MemoryMatrix", "MemoryMatch", "TidalWaves", "MemoryPath"}, "Level4", 4},
      {{"BrainShift", "BrainColorMatch", "BrainDirectionFlow", "BrainFruits"}, "Level3", 3},
      {{"MathTrueFalse", "MathMCQ", "MathBilling"}, "Level5", 5},
      {{"LaserBalls", "QuickThinking", "ObjSmasher"}, "Level6", 6},
      {{"MirrorBall"}, "Pinball1", 4},
      {{"PlaneSwipe"}, "PlaneDirection", kUntouched},
      {{"TrainColors"}, "_TrainColorLevelSelect", kUntouched},
      {{"CupFiller"}, "_CoffeeLevelSelect", kUntouched},
      {{"FishFeed"}, "FishFeeding", kUntouched},
      {{"SpaceShapes"}, "_ShapesLevelSelect", kUntouched},
  };
  TestApp app({}, shellAlone());
  for (const auto& route : routes) {
    // Games sharing a scene are listed in sublevel order, counted from 1: TwistHoles, second in
    // its row, expects 2.
    int subLevel = 0;
    for (const std::string game : route.games) {
      SCOPED_TRACE(game);
      prefs().setInt("SubLevel", kUntouched);
      prefs().setInt("CurrentLevel", kUntouched);
      app.openGame(game);
      EXPECT_EQ(app.scene(), route.scene);
      EXPECT_EQ(prefs().getInt("CurrentLevel"), route.currentLevel);
      EXPECT_EQ(prefs().getInt("SubLevel"), route.currentLevel == kUntouched ? kUntouched : ++subLevel);

      const std::string& category = catalog::game(game).category;
      // Stands in for a finished game, as the empty scenes never write a record. Loading the menu
      // must then open that game's card.
      MenuReturnRecord{game, category}.write();
      app.load(kMainMenuScene);
      EXPECT_TRUE(app.look().canTap(game + "/START"));
      // The three defaults joined together: the menu has used the record up, so the next load will
      // not reopen the card.
      EXPECT_EQ(prefs().getString("ShowCat") + prefs().getString("GameName") + prefs().getString("Catagory"),
                "NoNoneNone");
      // Going back from the card must land on the category that the game belongs to.
      app.press("btnBack");
      EXPECT_TRUE(app.look().canTap(category));
    }
  }
  // The menu has been loaded many times in one app, and this shows that the sound managers do not
  // pile up.
  EXPECT_EQ(findAllTagged("SoundManager").size(), 1u);
}

TEST(Menu, ARecordWithoutAListedGameOpensTheCategoryCarousel) {
  // An unknown game, or one from another category, opens the page of the recorded category. An
  // unknown category, or a record whose last field is false, falls back to Twist.
  const std::pair<MenuReturnRecord, const char*> cases[] = {{{"AcsendingNumbers", "Speed"}, "Speed"},
                                                            {{"MemoryMatch", "Reflex"}, "Reflex"},
                                                            {{"BrainShift", "Cooking"}, "Twist"},
                                                            {{"BrainShift", "Flex", false}, "Twist"}};
  TestApp app({}, shellAlone());
  for (const auto& [record, page] : cases) {
    record.write();
    app.load(kMainMenuScene);
    EXPECT_TRUE(app.look().canTap(page)) << record.game << " in " << record.category;
  }
}

TEST(Menu, StartsResetWhatALastRunLeftBehind) {
  // Outlives both apps, so the second one starts with the preferences of the first. The inner
  // block ends the first run before the second begins.
  const TemporaryFolder folder;
  {
    const TestApp app({.dataFolder = folder.path()}, shellAlone());
    EXPECT_EQ(prefs().getInt("SubLevel") + prefs().getInt("CurrentLevel"), 2);
    for (const char* key :
         {"SubLevel", "FirstTime", "MemoryMatrix", "MemoryTidalWaves", "level", "indexofsprite1", "Pond"}) {
      prefs().setInt(key, 4);
    }
    MenuReturnRecord{"BrainShift", "Flex"}.write();
  }
  TestApp app({.dataFolder = folder.path()}, shellAlone());
  // This button belongs to the category carousel, so the record from the last run must not have
  // opened a card.
  app.waitFor("btnSelect");
  // Makes 8 when both have kept their 4.
  EXPECT_EQ(prefs().getInt("SubLevel") + prefs().getInt("indexofsprite1"), 8);
  // The default of 1 tells a stored 0 from a missing key, so these two are reset rather than
  // removed.
  EXPECT_EQ(prefs().getInt("FirstTime", 1) + prefs().getInt("MemoryMatrix", 1), 0);
  EXPECT_FALSE(prefs().has("MemoryTidalWaves") || prefs().has("level"));

  // Opening FishFeed takes a count of 5 back to 3 but leaves 6 alone, and sets Pond to 1 both
  // times.
  for (const auto& [before, after] : {std::pair{5, 3}, {6, 6}}) {
    prefs().setInt("Fishs", before);
    app.openGame("FishFeed");
    EXPECT_EQ(prefs().getInt("Fishs"), after);
    EXPECT_EQ(prefs().getInt("Pond"), 1);
    app.load(kMainMenuScene);
  }
}

// Entries are numbered from 1, so with two of them both 0 and 3 show nothing.
TEST(LevelHandler, SwitchesOnOneNumberedEntryOrNone) {
  const auto empty = [](Node&) {};
  const auto category = [&](Node& root) { buildCategoryScene(root, {{"a", empty}, {"b", empty}}); };
  const auto shown = [] { return std::string(findNode("a") ? "a" : "") + (findNode("b") ? "b" : ""); };
  TestApp app(category);
  for (const auto& [number, expected] : {std::pair{0, ""}, {3, ""}, {2, "b"}}) {
    prefs().setInt("SubLevel", number);
    // Loads the scene again so that the number just written is read.
    app.load("Test");
    EXPECT_EQ(shown(), expected);
  }

  auto& host = TestApp::find<LevelHandler>();
  // Lends the same two entries to the pinball list. Entry b is still on from the loop above, so
  // expecting only a also checks that the others are switched off.
  host._pinBallLevels = host._sublevels;
  for (const auto& [number, expected] : {std::pair{1, "a"}, {3, ""}}) {
    host.EnablePinLevel(number);
    EXPECT_EQ(shown(), expected);
  }
}

TEST(Tutorial, ShowsUntilThePlayerHasHadEnoughOfIt) {
  TestApp app({}, shellAlone());
  app.showCard("MemoryPath");
  app.press("START");
  // Together with the later 0.3 seconds this brackets the loading time: the panel is still up at
  // 2.9 seconds and the tutorial is there at 3.2.
  app.wait(2.9);
  EXPECT_TRUE(app.look().shows("LoadingPanel"));
  app.wait(0.3);
  ASSERT_EQ(app.scene(), kTutorialsScene);
  EXPECT_EQ(app.look().text("btnSkip/Label"), "SKIP");
  app.press("btnNext");
  // The skip button turns into a start button on the last step.
  EXPECT_EQ(app.look().text("btnSkip/Label"), "START");

  app.press("btnSkip");
  app.key(Key::Escape);
  app.wait(3.2);
  EXPECT_EQ(app.scene(), "Level4") << "the back key during the wait is ignored";
  // Skipping without the toggle stores nothing, so the tutorial would come again.
  EXPECT_FALSE(prefs().has("MemoryCarPath_Tut"));

  app.load(kTutorialsScene);
  app.press("toggleDontShow");
  // Leaving by the back key must store the toggle too, not just starting the game.
  app.key(Key::Escape);
  app.waitForScene(kMainMenuScene);
  EXPECT_EQ(prefs().getString("MemoryCarPath_Tut"), "DontShow");
  app.press("MemoryPath/START");
  // A single frame is enough now: neither the tutorial nor the loading wait comes in between.
  app.frame();
  EXPECT_EQ(app.scene(), "Level4");
}

std::vector<std::string> favouritesShown(TestApp& app) {
  app.wait(0.5);
  std::vector<std::string> names;
  for (const Seen& seen : app.look().objects) {
    // Takes only the direct children of the list's content, not the labels or pictures inside
    // them.
    if (seen.path.ends_with("Favourites/Content/" + seen.name)) names.push_back(seen.name);
  }
  return names;
}

TEST(Favourites, AreMarkedAndRemovedByLongPressAndOutliveTheRun) {
  const TemporaryFolder folder;
  {
    TestApp app({.dataFolder = folder.path()}, shellAlone());
    // A long press works on the card's picture and on its START button alike. MathMCQ comes twice
    // to show that marking it again neither repeats nor removes it.
    for (const std::string control : {"MathMCQ", "CardMaster/START", "BrainShift", "MathMCQ"}) {
      app.showCard(control.substr(0, control.find('/')));
      app.hold(app.look().get(control).centre(), 1);
      app.press("btnClose");
      app.press("btnBack");
    }
    app.press("btnFavourites");
    EXPECT_THAT(favouritesShown(app), ElementsAre("BrainShift", "CardMaster", "MathMCQ"));
    // In the favourites panel the same long press removes the game.
    app.hold(app.look().get("CardMaster").centre(), 1);
    EXPECT_EQ(prefs().getString("Favourites"), "BrainShift,MathMCQ");
    // An unknown name, an empty entry and a repeated one, all of which the next run must leave out
    // of the panel.
    prefs().setString("Favourites", "Chess,,BrainShift,MathMCQ,BrainShift");
  }
  TestApp app({.dataFolder = folder.path()}, shellAlone());
  app.press("btnFavourites");
  EXPECT_THAT(favouritesShown(app), ElementsAre("BrainShift", "MathMCQ"));
  app.press("MathMCQ");
  app.waitForScene("Level5");
  // MathMCQ is the second game of its scene, so a favourite sets the sublevel just as its card
  // does.
  EXPECT_EQ(prefs().getInt("SubLevel"), 2);
}

TEST(Options, ChangeTheLanguageOpenThePolicyAndQuit) {
  TestApp app;
  app.press("btnOptions");
  app.wait(0.3);
  app.press("btnPrivacyPolicy");
  EXPECT_THAT(app.logged(LogKind::Link), ElementsAre(addresses::kPrivacyPolicy));
  app.press("btnLanguage");
  app.wait(0.3);
  // Scrolls the language list by 1100 units, then waits for it to rest before Turkish is tapped.
  app.drag({540, 1400}, {540, 300});
  app.wait(3);
  app.press("Turkish");
  app.frame();
  EXPECT_EQ(prefs().getString("CurrentLanguage"), "Turkish");
  // The label changes within a frame, without a restart.
  EXPECT_EQ(app.look().text("btnSelect/Label"), "SEÇ");

  // The check at the top of each pass shows that neither the start nor the answer No requests a
  // quit; only Yes does.
  for (const char* answer : {"btnNo", "btnYes"}) {
    EXPECT_FALSE(services().device.quitRequested());
    app.key(Key::Escape);
    app.key(Key::Escape);
    app.press(answer);
  }
  EXPECT_TRUE(services().device.quitRequested());
}

}  // namespace
