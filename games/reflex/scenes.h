/*
 * Declares the function that builds the scene of the reflex games.
 */
#pragma once

class Node;

/// "Level6".
void buildReflexScene(Node& root);
