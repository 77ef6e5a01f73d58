#pragma once

#include <optional>

#include "engine/scene/node.h"
#include "engine/services/draw_list.h"

/// A component that takes up room on the stage: it is drawn, or it takes taps.
class StageComponent : public Component {
 public:
  /// In the node's own units.
  virtual Rect bounds() const { return node().rect(); }
  virtual bool contains(Vec2 local) const { return bounds().contains(local); }

  /// What to draw, if anything, when one of the node's units is `unit` stage units long.
  virtual std::optional<Paint> paint(float /*unit*/) const { return std::nullopt; }
  /// The share of the paint that shows, measured from its top left.
  virtual Rect shownPart() const { return kWholePaint; }

  /// Whether a tap on it stops here.
  virtual bool stopsTaps() const { return false; }
};

/// Swallows the taps on its node's rectangle: what makes a panel cover the things under it.
class TapBlocker : public StageComponent {
 public:
  bool stopsTaps() const override { return true; }
};
