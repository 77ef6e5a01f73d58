/*
 * Turns drops that touch the water into rising levels. The trigger only raises a flag; onFrame
 * takes it down and moves the count, an indicator and the scale on by one. At the last level the
 * spawner stops and the second-chance panel opens. Accepting restarts count and rain, while
 * declining opens the game-over panel and stops time.
 */
#include "games/legacy/numerical_rain/water.h"

#include "games/legacy/delays.h"
#include "games/legacy/numerical_rain/drops.h"

namespace numerical_rain {
namespace {

constexpr float kSkipSeconds = 0.3f;

}  // namespace

void Water::onTriggerEnter(Collider& other) {
  if (other.node().tag != kDropTag) return;
  watersplash->play();
  collide = true;
}

void Water::onFrame() {
  if (count == kLevels) {
    newdrop->get<Spawner>().setEnabled(false);
    Rewardedvid->setActive(true);
    legacy::callLaterEachFrame(*this, &Water::CallSkip, kSkipSeconds);
  }
  // The flag holds no number, so drops that enter between two frames raise the water by one level.
  if (std::exchange(collide, false)) rise();
}

void Water::rise() {
  const int level = count++;
  if (level >= kLevels) return;
  waterlevel[level]->get<Image>().color = floodedColor;
  node().scale = levelScales[level];
}

// One of these calls comes due in every frame, also in the one in which the player declines and time stops.
void Water::CallSkip() {
  if (timeScale() > 0) Skip->setActive(true);
}

void Water::Rewardedvideo() {
  newdrop->get<Spawner>().setEnabled(true);
  setTimeScale(1);
  hideOffer();
  count = 0;
  clearIndicators();
}

void Water::SkipVid() {
  hideOffer();
  GameoverPanel->setActive(true);
  setTimeScale(0);
}

void Water::clearIndicators() {
  for (const Ref<Node>& indicator : waterlevel) indicator->get<Image>().color = dryColor;
}

void Water::hideOffer() {
  Rewardedvid->setActive(false);
  Skip->setActive(false);
}

}  // namespace numerical_rain
