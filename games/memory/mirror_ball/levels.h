#pragma once

namespace mirror_ball {

inline constexpr const char* kStartScene = "Pinball1";
/// The build index of the play scene with the smallest grid. Each of those after it has one more cell a side.
inline constexpr int kFirstPlayScene = 29;
inline constexpr int kPlayScenes = 4;
inline constexpr int kSmallestGrid = 4;
inline constexpr int kTrials = 15;

// The level, the progress towards it and its scene are kept from run to run.
inline constexpr const char* kLevelKey = "levelno";
inline constexpr const char* kProgressKey = "checkforlevel";
inline constexpr const char* kSceneKey = "scenono";
inline constexpr const char* kScoreKey = "scorepingball";
/// 1 while the points of a right exit wait to be added.
inline constexpr const char* kAddKey = "add";
/// 1 until the run's first play scene has started.
inline constexpr const char* kFirstEntryKey = "firstEntry";

struct Level {
  int mirrors;
  int points;
};

Level levelOf(int number);
/// The build index of the scene in which a level is played.
int sceneOf(int level);
/// It takes two right exits to rise a level.
constexpr int levelAt(int progress) { return progress / 2 + 1; }

}  // namespace mirror_ball
