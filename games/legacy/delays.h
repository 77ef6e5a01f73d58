#pragma once

#include "engine/engine.h"

namespace legacy {

/// The delayed interstitial: `start(legacy::ShowAd())` asks for one a second later.
Routine ShowAd();

/// `callLater` for a call that is scheduled anew in every frame. While time stands still none would ever come due, so
/// none is added.
template <class T>
void callLaterEachFrame(T& owner, void (T::*member)(), float seconds) {
  if (deltaTime() > 0) owner.callLater(member, seconds);
}

}  // namespace legacy
