/*
 * Declares the flex scene's builder, for which a forward-declared `Node` suffices.
 */
#pragma once

class Node;

/// "Level3".
void buildFlexScene(Node& root);
