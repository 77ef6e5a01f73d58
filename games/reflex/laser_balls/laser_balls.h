#pragma once

#include "games/reflex/timed_reflex_round.h"

namespace laser_balls {

// In world units.
inline constexpr float kPlatformY = -3;
inline constexpr float kSideX = 1.8f;  ///< Where the outer buttons put the platform.

/// What the things that belong to one edge of the screen are called.
struct Side {
  const char* tag;  ///< Of the balls that enter here.
  const char* spawnPoint;
  const char* scoreArea;  ///< Where the other side's balls score.
  float inwards;          ///< Along x.
};

inline constexpr Side kLeft{"Left", "BallPosLeft", "ColliderScoreLeft", 1};
inline constexpr Side kRight{"Right", "BallPosRight", "ColliderScoreRight", -1};

void build(Node& root);

}  // namespace laser_balls

/// Balls fall in from both edges, and the player bounces them over to the far side with one platform.
class GameManager_LaserBalls : public TimedReflexRound {
 public:
  GameManager_LaserBalls()
      : TimedReflexRound({.game = "LaserBalls",
                          .category = "Reflex",
                          .shortForm = true,
                          .seconds = 150,
                          .pointsPerAnswer = 75,
                          .bestKey = "BestLaserBalls",
                          .unit = &Texts::Balls,
                          .hidesHud = true,
                          .panelWait = 0.5f,
                          .adWait = 0.5f}) {}

  static inline Ref<GameManager_LaserBalls> instance;

  Ref<Node> Platform;
  Ref<Node> ballLayer;
  Template BallPrefabLeft;
  Template BallPrefabRight;
  std::vector<Ref<Node>> BallPos;
  float _ballgenTime = 0;

  void btnLeft() { putPlatform(-laser_balls::kSideX); }
  void btnCenter() { putPlatform(0); }
  void btnRight() { putPlatform(laser_balls::kSideX); }
  void _genBall();

  void onCreate() override { instance = this; }

 private:
  void nextQuestion() override { _genBall(); }
  void playFrame() override;
  void putPlatform(float x) { Platform->setPosition({x, laser_balls::kPlatformY}); }

  float _tempBallGentime = 0;
};

/// Drifts towards the far side while it falls, and is thrown up by whatever it hits.
class BouncingBall : public Component {
 public:
  std::vector<Sprite> imgs;
  Ref<Image> picture;
  float force = 0;
  float speed = 0;
  /// It has reached the far side; it may linger there, and even leave and come back, but it counts once.
  bool scored = false;

  void onStart() override;
  void onPhysicsStep() override;
  void onCollisionEnter(const Collision& collision) override;
  void onTriggerEnter(Collider& other) override;
};

/// Shows at a score area that a ball has scored in it.
class GateLight : public Component {
 public:
  void light(const Node& ball);
};

/// Keeps the platform under the pointer while that is held down.
class PlatformerController : public Component {
 public:
  void onFrame() override;
};
