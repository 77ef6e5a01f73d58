#pragma once

#include <functional>
#include <string>

#include "engine/scene/camera.h"
#include "engine/ui/image.h"

namespace widgets {

/// One world unit of the usual camera, in stage units.
inline constexpr float kWorldUnit = kStageHeight / Camera::kDefaultHeight;

/// What lies behind a screen: a soft gradient of a colour, or a drawn setting of the stage's size.
/// The colour also fills the window around the stage.
struct Backdrop {
  Color color;
  Sprite setting{};
};

/// While the node is active, the window around the stage goes with that colour, in place of the backdrop's.
void surroundWith(Node& node, std::function<Color()> stageColor);

/// Adds "Main Camera", with an audio source, and "Backdrop" under `root`.
Camera& cameraAndBackdrop(Node& root, const Backdrop& backdrop, float worldHeight = Camera::kDefaultHeight);

/// A layer measured in stage units. Add it after the camera.
Node& canvas(Node& root, std::string name, int order = 0);

/// The usual start of a scene: camera, backdrop and "Canvas", which it returns.
Node& stage(Node& root, const Backdrop& backdrop, float worldHeight = Camera::kDefaultHeight);

/// Covers a canvas with the soft gradient and its two pale circles.
Node& gradient(Node& canvasNode, Color color);

}  // namespace widgets
