#include "tests/players/players.h"

namespace {

constexpr double kGlance = 0.1;

/// The lowest of the balls that came down between two glances.
std::optional<Seen> nextToLand(const View& before, const View& now) {
  constexpr float kSameBall = 40;
  std::optional<Seen> lowest;
  for (const Seen& ball : now.all("Ball/Picture")) {
    for (const Seen& earlier : before.all("Ball/Picture")) {
      const Vec2 step = ball.centre() - earlier.centre();
      const bool falls = ball.sprite == earlier.sprite && std::abs(step.x) < kSameBall && step.y > 0;
      const bool leaves = std::abs(ball.centre().x + 4 * step.x - kStageWidth / 2) > kStageWidth / 2;
      if (falls && !leaves && (!lowest || ball.centre().y > lowest->centre().y)) lowest = ball;
    }
  }
  return lowest;
}

}  // namespace

Outcome playLaserBalls(Player& player) {
  player.waitFor("TimerText");
  // It lets the last balls go, so that none scores after the score has been put away.
  while (player.look().text("TimerText") > "00:02") {
    const View before = player.look();
    player.wait(kGlance);
    const std::optional<Seen> ball = nextToLand(before, player.look());
    if (!ball) continue;
    player.think(0.2);
    const float third = ball->centre().x * 3 / kStageWidth;
    player.tap(third < 1 ? "btnLeft" : third < 2 ? "btnCenter" : "btnRight");
  }
  player.tap("btnCenter");
  player.waitUntil([&] { return player.look().text("TimerText") == "00:00"; }, "the last second");
  const int points = numberIn(player.look().text("ScoreText"));
  return {points / 75, points};
}
