/*
 * Declares the function that fills a root node with this category's scene.
 */
#pragma once

class Node;

/// "Level7".
void buildTwistScene(Node& root);
