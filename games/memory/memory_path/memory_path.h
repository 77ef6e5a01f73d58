#pragma once

#include <vector>

#include "games/frame/game_round_frame.h"

namespace memory_path {

inline constexpr int kMostHouses = 7;
/// How long the ball stays at the end of its route.
inline constexpr float kLingerSeconds = 1;

/// How many hoops the route after that level has.
int housesAfter(int level);

void build(Node& root);

}  // namespace memory_path

/// A basketball (the "car") goes from hoop to hoop (the "homes"), and the player taps them in the same order.
class GameManager_MemoryCarPath : public GameRoundFrame {
 public:
  static inline Ref<GameManager_MemoryCarPath> instance;

  GameManager_MemoryCarPath()
      : GameRoundFrame({.game = "MemoryPath",
                        .category = "Memory",
                        .pointsPerAnswer = 50,
                        .bestKey = "BestMemorycarpath",
                        .ranking = "MemoryPath",
                        .unit = &Texts::Paths,
                        .rightWait = 0,
                        .wrongWait = 1,
                        .wrongEndsRound = true}) {}

  std::vector<Ref<Node>> AllHomes;
  Template CarPrefab;
  Ref<Node> court;  ///< What the ball is made a child of.
  Ref<Text> LevelText;

  /// The hoops that are still to be tapped, the next one first.
  std::vector<Ref<Node>> Homes;

  /// Closes the taps, and lays out the next level's route a little later.
  void GenPuzzle();

  void onCreate() override { instance = this; }

 private:
  void startRound() override { setLevel(1); }
  void startPlay() override { layOutRoute(memory_path::housesAfter(Level)); }
  void showPopup(const Template& popup) override { popupAtPointer(popup); }

  Routine _GenPuzzle();
  void layOutRoute(int MaxHouses);
  void setLevel(int level);

  int Level = 1;
};

/// Takes the ball along the route, and opens the taps at its end. Its animator has the state "drop" for that.
class CarController_MemoryCarPath : public Component {
 public:
  float _moveSpeed = 0;  ///< World units a second.

  void onCreate() override;
  void onFrame() override;

 private:
  void StartMove() { _startMove = true; }

  bool _startMove = false;
  std::size_t target_ = 1;  ///< The place in the route of the hoop that it is heading for.
};

/// Takes the taps on a hoop. Its animator has the state "scored" for a right one.
class BasketController : public Component {
 public:
  void onPointerDown() override;
};
