#include "games/memory/memory_match/memory_match.h"

#include <algorithm>

#include "games/frame/round_clock.h"

namespace memory_match {
namespace {

constexpr int kDealingPlace = 1;
constexpr int kNewestPlace = 2;
constexpr int kOldestPlace = kPlaces;
constexpr int kPointsPerAnswer = 50;

constexpr float kGoWait = 0.3f;
constexpr float kLookFrom = 2;
constexpr float kLookUntil = 4.5f;
constexpr float kMarkSeconds = 0.3f;
constexpr float kMessageWait = 2;

Node& cardAt(int place) { return *findTagged(std::to_string(place)); }

void show(const std::vector<Ref<Node>>& nodes, bool shown) {
  for (const Ref<Node>& node : nodes) node->setActive(shown);
}

Routine flash(Ref<Node> mark) {
  mark->setActive(true);
  co_await delay(kMarkSeconds);
  mark->setActive(false);
}

}  // namespace

void Card::turn(bool faceUp) {
  if (std::exchange(faceUp_, faceUp) != faceUp) turner->setController(faceUp ? turnUp : turnDown);
}

void Card::moveOn(float speed) const {
  auto& mover = node().get<Animator>();
  mover.speed = speed;
  mover.play(node().tag);
}

void Card::leave(const char* exit) {
  turn(false);
  auto& mover = node().get<Animator>();
  mover.speed = 1;
  mover.play(exit);
}

void GameManager::startTrial() {
  showScore();
  for (const Ref<Card>& card : images) {
    deal(*card);
    if (card != images.front()) card->node().get<Animator>().play("extra");
  }
}

void GameManager::deal(Card& card) {
  const int picture = rng().index(Sprites);
  card.symbol->sprite = Sprites[picture];
  card.node().name = std::to_string(picture);
  card.turn(true);
}

// While some cards are on their way, two share a tag and one place has none.
bool GameManager::cardsHaveArrived() const {
  return std::ranges::all_of(images, [](const Ref<Card>& card) { return card->atItsPlace(); });
}

void GameManager::answer(bool yes) {
  waitingAnswers_.push_back(yes);
  judgeWaitingAnswer();
}

bool GameManager::judgeWaitingAnswer() {
  if (waitingAnswers_.empty() || !cardsHaveArrived()) return false;
  const bool yes = waitingAnswers_.front();
  waitingAnswers_.pop_front();
  judge(yes);
  return true;
}

void GameManager::judge(bool yes) {
  const bool right = yes == (cardAt(kNewestPlace).name == cardAt(kOldestPlace).name);
  if (right) {
    score += kPointsPerAnswer;
    ++cardcorrect;
    showScore();
  }
  // After a mistake the cards show again, so that the player can pick up the thread.
  for (int place = kNewestPlace; place < kOldestPlace; ++place) cardAt(place).get<Card>().turn(!right);
  playSound(right ? &SoundManager::CorrectAnsSound : &SoundManager::WrongAnsSound);
  (right ? cross : tick)->setActive(false);  // Still shown for the answer before, which this one follows closely.
  start(flash(right ? tick : cross));
  // A quick player keeps the cards hurrying, so that answers never pile up far behind.
  const auto speed = static_cast<float>(1 + waitingAnswers_.size());
  for (const Ref<Card>& card : images) card->moveOn(speed);
}

void GameManager::onFrame() {
  MemoryRoundFrame::onFrame();
  if (timeleft <= 0) return;
  judgeWaitingAnswer();
  timeleft -= deltaTime();
  timetext->text = clockText(timeleft);
  if (timeleft > 0) return;

  show(false_gameobjects, false);
  start(endRound());
}

// The answers were given while the buttons showed, so those that still wait for the cards count as well. The message
// follows the last of them as it follows the end of the time when none waits.
Routine GameManager::endRound() {
  double lastCounted = gameClock().time;
  while (!waitingAnswers_.empty()) {
    co_await nextFrame();
    if (judgeWaitingAnswer()) lastCounted = gameClock().time;
  }
  start(scatterCards());
  co_await delay(static_cast<float>(lastCounted + kMessageWait - gameClock().time));
  score_panel_active();
}

Routine GameManager::scatterCards() const {
  while (!cardsHaveArrived()) co_await nextFrame();
  for (int place = kNewestPlace; place <= kOldestPlace; ++place) {
    cardAt(place).get<Card>().leave(kExits.at(place - kNewestPlace));
  }
}

void GameManager::score_panel_active() {
  prefs().setInt(rules.scoreKey, score);
  keepLargest(rules.bestKey, cardcorrect);
  MemoryRoundFrame::score_panel_active();
}

void GameManager::showScore() { scoreText->text = joinLine({"   ", texts().Score, "  ", std::to_string(score)}); }

void Startscript::onStart() {
  start(countIn(StartingCounter, cameraAudio(), kGoWait));
  start(open());
}

Routine Startscript::open() {
  co_await delay(kLookFrom);
  show(buttons, true);
  co_await delay(kLookUntil - kLookFrom);
  collider->setEnabled(true);
  show(buttons_main, true);
  show(buttons, false);
}

void Startscript::Restart() {
  setTimeScale(1);
  scenes().reload();
}

void collider::onTriggerEnter(Collider& other) {
  auto* card = other.node().tryGet<Card>();
  if (!card) return;
  card->node().tag = node().name;
  if (node().name == std::to_string(kDealingPlace)) gamemanger->deal(*card);
}

}  // namespace memory_match
