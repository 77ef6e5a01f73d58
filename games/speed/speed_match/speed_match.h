#pragma once

#include "games/frame/game_round_frame.h"

namespace speed_match {

/// Card follows card; the player says whether each shows the same picture as the one before.
class CardMatchRound : public GameRoundFrame {
 public:
  /// The child of a card that shows its picture.
  static constexpr const char* kPicturePath = "Face/Picture";

  void btnYes() { answer(matches()); }
  void btnNo() { answer(!matches()); }

  Ref<Node> DetailText;  ///< The question.
  Controller NewCardAnim;
  Controller CurrentCardAnim;
  Template CardPrefab;
  Ref<Node> NewCardPos;
  Ref<Node> ResultAnimPos;
  std::vector<Sprite> Cards;

 protected:
  CardMatchRound(const char* game, const char* bestKey)
      : GameRoundFrame({.game = game,
                        .category = "Speed",
                        .seconds = 45,
                        .pointsPerAnswer = 100,
                        .bestKey = bestKey,
                        .ranking = game,
                        .unit = &Texts::Cards,
                        .rightWait = 0,
                        .wrongWait = 0,
                        .backKeyLeaves = true}) {}

 private:
  void startRound() override { _GenNewCard(); }
  void startPlay() override;
  void nextQuestion() override { _GenNewCard(); }
  void showPopup(const Template& popup) override { popupAt(popup, "Canvas", ResultAnimPos->position(), 1); }
  void endRound() override;

  void _GenNewCard();
  bool matches() const;

  Ref<Node> CurrentCard;  ///< The one before `NewCard`.
  Ref<Node> NewCard;
};

void buildSymbols(Node& root);
void buildSpatial(Node& root);

}  // namespace speed_match

/// The cards show symbols.
class GameManager_SpeedMatch : public speed_match::CardMatchRound {
 public:
  GameManager_SpeedMatch() : CardMatchRound("SpeedMatch", "BestSpeedCards") {}
};

/// The cards show a circle at one of several places.
class GameManager_SpatialSpeedMatch : public speed_match::CardMatchRound {
 public:
  GameManager_SpatialSpeedMatch() : CardMatchRound("SpatialSpeedMatch", "BestSpatialSpeedCards") {}
};
