/*
 * Answers by one of two rules, picked by which label holds text, until time is up.
 */
#include "tests/players/players.h"

Outcome playBrainShift(Player& player) {
  int right = 0;
  player.waitFor("StartingCounter/Number3");
  for (player.think(0.9); player.look().shows("TimerText"); player.think(0.9)) {
    const View view = player.look();
    const std::string upper = view.text("txtNumberChecker");
    // An empty upper label means the vowel rule; otherwise 12 gives yes and 13 gives no.
    const bool yes = upper.empty() ? view.text("txtLetterChecker").find_first_of("AEIOU") != std::string::npos
                                   : numberIn(upper) % 3 == 0;
    if (view.text("TimerText") == "00:00") break;
    player.tap(yes ? "btnYes" : "btnNo");
    ++right;
  }
  return {right, 50 * right};
}
