#pragma once

#include <array>

#include "games/frame/game_round_frame.h"

namespace number_sequence {

struct Size {
  int side;  ///< Cells along one edge.
  int startScore;
};

/// By puzzle id, from 1.
inline constexpr std::array<Size, 3> kSizes{{{3, 3000}, {4, 5000}, {5, 7500}}};

/// Each move costs more than the one before, until hardly any points are left.
int scoreAfterMove(int score, int move);

void build(Node& root);

}  // namespace number_sequence

/// The sliding puzzle: the player picks a board and puts its numbers in order in as few moves as possible.
class GameManager_NumberSequence : public GameRoundFrame {
 public:
  GameManager_NumberSequence()
      : GameRoundFrame({.game = "NumberSequence",
                        .category = "Twist",
                        .bestKey = "BestMovesNumberSequence",
                        .fewestFlagKey = "tmpScoreNS",
                        .ranking = "NumberSequence",
                        .unit = &Texts::Moves,
                        .showsMessage = false,
                        .panelWait = 0.1f}) {}

  static inline Ref<GameManager_NumberSequence> Instance;

  Ref<Text> MovesText;
  Ref<Node> puzzleButtons;
  std::array<Ref<Node>, number_sequence::kSizes.size()> _puzzle;  ///< The boards, inactive until one is chosen.
  int _moves = 0;

  void btnPuzzle(int _puzzleid);
  /// A tile has arrived in the gap.
  void countMove();

  void onCreate() override { Instance = this; }
  /// The round itself waits for the choice of a size.
  void onStart() override { setTimeScale(1); }
  void onLateFrame() override;

 private:
  Routine StartCounting() override;
  void endRound() override;
  int quantity() const override { return _moves; }
};
