#pragma once

#include <optional>

#include "games/frame/game_round_frame.h"

namespace ascending_numbers {

inline constexpr const char* kLevelKey = "AcsendingNumbersLevel";
inline constexpr const char* kShapeTag = "Shape";
inline constexpr int kSmallestRange = 10;

/// How many numbers, from 0, a set of that level draws from. None for a negative level.
std::optional<int> rangeOf(int level);

void build(Node& root);

}  // namespace ascending_numbers

/// Numbers lie scattered; the player taps them from the smallest to the largest.
class GameManager_AcsendingNumbers : public GameRoundFrame {
 public:
  static inline Ref<GameManager_AcsendingNumbers> Instance;

  GameManager_AcsendingNumbers()
      : GameRoundFrame({.game = "AcsendingNumbers",
                        .category = "Speed",
                        .seconds = 60,
                        .pointsPerAnswer = 50,
                        .bestKey = "BestCorrectAcsendingNumbers",
                        .ranking = "AcsendingNumbers"}) {}

  /// Deals the next set, a second from now.
  void _genNumbers() { start(_allowGenNumbers()); }

  Controller PopAnim;   ///< For the number that was due when another is tapped.
  Controller FadeAnim;  ///< For a number tapped in its turn.
  std::vector<Ref<Node>> ShapPos;
  Template ShapePrefab;
  std::vector<int> MyNumbers;  ///< Those of the set that are still to be tapped, ascending.

  void onCreate() override { Instance = this; }
  /// Ends the round; called a while after a wrong tap, and held here, as the button tapped may be gone by then.
  void CallGameover() { LevelComplete(); }

 private:
  void startRound() override { Level = prefs().getInt(ascending_numbers::kLevelKey); }
  void nextQuestion() override { _genNumbers(); }
  void timeIsUp() override;
  void endRound() override;
  void writeResult() override;

  Routine _allowGenNumbers();

  std::vector<int> Numbers;
  int MaxNumbers = ascending_numbers::kSmallestRange;
  int Level = 0;  ///< Rises with every set, over all rounds.
};

/// One number of a set. Its first child is the label.
class ButtonManager_AcsendingNumbers : public Component {
 public:
  int ButtonID = 0;

  void btnClick();

  void onStart() override { ButtonID = std::stoi(node().child(0).get<Text>().text); }
};
