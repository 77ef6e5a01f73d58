#pragma once

#include <array>

#include "games/frame/game_round_frame.h"

namespace splitting_fish {

/// How many fish the next set holds, at a level from 1.
int drawFishAmount(int level, Random& random);

void build(Node& root);

}  // namespace splitting_fish

/// The player turns a pole until it splits the fish into equal halves, then taps its middle.
class GameManager_FishDivider : public GameRoundFrame {
 public:
  /// A level takes one more equal split than it has marks.
  static constexpr int kProgressMarks = 4;
  static inline Ref<GameManager_FishDivider> instance;

  GameManager_FishDivider()
      : GameRoundFrame({.game = "SplittingFish",
                        .category = "Speed",
                        .seconds = 90,
                        .pointsPerAnswer = 200,
                        .bestKey = "BestFishDivide",
                        .ranking = "FishDivide",
                        .unit = &Texts::Fish}) {}

  void btnPause();
  /// Counts the two sides, unless play is not running or the last check is still shown.
  void btnChecker();
  /// The split is counted as it lay at the tap, so the pole holds still until it has been.
  bool poleTurns() const { return gameplay() && !counting_; }

  Ref<Node> PausePanel;
  Ref<Node> AllFish;
  std::vector<Ref<Node>> Fishs;
  Ref<Node> Separator;
  // One for each side of the pole.
  std::array<Ref<Node>, 2> FishChecker;
  std::array<Ref<Node>, 2> CheckerNote;
  Ref<Node> CorrectAnim;
  Ref<Node> NotcorrectAnim;
  Ref<Text> P_LevelText;
  std::array<Ref<Image>, kProgressMarks> imgL;

  void onCreate() override { instance = this; }
  void onFrame() override;

 private:
  void startRound() override;
  void playFrame() override { showProgress(); }
  void endRound() override;
  void settleScore() override { Score *= LID; }
  int quantity() const override { return FishsCount; }

  void _GenFishes();
  Routine CheckAmount();
  void countEqualSplit();
  void showCounts() const;
  void showLevel() const;
  void showProgress() const;
  void clearPond() const;
  void hidePond() const;
  void setPaused(bool paused) const;

  int FishAmount = 0;
  std::array<int, 2> FishCount{};
  int P_Level = 0;     ///< Equal splits at this level.
  int FishsCount = 0;  ///< Fish in all equal splits of the round.
  int LID = 1;         ///< The level.
  bool checking_ = false;
  bool counting_ = false;  ///< The areas are taking in the fish on each side.
};
