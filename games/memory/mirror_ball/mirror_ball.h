#pragma once

#include <vector>

#include "games/memory/light_chase.h"
#include "games/memory/memory_round_frame.h"
#include "games/memory/mirror_ball/levels.h"

namespace mirror_ball {

inline constexpr const char* kCellTag = "box";
inline constexpr const char* kRisingTag = "wall";
inline constexpr const char* kFallingTag = "wallnegative";
/// The name of the edge button that the player picked.
inline constexpr const char* kPickedName = "clicked";

/// One trial: mirrors show and vanish, and the player picks the edge button at which the ball will come out.
class slidecreator : public MemoryRoundFrame {
 public:
  slidecreator()
      : MemoryRoundFrame({.game = "MirrorBall",
                          .ranking = "ping",
                          .scoreKey = kScoreKey,
                          .bestKey = "toplevel",
                          .unit = &Texts::Level,
                          .goWait = 0.5f,
                          .showsEarlierBest = true,
                          .endsWithSound = false}) {}

  std::vector<Ref<Node>> sprites;  ///< The cells, row by row.
  /// All edge buttons, once round. Each is tagged with its side, and its first child shows its picture.
  std::vector<Ref<Node>> buttonsforball;
  // The same by column and by row.
  std::vector<Ref<Node>> up_button;
  std::vector<Ref<Node>> down_button;
  std::vector<Ref<Node>> left_button;
  std::vector<Ref<Node>> right_button;
  Sprite blueSprite;  ///< The launcher, pointing up.
  Sprite pickedSprite;
  // The two kinds of mirror. Their animators have the states "show", "closeanimation" and "hit".
  Template clone;
  Template clone1;
  Template ball;
  Template tickprefabs;
  Template crossprefabs;
  Template effectballprefab;
  int speedofball = 0;  ///< World units a second.
  Ref<Text> scoretext;
  Ref<Text> trail_text;
  Ref<Text> showlevelbut;  ///< Its parent is the level's banner.

  void activateBall();
  Node& picked() const { return *picked_; }
  void chaseLightsFrom(Node& lightinfo) { chase_.begin(buttonsforball, lightinfo); }

  static void restrat();
  static void after_trail_15_reload_button() { scenes().reload(); }

  void onFrame() override;

 private:
  void startTrial() override;
  int quantity() const override { return prefs().getInt(kLevelKey); }

  void onstart();  // NOLINT(bugprone-virtual-near-miss): lays out the mirrors; it is no engine step.
  void offwalls();
  void activate_buttons_colliders();
  void openExits(bool open) const;

  int scorefor_this_level = 0;
  std::vector<Ref<Node>> objects;  ///< The mirrors.
  int p = 0;                       ///< The cell of the last of them.
  Ref<Node> ballinstantited;
  Ref<Node> picked_;
  LightChase chase_;
};

/// The ball. It turns at the mirrors, and judges the trial at the edge.
class translate : public Component {
 public:
  Ref<slidecreator> game;
  Vec2 vec{0, 0};

  void onFrame() override { node().moveAlongOwnAxes(vec * deltaTime()); }
  void onTriggerExit(Collider& other) override;
  void onCollisionEnter(const Collision& collision) override;

 private:
  void reflect(Node& mirror, Vec2 normal);
  void leaveAt(Node& exit);
  void load_level_fun();
};

/// On every edge button: sends the light round when the ball arrives where the player said.
class lighteffects : public Component {
 public:
  Ref<slidecreator> slidescript;

  void onCollisionEnter(const Collision& /*collision*/) override {
    if (node().name == kPickedName) slidescript->chaseLightsFrom(node());
  }
};

/// Prepares a run and goes on to its first play scene.
class Level_manger : public Component {
 public:
  void onStart() override;
};

/// A level select: gives way to the level that is chosen.
class PinballHandler : public Component {
 public:
  std::vector<Ref<Node>> _PinBallLevel;

  /// From 1.
  void ActivePinBallLevel(int levelIndex) const;
};

void buildStart(Node& root);
/// A play scene with that many cells a side.
void buildPlay(Node& root, int side);

}  // namespace mirror_ball
