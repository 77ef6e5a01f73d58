/*
 * Collects the items that the waves leave and passes over those it already has, until it holds
 * twelve kinds; then it taps the next repeat on purpose to reach the game-over panel.
 */
#include <set>

#include "tests/players/legacy/moves.h"

using namespace legacy_moves;

Seen legacy_moves::waitForItem(Player& player) {
  player.think(2.5);
  player.waitUntil(
      [&] {
        const View view = player.look();
        const std::optional<Seen> wave = view.find("Wave");
        return (!wave || wave->box.max.y < 100) && view.shows("Thing");
      },
      "an item");
  player.think();
  return player.look().get("Thing");
}

// The game has no end but a mistake, so the player makes one at last.
void playBeachCharm(Player& player) {
  constexpr int kEnough = 12;
  constexpr Vec2 kBareSand{540, 1660};
  enter(player);
  std::set<std::string> collected;
  while (true) {
    const Seen item = waitForItem(player);
    const bool isNew = collected.insert(item.sprite).second;
    // With fewer than twelve kinds, a repeat gets a tap on bare sand, and the count must then stay
    // as it was.
    player.tap(isNew || std::ssize(collected) >= kEnough ? item.centre() : kBareSand);
    if (!isNew && std::ssize(collected) >= kEnough) break;
    expectNumber(player, "CorrectText", static_cast<int>(collected.size()));
  }
  player.waitFor("GameOverPanel/Card", 1);
}
