#pragma once

#include <string>
#include <vector>

#include "games/frame/game_round_frame.h"

namespace plane_swipe {

/// "PlaneDirection".
void build(Node& root);

}  // namespace plane_swipe

/// Swipe the way that the middle plane of a flock points. Every fourth right swipe of a run makes the next worth more.
class GameManager_ArrowSwipe : public GameRoundFrame {
 public:
  static inline Ref<GameManager_ArrowSwipe> instance;

  GameManager_ArrowSwipe()
      : GameRoundFrame({.game = "PlaneSwipe",
                        .category = "Attention",
                        .shortForm = true,
                        .seconds = 100,
                        .pointsPerAnswer = 50,
                        .bestKey = "BestFlocks",
                        .unit = &Texts::Flocks,
                        .adWait = 0.5f,
                        .loadsAsync = true}) {}

  /// Takes the name of a swipe's direction.
  void judgeSwipe(const std::string& direction);
  void AddScore();
  void btnRestart() override { scenes().reload(); }
  /// Shows how the swipe went, "Right" or "Wrong", and brings the next flock.
  void SetNewShape(const std::string& outcome) { start(_setNewShape(outcome)); }

  Ref<Node> DetailText;
  Ref<Node> AllShapes;
  std::vector<Ref<Node>> Shapes;  ///< The flocks, each with a `PatternManager`.
  Ref<Text> PowerText;

  std::string PlaneDirection;  ///< Of the middle plane on the stage.
  int Swipes = 0;              ///< The run of right swipes.
  int Flocks = 0;
  int Power = 1;

  void onCreate() override { instance = this; }

 private:
  void nextQuestion() override;
  void endRound() override;
  int quantity() const override { return Flocks; }
  Routine _setNewShape(std::string outcome);
  bool raisesPower() const;

  Ref<Node> CurrentShape;
};

/// Places and turns a flock anew whenever it is shown.
class PatternManager : public Component {
 public:
  std::vector<Ref<Node>> OtherImages;  ///< All planes but the child "CenterImage".
  float MinX = 0;
  float MaxX = 0;
  float MinY = 0;
  float MaxY = 0;

  void onEnable() override;
};
