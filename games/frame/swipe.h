#pragma once

#include <array>
#include <functional>
#include <string>

#include "games/frame/game_round_frame.h"

enum class Swipe { None, Up, Down, Left, Right, UpLeft, UpRight, DownLeft, DownRight };

/// A main direction within 30 degrees of its axis, else a diagonal. The drag is in pixels, with y upwards.
Swipe classifySwipe(Vec2 drag, float minLength);
/// "Up", "Downleft".
std::string nameOf(Swipe swipe);

/// A way that a thing can point: the name of the swipe that way, and the turn for a picture that is drawn pointing up.
struct Heading {
  const char* name;
  float angle;
};

inline constexpr std::array<Heading, 4> kHeadings{{{"Left", 90}, {"Down", 180}, {"Up", 0}, {"Right", -90}}};

/// A game that is played by swiping, and what it does with a direction's name.
struct SwipeListener {
  Ref<GameRoundFrame> game;
  std::function<void(const std::string& direction)> judge;

  /// It is being played, and not paused.
  bool listens() const { return game && game->gameplay() && timeScale() > 0; }
};

/// Turns each finished drag into one of eight directions and reports it to the game that is being played.
class SwipeManager : public Component {
 public:
  static inline ClassWide<Swipe> SwipeDirection{Swipe::None};

  float MinSwipeLength = 5;
  std::string UserDirection;
  SwipeListener planeSwipe;
  SwipeListener directionFlow;

  void onFrame() override;

 private:
  void DetectSwipe();
  void DetectSwipe2();
  void ShowResult() const { planeSwipe.judge(UserDirection); }
  void ShowResult2() const { directionFlow.judge(UserDirection); }
  /// True in the frame in which a swipe ends.
  bool capture();

  // Finger and mouse are one pointer, so one pair of places serves both.
  std::optional<Vec2> _firstPressPos;
  Vec2 _secondPressPos{0, 0};
  Vec2 _currentSwipe{0, 0};
};

/// A stricter detector: quick, long drags within four cones, and the arrow keys.
class SwipeDetector : public Component {
 public:
  static constexpr float mMinVelocity = 2000;
  static constexpr float mMinSwipeDist = 50;
  static constexpr float mAngleRange = 30;

  std::string UserDirection;
  SwipeListener planeSwipe;

  void onFrame() override;

 private:
  void KeyboardControl();
  void classify(Vec2 drag);
  void OnSwipeRight() { report("Right"); }
  void OnSwipeLeft() { report("Left"); }
  void OnSwipeTop() { report("Up"); }
  void OnSwipeBottom() { report("Down"); }
  void report(const char* direction);
  void ShowResult() const;

  static constexpr Vec2 mXAxis{1, 0};
  static constexpr Vec2 mYAxis{0, 1};
  Vec2 mStartPosition{0, 0};
  double mSwipeStartTime = 0;
  int mMessageIndex = 0;
  bool pressedInPause_ = false;
};
