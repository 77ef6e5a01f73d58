#pragma once

#include "games/attention/space_shapes/rules.h"
#include "games/frame/game_round_frame.h"

/// Spins its node.
class RotatorNew : public Component {
 public:
  float Speed = 0;  ///< Degrees a second.

  void onFrame() override { node().angle += Speed * deltaTime(); }
};

/// A sky of scattered shapes, of which one is like no other.
class GameManager_SpaceShapes : public GameRoundFrame {
 public:
  using Palette = std::vector<Sprite>;

  GameManager_SpaceShapes()
      : GameRoundFrame({.game = "SpaceShapes",
                        .category = "Attention",
                        .seconds = 90,
                        .bestKey = "BestSpaceShape",
                        .ranking = "SpaceShapes",
                        .unit = &Texts::Shapes,
                        .goWait = 0.5f,
                        .backKeyLeaves = true,
                        .backScene = space_shapes::kLevelSelectScene}) {}

  Controller FadeInAnim, FadeOutAnim, PulseAnim;
  Palette AllShapes, RedShapes, BlueShapes, YellowShapes, PurpleShapes, OrangeShapes1, OrangeShapes2;
  std::vector<Ref<Node>> ShapePositions;

  void btnShape();

 private:
  /// The three kinds on a board, by their place in the shuffled palette.
  enum Kind { RandomShape1, RandomShape2, UniqueShape };

  static constexpr float kDecoySeconds = 12;

  void startRound() override;
  void nextQuestion() override { GenShape(); }
  void playFrame() override;
  void endRound() override;

  void GenShape();
  Routine _genShape();
  void clearBoard();
  void fillBoard();
  Node& showShape(int position, Kind kind);

  int LevelID = 0;
  space_shapes::Pay pay_;
  int _allShapesGen = 0;  ///< All taps, right or wrong.
  Palette Shapes;
  std::vector<Ref<Node>> Shapes2Objects;
  bool _2Shapes = false;
  bool _allowRotate = false;
  bool _allowClick = true;
  std::array<int, 3> A{};            ///< Each kind's draw for whether it spins.
  float ShapeTimer = kDecoySeconds;  ///< Until the second kind fades, as a help.
};
