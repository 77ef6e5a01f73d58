#pragma once

#include <vector>

#include "tests/players/player.h"

/// What a player expects the result to say, by its own count.
struct Outcome {
  int quantity = 0;
  std::optional<int> points{};  ///< Where the player can work them out.
};

/// Plays from the game's first scene until the round is decided. It must work in every language.
using Play = Outcome(Player&);

struct GamePlayer {
  const char* game;
  Play* play;
  int goodQuantity;  ///< A good player gets at least this far, or the game is not fair.
};

/// Every game of the menu. The tests, the tour and the benchmark all go by this table.
const std::vector<GamePlayer>& gamePlayers();

struct OlderPlayer {
  const char* program;
  /// Plays from a cold start until the project's game is won or over. Throws when it does not go as it should.
  void (*play)(Player&);
};

/// Every program of `tolvani-legacy`.
const std::vector<OlderPlayer>& olderPlayers();
