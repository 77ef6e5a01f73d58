/*
 * Swipes along the angle of CenterImage until the clock reads 00:00, at 50 points a flock, and 50
 * more after every four.
 */
#include "tests/players/players.h"
#include "tests/players/swiping.h"

Outcome playPlaneSwipe(Player& player) {
  int flocks = 0;
  int points = 0;
  player.waitFor("CenterImage");
  for (player.think(0.7); player.look().text("TimerText") != "00:00"; player.think(0.7)) {
    swipe(player, player.look().get("CenterImage").angle);
    points += 50 * (1 + flocks++ / 4);
  }
  return {flocks, points};
}
