/*
 * Deals sets of scattered numbers and checks that they are tapped in ascending order. MyNumbers
 * holds what is left of the set, so its front is the number due and an empty list means that the
 * next set is on its way. A right tap scores and, if it was the last, starts the next deal; a
 * wrong one points out the number due and ends the round after a pause.
 */
#include "games/speed/ascending_numbers/ascending_numbers.h"

#include <fmt/core.h>

#include <algorithm>

using namespace ascending_numbers;

namespace {

constexpr int kLevelsPerRange = 5;
constexpr int kWidestFromLevel = 46;
constexpr int kWidestRange = 99;
constexpr int kFewestNumbers = 5;
constexpr int kMostNumbers = 8;

constexpr float kSetWait = 1;
constexpr float kFadeWait = 1;
constexpr float kGameoverWait = 2;

}  // namespace

std::optional<int> ascending_numbers::rangeOf(int level) {
  if (level < 0) return std::nullopt;
  if (level >= kWidestFromLevel) return kWidestRange;
  // Levels 0 to 5 give 10, level 6 gives 20 and level 45 gives 90; from 46 on the range is 99.
  return kSmallestRange * (1 + std::max(level - 1, 0) / kLevelsPerRange);
}

Routine GameManager_AcsendingNumbers::_allowGenNumbers() {
  co_await delay(kSetWait);
  // The round may have ended during the wait, and then no set may be dealt, nor the stored level
  // raised.
  if (over()) co_return;
  Level = prefs().addInt(kLevelKey, 1);
  MaxNumbers = rangeOf(Level).value_or(MaxNumbers);
  Numbers = rng().order(MaxNumbers);
  rng().shuffle(ShapPos);
  // The start of a shuffled order, so no number comes twice in a set.
  MyNumbers.assign(Numbers.begin(), Numbers.begin() + rng().whole(kFewestNumbers, kMostNumbers));

  for (std::size_t i = 0; i < MyNumbers.size(); ++i) {
    Node& button = instantiate(ShapePrefab, *findNode("Canvas"));
    // The places were shuffled too, and each is used once. There must be at least as many as
    // numbers, or at() throws.
    button.anchoredPosition = ShapPos.at(i)->anchoredPosition;
    // The button's onStart reads its ButtonID back from this text.
    button.child(0).get<Text>().show(MyNumbers[i]);
  }
  // Puts the smallest number in front, where btnClick looks for the one due.
  std::ranges::sort(MyNumbers);
}

// A set that is on the table may be finished.
void GameManager_AcsendingNumbers::timeIsUp() {
  // Empty between two sets: the round ends here, and the deal still waiting finds it over.
  if (MyNumbers.empty()) LevelComplete();
}

void GameManager_AcsendingNumbers::endRound() {
  for (const Ref<Node>& button : findAllTagged(kShapeTag)) button->destroy();
}

// These lines are English in every language.
void GameManager_AcsendingNumbers::writeResult() {
  result.PrelevelCompleteText->text = Score > 0 ? fmt::format("Congratulations! You earned {} points", Score)
                                                : fmt::format("Nice Try! You got {} points, Try again", Score);
  result.CorrectText->text = fmt::format("{} Numbers", CorrectAnswer);
  result.BestCorrectText->text = fmt::format("Past Best: {} Numbers", storeBest());
  result.PointsText->text = fmt::format("{} Points", Score);
}

void ButtonManager_AcsendingNumbers::btnClick() {
  GameManager_AcsendingNumbers& game = *GameManager_AcsendingNumbers::Instance;
  // Between sets there is no front to read.
  if (!game.gameplay() || game.MyNumbers.empty()) return;
  const int due = game.MyNumbers.front();
  if (ButtonID != due) {
    for (const Ref<Node>& button : findAllTagged(kShapeTag)) {
      if (button->get<ButtonManager_AcsendingNumbers>().ButtonID != due) continue;
      button->get<Animator>().setController(game.PopAnim);
    }
    game.callLater(&GameManager_AcsendingNumbers::CallGameover, kGameoverWait);
    return;
  }

  // The rest stays ascending: of 3, 7 and 12, taking 3 makes 7 due.
  game.MyNumbers.erase(game.MyNumbers.begin());
  // Taken, it fades, and a tap on it is neither a right one nor a wrong one.
  node().get<Button>().interactable = false;
  node().get<Animator>().setController(game.FadeAnim);
  game.award(game.rules.pointsPerAnswer);
  if (game.MyNumbers.empty()) game._genNumbers();
  node().destroyAfter(kFadeWait);
}
