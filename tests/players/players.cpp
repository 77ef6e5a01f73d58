#include "tests/players/players.h"

// Twist

// Attention

// Speed

// Memory

// Flex
Play playBrainShift;

// Calculations

// Reflex

const std::vector<GamePlayer>& gamePlayers() {
  static const std::vector<GamePlayer> kPlayers{
      // Twist

      // Attention

      // Speed

      // Memory

      // Flex
      {"BrainShift", playBrainShift, 40},

      // Calculations

      // Reflex
  };
  return kPlayers;
}
