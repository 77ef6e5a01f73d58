#include "tests/players/players.h"

// Twist

// Attention
Play playCupFiller;
Play playSpaceShapes;
Play playTrainColors;

// Speed
Play playSplittingFish;
Play playSpeedPack;
Play playSpeedMatch;

// Memory

// Flex
Play playBrainShift;

// Calculations

// Reflex

const std::vector<GamePlayer>& gamePlayers() {
  static const std::vector<GamePlayer> kPlayers{
      // Twist

      // Attention
      {"CupFiller", playCupFiller, 6},
      {"SpaceShapes", playSpaceShapes, 30},
      {"TrainColors", playTrainColors, 25},

      // Speed
      {"SplittingFish", playSplittingFish, 120},
      {"SpeedPack", playSpeedPack, 20},
      {"SpeedMatch", playSpeedMatch, 50},
      {"SpatialSpeedMatch", playSpeedMatch, 50},

      // Memory

      // Flex
      {"BrainShift", playBrainShift, 40},

      // Calculations

      // Reflex
  };
  return kPlayers;
}
