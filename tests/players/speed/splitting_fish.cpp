/*
 * Plays by turning a pole until it splits the fish evenly, then tapping its middle. turnPole()
 * does the search and holds the finger down throughout.
 */
#include <algorithm>
#include <glm/geometric.hpp>
#include <stdexcept>

#include "tests/players/speed/moves.h"

int speed_moves::turnPole(Player& player, bool equal) {
  constexpr float kGrip = 420;
  constexpr float kNudge = 6;
  const Vec2 pivot = player.look().get("Separator/Middle").centre();
  const float start = player.look().get("Separator").angle;
  // The stage's y axis points down.
  const auto towards = [](float degrees) { return rotated({1, 0}, -degrees); };

  player.down(pivot + kGrip * towards(start));
  // Half a turn covers each line through the pivot, in steps of 6 degrees.
  for (float angle = start; angle <= start + 180; angle += kNudge) {
    const Vec2 finger = pivot + kGrip * towards(angle);
    player.move(finger);
    player.think(0.15);
    // A positive dot product puts a fish on one side; one exactly on the line counts for the
    // other.
    const std::vector<Seen> fish = player.look().all("Fish/Body");
    const auto onOneSide = std::ranges::count_if(
        fish, [&](const Seen& one) { return glm::dot(one.centre() - pivot, towards(angle + 90)) > 0; });
    if ((2 * onOneSide == std::ssize(fish)) != equal) continue;
    player.up(finger);
    return static_cast<int>(fish.size());
  }
  // An odd number of fish never splits equally, so asking for that ends here.
  throw std::runtime_error("no angle of the pole gives such a split");
}

Outcome playSplittingFish(Player& player) {
  int splits = 0;
  int fish = 0;
  player.waitFor("StartingCounter/Number3");
  // A split may take seven seconds, so none is begun later than that.
  for (player.think(1); player.look().text("TimerText") > "00:07"; player.think(2)) {
    fish += speed_moves::turnPole(player, true);
    player.think(0.3);
    player.tap("Separator/Middle");
    ++splits;
  }
  // The division drops the remainder: 4 splits give 800 points, 5 give 2000.
  return {fish, 200 * splits * (1 + splits / 5)};
}
