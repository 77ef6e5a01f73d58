#pragma once

#include <optional>
#include <vector>

#include "engine/scene/affine.h"
#include "engine/ui/stage_component.h"

/// Where a component stands on the stage, with all that the nodes above it contribute.
struct Placement {
  StageComponent* component = nullptr;
  Affine toStage;
  Affine toDrawn;  ///< With the shifts and scales that are for the eye alone.
  float unit = 1;  ///< Stage units to one of the node's own while nothing scales it.
  float alpha = 1;
  int order = 0;
  Rect clip = kStageRect;

  Rect box() const { return toStage.boxAround(component->bounds()); }
  bool takesTapAt(Vec2 point) const;
};

/// Every running stage component, in drawing order: by sorting order, then tree order.
std::vector<Placement> placeOnStage();

/// Nothing for a component that is invisible or out of sight.
std::optional<DrawItem> drawItemOf(const Placement& placement);

/// The topmost component that takes a tap at this stage point, or null.
StageComponent* tapTargetAt(const std::vector<Placement>& placements, Vec2 point);
