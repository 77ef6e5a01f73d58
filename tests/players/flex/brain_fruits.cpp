/*
 * Says for each food, until time is up, whether its picture's name begins with a vowel.
 */
#include "tests/players/players.h"

Outcome playBrainFruits(Player& player) {
  constexpr std::string_view kFolder = "pictograms/";
  int right = 0;
  player.waitFor("StartingCounter/Number3");
  for (player.think(1); player.look().shows("TimerText"); player.think(1)) {
    const View view = player.look();
    if (view.text("TimerText") == "00:00") break;
    const Seen food = view.where([&](const Seen& seen) { return seen.sprite.starts_with(kFolder); }).at(0);
    // The vowel must come right after the folder: "pictograms/apple" is a yes, "pictograms/pear" a
    // no.
    player.tap(food.sprite.find_first_of("aeiou", kFolder.size()) == kFolder.size() ? "btnYes" : "btnNo");
    ++right;
  }
  return {right, 50 * right};
}
