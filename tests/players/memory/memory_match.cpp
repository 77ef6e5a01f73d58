#include <algorithm>
#include <deque>

#include "tests/players/players.h"

namespace {

/// The symbols that show, in the order of the track: down on the left, up on the right.
std::vector<Seen> symbols(Player& player) {
  std::vector<Seen> found = player.look().all("Symbol");
  std::ranges::sort(found, {}, [](const Seen& seen) {
    const Vec2 at = seen.centre();
    return at.x < kStageWidth / 2 ? at.y : 2 * kStageHeight - at.y;
  });
  return found;
}

}  // namespace

Outcome playMemoryMatch(Player& player) {
  player.waitFor("btnYes");
  std::deque<std::string> onTrack;
  for (const Seen& symbol : symbols(player)) onTrack.push_back(symbol.sprite);

  int right = 0;
  for (player.think(); player.look().text("timetext") != "00:00"; ++right) {
    player.tap(onTrack.front() == onTrack.back() ? "btnYes" : "btnNo");
    player.think(0.9);
    onTrack.pop_back();
    if (const auto shown = symbols(player); !shown.empty()) onTrack.push_front(shown.front().sprite);
  }
  return {right, 50 * right};
}
