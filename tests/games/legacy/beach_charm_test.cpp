/*
 * Plays the beach game, where a tap brings a new wave with an item, a tap on an item also collects
 * it, and collecting a kind twice ends the game. The tests look up the item on the sand, tap it or
 * the empty sand, and read the results from the prefs. To fix what a wave brings, one test cuts
 * the list of templates down to a single entry.
 */
#include "games/legacy/beach_charm/beach_charm.h"

#include <set>

#include "tests/support/older_app.h"

using namespace legacy_moves;

namespace {

TEST(BeachCharm, EveryKindHasAPictureOfItsOwnAndASecondOfAKindEndsTheGame) {
  OlderApp app("beach-charm");
  auto& waves = TestApp::find<BeachCharmNewDrop>();
  // A copy, since the component's own list is overwritten on every turn.
  const std::vector<Template> goodies = waves.theGoodies;
  ASSERT_EQ(goodies.size(), 18u);
  std::set<std::string> pictures;
  waves.theGoodies = {goodies[0]};
  // The sea takes what the first wave left.
  waitForItem(app);
  app.tap(Vec2{540, 1660});
  for (std::size_t turn = 1; turn <= goodies.size() + 1; ++turn) {
    const Seen item = waitForItem(app);
    pictures.insert(item.sprite);
    // Set before the tap, because the tap brings the next wave. Turn 18 sets 18 % 18 = 0, so the
    // nineteenth item is the first kind again and ends the game.
    waves.theGoodies = {goodies[turn % goodies.size()]};
    EXPECT_FALSE(findNode("GameOverPanel"));
    app.tap(item.centre());
  }
  app.wait(5);
  EXPECT_EQ(pictures.size(), 18u);
  // Nineteen items at 100 each: the one that ends the game still scores.
  EXPECT_EQ(prefs().getInt("Score"), 1900);
  EXPECT_EQ(prefs().getInt("Correct"), 19);
  EXPECT_TRUE(findNode("GameOverPanel"));
  EXPECT_EQ(app.adRequests(), 1);
}

TEST(BeachCharm, APressOnEmptySandTakesNothingAndADoubleTapCollectsOnce) {
  OlderApp app("beach-charm");
  app.load("BeachCharmLevel01");
  app.tap(Vec2{540, 1000});
  const Seen item = waitForItem(app);
  EXPECT_EQ(findAllTagged("Obj").size(), 2u) << "one from each wave";
  app.tap(item.centre());
  // The second tap hits the same spot with no wait between, and must not count the item again.
  app.tap(item.centre());
  app.wait(1);
  EXPECT_EQ(prefs().getInt("Correct"), 1);
}

// A press on a button or a panel brings no wave of its own, which would take an older item and leave the one just
// collected on the sand.
TEST(BeachCharm, APressOnAPanelBringsNoWaveAndOneItemLiesOnTheSandAllGame) {
  struct Case {
    const char* what;
    // Seconds spent on the how-to panel before it is closed.
    double beforeSkip;
    bool pauses;
  };
  for (const Case& quick : {Case{"the how-to panel closed at once", 0.5, false}, Case{"a pause", 3, true}}) {
    for (const std::uint64_t seed : {1, 8, 13}) {
      SCOPED_TRACE(quick.what + (", seed " + std::to_string(seed)));
      TestApp app({.seed = seed, .interstitials = false}, findProgram("beach-charm")->scenes());
      app.frame();
      app.tap("btnPlay");
      waitForLoad(app);
      app.think(quick.beforeSkip);
      app.tap("btnSkip");
      if (quick.pauses) {
        waitForItem(app);
        app.tap("btnPause");
        app.think();
        app.tap("btnResume");
      }
      std::set<std::string> collected;
      for (int turn = 0; turn < 4; ++turn) {
        const Seen item = waitForItem(app);
        ASSERT_EQ(findAllTagged("Obj").size(), 1u);
        // Whatever comes again is let go with a tap on the sand.
        const bool fresh = collected.insert(item.sprite).second;
        app.tap(fresh ? item.centre() : Vec2{540, 1660});
      }
      waitForItem(app);
      EXPECT_EQ(findAllTagged("Obj").size(), 1u);
      // Repeats were left on the sand, so this may be fewer than the four turns.
      EXPECT_EQ(prefs().getInt("Correct"), std::ssize(collected));
      EXPECT_FALSE(findNode("GameOverPanel"));
    }
  }
}

}  // namespace
