#pragma once

#include "engine/engine.h"

/// A train. It knows nothing of the track: it runs straight ahead, and the tags of the triggers that it enters tell it
/// where to turn and which station it has reached.
class trainMove : public Component {
 public:
  bool goingDown = false, goingUp = false, goingLeft = false, goingRight = false;
  /// Turns that are due, each kept until a heading can use it.
  bool ChangeDirectionLeft = false, ChangeDirectionRight = false, ChangeDirectionUp = false,
       ChangeDirectionDown = false;
  float Speed = 0;  ///< Along its own y axis, which points backwards; in world units a second.

  void headLike(const trainMove& other);

  void onStart() override;
  void onFrame() override;
  void onTriggerEnter(Collider& other) override;

 private:
  Routine ChangeDir(bool trainMove::*pending);
  void CheckDir();
};

/// A switch. Its tag is the way that it leads, and a tap throws it.
class btnTrainDirection : public Component {
 public:
  Ref<Node> Image1, Image2;
  std::string Tag1, Tag2;

  void onPointerDown() override;
};
