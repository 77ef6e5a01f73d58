#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "widgets/labels.h"

namespace widgets {

struct Panel {
  Node& root;  ///< Inactive until it is shown.
  Node& card;  ///< Where the content goes.
};

/// A paper card that eases in over a veil which dims and covers the whole stage, paused or not.
Panel panel(Node& parent, std::string name, Vec2 cardSize, int order = theme::kPanelOrder);

/// A paper card with no veil, for what is said while play goes on around it: it covers only itself, and eases in
/// within its own place.
Panel barePanel(Node& parent, std::string name, Vec2 at, Vec2 cardSize, int order = theme::kPanelOrder);

/// A disc with a glyph that sits on a card's upper edge.
Node& emblem(Node& card, const std::string& glyph, Color color);

/// One button of a `menuPanel`.
struct Choice {
  std::string name;
  Caption caption;
  Color color;
  Button::Action action;
};

struct MenuPanelLook {
  std::string glyph;
  Color color = theme::kBlue;
  Caption heading{};
  Caption message{};
  int order = theme::kPanelOrder;
};

/// A panel with an emblem, a heading and a message if it has them, and a column of buttons. Returns its root.
Node& menuPanel(Node& parent, std::string name, const MenuPanelLook& look, const std::vector<Choice>& choices);

enum class Side { Left, Right };

inline constexpr float kDrawerInnerWidth = 760;

struct Drawer {
  Node& root;  ///< Has the animator that is given one of the two controllers.
  Node& sheet;
  Controller opening;
  Controller closing;
};

/// A sheet of the stage's height that slides in from one side. Its "btnClose" and the veil beside it run `close`.
Drawer drawer(Node& parent, std::string name, Side side, const Button::Action& close);

/// A vertical scroll view. Returns its content, whose height the caller sets.
Node& scrollList(Node& parent, std::string name, Vec2 at, Vec2 size);

/// "LoadingPanel": covers everything, with a turning ring. Inactive until it is shown.
Node& loadingPanel(Node& parent, Color color = theme::kInk);

}  // namespace widgets
