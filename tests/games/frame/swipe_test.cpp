/*
 * Tests how a drag is sorted into eight directions, and two components that report swipes during a
 * round. The fixture is a template over the component, so both are tried in the same ten-second
 * scene, and what they report is collected in heard. Drags go through the app's pointer, so the
 * count-in, the pause and the end of the round act on them as in a game. One component accepts
 * slow and diagonal drags, the other wants quick ones along an axis or an arrow key.
 */
#include "games/frame/swipe.h"

#include <gmock/gmock.h>

#include "games/frame/scene.h"
#include "tests/support/test_app.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kMiddle = kStageSize / 2.0f;

TEST(ClassifySwipe, GivesEachAxisSixtyDegreesAndEachDiagonalThirty) {
  // The samples lie a degree either side of the borders and in the middle of the diagonals. Up
  // runs from 330 through 0 to 30, so 29 is still Up and 31 is Upright.
  const std::pair<float, const char*> clockwiseFromUp[] = {
      {0, "Up"},      {29, "Up"},         {31, "Upright"}, {59, "Upright"}, {61, "Right"},
      {119, "Right"}, {135, "Downright"}, {151, "Down"},   {209, "Down"},   {225, "Downleft"},
      {241, "Left"},  {299, "Left"},      {315, "Upleft"}, {331, "Up"}};
  for (const auto& [degrees, name] : clockwiseFromUp) {
    EXPECT_EQ(nameOf(classifySwipe(rotated({0, 100}, -degrees), 5)), name) << degrees;
  }
  // The second argument is the least length, and a drag of just that length counts.
  EXPECT_EQ(classifySwipe({4, 0}, 5), Swipe::None);
  EXPECT_EQ(classifySwipe({5, 0}, 5), Swipe::Right);
}

/// A round of ten seconds, with its counter and its pause, that notes what a swipe component tells it.
template <class Swipes>
struct SwipedRound : testing::Test {
  SwipedRound() {
    SceneList list = liveScenes();
    list.push_back(
        {"Swiped", [this](Node& root) {
           auto& game = root.add<GameRoundFrame>(RoundRules{
               .game = "PlaneSwipe", .category = "Attention", .seconds = 10, .bestKey = "B", .ranking = "R"});
           buildRound(root, game, {.backdrop = backdropOf("PlaneSwipe")});
           root.add<Swipes>().planeSwipe = {game, [this](const std::string& way) { heard.push_back(way); }};
         }});
    app = std::make_unique<TestApp>(HeadlessOptions{.interstitials = false}, list);
    app->waitForScene(kMainMenuScene);
    app->load("Swiped");
  }

  /// By that many of the window's pixels, y upwards.
  void drag(Vec2 pixels, double seconds = 0.03, Vec2 from = kMiddle) {
    // The sign turns y over, as the stage counts it downwards, and the division makes stage units
    // of window pixels: at a scale of 0.5, 100 pixels are 200 units.
    app->drag(from, from + pixels * Vec2{1, -1} / input().viewport.scale(), seconds);
  }

  /// Drags on the pause panel, the last of them on the very button that resumes.
  void dragThroughAPause() {
    app->tap("btnPause");
    app->wait(0.3);
    drag({0, 200}, 0.03, {540, 1800});
    app->key(Key::Up);
    drag({150, 0}, 0.03, app->look().get("btnResume").centre());
    // Full speed proves that the last drag did resume the game, so the drags were made over a real
    // pause and its end.
    EXPECT_EQ(timeScale(), 1);
  }

  // Stands before app so that it is destroyed after it: the callback in the scene writes here.
  std::vector<std::string> heard;
  std::unique_ptr<TestApp> app;
};

using SwipeManagerTest = SwipedRound<SwipeManager>;
using SwipeDetectorTest = SwipedRound<SwipeDetector>;

TEST_F(SwipeManagerTest, ReportsDragsOfFingerAndMouseOnlyDuringPlay) {
  drag({100, 0});
  // The press falls in the count-in and the release three seconds later; a drag is judged by when
  // it began.
  app->down(kMiddle);
  app->wait(3);
  app->up(kMiddle + 200.0f);
  EXPECT_THAT(heard, IsEmpty()) << "both began during the counter";

  // Four pixels are too few, while six are enough even when they take a whole second.
  drag({4, 0});
  drag({-6, 0}, 1);
  app->touch = false;
  drag({0, 100});
  drag({-100, -100});
  // The direction holds for one frame only; a reader that looks a frame later finds None.
  EXPECT_EQ(*SwipeManager::SwipeDirection, Swipe::DownLeft);
  app->frame();
  EXPECT_EQ(*SwipeManager::SwipeDirection, Swipe::None);

  app->waitUntil([] { return TestApp::find<GameRoundFrame>().over(); }, "the end");
  drag({100, 0});
  EXPECT_THAT(heard, ElementsAre("Left", "Up", "Downleft"));
}

TEST_F(SwipeManagerTest, ReportsNothingWhilePaused) {
  app->wait(3);
  dragThroughAPause();
  // This press begins in play but is released during the pause, which drops it. Only the drag
  // after the second Escape is heard.
  app->down(kMiddle);
  app->key(Key::Escape);
  app->up(kMiddle + 200.0f);
  app->key(Key::Escape);
  drag({0, -100});
  EXPECT_THAT(heard, ElementsAre("Down"));
}

TEST_F(SwipeDetectorTest, WantsAQuickLongDragWithinAConeOrAnArrowKey) {
  // Each of these fails on one count alone: 0.15 s is too long, 49 pixels are too short, and 45
  // degrees lies between the cones.
  drag({200, 0}, 0.15);
  drag({49, 0}, 0);
  drag({150, 150});
  EXPECT_THAT(heard, IsEmpty()) << "too slow, too short, between two cones";

  // Each leans about 27 degrees off its axis, since 100 to 200 is a half, and still falls within
  // the cone.
  for (const Vec2& way : {Vec2{200, 100}, Vec2{-200, -100}, Vec2{-100, 200}, Vec2{100, -200}}) drag(way);
  for (const Key key : {Key::Left, Key::Down, Key::Right, Key::Up}) app->key(key);
  EXPECT_THAT(heard, ElementsAre("Right", "Left", "Up", "Down", "Left", "Down", "Right", "Up"));
}

TEST_F(SwipeDetectorTest, ReportsNothingWhilePaused) {
  dragThroughAPause();
  EXPECT_THAT(heard, IsEmpty());
}

}  // namespace
