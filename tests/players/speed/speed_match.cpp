/*
 * Answers whether each card's picture equals the one before it, until the timer runs out.
 */
#include <utility>

#include "tests/players/speed/moves.h"

std::string speed_moves::cardShown(const View& view) { return view.get("Face/Picture").sprite; }

Outcome playSpeedMatch(Player& player) {
  int right = 0;
  player.waitFor("StartingCounter/Number3");
  std::string before = speed_moves::cardShown(player.look());
  for (player.think(1); player.look().text("TimerText") > "00:00"; player.think(0.7)) {
    const std::string now = speed_moves::cardShown(player.look());
    // The exchange returns the previous picture and stores the current one for the next round.
    player.tap(std::exchange(before, now) == now ? "btnYes" : "btnNo");
    ++right;
  }
  return {right, 100 * right};
}
