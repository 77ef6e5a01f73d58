#pragma once

#include "engine/scene/component.h"

/// The app's entry: writes the first-start defaults and loads the menu.
class Splash : public Component {
 public:
  void onStart() override;

 private:
  static Routine fun();
};
