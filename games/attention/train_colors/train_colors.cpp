/*
 * Runs the railway round: it draws a layout, sends trains at the pace's intervals, counts arrivals
 * and ends when the clock's animation is over. startRound goes straight into play, without waiting
 * for the counter. Turbo and pause only set fields and show their controls; onFrame turns those
 * fields into the time scale.
 */
#include "games/attention/train_colors/train_colors.h"

#include <fmt/core.h>

#include <algorithm>

#include "games/attention/train_colors/train_move.h"
#include "shell/orv_ads_manager.h"

namespace {

constexpr float kTurboSpeed = 3;
constexpr int kWrongCarsToFail = 3;
constexpr int kMostColours = 14;

// The first two are multiplied by the pace's multiplier.
constexpr float kResultWait = 0.1f;
constexpr float kAfterResultWait = 0.5f;
constexpr float kAdWait = 0.5f;

}  // namespace

void GameManager_TrainColor::startRound() {
  showWrongCars();
  const Node& Level = *AllLevels.front();
  const int drawn = rng().whole(0, Level.childCount() - 1);
  for (Node* layout : Level.children()) layout->setActive(layout->siblingIndex() == drawn);
  // Needed before startPlay, which sends the first train from here.
  TrainGenPosition = Level.child(drawn).child("StartPos");
  _timeScale = static_cast<float>(pace_.TrainSpeed) / 100;
  startPlay();
}

// Play has begun already; the counter is silent, and its end only sends the second train.
Routine GameManager_TrainColor::StartCounting() {
  StartingCounter->setActive(true);
  co_return;
}

void GameManager_TrainColor::startPlay() {
  GenTrain();
  setGameplay(true);
  TimerText->node().get<Animator>().setEnabled(true);
}

void GameManager_TrainColor::onFrame() {
  GameRoundFrame::onFrame();
  if (TimerText->node().children().back()->active()) {
    _timeScale = 1;
    LevelComplete();
  }
  // Pausing leaves _timeScale alone, so play resumes at the speed it had, turbo included.
  setTimeScale(paused ? 0 : _timeScale);
}

void GameManager_TrainColor::playFrame() {
  pace_.advance(deltaTime());
  if (tempGenTimer <= 0) return GenTrain();
  // At the start a countdown of 6 run at 1.3 lasts about 4.6 seconds of game time.
  tempGenTimer -= deltaTime() * pace_.TimerMultiplyer;
}

void GameManager_TrainColor::GenTrain() {
  // With CurrentLevel at 1 this is min(3, 14) = 3, which matches the three templates in
  // TrainPrefab; a higher level would need more of them, or at() throws.
  const int colours = std::min(CurrentLevel + 2, kMostColours);
  Node& train = instantiate(TrainPrefab.at(rng().whole(0, colours - 1)), *findNode("Canvas"));
  train.name += kCloneSuffix;
  train.tag = "Train";
  train.setPosition(TrainGenPosition->position());
  train.get<trainMove>().headLike(TrainGenPosition->get<trainMove>());
  tempGenTimer = pace_._genTimer;
}

void GameManager_TrainColor::setTurbo(bool on) {
  // A repeated "on" must stop here, or tmpSpeed would be overwritten with the turbo's own speed.
  if (std::exchange(_turbo, on) == on) return;
  if (on) tmpSpeed = _timeScale;
  _timeScale = on ? kTurboSpeed : tmpSpeed;
  TurboOnButton->setActive(!on);
  TurboOffButton->setActive(on);
}

void GameManager_TrainColor::trainArrived(const Node& station, bool correct) {
  if (!gameplay()) return;
  playSound(correct ? &SoundManager::CorrectAnsSound : &SoundManager::WrongAnsSound);
  popupAt(correct ? RightAnim : WrongAnim, "Canvas", station.position(), 1);
  if (correct) {
    Score += rules.pointsPerAnswer;
    // The player sees the number of trains brought home, not the points.
    ScoreText->show(++CorrectAnswer);
    return;
  }
  ++wrongCars;
  showWrongCars();
  if (wrongCars >= kWrongCarsToFail) LevelFailedPanel->setActive(true);
}

void GameManager_TrainColor::showWrongCars() const {
  wrongpath->text = fmt::format("{} of {}", wrongCars, kWrongCarsToFail);
}

Routine GameManager_TrainColor::_levelCompletewithdelay() {
  hideHud();
  // The wait shrinks as the pace rises: 0.13 seconds at a multiplier of 1.3, 0.06 at 0.6.
  co_await delay(pace_.TimerMultiplyer * kResultWait);
  writeResult();
  SetTop5Values();
  showFinalPanel();
  co_await delay(pace_.TimerMultiplyer * kAfterResultWait);
  co_await ShowAd();
}

Routine GameManager_TrainColor::ShowAd() {
  co_await delay(kAdWait);
  OrvAdsManager::instance->ShowAd();
}

void PauseManager_TrainColor::onFrame() {
  if (input().keyWentDown(Key::Escape)) btnPasue();
}

void PauseManager_TrainColor::btnPasue() {
  GameManager_TrainColor& game = *GameManager_TrainColor::instance;
  // There is no pausing while the counter shows, although trains are already running.
  if (game.StartingCounter->active()) return;
  game.paused = !game.paused;
  PausePanel->setActive(game.paused);
}
