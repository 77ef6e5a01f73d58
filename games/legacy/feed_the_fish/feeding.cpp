#include "games/legacy/feed_the_fish/feeding.h"

#include <algorithm>

#include "games/legacy/delays.h"
#include "games/legacy/shared_keys.h"

using namespace feed_the_fish;

namespace {

constexpr float kFlightSeconds = 0.6f;
/// Only so many of the fish use up `feedscore`.
constexpr int kRationedFish = 3;
/// The last fish can be tapped even during a flight.
constexpr int kFishShutInFlight = kFish - 1;
/// When this one is fed twice, time runs on until `OnCall`.
constexpr int kThirdFish = 2;

}  // namespace

// A game that was left in mid-flight must not start this one with a shot.
void TestTouchController::onStart() {
  fish->fill(false);
  fishget->fill(false);
}

void TestTouchController::onFrame() {
  if (const auto aim = std::ranges::find(*fishget, true); aim != fishget->end()) {
    fly(true, *Fishes[aim - fishget->begin()], speed);
    legacy::callLaterEachFrame(*this, &TestTouchController::Delayfish, kFlightSeconds);
  }
  tap(legacy::pressedTag());
}

void TestTouchController::tap(const std::string& tag) {
  if (tag == kNotFishTag) fish->front() = fishget->front() = false;
  for (int place = 0; place < kFish; ++place) {
    if (tag != fishTag(place)) continue;
    fish->at(place) = fishget->at(place) = true;
    if (place < kRationedFish) feedtxt->show(--feedscore);
  }
}

void TestTouchController::Delayfish() {
  fly(false, *starttarget, speed1);
  fishget->fill(false);
}

void TestTouchController::fly(bool outwards, const Node& target, float unitsPerSecond) {
  Gun->setBool("Idle", !outwards);
  Gun->setBool("Start", outwards);
  for (int place = 0; place < kFishShutInFlight; ++place) Fishes[place]->get<Collider>().setEnabled(!outwards);
  Node& pellet = *feedpoint.front();
  pellet.setPosition(moveTowards(pellet.position(), target.position(), unitsPerSecond * deltaTime()));
}

void FishClickSave::onStart() {
  correctint = prefs().getInt(legacy::kCorrectKey, correctint);
  correctanswertxt->show(correctint);
}

void FishClickSave::onFrame() {
  moveMarks();
  if (const auto fed = legacy::takeFirstRaised(*TestTouchController::fish)) {
    ++fish[*fed];
    correctint = prefs().addInt(legacy::kCorrectKey, 1);
    showTick();
  } else if (const auto twice = fedTwice(); twice && !GameOverPanel->active()) {
    // Only once, or time would stop again behind the button that leaves for the menu.
    showWrong();
    showGameOver();
    callLater(&FishClickSave::OnCall, kMarkSeconds);
    if (twice != kThirdFish) setTimeScale(0);
  }
}

std::optional<int> FishClickSave::fedTwice() const {
  const auto found = std::ranges::find_if(fish, [](int feeds) { return feeds >= 2; });
  if (found == fish.end()) return std::nullopt;
  return static_cast<int>(found - fish.begin());
}

void FishClickSave::OnCall() {
  showGameOver();
  setTimeScale(0);
}

void FishClickSave::showGameOver() {
  completepanel->setActive(false);
  GameOverPanel->setActive(true);
}
