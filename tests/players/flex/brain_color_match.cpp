/*
 * Says whether one word's meaning matches the ink of another, 30 times rightly and then once
 * wrongly.
 */
#include "tests/players/players.h"

namespace {

std::string nameOfInk(Color ink) {
  // Red is tested first because yellow has it too, and green then tells them apart.
  if (ink.r > 0.5f) return ink.g > 0.5f ? "Yellow" : "Red";
  return ink.g > 0.5f ? "Green" : ink.b > 0.5f ? "Blue" : "Black";
}

}  // namespace

Outcome playBrainColorMatch(Player& player) {
  constexpr int kRight = 30;
  player.waitFor("txtMeaning");
  for (int given = 0; given <= kRight; ++given) {
    player.think(0.9);
    const View view = player.look();
    const bool yes = view.text("txtMeaning") == nameOfInk(view.get("txtColor").color.value());
    player.tap(yes == (given < kRight) ? "btnYes" : "btnNo");
  }
  return {kRight, 100 * kRight};
}
