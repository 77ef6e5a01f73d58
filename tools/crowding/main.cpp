// Measures how often the look-alike fish of both fish games lie too close to be told apart, and prints the figures
// as Markdown. Usage: crowding [SEEDS [SECONDS]]

#include <fmt/core.h>

#include <functional>
#include <string>

#include "tests/players/crowding.h"

namespace {

constexpr float kOlderGap = 120;
/// Three fish, then one more in each pond.
constexpr int kAllFedInAGame = 3 + 4 + 5 + 6 + 7;

std::string percent(const Crowding& crowding) { return fmt::format("{:.1f} %", 100 * crowding.share()); }

void printHeader(const char* first, int seeds) {
  fmt::print("| {} |", first);
  for (int seed = 1; seed <= seeds; ++seed) fmt::print(" seed {} |", seed);
  fmt::print(" all |\n|---|");
  for (int column = 0; column <= seeds; ++column) fmt::print("---|");
  fmt::print("\n");
}

/// One row: the share on each seed, and over all of them.
void printRow(const std::string& label, int seeds, const std::function<Crowding(std::uint64_t)>& measure) {
  Crowding all;
  fmt::print("| {} |", label);
  for (int seed = 1; seed <= seeds; ++seed) {
    const Crowding one = measure(static_cast<std::uint64_t>(seed));
    all += one;
    fmt::print(" {} |", percent(one));
  }
  fmt::print(" {} |\n", percent(all));
}

}  // namespace

int main(int argc, char** argv) {
  const int seeds = argc > 1 ? std::stoi(argv[1]) : 4;
  const double seconds = argc > 2 ? std::stod(argv[2]) : 15;

  fmt::print(
      "FishFeed: looks every 0.1 s over the first {} s of a pond in which two fish share more than a quarter "
      "of one\n\n",
      seconds);
  printHeader("fish", seeds);
  for (const int fish : {3, 5, 7, 12}) {
    printRow(std::to_string(fish), seeds, [&](std::uint64_t seed) { return pondCrowding(seed, fish, seconds); });
  }

  fmt::print("\nFeed the fish: time in which two fish are closer than {} units, over the level's clock\n\n", kOlderGap);
  printHeader("level", seeds);
  for (int level = 1; level <= 4; ++level) {
    printRow("Level0" + std::to_string(level), seeds,
             [&](std::uint64_t seed) { return olderLevelCrowding(seed, level, kOlderGap); });
  }

  fmt::print(
      "\nFishFeed: fish fed in a whole game by a player who follows them by eye (25 when none is left hungry)\n\n");
  printHeader("player", seeds);
  int won = 0;
  fmt::print("| fed |");
  for (int seed = 1; seed <= seeds; ++seed) {
    const int fed = fishFedInAGame(static_cast<std::uint64_t>(seed));
    won += fed == kAllFedInAGame ? 1 : 0;
    fmt::print(" {} |", fed);
  }
  fmt::print(" {} of {} won |\n", won, seeds);
}
