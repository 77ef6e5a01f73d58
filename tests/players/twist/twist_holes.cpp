/*
 * Matches the lower towers to the upper ones by finding the fewest ring moves and turning each
 * into two taps. solution() reads both sets from one view, and playTwistHoles() taps its answer,
 * looking at the timer before each tap, then starts on the next deal.
 */
#include <algorithm>
#include <array>

#include "tests/players/players.h"
#include "tests/players/shortest_way.h"
#include "tests/players/twist/towers.h"

namespace tower_moves {
namespace {

constexpr int kTowers = 3;
/// The rings' pictures on each tower, bottom first.
using Towers = std::array<std::vector<std::string>, kTowers>;

Towers towersIn(const View& view, bool upper) {
  std::vector<Seen> rings = view.all("Front");
  // The y axis points down, so the greatest y comes first and each tower fills from the bottom.
  std::ranges::sort(rings, std::greater(), [](const Seen& ring) { return ring.centre().y; });
  Towers towers;
  for (const Seen& ring : rings) {
    if ((ring.centre().y < kStageHeight / 2) != upper) continue;
    // A ring at half the stage width gives 1.5, cut to tower 1.
    towers.at(static_cast<int>(ring.centre().x * kTowers / kStageWidth)).push_back(ring.sprite);
  }
  return towers;
}

std::vector<Towers> moves(const Towers& towers) {
  std::vector<Towers> all;
  for (int from = 0; from < kTowers; ++from) {
    // Moving a ring onto its own tower yields the same board, which shortestWay() drops as already
    // reached.
    for (int to = 0; to < kTowers && !towers[from].empty(); ++to) {
      Towers& moved = all.emplace_back(towers);
      moved[from].pop_back();
      moved[to].push_back(towers[from].back());
    }
  }
  return all;
}

}  // namespace

std::vector<int> solution(const View& view) {
  Towers now = towersIn(view, false);
  std::vector<int> taps;
  const auto isTarget = [target = towersIn(view, true)](const Towers& towers) { return towers == target; };
  for (const Towers& next : shortestWay(now, isTarget, moves)) {
    // The tower that loses a ring must be tapped before the one that gains it.
    for (const int change : {-1, 1}) {
      for (int tower = 0; tower < kTowers; ++tower) {
        if (std::ssize(next[tower]) - std::ssize(now[tower]) == change) taps.push_back(tower);
      }
    }
    now = next;
  }
  if (!taps.empty()) return taps;
  // Dealt as required: lifting a ring and putting it back claims the match.
  const auto used = static_cast<int>(std::ranges::max_element(now) - now.begin());
  return {used, used};
}

void tapTower(Player& player, int tower) { player.tap("Holder" + std::to_string(tower + 1)); }

}  // namespace tower_moves

Outcome playTwistHoles(Player& player) {
  const auto timeIsShort = [&] { return player.look().text("TimerText") == "00:00"; };
  for (int matched = 0;; ++matched) {
    player.think(2);
    for (const int tower : tower_moves::solution(player.look())) {
      player.think(0.35);
      if (timeIsShort()) return {matched + 1, matched};
      tower_moves::tapTower(player, tower);
    }
  }
}
