#pragma once

#include "games/frame/game_round_frame.h"

namespace card_master {

/// The points are multiplied by the moves that were left of a hundred, if any were.
int finalScore(int score, int moves);

void build(Node& root);

}  // namespace card_master

/// One card, which is a button.
class TwistCardsButtonController : public Component {
 public:
  Controller Flip1Anim;  ///< Face up.
  Controller Flip2Anim;  ///< Face down.
  Ref<Image> _icon;
  bool found = false;

  void CardFlipAnim();
  void HideCard() { _animator->setController(Flip2Anim); }

  void onStart() override { _animator = node().get<Animator>(); }

 private:
  Ref<Animator> _animator;
};

/// Cards lie face down and are turned two at a time, until all pairs are open.
class GameManager_CardMaster : public GameRoundFrame {
 public:
  using Card = Ref<TwistCardsButtonController>;

  GameManager_CardMaster()
      : GameRoundFrame({.game = "CardMaster",
                        .category = "Twist",
                        .pointsPerAnswer = 50,
                        .bestKey = "BestMovesCardMaster",
                        .fewestFlagKey = "tmpScoreCM",
                        .ranking = "CardMaster",
                        .unit = &Texts::Moves}) {}

  static inline Ref<GameManager_CardMaster> instance;

  std::vector<Sprite> _Icons;  ///< At least as many as there are cards.
  std::vector<Card> _allCards;
  Ref<Text> MovesText;

  // The cards that are open in this attempt.
  Card Card1;
  Card Card2;
  int foundCount = 0;
  int Moves = 0;

  void GenCards();
  void checkCardsMatch();
  void HideCards();

  void onCreate() override { instance = this; }
  void onLateFrame() override;

 private:
  void nextQuestion() override { GenCards(); }
  void settleScore() override { Score = card_master::finalScore(Score, Moves); }
  int quantity() const override { return Moves; }
};
