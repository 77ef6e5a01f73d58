/*
 * Ties each game name to the function that plays it and to the quantity that a good player should
 * reach. The functions are declared here through the Play alias and defined in the games' own
 * files, so a new row needs a declaration and a definition, or the program does not link.
 * gamePlayers() hands out one shared table, which callers can read but not change.
 */
#include "tests/players/players.h"

// Twist
Play playNumberSequence;
Play playTwistHoles;
Play playCardMaster;

// Attention
Play playCupFiller;
Play playSpaceShapes;
Play playTrainColors;
Play playPlaneSwipe;
Play playFishFeed;

// Speed
Play playSplittingFish;
Play playSpeedPack;
// Plays both SpeedMatch and SpatialSpeedMatch, which have a row each in the table.
Play playSpeedMatch;

// Memory
Play playMirrorBall;
Play playMemoryMatrix;
Play playMemoryMatch;
Play playTidalWaves;
Play playMemoryPath;

// Flex
Play playBrainShift;
Play playBrainColorMatch;
Play playBrainDirectionFlow;
Play playBrainFruits;

// Calculations
Play playMathTrueFalse;
Play playMathMCQ;
Play playMathBilling;

// Reflex
Play playLaserBalls;
Play playQuickThinking;
Play playObjSmasher;

const std::vector<GamePlayer>& gamePlayers() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. The number in each row has the unit of that player's Outcome::quantity, such as moves
  // for NumberSequence and taps for QuickThinking.
  static const std::vector<GamePlayer> kPlayers{
      // Twist
      {"NumberSequence", playNumberSequence, 1},
      {"TwistHoles", playTwistHoles, 10},
      {"CardMaster", playCardMaster, 24},

      // Attention
      {"CupFiller", playCupFiller, 6},
      {"SpaceShapes", playSpaceShapes, 30},
      {"TrainColors", playTrainColors, 25},
      {"PlaneSwipe", playPlaneSwipe, 100},
      {"FishFeed", playFishFeed, 25},

      // Speed
      {"SplittingFish", playSplittingFish, 120},
      {"SpeedPack", playSpeedPack, 20},
      {"SpeedMatch", playSpeedMatch, 50},
      {"SpatialSpeedMatch", playSpeedMatch, 50},

      // Memory
      {"MirrorBall", playMirrorBall, 8},
      {"MemoryMatrix", playMemoryMatrix, 13},
      {"MemoryMatch", playMemoryMatch, 40},
      {"TidalWaves", playTidalWaves, 15},
      {"MemoryPath", playMemoryPath, 24},

      // Flex
      {"BrainShift", playBrainShift, 40},
      {"BrainColorMatch", playBrainColorMatch, 30},
      {"BrainDirectionFlow", playBrainDirectionFlow, 30},
      {"BrainFruits", playBrainFruits, 35},

      // Calculations
      {"MathTrueFalse", playMathTrueFalse, 30},
      {"MathMCQ", playMathMCQ, 30},
      {"MathBilling", playMathBilling, 55},

      // Reflex
      {"LaserBalls", playLaserBalls, 45},
      {"QuickThinking", playQuickThinking, 300},
      {"ObjSmasher", playObjSmasher, 160},
  };
  return kPlayers;
}
