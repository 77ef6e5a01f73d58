/*
 * Picks something new from what each wave leaves, and ends each of three beaches by picking a
 * thing it has had before.
 */
#include <algorithm>
#include <set>

#include "tests/players/memory/memory_players.h"

std::vector<Seen> watchBeach(Player& player) {
  player.waitFor("WaveObj");
  player.waitUntil([&] { return !player.look().shows("WaveObj"); }, "the wave to go out");
  player.think(1.2);
  return player.look().where([](const Seen& seen) { return seen.tappable && seen.sprite.starts_with("pictograms/"); });
}

// Remembers a few things more on each beach, and then picks one twice.
Outcome playTidalWaves(Player& player) {
  int items = 0;
  int points = 0;
  for (int beach = 1; beach <= 3; ++beach) {
    const int span = 3 + beach;
    std::set<std::string> picked;
    for (int level = 0; level <= span; ++level) {
      const std::vector<Seen> things = watchBeach(player);
      const auto choice = std::ranges::find_if(
          things, [&](const Seen& seen) { return picked.contains(seen.sprite) == (level == span); });
      // If nothing fits, choice is the end of the list, and at() throws instead of reading past
      // it.
      const Seen& thing = things.at(choice - things.begin());
      picked.insert(thing.sprite);
      player.tap(thing.centre());
    }
    items += span;
    // Beach 1 has a span of 4 and counts 4 * 600 = 2400 points; the repeat at its end adds none.
    points += span * (500 + 100 * beach);
  }
  return {items, points};
}
