/*
 * Plays the bill round by working out the hidden amount from the column on show, giving 55 right
 * answers and then a wrong one.
 */
#include <sstream>

#include "tests/players/players.h"

namespace {

/// The last number of the column, less all the others.
int ownShare(const std::string& column) {
  int others = 0;
  int last = 0;
  std::istringstream lines(column);
  for (std::string line; lines >> line;) {
    // Each readable number pushes the one before it into the others, so the final one stays apart:
    // 30, 50, ?, 100 gives 100 - 80 = 20.
    if (line.find('?') == std::string::npos) others += std::exchange(last, numberIn(line));
  }
  return last - others;
}

}  // namespace

Outcome playMathBilling(Player& player) {
  constexpr int kRight = 55;  // Into the last tier.
  player.waitFor("AmountText");
  for (int given = 0; given <= kRight; ++given) {
    player.think(2);
    const View view = player.look();
    const std::string share = std::to_string(ownShare(view.text("AmountText")));
    const auto choices = view.where(
        [&](const Seen& seen) { return seen.tappable && seen.text && (seen.text == share) == (given < kRight); });
    player.tap(choices.at(0).centre());
  }
  return {kRight, 50 * kRight};
}
