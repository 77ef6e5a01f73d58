#include "games/attention/space_shapes/rules.h"

#include <array>

namespace space_shapes {
namespace {

constexpr std::array<int, kLevelCount> kBasePoints{10, 100, 500, 1000, 1600, 2300, 3100, 4000, 5000, 6100, 7300};
constexpr int kRunLength = 5;
constexpr int kTapsToUnlock = 16;

}  // namespace

std::optional<int> basePoints(int level) {
  if (level < 1 || level > kLevelCount) return std::nullopt;
  return kBasePoints[level - 1];
}

int Pay::right() {
  if (CorrectShape == kRunLength) {
    StartScore += _tempScore;
    CorrectShape = 0;
  }
  ++CorrectShape;
  return StartScore;
}

int drawMainCount(int score, Random& random) {
  constexpr int kFewest = 5;
  const int most = score <= 500 ? 9 : score <= 1500 ? 14 : 18;
  return random.whole(kFewest, most);
}

// The limit is drawn anew before each place, which makes five much rarer than three or four.
int drawSecondCount(Random& random) {
  int count = 0;
  while (count < random.whole(3, 5)) ++count;
  return count;
}

bool unlocksNextLevel(int rightTaps, int allTaps) { return rightTaps >= kTapsToUnlock && rightTaps == allTaps; }

}  // namespace space_shapes
