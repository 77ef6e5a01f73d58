/*
 * Taps the pink thing whenever a look shows one, until the timer reads 00:00, counting 75 points a
 * tap.
 */
#include "tests/players/players.h"

Outcome playQuickThinking(Player& player) {
  int taps = 0;
  player.waitFor("TimerText");
  for (View view = player.look(); view.text("TimerText") != "00:00"; view = player.look()) {
    if (const std::optional<Seen> pink = view.find("Pink")) {
      player.think(0.2);
      player.tap(pink->centre());
      ++taps;
    }
    player.think(0.15);
  }
  return {taps, 75 * taps};
}
