/*
 * Drags the end of a pole round its hub in small steps until half the fish lie on either side, for
 * six levels worth 100 each.
 */
#include <algorithm>
#include <stdexcept>

#include "tests/players/legacy/moves.h"

using namespace legacy_moves;

void legacy_moves::halveSchool(Player& player) {
  constexpr float kGrip = 400;
  const Vec2 hub = player.look().get("Hub").centre();
  const auto halved = [&](float degrees) {
    const std::vector<Seen> school = player.look().all("Figure/Body");
    // Turning the fish back by the pole's angle lays the pole level, so a fish is above it when
    // its y is negative.
    const auto above = [&](const Seen& fish) { return rotated(fish.centre() - hub, degrees).y < 0; };
    return 2 * std::ranges::count_if(school, above) == std::ssize(school);
  };

  player.down(hub + Vec2{kGrip, 0});
  // Sixty steps of 3 degrees make a half turn, after which the pole's line repeats itself.
  for (int step = 1; step <= 60; ++step) {
    const float degrees = 3.0f * static_cast<float>(step);
    const Vec2 finger = hub + rotated({kGrip, 0}, -degrees);
    player.move(finger);
    player.think(0.1);
    if (!halved(degrees)) continue;
    player.think();  // Until the fish have settled.
    if (halved(degrees)) return player.up(finger);
  }
  throw std::runtime_error("no angle of the pole halves the school");
}

void playDivideTheFish(Player& player) {
  constexpr int kLevels = 6;
  enter(player);
  for (int level = 1; level <= kLevels; ++level) {
    player.think(1);
    halveSchool(player);
    player.think();
    player.tap("btnCheck");
    expectNumber(player, "ScoreText", 100 * level);
    waitForLoad(player);
  }
  player.waitFor("btnPlay", 1);
}
