/*
 * Asks the ads manager for an ad after a one-second wait.
 */
#include "games/legacy/delays.h"

#include "shell/orv_ads_manager.h"

namespace legacy {

Routine ShowAd() {
  constexpr float kSeconds = 1;
  co_await delay(kSeconds);
  OrvAdsManager::instance->ShowAd();
}

}  // namespace legacy
