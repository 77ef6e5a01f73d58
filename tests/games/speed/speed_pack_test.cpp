/*
 * Folds each bag directly to compare the places of its cells, then plays a round by tapping cells
 * until an overlap ends it. The first test reaches into the bag's lists of buttons and sides; the
 * second uses the screen and the log alone.
 */
#include "games/speed/speed_pack/speed_pack.h"

#include "games/speed/speed_pack/bag.h"
#include "tests/players/speed/moves.h"
#include "tests/support/game_app.h"
#include "widgets/theme.h"

namespace {

TEST(SpeedPack, EveryBagKeepsAFreeCellAndFoldsItsNamesakesOntoEachOther) {
  GameApp app("SpeedPack");
  const std::vector<Ref<Node>> bags = GameManager_SpeedPack::instance->Bags;
  ASSERT_EQ(bags.size(), 5U);
  app.think();
  for (const Ref<Node>& node : bags) {
    SCOPED_TRACE(node->name);
    auto& bag = node->get<BagManager>();
    const speed_pack::BagKind kind = speed_pack::kindOf(node->name);
    // If each pass fills one cell per static side, having more cells than passes times sides
    // leaves at least one free.
    EXPECT_GT(std::ssize(bag._bagSelectiveSideButtons), kind.fillPasses.value() * std::ssize(bag._bagStaticSides));

    node->setActive(true);
    bag.close();
    app.wait(kind.foldWait);
    for (const Ref<Node>& button : bag._bagSelectiveSideButtons) {
      for (const Ref<Node>& side : bag._bagStaticSides) {
        // After the fold, the cell of the same name on each static side must lie on the button,
        // within a hundredth of a unit.
        EXPECT_LT(distance(side->child(button->name).position(), button->position()), 0.01f);
      }
    }
  }
}

TEST(SpeedPack, TapsWhileTheBagClosesDoNothingAndAnOverlapEndsTheRoundQuietly) {
  GameApp app("SpeedPack");
  app.think();
  // Taken before the first tap, so equality at the end covers the good pack as well as the
  // failure.
  const auto logged = app.log().size();
  const Vec2 free = speed_moves::cellToPack(app.look(), false).value();
  app.tap(free);
  // The bag is already closing, so this repeat must not score: the panel later shows one pack and
  // 100 points.
  app.tap(free);
  app.wait(2.5);
  // The flag picks the kind of cell: false one that fits, true one that makes an overlap.
  app.tap(speed_moves::cellToPack(app.look(), true).value());
  app.wait(0.9);
  app.tap("Selective/Cell0");
  app.wait(5);

  const View view = app.look();
  EXPECT_EQ(view.text("LevelFailedPanel/Card/PointsText"), "100 Points");
  EXPECT_EQ(view.text("CorrectText"), "1 Packs");
  // A failure, and not the look of a win.
  EXPECT_TRUE(view.shows("LevelFailedPanel/Card/Failed"));
  EXPECT_FALSE(view.shows("Medal"));
  EXPECT_EQ(view.get("PointsText").color, theme::kWrong);
  EXPECT_EQ(view.text("LevelFailedPanel/Card/Failure"), "Don't let your item overlap another when the bag folds shut.");
  EXPECT_FALSE(view.canTap("Selective/Cell0"));
  EXPECT_EQ(app.log().size(), logged) << "neither a sound nor an interstitial";

  app.press("btnRestart");
  app.think();
  EXPECT_EQ(app.look().text("ScoreText"), "0");
  app.key(Key::Escape);
  app.waitFor("SpeedPack/START");
}

}  // namespace
