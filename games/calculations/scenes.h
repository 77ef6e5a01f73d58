/*
 * Declares the call that builds the calculation games' scene.
 */
#pragma once

class Node;

/// "Level5".
void buildCalculationsScene(Node& root);
