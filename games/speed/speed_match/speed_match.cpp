/*
 * Deals the cards of a round, passing NewCard on to CurrentCard before each deal, and compares the
 * pictures of these two to judge an answer.
 */
#include "games/speed/speed_match/speed_match.h"

namespace speed_match {
namespace {

Sprite& pictureOf(const Node& card) { return card.child(CardMatchRound::kPicturePath).get<Image>().sprite; }

}  // namespace

void CardMatchRound::startPlay() {
  DetailText->setActive(true);
  GameRoundFrame::startPlay();
}

void CardMatchRound::_GenNewCard() {
  CurrentCard = NewCard;
  if (CurrentCard) {
    CurrentCard->name = "PreviousCard";
    CurrentCard->get<Animator>().setController(CurrentCardAnim);
  }

  Node& canvas = *findNode("Canvas");
  NewCard = instantiate(CardPrefab, canvas);
  NewCard->name = "CurrentCard";
  NewCard->setPosition(NewCardPos->position());
  // With six children, the new card included, this gives index 4, so one sibling stays in front.
  NewCard->setSiblingIndex(canvas.childCount() - 2);
  NewCard->get<Animator>().setController(NewCardAnim);
  pictureOf(*NewCard) = rng().pick(Cards);
}

// The first card has none before it and gives false. An older card is only switched off by its
// clip, so its picture can still be read.
bool CardMatchRound::matches() const { return CurrentCard && pictureOf(*CurrentCard) == pictureOf(*NewCard); }

void CardMatchRound::endRound() {
  findNode("Canvas")->setActive(false);
  DetailText->setActive(false);
}

}  // namespace speed_match
