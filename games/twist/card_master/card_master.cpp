/*
 * Runs the pairs game: a tap puts a card into Card1 or Card2, and the second one is compared at
 * once. A pair scores and its cards are locked. A mismatch stays open until HideCards empties both
 * slots; taps before that count as moves but turn nothing.
 */
#include "games/twist/card_master/card_master.h"

namespace card_master {
namespace {

constexpr int kMoveAllowance = 100;
constexpr float kMismatchSeconds = 0.5f;

}  // namespace

// After 30 moves, 600 points become 600 * 70 = 42000; from 100 moves on they stay 600.
int finalScore(int score, int moves) { return moves < kMoveAllowance ? score * (kMoveAllowance - moves) : score; }

}  // namespace card_master

void TwistCardsButtonController::CardFlipAnim() {
  GameManager_CardMaster& game = *GameManager_CardMaster::instance;
  if (found || !game.gameplay()) return;
  ++game.Moves;
  if (game.Card2) return;  // Two cards are waiting to be turned back.

  if (!game.Card1) {
    game.Card1 = this;
  } else if (game.Card1 == this) {
    game.Card1 = nullptr;
  } else {
    game.Card2 = this;
  }
  _animator->setController(_animator->controller() == Flip1Anim ? Flip2Anim : Flip1Anim);
  if (game.Card2) game.checkCardsMatch();
}

void GameManager_CardMaster::GenCards() {
  rng().shuffle(_Icons);
  rng().shuffle(_allCards);
  for (std::size_t i = 0; i < _allCards.size(); i += 2) {
    // The step of two also picks the pictures, so 24 cards use entries 0, 2 and so on up to 22.
    _allCards[i]->_icon->sprite = _allCards[i + 1]->_icon->sprite = _Icons[i];
  }
}

void GameManager_CardMaster::checkCardsMatch() {
  if (Card1->_icon->sprite != Card2->_icon->sprite) {
    callLater(&GameManager_CardMaster::HideCards, card_master::kMismatchSeconds);
    return;
  }
  Card1->found = Card2->found = true;
  Card1 = Card2 = nullptr;
  Score += rules.pointsPerAnswer;
  if (++foundCount == std::ssize(_allCards) / 2) LevelComplete();
}

void GameManager_CardMaster::HideCards() {
  Card1->HideCard();
  Card2->HideCard();
  Card1 = Card2 = nullptr;
}

void GameManager_CardMaster::onLateFrame() {
  MovesText->show(Moves);
  ScoreText->show(Score);
}
