/*
 * Plays the trials of a tile memory game: some tiles of a board are shown and turned back, and the
 * player gets as many taps as there were chosen tiles. The tile count, trial number and score pass
 * from one trial to the next through the preferences, which onCreate resets for a new game.
 * playTrial sets the pace, and its order matters: the tile count picks the board, and the board's
 * buttons are what the chosen tiles are drawn from. On_click then counts taps until endTrial
 * stores the next tile count.
 */
#include "games/memory/memory_matrix/memory_matrix.h"

#include <algorithm>

namespace memory_matrix {
namespace {

constexpr const char* kTileCountKey = "tileno";
constexpr const char* kChosenName = "pink";
constexpr int kTrials = 12;
constexpr int kPointsPerFind = 250;
constexpr int kBonusPerFind = 100;

constexpr float kAfterCounter = 0.1f;
constexpr float kBadgeSeconds = 1;
constexpr float kEmptyBoardSeconds = 2;
constexpr float kShowSeconds = 2;
constexpr float kTurnBackSeconds = 0.5f;
constexpr float kKeepTappingSeconds = 3;
constexpr float kChaseWait = 1.5f;
constexpr float kEndWait = 2.5f;

// Clamped on every read, so a stored 0 counts as 1.
int storedTileCount() { return std::clamp(prefs().getInt(kTileCountKey), 1, kMostTiles); }

// Clears the "bool" that turned the tile back. A found tile gets this twice, at its tap and at the
// end of the trial, which changes nothing.
void turnUp(Node& tile) {
  auto& animator = tile.get<Animator>();
  animator.setBool("backtoopen", true);
  animator.setBool("bool", false);
}

// The override outlasts a flip, which sets the tile's own picture.
void brand(Node& tile, Sprite face, const Template& mark) {
  tile.get<Image>().overrideSprite = face;
  instantiate(mark, tile);
}

}  // namespace

// The first board whose limit is not below the count. The search needs the boards sorted by upTo,
// and a count above the last limit gives an index past the end.
int boardFor(int tiles) {
  return static_cast<int>(std::ranges::lower_bound(kBoards, tiles, {}, &Board::upTo) - kBoards.begin());
}

// A new game starts a little easier than the last one ended: 7 gives 5 and 5 gives 3, but 4 or
// less gives 1.
int firstTileCount(int lastCount) { return lastCount >= 5 ? lastCount - 2 : 1; }

// One miss is enough to go down: 4 becomes 5 after a full find and 3 otherwise, while 1 stays 1.
int nextTileCount(int tiles, bool allFound) { return std::clamp(tiles + (allFound ? 1 : -1), 1, kMostTiles); }

void Game_controller::onCreate() {
  // Not 0 means that a game is under way, whose values must be kept.
  if (prefs().getInt(player_prefs) != 0) return;
  prefs().setInt(kTileCountKey, firstTileCount(storedTileCount()));
  prefs().setInt(rules.scoreKey, 0);
  prefs().setInt(kTrialKey, 0);
  prefs().setInt(player_prefs, 1);
}

// The preference holds the last trial begun, so 0 gives trial 1 and 11 gives trial 12. A stored 12
// gives 12 again.
void Game_controller::startTrial() {
  // The pills are filled at once, so that they are not blank while the counter runs.
  trial_no = std::clamp(prefs().getInt(kTrialKey), 0, kTrials - 1) + 1;
  trail_text->text = progressLine(texts().TRIAL, trial_no, kTrials);
  showScore();
  start(playTrial(takeFirstTime()));
}

// From the badge to the end of the turn back takes 5.5 seconds.
Routine Game_controller::playTrial(bool withCounter) {
  if (withCounter) {
    co_await StartCounting();
    co_await delay(kAfterCounter);
  }
  setUpTrial();
  co_await delay(kBadgeSeconds);
  On_start();
  co_await delay(kEmptyBoardSeconds);
  open_animation();
  co_await delay(kShowSeconds);
  PLay_close_animation();
  co_await delay(kTurnBackSeconds);
  _canclick();
}

void Game_controller::setUpTrial() {
  // Stored only after the counter, so a trial left during the count is not used up.
  prefs().setInt(kTrialKey, trial_no);
  tile_no = storedTileCount();
  tile_no_text->show(tile_no);
  tile_no_text->node().parent()->setActive(true);
}

void Game_controller::On_start() {
  buttons = boards.at(boardFor(tile_no));
  buttons.front()->parent()->setActive(true);
  tile_no_text->node().parent()->get<Animator>().play("tile_animation");
}

void Game_controller::open_animation() {
  // Cutting a shuffled list of all indices gives different tiles without a check for repeats. The
  // board must have at least tile_no buttons, or resize would fill up with index 0.
  int_list = rng().order(static_cast<int>(buttons.size()));
  int_list.resize(tile_no);
  for (const int index : int_list) {
    Node& tile = *buttons[index];
    tile.get<Animator>().setEnabled(true);
    // On_click knows a chosen tile by this name.
    tile.name = kChosenName;
    tile.tag = "Pink";
  }
}

void Game_controller::PLay_close_animation() {
  for (const int index : int_list) {
    buttons[index]->get<Image>().sprite = pink_sprite;
    buttons[index]->get<Animator>().setBool("bool", true);
  }
  for (const Ref<Node>& tile : buttons) tile->get<Button>().interactable = true;
}

void Game_controller::On_click() {
  if (_showing) return;
  // Right and wrong taps both count, and before miss() runs, which compares the count as well.
  ++count;
  butt = currentSelection();
  // A tile can't be tapped twice and use up another try.
  butt->get<Button>().interactable = false;
  if (butt->name == kChosenName) {
    ++count_correct;
    turnUp(*butt);
    butt->tag = "Black";
    prefs().addInt(rules.scoreKey, kPointsPerFind);
    showScore();
  } else {
    miss();
  }
  if (count == tile_no) endTrial();
}

void Game_controller::miss() {
  brand(*butt, cross_sprite, Croess_prefab);
  playSound(&SoundManager::WrongAnsSound);
  // After the last tap there is nothing left to tap, so the hint stays away.
  if (count == tile_no) return;
  keep_tapping->setActive(true);
  callLater(&Game_controller::keep_tap_off, kKeepTappingSeconds);
}

void Game_controller::endTrial() {
  keep_tap_off();
  callLater(&Game_controller::time_true, kChaseWait);

  // On top of the points for each find: 3 of 4 tiles bring 750 during the trial and 300 here.
  const int bonus = count_correct * kBonusPerFind;
  additional_score_text->text = "+" + std::to_string(bonus);
  additional_score_text->node().setActive(true);
  prefs().addInt(rules.scoreKey, bonus);

  for (const Ref<Node>& tile : buttons) tile->get<Button>().interactable = false;
  // Also shows the chosen tiles that the player missed.
  for (const int index : int_list) turnUp(*buttons[index]);

  const bool allFound = count_correct == tile_no;
  prefs().setInt(kTileCountKey, nextTileCount(tile_no, allFound));
  if (allFound) {
    // The last tapped tile gets the tick.
    brand(*butt, Tick_sprite, Tick_prefab);
    playSound(&SoundManager::CorrectAnsSound);
  }

  // The last trial leads to the result, with no further board.
  if (trial_no == kTrials) return callLater(&Game_controller::score_panel_active, kEndWait);
  clearTableIn(kEndWait);
  callLater(&Game_controller::Reload, kEndWait);
}

void Game_controller::onFrame() {
  MemoryRoundFrame::onFrame();
  chase_.step();
}

void Game_controller::showScore() { score_text->text = valueLine(texts().Score, "  ", storedScore()); }

// After a trial this is already the count for the next one.
int Game_controller::quantity() const { return storedTileCount(); }

void Game_controller::Restart() {
  prefs().setInt(kFirstTimeKey, 0);
  // Makes the next onCreate start a new game, so it must be stored before the reload.
  prefs().setInt(player_prefs, 0);
  Reload();
}

}  // namespace memory_matrix
