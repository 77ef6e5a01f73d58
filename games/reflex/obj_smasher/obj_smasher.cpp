/*
 * Spawns insects by a countdown, and derives from the score how fast they come and crawl. Each
 * spawn refreshes the pace, which gives the new insect its speed, the countdown its next length
 * and the level label its number.
 */
#include "games/reflex/obj_smasher/obj_smasher.h"

#include <algorithm>

#include "games/reflex/obj_smasher/insects.h"

namespace obj_smasher {
namespace {

struct Band {
  int upToScore;
  Pace pace;
};

constexpr Band kBands[] = {{2000, {1.0f, 2, 1}},    {3500, {0.9f, 2.5f, 2}}, {4500, {0.8f, 3, 3}},
                           {6000, {0.7f, 3.5f, 4}}, {8000, {0.6f, 4, 5}},    {10000, {0.5f, 4.5f, 6}}};

// Beyond the bands, each spawn at a round score makes it harder.
constexpr float kTopSpeed = 5;
constexpr int kRoundScore = 1000;
constexpr float kIntervalStep = 0.05f;
constexpr float kShortestInterval = 0.3f;

}  // namespace

Pace paceAt(int score, Pace before) {
  for (const Band& band : kBands) {
    // Limits are inclusive: 2000 is still in the first band, 2050 in the second.
    if (score <= band.upToScore) return band.pace;
  }
  // A spawn at 11000 after an interval of 0.5 gives 0.45 and one level more; at 11050 the interval
  // and level stay as they were.
  if (score % kRoundScore != 0) return {before._genTimer, kTopSpeed, before.Level};
  return {std::max(before._genTimer - kIntervalStep, kShortestInterval), kTopSpeed, before.Level + 1};
}

}  // namespace obj_smasher

void GameManager_ObjSmasher::playFrame() {
  _tempGenTimer -= deltaTime();
  if (_tempGenTimer > 0) return;
  // Has to come before the countdown is reset, as it updates the pace.
  GenInsects();
  _tempGenTimer = pace._genTimer;
}

void GameManager_ObjSmasher::GenInsects() {
  Node& insect = instantiate(rng().pick(ObjectPrefab), *insectLayer);
  insect.setPosition(rng().pick(ObjPositions)->position());
  pace = obj_smasher::paceAt(Score, pace);
  insect.get<ObjSmashController>()._moveSpeed = pace._moveSpeed;
}
