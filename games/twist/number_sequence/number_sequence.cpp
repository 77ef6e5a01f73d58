#include "games/twist/number_sequence/number_sequence.h"

#include "games/frame/round_clock.h"

namespace number_sequence {

int scoreAfterMove(int score, int move) {
  constexpr int kSafeScore = 100;
  constexpr int kCostStep = 5;
  return score > kSafeScore ? score - kCostStep * move : score;
}

}  // namespace number_sequence

void GameManager_NumberSequence::btnPuzzle(int _puzzleid) {
  Score = number_sequence::kSizes.at(_puzzleid - 1).startScore;
  _puzzle.at(_puzzleid - 1)->setActive(true);
  puzzleButtons->setActive(false);
  GameRoundFrame::onStart();
}

// There is no clock to be ready for, so the tiles can be moved while the start sounds still play.
Routine GameManager_NumberSequence::StartCounting() {
  start(countIn(nullptr, AS, rules.goWait));
  co_await delay(rules.startWait);
  startPlay();
}

void GameManager_NumberSequence::countMove() { Score = number_sequence::scoreAfterMove(Score, ++_moves); }

void GameManager_NumberSequence::onLateFrame() {
  MovesText->show(_moves);
  ScoreText->show(Score);
}

void GameManager_NumberSequence::endRound() {
  for (const Ref<Node>& board : _puzzle) board->setActive(false);
}
