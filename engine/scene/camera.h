#pragma once

#include "engine/scene/component.h"

/// Says how much of the world the stage shows. The world's origin is the stage's centre.
class Camera : public Component {
 public:
  static constexpr float kDefaultHeight = 10;

  /// The camera that was enabled last.
  static inline Ref<Camera> main;

  float height = kDefaultHeight;  ///< Of the stage, in world units.
  Color background;               ///< Behind the stage, and around it in a window of another shape.

  static float worldHeight() { return main ? main->height : kDefaultHeight; }
  /// Stage points are measured from the top left, downwards.
  static Vec2 stageToWorld(Vec2 point);
  static Vec2 worldToStage(Vec2 point);

  void onEnable() override { main = this; }
};

/// Makes its node as large as the stage and measures all below it in units of its own, whatever the camera's are.
class Canvas : public Component {
 public:
  explicit Canvas(float unitsHigh = kStageHeight) : unitsHigh_(unitsHigh) {}

  void onAdded() override;
  void onEnable() override { fit(Camera::worldHeight()); }
  void onFrame() override { fit(Camera::worldHeight()); }

 private:
  void fit(float worldHeight);

  float unitsHigh_;
};
