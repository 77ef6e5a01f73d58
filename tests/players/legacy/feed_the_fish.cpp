/*
 * Feeds every fish of four levels in turn, each when no other covers it, and checks the total.
 */
#include <algorithm>

#include "tests/players/legacy/moves.h"

using namespace legacy_moves;

// A fish keeps its place in the drawing order, which stands for following it with the eye.
void legacy_moves::feedFish(Player& player, int fish) {
  constexpr float kRoom = 150;
  Vec2 place;
  player.waitUntil(
      [&] {
        const std::vector<Seen> school = player.look().all("Fish/Body");
        place = school.at(fish).centre();
        // Fish drawn later are the ones that can lie on top, so only they must keep their
        // distance; the last fish passes at once.
        return std::none_of(school.begin() + fish + 1, school.end(),
                            [&](const Seen& other) { return distance(other.centre(), place) < kRoom; });
      },
      "a clear view of the fish");
  player.tap(place);
}

void playFeedTheFish(Player& player) {
  enter(player);
  // Each name is the scene that follows, so the fourth level leads back to the first.
  for (const char* next : {"Level02", "Level03", "Level04", "Level01"}) {
    const auto school = std::ssize(player.look().all("Fish/Body"));
    for (int fish = 0; fish < school; ++fish) {
      player.think(1.3);
      feedFish(player, fish);
    }
    player.waitForScene(next, 9);
  }
  expectNumber(player, "CorrectText", 2 + 3 + 4 + 5);
}
