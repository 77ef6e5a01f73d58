/*
 * Names the two scenes for loading and declares the functions that build them.
 */
#pragma once

class Node;

namespace train_colors {

inline constexpr const char* kLevelSelectScene = "_TrainColorLevelSelect";
inline constexpr const char* kPlayScene = "TrainColor";

void buildLevelSelect(Node& root);
void build(Node& root);

}  // namespace train_colors
