/*
 * Finds the tappable shape on the board whose sprite occurs only once and taps it, board after
 * board, until the timer shows 00:00 or is gone.
 */
#include <algorithm>

#include "tests/players/attention/levels.h"

std::optional<Seen> oddShape(const View& view) {
  const auto shapes = view.where([](const Seen& seen) {
    return seen.tappable && !seen.sprite.empty() && seen.path.find("/Board/") != std::string::npos;
  });
  for (const Seen& shape : shapes) {
    if (std::ranges::count(shapes, shape.sprite, &Seen::sprite) == 1) return shape;
  }
  return std::nullopt;
}

Outcome playSpaceShapes(Player& player) {
  constexpr double kBoardChange = 1.3;
  constexpr double kSearch = 1;
  player.press("Shapes1");
  player.waitUntil([&] { return oddShape(player.look()).has_value(); }, "the first board");

  Outcome outcome{0, 0};
  // The first board needs only the search; each later one also waits 1.3 seconds for the change,
  // 2.3 in all.
  for (player.think(kSearch); player.look().shows("TimerText"); player.think(kBoardChange + kSearch)) {
    const View view = player.look();
    if (view.text("TimerText") == "00:00") break;
    player.tap(oddShape(view).value().centre());
    *outcome.points += 10 * (1 + outcome.quantity++ / 5);
  }
  return outcome;
}
