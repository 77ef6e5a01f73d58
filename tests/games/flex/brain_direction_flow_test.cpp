#include "games/flex/brain_direction_flow/brain_direction_flow.h"

#include "engine/ui/stage.h"
#include "tests/players/swiping.h"
#include "tests/support/test_app.h"

namespace {

struct BrainDirectionFlow : testing::Test {
  BrainDirectionFlow() {
    app.openGame("BrainDirectionFlow");
    app.waitFor("Prompt");
  }

  static GameManager_DirectionandFlow& game() { return *GameManager_DirectionandFlow::instance; }

  TestApp app{{.interstitials = false}};
};

TEST_F(BrainDirectionFlow, SwipesBeforeTheFirstBottleAndDiagonalsAreWrong) {
  for (const float degrees : {0, 90, 180, 270}) swipe(app, degrees);
  app.waitFor("Bottle/Picture");
  swipe(app, app.look().get("Bottle/Picture").angle + 45);
  EXPECT_EQ(app.count(LogKind::Sound, "wrong_answer"), 5);
  EXPECT_EQ(game().Score, 0);
}

TEST_F(BrainDirectionFlow, TheLabelOfAQuestionIsLitBeforeItsFirstBottleComes) {
  for (int round = 0; round < 6; ++round) {
    for (int swipes = 0; swipes < round; ++swipes) swipe(app, 0);
    const View before = app.look();
    ASSERT_FALSE(before.shows("Bottle/Picture"));
    app.waitFor("Bottle/Picture");
    const bool green = app.look().get("Bottle/Picture").sprite.ends_with("green_bottle");
    EXPECT_EQ(before.get("txtMoving").color, (Color{0, green ? 1.0f : 0, 0}));
    EXPECT_EQ(before.get("txtPointing").color, (green ? Color{0, 0, 0} : Color{0, 1, 1}));
    app.load("Level3");
    app.waitFor("Prompt");
  }
}

TEST_F(BrainDirectionFlow, ABottleIsInSightForSecondsWhicheverWayItGoesAndIsThenRemoved) {
  for (int question = 0; question < 3; ++question) {
    const auto bottles = [] { return findAllTagged(brain_direction_flow::kBottleTag); };
    swipe(app, 45);
    for (const Ref<Node>& old : bottles()) old->destroy();
    app.frame();
    app.waitFor("Bottle/Picture");
    const Ref<Node> bottle = bottles().at(0);
    app.wait(4);
    EXPECT_TRUE(kStageRect.contains(Camera::worldToStage(bottle->position())));
    app.waitUntil([&] { return !bottle; }, "the bottle's end", 6);
  }
  EXPECT_EQ(game().Score, 0);
}

/// The bottles cross the sea between the prompt and the labels, and are hidden beyond it, in any shape of window.
TEST(BrainDirectionFlowSea, NoBottleIsSeenOverTheHudThePromptOrALabel) {
  const std::pair<std::uint64_t, Vec2> kRounds[] = {{1, {540, 1020}}, {2, {1080, 2400}}, {3, {1600, 900}}};
  for (const auto& [seed, window] : kRounds) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    TestApp app({.seed = seed, .windowPixels = window, .interstitials = false});
    app.openGame("BrainDirectionFlow");
    app.waitFor("Prompt");
    app.wait(2);
    const std::vector<Seen> keepClear = app.look().where([](const Seen& seen) {
      return seen.path.find("/Hud/") != std::string::npos || seen.path.ends_with("Prompt") ||
             seen.path.ends_with("/txtMoving") || seen.path.ends_with("/txtPointing");
    });
    ASSERT_GE(keepClear.size(), 6U);

    int bottlesSeen = 0;
    for (int look = 0; look < 400; ++look) {
      // Every question that comes turns the bottles on the sea.
      if (look % 15 == 14) swipe(app, static_cast<float>(90 * (look / 15 % 4)));
      app.wait(0.1);
      for (const Placement& placement : placeOnStage()) {
        if (!placement.component->node().path().ends_with("Bottle/Picture")) continue;
        const Rect seen = placement.box().overlap(placement.clip);
        if (seen.empty()) continue;
        ++bottlesSeen;
        for (const Seen& thing : keepClear) {
          EXPECT_TRUE(seen.overlap(thing.box).empty()) << thing.path << " at " << app.time();
        }
      }
    }
    EXPECT_GT(bottlesSeen, 400);
  }
}

}  // namespace
