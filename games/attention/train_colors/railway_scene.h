#pragma once

class GameManager_TrainColor;
class Node;

namespace train_colors {

/// Lays out the four railways under `meadow`, and gives the game them, its trains and their animations.
void buildRailway(Node& meadow, GameManager_TrainColor& game);

}  // namespace train_colors
