#pragma once

#include <optional>

#include "engine/scene/random.h"

namespace space_shapes {

inline constexpr const char* kLevelSelectScene = "_ShapesLevelSelect";
inline constexpr const char* kPlayScene = "SpaceShapes";
inline constexpr const char* kChosenLevelKey = "SpaceShapeLevelID";
/// With a level's number: the key that says it is open.
inline constexpr const char* kUnlockPrefix = "Shapes";
inline constexpr int kLevelCount = 11;

/// What a right tap is worth at first; none for a number that is no level.
std::optional<int> basePoints(int level);

/// The pay for right taps, which rises by the base after every five in a row and never falls.
struct Pay {
  int StartScore = 10;
  int _tempScore = StartScore;  ///< The base.
  int CorrectShape = 0;         ///< Right taps in the present run of five.

  /// The points for one more right tap.
  int right();
  void wrong() { CorrectShape = 0; }
};

int drawMainCount(int score, Random& random);
/// The places that the second kind covers, of which the odd shape takes one.
int drawSecondCount(Random& random);

bool unlocksNextLevel(int rightTaps, int allTaps);

}  // namespace space_shapes
