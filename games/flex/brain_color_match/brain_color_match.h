#pragma once

#include <array>

#include "games/frame/game_round_frame.h"

namespace brain_color_match {

/// The same in every language.
inline constexpr std::array ColorText{"Red", "Green", "Blue", "Yellow", "Black"};

/// Two colour words, as places in `ColorText`.
struct Pair {
  int ColorTextID = 0;   ///< What the upper word means.
  int ColorArrayID = 0;  ///< The lower word's ink.
  int decoy = 0;         ///< What the lower word says.

  /// Whether yes is the right answer.
  bool holds() const { return ColorTextID == ColorArrayID; }
};

Pair drawPair(Random& random);

void build(Node& root);

}  // namespace brain_color_match

/// Does the upper word name the ink of the lower one? The first wrong answer ends the round.
class GameManager_BrainColorMatch : public GameRoundFrame {
 public:
  GameManager_BrainColorMatch()
      : GameRoundFrame({.game = "BrainColorMatch",
                        .category = "Flex",
                        .shortForm = true,
                        .pointsPerAnswer = 100,
                        .bestKey = "BestCorrectColorMatch",
                        .rightWait = 0.1f,
                        .wrongWait = 1,
                        .wrongEndsRound = true,
                        .panelWait = 0.1f,
                        .loadsAsync = true}) {}

  void btnYes() { answer(pair_.holds()); }
  void btnNo() { answer(!pair_.holds()); }

  std::array<Color, brain_color_match::ColorText.size()> ColorsArray;  ///< In the order of `ColorText`.
  Ref<Text> txtMeaning;
  Ref<Text> txtColor;

 private:
  void nextQuestion() override { _genColor(); }
  void _genColor();

  brain_color_match::Pair pair_;
};
