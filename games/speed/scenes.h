#pragma once

class Node;

/// "Level2".
void buildSpeedScene(Node& root);

/// Stands in for the start scene: it goes straight into AcsendingNumbers, which no menu entry opens.
void buildAscendingNumbersStart(Node& root);
