#include "games/flex/brain_direction_flow/brain_direction_flow.h"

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

}  // namespace
