#pragma once

#include "engine/ui/stage_component.h"

/// Sends the drags that start in its node's rectangle, or on a button below the node, to the node's components.
class DragArea : public StageComponent {
 public:
  bool stopsTaps() const override { return true; }
};

/// Shows its content through its node's rectangle, and moves it with the finger.
class ScrollView : public DragArea {
 public:
  Ref<Node> content;  ///< A child of this node.
  bool horizontal = true;
  bool vertical = true;
  /// Keeps the content from leaving a gap at an edge; content that is too short rests at the top left.
  bool clamped = true;
  /// Lets the content glide on after a drag.
  bool inertia = true;
  Vec2 velocity{0, 0};

  void onAdded() override { node().clipsChildren = true; }
  void onDisable() override { dragging_ = false; }
  void onBeginDrag(const Drag& drag) override;
  void onDrag(const Drag& drag) override;
  void onEndDrag(const Drag& drag) override;
  void onLateFrame() override;

 private:
  void clampContent();

  bool dragging_ = false;
  Vec2 draggedThisFrame_{0, 0};
};
