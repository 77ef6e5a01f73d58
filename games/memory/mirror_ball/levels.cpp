/*
 * Maps a level number to its mirrors and points and to its play scene, holding numbers outside the
 * table to its ends.
 */
#include "games/memory/mirror_ball/levels.h"

#include <algorithm>
#include <array>

namespace mirror_ball {
namespace {

/// From level 1. The last holds for all above it.
constexpr std::array<Level, 20> kLevels{{{1, 90},   {1, 160},  {2, 220},  {2, 300},  {3, 400},  {3, 500},  {4, 800},
                                         {4, 900},  {5, 1000}, {5, 1100}, {6, 1200}, {6, 1300}, {7, 1400}, {7, 1500},
                                         {7, 1500}, {8, 1600}, {8, 1700}, {9, 1800}, {9, 1800}, {10, 1800}}};
constexpr int kLevelsPerScene = 4;

}  // namespace

Level levelOf(int number) { return kLevels[std::clamp<int>(number, 1, kLevels.size()) - 1]; }

int sceneOf(int level) {
  // Levels 1 to 4 give scene 29, 5 to 8 give 30, 9 to 12 give 31, and all above give 32.
  return kFirstPlayScene + std::min((std::max(level, 1) - 1) / kLevelsPerScene, kPlayScenes - 1);
}

}  // namespace mirror_ball
