#include "games/legacy/beach_charm/beach_charm.h"

#include <set>

#include "tests/support/older_app.h"

using namespace legacy_moves;

namespace {

TEST(BeachCharm, EveryKindHasAPictureOfItsOwnAndASecondOfAKindEndsTheGame) {
  OlderApp app("beach-charm");
  auto& waves = TestApp::find<BeachCharmNewDrop>();
  const std::vector<Template> goodies = waves.theGoodies;
  ASSERT_EQ(goodies.size(), 18u);
  std::set<std::string> pictures;
  waves.theGoodies = {goodies[0]};
  for (std::size_t turn = 1; turn <= goodies.size() + 1; ++turn) {
    const Seen item = waitForItem(app);
    pictures.insert(item.sprite);
    waves.theGoodies = {goodies[turn % goodies.size()]};
    EXPECT_FALSE(findNode("GameOverPanel"));
    app.tap(item.centre());
  }
  app.wait(5);
  EXPECT_EQ(pictures.size(), 18u);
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
  app.tap(item.centre());
  app.wait(1);
  EXPECT_EQ(prefs().getInt("Correct"), 1);
}

}  // namespace
