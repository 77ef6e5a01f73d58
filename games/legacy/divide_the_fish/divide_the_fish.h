#pragma once

#include "games/legacy/scored_level.h"

// The player turns a bar until as many fish lie on one side of it as on the other.

/// Turns the bar with the pointer, wherever that was pressed.
class DivideFishSideDetection : public Component {
 public:
  Ref<Camera> myCam;
  Vec2 screenPos{0, 0};
  float angleOffset = 0;

  void onStart() override { myCam = Camera::main; }
  void onFrame() override;

 private:
  float pointerAngle() const;

  bool gripped_ = false;  ///< A press that began in the scene before turns nothing.
};

namespace divide_the_fish {

inline constexpr const char* kFishTag = "Fish";
inline constexpr const char* kBarTag = "Player";

/// Counts the fish that touch it.
class CountingArea : public Component {
 public:
  int fishCount() const { return fish_; }

  void onStart() override { fish_ = 0; }
  void onCollisionEnter(const Collision& collision) override { fish_ += collision.other.node().tag == kFishTag; }
  void onCollisionExit(Collider& other) override { fish_ -= other.node().tag == kFishTag; }

 protected:
  explicit CountingArea(int& counter) : fish_(counter) {}

 private:
  int& fish_;
};

/// The menu and the levels.
SceneList ownScenes();

}  // namespace divide_the_fish

class UpCount : public divide_the_fish::CountingArea {
 public:
  static inline ClassWide<int> ironUp{0};

  UpCount() : CountingArea(*ironUp) {}
};

class DownCount : public divide_the_fish::CountingArea {
 public:
  static inline ClassWide<int> ironDown{0};

  DownCount() : CountingArea(*ironDown) {}
};

/// The check, and the instruction panel.
class ButtonAction : public Component {
 public:
  int n = 0;  ///< The build index of the next level.
  Ref<Node> Panel;
  Ref<Node> tick;
  Ref<Node> wrong;
  Ref<Node> up;
  Ref<Node> down;

  void OnPress();
  void OnSkip();
  void Call();
  void LoadingLevel() { scenes().load(n); }
  void Restart() { scenes().reload(); }

  void onFrame() override;
};

/// Scores once, when its object is first shown.
class DivideFishScoreManager : public Component {
 public:
  static inline ClassWide<bool> getscore{false};

  void onCreate() override { getscore = true; }
};

class DivideFishGameManager : public legacy::ScoredLevel {
 public:
  void Paused() override;

  void onFrame() override;
};

class DivideFishClickManager : public Component {
 public:
  std::vector<Ref<Node>> buttonPresses;

  void OnButtonPress(const Ref<Node>& pressed) { buttonPresses.push_back(pressed); }
};
