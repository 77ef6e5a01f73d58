/*
 * Plays the platform under real falling balls, by buttons and by pointer, and compares the score
 * with what was caught. One test leaves a ball after a set number of bounces, one chases the
 * lowest ball for a whole round, and one checks where the pointer can send the platform.
 */
#include "games/reflex/laser_balls/laser_balls.h"

#include "tests/support/game_app.h"

namespace {

TEST(LaserBalls, ABallThatIsMissedAtAnyLandingScoresNothingAndIsRemoved) {
  for (int catches = 0; catches <= 3; ++catches) {
    SCOPED_TRACE(catches);
    GameApp app("LaserBalls", catches + 1);
    GameManager_LaserBalls& game = *GameManager_LaserBalls::instance;
    game._ballgenTime = 100;
    app.waitFor("Ball/Picture");
    const Ref<Node> ball = findNode("Ball");
    std::vector<const char*> way{"btnLeft", "btnCenter", "btnRight"};
    // A ball tagged Right lands on the right first, so its three landings are met in the opposite
    // order.
    if (ball->tag == "Right") std::ranges::reverse(way);

    const auto rises = [&] { return ball->get<RigidBody>().velocity.y > 0; };
    // After the last catch the platform stays put and the ball comes down elsewhere. With 2
    // catches it bounces twice, is missed at the third landing and scores 0; all three give 75.
    for (int landing = 0; landing < catches; ++landing) {
      app.tap(way[landing]);
      app.waitUntil(rises, "the bounce");
      EXPECT_NEAR(ball->position().x, game.Platform->position().x, 0.3);
      app.waitUntil([&] { return !rises(); }, "the top of the flight");
    }
    app.wait(2);
    // The reference turns false once its node is gone.
    EXPECT_FALSE(ball);
    EXPECT_EQ(game.Score, catches == 3 ? 75 : 0);
  }
}

// A ball that has scored may drop out of the score area's bottom onto the platform's end and rise into it again.
TEST(LaserBalls, APlatformHeldUnderEveryBallScoresNoBallTwice) {
  for (std::uint64_t seed = 1; seed <= 10; ++seed) {
    SCOPED_TRACE(seed);
    GameApp app("LaserBalls", seed);
    GameManager_LaserBalls& game = *GameManager_LaserBalls::instance;
    std::vector<Ref<Node>> balls;
    const auto lowestFalling = [&]() -> std::optional<Vec2> {
      std::optional<Vec2> lowest;
      for (const Ref<BouncingBall>& ball : findAll<BouncingBall>()) {
        const Ref<Node> node = ball->node();
        // Remembers each ball's node once, however many frames it is seen in, so the length of the
        // list is the number of balls seen.
        if (std::ranges::find(balls, node) == balls.end()) balls.push_back(node);
        const Vec2 at = node->position();
        const bool falls = node->get<RigidBody>().velocity.y < 0 && at.y > laser_balls::kPlatformY;
        // The lowest ball that is falling and still above the platform is the next to land, so the
        // finger goes there.
        if (falls && (!lowest || at.y < lowest->y)) lowest = at;
      }
      return lowest;
    };
    Vec2 finger = Camera::worldToStage({0, -1});
    app.down(finger);
    while (game.Timer > 0) {
      if (const std::optional<Vec2> ball = lowestFalling()) {
        finger = Camera::worldToStage({std::clamp(ball->x, -2.4f, 2.4f), -1});
        app.move(finger);
      } else {
        // With no ball to follow, the finger rests and time still has to advance, or the timer
        // would not run out.
        app.frame();
      }
    }
    app.up(finger);
    app.wait(2);
    // Without a lower bound, a platform that caught nothing would pass the check below.
    EXPECT_GT(game.CorrectAnswer, 40);
    EXPECT_LE(game.CorrectAnswer, std::ssize(balls));
  }
}

TEST(LaserBalls, ThePlatformFollowsThePointerWithinItsReachButNotThroughAPause) {
  GameApp app("LaserBalls");
  const Node& platform = *GameManager_LaserBalls::instance->Platform;
  app.drag(Camera::worldToStage({0, 0}), Camera::worldToStage({1, 2}));
  // This lies beyond the platform's reach, so it must stay at x = 1, where the drag ended. The
  // pointer's height does not matter: the platform keeps to y = -3.
  app.tap(Camera::worldToStage({2.6f, 0}));
  app.press("btnPause");
  app.think();
  app.press("btnResume");
  EXPECT_LT(distance(platform.position(), {1, -3}), 0.02f);
}

}  // namespace
