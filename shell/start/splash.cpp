/*
 * Fills in missing level defaults, sets the frame rate, clears the menu's return card and then
 * loads the menu.
 */
#include "shell/start/splash.h"

#include "engine/scene/clock.h"
#include "engine/scene/preferences.h"
#include "engine/scene/scenes.h"
#include "shell/routing_keys.h"

namespace {

constexpr int kFrameRate = 60;

}  // namespace

void Splash::onStart() {
  for (const char* key : {kSubLevelKey, kCurrentLevelKey}) {
    // A level stored by an earlier run is kept.
    if (!prefs().has(key)) prefs().setInt(key, 1);
  }
  gameClock().targetFrameRate = kFrameRate;
  MenuReturnRecord::clear();
  start(fun());
}

Routine Splash::fun() { co_await scenes().loadAsync(kMainMenuScene); }
