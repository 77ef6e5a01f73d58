/*
 * Keeps the score in the preferences, so that it outlasts a change of scene.
 */
#include "games/legacy/scored_level.h"

#include "games/legacy/shared_keys.h"
#include "shell/routing_keys.h"

namespace legacy {

void ScoredLevel::Main1() { scenes().load(kMainMenuIndex); }

void ScoredLevel::showScore() {
  score = prefs().getInt(kScoreKey, score);
  scoretxt->show(score);
}

void ScoredLevel::settle(bool& flag, int points) {
  // The exchange lowers the flag, so one raise scores once.
  if (std::exchange(flag, false)) score = prefs().addInt(kScoreKey, points);
}

}  // namespace legacy
