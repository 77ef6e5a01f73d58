/*
 * Taps the smallest number left after each pause, for as long as the timer is on show.
 */
#include <algorithm>

#include "tests/players/speed/moves.h"

std::vector<Seen> speed_moves::numbersLeft(const View& view) {
  std::vector<Seen> labels = view.all("Number/Label");
  // Labels below full opacity count as already tapped.
  std::erase_if(labels, [](const Seen& label) { return label.alpha < 1; });
  std::ranges::sort(labels, {}, [](const Seen& label) { return numberIn(*label.text); });
  return labels;
}

Outcome playAscendingNumbers(Player& player) {
  int right = 0;
  player.waitFor("Number/Label");
  for (player.think(); player.look().shows("TimerText"); player.think()) {
    const std::vector<Seen> numbers = speed_moves::numbersLeft(player.look());
    // The loop's own pause still runs, so time passes before the next look.
    if (numbers.empty()) continue;
    player.tap(numbers.front().centre());
    ++right;
  }
  return {right, 50 * right};
}
