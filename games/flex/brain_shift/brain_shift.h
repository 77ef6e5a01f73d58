#pragma once

#include "games/frame/game_round_frame.h"

namespace brain_shift {

struct Card {
  int number = 0;
  char Letter = 'A';
  bool CheckLetter = false;  ///< Else the number is asked about.
  bool letterFirst = false;

  std::string text() const;
  /// Whether yes is the right answer.
  bool holds() const;
};

Card drawCard(Random& random);

void build(Node& root);

}  // namespace brain_shift

/// A card shows a letter and a number; where it lies says which of the two is asked about.
class GameManager_BrainShift : public GameRoundFrame {
 public:
  GameManager_BrainShift()
      : GameRoundFrame({.game = "BrainShift",
                        .category = "Flex",
                        .seconds = 60,
                        .pointsPerAnswer = 50,
                        .bestKey = "BestCorrectShift",
                        .ranking = "BrainShift",
                        .unit = &Texts::Correct}) {}

  void btnYes() { answer(card_.holds()); }
  void btnNo() { answer(!card_.holds()); }

  Ref<Text> txtLetterChecker;
  Ref<Text> txtNumberChecker;

 private:
  void nextQuestion() override { _GenText(); }
  void _GenText();

  brain_shift::Card card_;
};
