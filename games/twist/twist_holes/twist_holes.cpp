/*
 * Runs the trials of a round: each deal scatters the rings on both sides at random, and each drop
 * compares the play towers with the targets. A match raises the trial number and, after a short
 * wait, leads to the next deal, unless the round is over.
 */
#include "games/twist/twist_holes/twist_holes.h"

#include <algorithm>

#include "games/twist/twist_holes/towers.h"

namespace {

constexpr float kBannerSpeed = 0.5f;
/// The rings get to their new places out of sight.
constexpr float kHiddenSeconds = 0.1f;
constexpr float kNextTrialWait = 0.5f;

// Compares names from the bottom up, so the same rings in another order do not match.
bool holdAlike(const Ref<Node>& a, const Ref<Node>& b) {
  return std::ranges::equal(a->get<RingHolder>().rings(), b->get<RingHolder>().rings(), {}, &Node::name, &Node::name);
}

}  // namespace

void GameManager_TwistHoles::startRound() { TrailInfoObj->get<Animator>().speed = kBannerSpeed; }

void GameManager_TwistHoles::_startLevelNoDelay() {
  if (!over()) start(_startLevel());
}

Routine GameManager_TwistHoles::_startLevel() {
  showDeal(false);
  auto& banner = TrailInfoObj->get<Animator>();
  // The controller is emptied first, so that setting the same clip again starts it anew.
  banner.setController({});
  banner.setController(TrailInfoAnim);

  CurrentRing = nullptr;
  matched_ = false;
  // The rings are taken in index order, so on each tower those with lower numbers lie lower.
  for (int ring = 0; ring < twist_holes::kRings; ++ring) {
    rng().pick(CheckerHolder)->get<RingHolder>().take(*_staticRings[ring]);
    rng().pick(Holder)->get<RingHolder>().take(*_playRings[ring]);
  }
  // At 100 tower units a second a ring covers 10 in this time; between the outer play towers it
  // needs under 7.
  co_await delay(kHiddenSeconds);
  showDeal(true);
}

void GameManager_TwistHoles::showDeal(bool shown) {
  for (const auto& side : {_playRings, _staticRings}) {
    for (const Ref<Node>& ring : side) ring->get<RingController>().show(shown);
  }
  for (const Ref<Node>& tower : CheckerHolder) {
    tower->child(RingHolder::kMarkChild).get<Image>().setEnabled(shown && tower->get<RingHolder>().rings().empty());
  }
}

void GameManager_TwistHoles::CheckCompleted() {
  // matched_ keeps further drops during the wait from counting the same trial again.
  if (matched_ || !std::ranges::equal(Holder, CheckerHolder, holdAlike)) return;
  matched_ = true;
  ++trailID;
  showPopup(RightAnim);
  callLater(&GameManager_TwistHoles::_startLevelNoDelay, kNextTrialWait);
}

// There are no points, so the arrangements that were matched take their line.
void GameManager_TwistHoles::writeResult() {
  const auto trial = [](int number) { return joinLine({texts().TRIAL, " ", std::to_string(number)}); };
  // After three matches trailID is 4: the points are 3, and the line names trial 4.
  result.writePoints(trailID - 1, texts().Correct);
  result.CorrectText->text = trial(trailID);
  result.BestCorrectText->text = joinLine({texts().Past_Best, ": ", trial(prefs().getInt(rules.bestKey))});
}
