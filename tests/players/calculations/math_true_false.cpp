/*
 * Judges whether the equation on show comes to the answer beside it, and taps truly 30 times
 * before it gives one false answer.
 */
#include "tests/players/calculations/arithmetic.h"
#include "tests/players/players.h"

Outcome playMathTrueFalse(Player& player) {
  constexpr int kRight = 30;
  player.waitFor("txtEquation");
  for (int given = 0; given <= kRight; ++given) {
    player.think(1.2);
    const View view = player.look();
    const bool yes = comesTo(view.text("txtEquation"), view.text("txtAnswer"));
    player.tap(yes == (given < kRight) ? "btnYes" : "btnNo");
  }
  return {kRight, 50 * kRight};
}
