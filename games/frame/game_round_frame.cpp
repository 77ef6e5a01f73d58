/*
 * Runs a round from the counter to the final panel. Starting play sets the gameplay flag and asks
 * the first question; from then on each frame runs the clock and the game's own step, while an
 * answer shows a popup and, after its wait, brings the next question. Lost time, or a wrong answer
 * where the rules say so, leads to `LevelComplete`, which clears the flag and starts the result
 * sequence.
 */
#include "games/frame/game_round_frame.h"

#include "games/frame/round_clock.h"
#include "shell/orv_ads_manager.h"
#include "widgets/marks.h"

namespace {

constexpr float kTicksFromSeconds = 11;
constexpr int kTicks = 10;
constexpr float kPopupScale = 2;
constexpr float kMessageWait = 0.5f;
constexpr float kRibbonWait = 0.5f;

}  // namespace

void GameRoundFrame::onStart() {
  setTimeScale(1);
  Timer = rules.seconds;
  AS = cameraAudio();
  startRound();
  start(StartCounting());
}

Routine GameRoundFrame::StartCounting() {
  if (!rules.shortForm) {
    co_await countIn(StartingCounter, AS, rules.goWait);
    co_return;
  }
  co_await delay(rules.startWait);
  if (StartingCounter) StartingCounter->setActive(false);
  startPlay();
}

void GameRoundFrame::startPlay() {
  setGameplay(true);
  nextQuestion();
}

void GameRoundFrame::onFrame() {
  if (rules.backKeyLeaves && input().keyWentDown(Key::Escape)) btnMoreGames();
  // Switching the image back on keeps the next frame from starting play a second time.
  if (Number3 && !Number3->get<Image>().enabled()) {
    StartingCounter->setActive(false);
    Number3->get<Image>().setEnabled(true);
    startPlay();
  }
  if (_gameplay && rules.seconds > 0) runClock();
  // Tested again, since the clock may just have ended the round.
  if (_gameplay) playFrame();
}

void GameRoundFrame::runClock() {
  Timer -= deltaTime();
  // The first of ten ticks plays with 11 seconds left; at one a second, the last comes with about
  // 2 left.
  if (!rules.shortForm && Timer <= kTicksFromSeconds && !std::exchange(_StartCountDown, true)) start(_countDownSound());
  TimerText->text = clockText(Timer);
  if (Timer <= 0) timeIsUp();
}

// On the holder's own source, so that the answers' sounds do not cut the ticks.
Routine GameRoundFrame::_countDownSound() {
  // Tested again after each wait, so the ticks stop within a second of the round's end.
  for (int tick = 0; tick < kTicks && SoundManager::instance && !over_; ++tick) {
    playShared(*SoundManager::instance->AS, &SoundManager::CountDownSound);
    co_await delay(1);
  }
}

void GameRoundFrame::answer(bool right) {
  // Play stays on during the wait that follows, so a game that takes one answer per question must
  // keep its own latch.
  if (_gameplay) start(right ? _RightAns() : _WrongAns());
}

void GameRoundFrame::award(int points) {
  Score += points;
  ++CorrectAnswer;
  if (ScoreText) ScoreText->show(Score);
}

Routine GameRoundFrame::_RightAns() {
  if (!rules.shortForm) playSound(&SoundManager::CorrectAnsSound);
  award(rules.pointsPerAnswer);
  showPopup(RightAnim);
  co_await afterAnswer(rules.rightWait, false);
}

Routine GameRoundFrame::_WrongAns() {
  if (!rules.shortForm) playSound(&SoundManager::WrongAnsSound);
  showPopup(WrongAnim);
  co_await afterAnswer(rules.wrongWait, rules.wrongEndsRound);
}

Routine GameRoundFrame::afterAnswer(float wait, bool endsRound) {
  if (wait > 0) co_await delay(wait);
  if (endsRound) LevelComplete();
  // The round may have ended in the line above, or by the clock during the wait.
  if (!over_) nextQuestion();
}

void GameRoundFrame::showPopup(const Template& popup) { popupAt(popup, "Canvas", {0, 0}, kPopupScale); }

void GameRoundFrame::popupAtPointer(const Template& popup) {
  popupAt(popup, "CanvasAnim", input().pointerInWorld(), kPopupScale);
}

Node& GameRoundFrame::popupAt(const Template& popup, const char* parentName, Vec2 position, float scale) {
  Node& node = instantiate(popup, *findNode(parentName));
  node.setPosition(position);
  node.scale = Vec2(scale);
  return node;
}

void GameRoundFrame::LevelComplete() {
  if (std::exchange(over_, true)) return;
  _gameplay = false;
  if (rules.soundsEnd) playSound(&SoundManager::LevelCompleteSound);
  for (const Ref<Node>& popup : findAllTagged(widgets::kPopupTag)) popup->destroy();
  endRound();
  start(_levelCompletewithdelay());
}

Routine GameRoundFrame::_levelCompletewithdelay() {
  if (rules.hidesHud) hideHud();
  if (rules.shortForm) {
    if (rules.panelWait > 0) co_await delay(rules.panelWait);
    writeResult();
    showFinalPanel();
    co_await delay(rules.adWait);
    OrvAdsManager::instance->ShowAd();
    co_return;
  }

  co_await delay(kMessageWait);
  settleScore();
  // The score must be final by now, as both the written result and the ranking read it.
  writeResult();
  result.PreLevelCompletePanel->setActive(rules.showsMessage);
  SetTop5Values();
  co_await delay(rules.panelWait);
  showFinalPanel();
  co_await delay(kRibbonWait);
  result.playRibbon();
}

void GameRoundFrame::hideHud() const {
  if (const Ref<Node> pause = findNode("btnPause")) pause->setActive(false);
  for (const Ref<Text>& text : hudTexts) text->node().parent()->setActive(false);
}

int GameRoundFrame::storeBest() const {
  return rules.fewestFlagKey ? keepFewest(rules.bestKey, rules.fewestFlagKey, quantity())
                             : keepLargest(rules.bestKey, quantity());
}

void GameRoundFrame::writeResult() {
  result.writeMessage(Score);
  // The best value is stored as this line is written, so an override that leaves it out must call
  // `storeBest` itself.
  result.writeCounts(quantity(), storeBest(), texts().*rules.unit);
  result.writePoints(Score, texts().*rules.pointsWord);
}

// The long form comes through here, so its rules must name a `ranking`: a `std::string` cannot be
// made from null.
void GameRoundFrame::SetTop5Values() { result.rank(Top5List(std::string(rules.ranking) + "Top"), Score); }

void GameRoundFrame::showFinalPanel() {
  result.LevelCompletePanel->setActive(true);
  EnableNativeBanner(true);
}

void GameRoundFrame::EnableNativeBanner(bool status) {
  if (_nativeBanner) _nativeBanner->setActive(status);
}

void GameRoundFrame::load(const std::string& scene) const {
  // The cast drops what `loadAsync` returns, so that both arms are void.
  rules.loadsAsync ? static_cast<void>(scenes().loadAsync(scene)) : scenes().load(scene);
}

void GameRoundFrame::btnRestart() {
  EnableNativeBanner(false);
  load(scenes().activeName());
}

void GameRoundFrame::btnMoreGames() {
  EnableNativeBanner(false);
  if (loadingScreen) loadingScreen->setActive(true);
  MenuReturnRecord{rules.game, rules.category}.write();
  load(rules.backScene);
}
