#pragma once

#include "tests/players/speed/moves.h"
#include "tests/support/test_app.h"

/// The live app, in one game of the Speed scene, at the start of its round.
class SpeedApp : public TestApp {
 public:
  explicit SpeedApp(int subLevel) {
    waitFor("btnSelect");
    prefs().setInt("SubLevel", subLevel);
    load("Level2");
  }

  void waitOutCounter() { wait(2.5); }
};
