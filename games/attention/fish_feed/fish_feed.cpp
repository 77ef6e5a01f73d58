/*
 * Runs a game of several ponds, each played in a fresh load of the scene, with the pond, fish
 * count and score carried over in the preferences. A tapped fish asks takeFood() for the loaded
 * food and reports through useRation() once it has eaten. That loads the next food after a pause
 * or, when the rations are gone, ends the pond, which stores the next fish count and reloads the
 * scene or completes the level.
 */
#include "games/attention/fish_feed/fish_feed.h"

#include <algorithm>

#include "games/attention/fish_feed/fish_controller.h"
#include "games/frame/round_clock.h"

namespace {

constexpr const char* kPondKey = "Pond";
constexpr const char* kFishKey = "Fishs";
constexpr const char* kScoreKey = "FishScore";
constexpr const char* kFedKey = "CorrectFishs";

constexpr int kPonds = 5;
constexpr float kFullEnough = 0.95f;

constexpr float kBeforeInfo = 0.1f;
constexpr float kInfoSeconds = 2.5f;
constexpr float kReloadSeconds = 1;
constexpr float kBeforeVerdict = 0.9f;
constexpr float kVerdictSeconds = 1.85f;

/// "2 of 5". Where the table has only the number, "2 / 5".
std::string pondCaption(int pond) {
  const std::string& ofAll = texts().of_5;
  return joinLine({std::to_string(pond), ofAll == std::to_string(kPonds) ? " / " : " ", ofAll});
}

}  // namespace

int fish_feed::pondFish() {
  const int fish = prefs().getInt(kFishKey);
  // A stored count outside the range falls back to the fewest fish, not to the nearer bound.
  return fish < kFewestFish || fish > kMostFish ? kFewestFish : fish;
}

int fish_feed::nextFishCount(int fish, bool allFed) {
  constexpr int kSmallPond = 5;
  // The drop is 2 only while more than five fish would remain after losing one: 8 becomes 6 and 7
  // becomes 5, but 6 becomes 5.
  const int change = allFed ? 1 : fish - 1 > kSmallPond ? -2 : -1;
  return std::clamp(fish + change, kFewestFish, kMostFish);
}

void GameManager_FishFeeding::startRound() {
  // Whatever is stored, the pond has fish and the game an end.
  NumberofFish = fish_feed::pondFish();
  prefs().setInt(kFishKey, NumberofFish);
  const int pond = std::clamp(prefs().getInt(kPondKey), 1, kPonds);
  // Stored again because _pondComplete() adds 1 to the stored number: a 0 played as pond 1 would
  // otherwise lead to pond 1 once more.
  prefs().setInt(kPondKey, pond);

  InfoTextPond->text = pondCaption(pond);
  txtInfo->text = InfoTextPond->text;
  readTally();
}

void GameManager_FishFeeding::readTally() {
  Score = prefs().getInt(kScoreKey);
  CorrectAnswer = prefs().getInt(kFedKey);
  ScoreText->show(Score);
}

Routine GameManager_FishFeeding::StartCounting() {
  co_await delay(kBeforeInfo);
  txtInfo->node().parent()->setActive(true);
  co_await delay(kInfoSeconds - kBeforeCounter);
  co_await GameRoundFrame::StartCounting();
}

void GameManager_FishFeeding::setUpPond() {
  loadFood();
  for (const Ref<Text>& text : hudTexts) text->node().parent()->setActive(true);
  // The first fish speaks for all, as startingPlaces() expects a pond of one pace.
  const Vec2 speeds = FishingArea->child(0).get<FishController>().topSpeeds();
  const std::vector<FishStart> starts = FishController::startingPlaces(NumberofFish, rng(), speeds.x, speeds.y);
  for (int i = 0; i < NumberofFish; ++i) {
    FishFoods->child(i).setActive(true);
    FishingArea->child(i).get<FishController>().release(starts[i]);
  }
}

// A pause hides the pond, or it would give time to study it.
void GameManager_FishFeeding::onLateFrame() {
  for (const Ref<Node>& part : {FishingArea, Water, BottomBar, Machine}) {
    part->setActive(!over() && !PausePanel->active());
  }
}

void GameManager_FishFeeding::loadFood() {
  FishFoodsAnim->child(0).setActive(true);
  foodLoaded_ = true;
}

Ref<Node> GameManager_FishFeeding::takeFood() {
  Node& food = FishFoodsAnim->child(0);
  // Only one food is out at a time: a fish gets nothing until loadFood() has run again and the
  // picture has filled past 0.95.
  if (!gameplay() || !foodLoaded_ || food.get<Image>().fillAmount <= kFullEnough) return nullptr;
  foodLoaded_ = false;
  return food;
}

void GameManager_FishFeeding::useRation(bool firstHelping) {
  playSound(firstHelping ? &SoundManager::CorrectAnsSound : &SoundManager::WrongAnsSound);
  if (firstHelping) {
    prefs().addInt(kScoreKey, rules.pointsPerAnswer);
    prefs().addInt(kFedKey, 1);
    readTally();
  }
  FishFoods->child(FoodID++).child(0).setActive(false);
  // There are as many rations as fish, so a second helping for one fish leaves another unfed.
  FoodID < NumberofFish ? callLater(&GameManager_FishFeeding::loadFood, kReloadSeconds) : PondComplete();
}

void GameManager_FishFeeding::PondComplete() {
  if (!std::exchange(_pondCompleted, true)) start(_pondComplete());
}

Routine GameManager_FishFeeding::_pondComplete() {
  co_await delay(kBeforeVerdict);
  setGameplay(false);
  bool allFed = true;
  for (int i = 0; i < NumberofFish; ++i) {
    const auto& fish = FishingArea->child(i).get<FishController>();
    fish.imgMinus->setActive(!fish._Fed);
    allFed = allFed && fish._Fed;
  }
  prefs().setInt(kFishKey, fish_feed::nextFishCount(NumberofFish, allFed));

  co_await delay(kVerdictSeconds);
  // Passing the last pond completes the level: after pond 4 the number is 5 and the scene reloads,
  // after pond 5 it is 6.
  prefs().addInt(kPondKey, 1) > kPonds ? LevelComplete() : scenes().reload();
}

void GameManager_FishFeeding::btnRestart() {
  resetFishRun();
  GameRoundFrame::btnRestart();
}
