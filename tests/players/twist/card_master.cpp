/*
 * Turns cards two at a time, keeping in a map where each picture was first seen, and counts each
 * turn as a move.
 */
#include <map>

#include "tests/players/players.h"

// Remembers every card that it has seen, and turns the others in reading order.
Outcome playCardMaster(Player& player) {
  constexpr int kCards = 24;
  int moves = 0;
  const auto turn = [&](int card) {
    const std::string name = "Card" + std::to_string(card);
    player.tap(name);
    ++moves;
    player.think(0.4);
    return player.look().get(name + "/Body/Face/Picture").sprite;
  };

  player.waitFor("StartingCounter/Number3");
  std::map<std::string, int> seen;
  for (int unseen = 1; unseen <= kCards;) {
    player.think(0.8);
    const int first = unseen++;
    const std::string picture = turn(first);
    // The emplace leaves an earlier entry alone, so twin is the card seen before.
    if (const auto [twin, isNew] = seen.emplace(picture, first); !isNew) {
      turn(twin->second);
      continue;
    }
    const int second = unseen++;
    const auto [twin, isNew] = seen.emplace(turn(second), second);
    // Nothing more to turn if the second picture is new or matches the first card.
    if (isNew || twin->second == first) continue;
    player.think();
    turn(second);
    turn(twin->second);
  }
  return {moves, 600 * (100 - moves)};
}
