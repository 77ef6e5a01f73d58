#pragma once

#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "widgets/labels.h"

namespace widgets {

/// Makes any node a button that sinks while it is pressed.
Button& tappable(Node& node);

/// Gives the node's components the `onPointer...` calls, through a collider that meets nothing.
Collider& tapCollider(Node& node);

/// A coloured button with a caption. The label is the node's first child.
Button& button(Node& parent, std::string name, const Caption& caption, Vec2 at, Vec2 size, Color color,
               float fontSize = theme::kButtonTextSize);

/// A round button with a glyph of `assets/pictures/icons/`.
Button& roundButton(Node& parent, std::string name, const std::string& glyph, Vec2 at,
                    float diameter = theme::kTapSize);

struct YesNo {
  Button& no;
  Button& yes;
};

/// "btnNo" and "btnYes", side by side under the thumb.
YesNo yesNoButtons(Node& parent, const Caption& no = &Texts::No, const Caption& yes = &Texts::Yes);

/// A tick box with its caption; all of the row can be tapped.
Toggle& toggle(Node& parent, std::string name, const Caption& caption, Vec2 at, float width, Color textColor);

}  // namespace widgets
