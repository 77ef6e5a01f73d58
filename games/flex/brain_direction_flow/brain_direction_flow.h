#pragma once

#include <string>
#include <vector>

#include "games/frame/game_round_frame.h"

namespace brain_direction_flow {

inline constexpr const char* kBottleTag = "Plane";
inline constexpr const char* kFinishTag = "Finish";

enum class Edge { Top, Bottom, Left, Right };

struct Question {
  bool _CheckPointingDirection = false;  ///< Else the way that the bottles move is asked.
  Edge Direction = Edge::Top;            ///< They enter here, and move away from it.
  int r2 = 0;                            ///< The way they point, as a place in `kHeadings`.

  bool _CheckMovingDirection() const { return !_CheckPointingDirection; }
};

Question drawQuestion(Random& random);

void build(Node& root);

}  // namespace brain_direction_flow

/// Removes a bottle that has drifted off the stage.
class PlaneDirManager : public Component {
 public:
  void onTriggerEnter(Collider& other) override;
};

/// Bottles drift across the sea. Green ones ask for a swipe the way they move, blue ones the way they point.
class GameManager_DirectionandFlow : public GameRoundFrame {
 public:
  static inline Ref<GameManager_DirectionandFlow> instance;

  GameManager_DirectionandFlow()
      : GameRoundFrame({.game = "BrainDirectionFlow",
                        .category = "Flex",
                        .seconds = 45,
                        .pointsPerAnswer = 100,
                        .bestKey = "BestDirectionFlow",
                        .ranking = "BrainDirectionFlow",
                        .rightWait = 0,
                        .wrongWait = 0}) {}

  /// Takes the name of a swipe's direction.
  void judgeSwipe(const std::string& direction);
  void CorrectResult() { answer(true); }
  void IncorectResult() { answer(false); }

  Template PlanePrefab;  ///< A bottle; its first child is its picture.
  /// The stretch of sea between the prompt and the labels that the bottles cross; it hides them beyond its edges.
  Ref<Node> PlayArea;
  Controller StartAnim;
  std::vector<Ref<Node>> TopPos;
  std::vector<Ref<Node>> Bottom;
  std::vector<Ref<Node>> LeftPos;
  std::vector<Ref<Node>> RightPos;
  Sprite GreenBottle;
  Sprite BlueBottle;
  // The grounds of the two labels; the one that is asked is lit.
  Ref<Image> txtMoving;
  Ref<Image> txtPointing;
  Color movingLit;
  Color pointingLit;
  Color unlit;

  // What the bottles were last seen to do; empty before the first.
  std::string MovingDirection;
  std::string PointingDirection;

  void onCreate() override { instance = this; }

 private:
  static constexpr float kBottleInterval = 2;

  void nextQuestion() override { _SetDir(); }
  void playFrame() override;
  void _SetDir();
  static Routine SetAnimFalse();
  void launchBottle();
  void steer(Node& bottle);
  /// A bottle is seen whole or crossing an edge of the sea; one that an edge cuts as it slides along it fades out of
  /// sight until it crosses an edge inwards or is whole again. True while some of it is in sight.
  bool keepReadable(Node& bottle, Vec2 way) const;

  brain_direction_flow::Question question_;
  float _genTimer = kBottleInterval;
};
