/*
 * Runs the card comparison from the practice to the eighth answer. An answer button only raises
 * flags; `onFrame` then finds the tagged pictures again and takes one step, which judges the pair,
 * brings the next card and moves the present one on. The verdict goes into two class-wide flags,
 * which `GameManager1` turns into points, even if the scene has been reloaded in between.
 */
#include "games/legacy/shape_judgement/shape_judgement.h"

#include <algorithm>

#include "games/legacy/delays.h"
#include "games/legacy/shared_keys.h"

namespace {

constexpr float kSecondCardSeconds = 1.6f;
constexpr float kMainSeconds = 1.7f;
constexpr float kMarkSeconds = 0.4f;

/// What each step adds to the two cursors.
struct Advance {
  int n;
  int m;
};
// The cards carry 1, 2, 3 and more pictures. The second step takes the cursors from 0 and 1 to 2
// and 3, so `player[2]`, on the second card, meets `player[4]`, on the third.
constexpr std::array<Advance, DivideFishCarManager::kAnswers> kAdvances{
    {{0, 1}, {2, 2}, {3, 3}, {1, 1}, {2, 1}, {2, 3}, {1, 2}, {3, 3}}};

bool samePicture(const Node& one, const Node& other) { return one.get<Image>().sprite == other.get<Image>().sprite; }

}  // namespace

void DivideFishCarManager::onStart() { callLater(&DivideFishCarManager::Call, kSecondCardSeconds); }

void DivideFishCarManager::Call() {
  OrgYes->get<Button>().interactable = OrgNo->get<Button>().interactable = true;
  cards[1]->setActive(true);
}

void DivideFishCarManager::answer(bool& choice) {
  ++count;
  pressed = choice = true;
}

void DivideFishCarManager::onFrame() {
  player = findAllTagged(kCardTag);
  if (!std::exchange(pressed, false) || count < 1 || count > kAnswers) return;
  step();
  choiceyes = choiceno = false;
}

void DivideFishCarManager::step() {
  n += kAdvances[count - 1].n;
  m += kAdvances[count - 1].m;
  callLater(&DivideFishCarManager::Call1, kMarkSeconds);
  if (count == kAnswers) {
    judge(*main.front(), *main1.front());
    scenes().reload();
    return;
  }
  // Without both pictures the answer goes unmarked and unscored, yet the cards move on.
  const bool bothThere = std::max(n, m + 1) < std::ssize(player);
  if (bothThere && !judge(*player[n], *player[m + 1])) GameOverPanel->setActive(true);
  cards[count + 1]->setActive(true);
  cards[count]->get<moveto1>().setEnabled(false);
  cards[count]->get<moveto2>().setEnabled(true);
}

bool DivideFishCarManager::judge(const Node& one, const Node& other) {
  const bool right = samePicture(one, other) ? choiceyes : choiceno;
  (right ? getscore : minusscore) = true;
  showMark(right);
  return right;
}

void DivideFishCarManager::Call1() {
  hideMarks();
  start(legacy::ShowAd());
}

void DivideFishCarManager::FakeYes() {
  // Until the second card is there, only one picture is tagged and the tap does nothing.
  if (player.size() < 2) return;
  showMark(samePicture(*player[0], *player[1]));
  callLater(&DivideFishCarManager::Call2, kMarkSeconds);
}

void DivideFishCarManager::Call2() {
  OrgNo->setActive(true);
  OrgYes->setActive(true);
  FYes->setActive(false);
  FNo->setActive(false);
  hideMarks();
}

void DivideFishCarManager::showMark(bool right) {
  tick->setActive(right);
  cross->setActive(!right);
}

void DivideFishCarManager::hideMarks() {
  tick->setActive(false);
  cross->setActive(false);
}

void DivideFishCarManager::onTriggerEnter(Collider& other) {
  if (std::ranges::count(player, Ref<Node>(other.node())) > 0) node().attachTo(other.node());
}

void GameManager1::onFrame() {
  showScore();
  settle(DivideFishCarManager::getscore, legacy::kPoints);
  settle(DivideFishCarManager::minusscore, -legacy::kPoints);
  // The score does not stay below zero: 0 less 100 is put back to 0.
  if (score > 0) return;
  score = 0;
  prefs().setInt(legacy::kScoreKey, 0);
}

void moveto::onStart() {
  callLater([this] { main->setActive(true); }, kMainSeconds);
}
