#pragma once

#include "games/frame/game_round_frame.h"

namespace fish_feed {

inline constexpr int kFewestFish = 3;
inline constexpr int kMostFish = 12;

/// The fish of this pond, as stored; the fewest where the stored count is out of range.
int pondFish();

/// One more after a pond in which all were fed; else one fewer, or two where that still leaves five.
int nextFishCount(int fish, bool allFed);

/// "FishFeeding".
void build(Node& root);

}  // namespace fish_feed

/// Five ponds, each with as many rations as fish. Every pond is a load of the scene, so the game's state is stored.
class GameManager_FishFeeding : public GameRoundFrame {
 public:
  static inline Ref<GameManager_FishFeeding> instance;

  GameManager_FishFeeding()
      : GameRoundFrame({.game = "FishFeed",
                        .category = "Attention",
                        .pointsPerAnswer = 500,
                        .bestKey = "BestFish",
                        .ranking = "FishFeed",
                        .unit = &Texts::Fish,
                        .goWait = 0.5f}) {}

  /// Hands the machine's food to one fish. Absent while it is not ready, or already on its way.
  Ref<Node> takeFood();
  /// The food has reached a fish.
  void useRation(bool firstHelping);
  /// Starts the end of the pond, once.
  void PondComplete();

  void btnRestart() override;
  void btnHome() { btnMoreGames(); }

  Ref<Text> InfoTextPond;
  Ref<Text> txtInfo;        ///< Its parent is shown before the counter.
  Ref<Node> FishingArea;    ///< Its children are the fish.
  Ref<Node> FishFoods;      ///< Its children are the ration indicators; the first child of each is the ration.
  Ref<Node> FishFoodsAnim;  ///< Its children are the machine's foods, the next one first.
  Ref<Node> Machine;
  Ref<Node> Water;
  Ref<Node> BottomBar;
  Ref<Node> PausePanel;

  void onCreate() override { instance = this; }
  void onLateFrame() override;

 private:
  void startRound() override;
  Routine StartCounting() override;
  void nextQuestion() override { setUpPond(); }
  void setUpPond();
  void loadFood();
  Routine _pondComplete();
  void readTally();

  int NumberofFish = 0;
  int FoodID = 0;  ///< Rations used.
  bool _pondCompleted = false;
  bool foodLoaded_ = false;  ///< One lies in the machine, full or not.
};
