#pragma once

#include "engine/scene/scenes.h"

/// "Level4".
void buildMemoryScene(Node& root);

/// Enters MirrorBall's start scene and its four play scenes at their build indexes, 28 to 32.
void addMirrorBallScenes(SceneList& list);
