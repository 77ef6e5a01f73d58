/*
 * Turns pointer drags, and for `SwipeDetector` arrow keys too, into a direction's name and passes
 * that to a listener's `judge`. Both detectors note the press and measure on release:
 * `SwipeManager` through `classifySwipe`, which has an answer for any drag that is long enough,
 * `SwipeDetector` through cones that leave gaps between them.
 */
#include "games/frame/swipe.h"

#include <array>
#include <cmath>

namespace {

constexpr float kSineOf30Degrees = 0.5f;
constexpr float kHalfTurn = 180;
constexpr std::array kMessages{"", "Swipe Left", "Swipe Right", "Swipe Top", "Swipe Bottom"};
constexpr Vec2 kMessagePixels{200, 64};

// The remainder takes the short way round: 170 and -170 differ by 340, which becomes -20 and so
// 20.
float degreesBetween(Vec2 a, Vec2 b) { return std::abs(std::remainder(angleOf(a) - angleOf(b), 2 * kHalfTurn)); }

}  // namespace

Swipe classifySwipe(Vec2 drag, float minLength) {
  if (length(drag) < minLength) return Swipe::None;
  const Vec2 way = normalized(drag);
  // In a unit vector, x below the sine of 30 degrees means less than 30 degrees from the vertical.
  // A drag of (30, 100) has x 0.29 and is Up; (60, 80) gives 0.6 and 0.8, passes both tests and is
  // UpRight.
  if (std::abs(way.x) < kSineOf30Degrees) return way.y > 0 ? Swipe::Up : Swipe::Down;
  if (std::abs(way.y) < kSineOf30Degrees) return way.x < 0 ? Swipe::Left : Swipe::Right;
  if (way.y > 0) return way.x < 0 ? Swipe::UpLeft : Swipe::UpRight;
  return way.x < 0 ? Swipe::DownLeft : Swipe::DownRight;
}

std::string nameOf(Swipe swipe) {
  // In the order of `Swipe`, whose value is the index.
  constexpr std::array kNames{"", "Up", "Down", "Left", "Right", "Upleft", "Upright", "Downleft", "Downright"};
  return kNames.at(static_cast<int>(swipe));
}

void SwipeManager::onFrame() {
  // A drag that began on a button, or before play, is no answer wherever it ends.
  if (input().pointerWentDown()) _firstPressPos.reset();
  if (planeSwipe.listens()) DetectSwipe();
  // `capture` keeps the place of the press on release, so one swipe can serve both listeners.
  if (directionFlow.listens()) DetectSwipe2();
}

void SwipeManager::DetectSwipe() {
  if (capture()) ShowResult();
}

void SwipeManager::DetectSwipe2() {
  if (capture()) ShowResult2();
}

bool SwipeManager::capture() {
  const Input& pointer = input();
  if (pointer.pointerWentDown() && !pointer.pressWasOnUi()) _firstPressPos = pointer.pointerPixel();
  const bool touching = pointer.pointerIsTouch() && pointer.pointerHeld();
  if (!touching && !pointer.pointerWentDown()) SwipeDirection = Swipe::None;
  if (!pointer.pointerWentUp() || !_firstPressPos) return false;

  _secondPressPos = pointer.pointerPixel();
  _currentSwipe = _secondPressPos - *_firstPressPos;
  SwipeDirection = classifySwipe(_currentSwipe, MinSwipeLength);
  if (*SwipeDirection == Swipe::None) return false;
  UserDirection = nameOf(SwipeDirection);
  return true;
}

void SwipeDetector::onFrame() {
  if (input().pointerWentDown()) {
    mStartPosition = input().pointerPixel();
    mSwipeStartTime = gameClock().time;
    pressedInPause_ = timeScale() == 0;
  }
  KeyboardControl();
  if (input().pointerWentUp() && !pressedInPause_) classify(input().pointerPixel() - mStartPosition);
  drawImmediateLabel(Rect::around(input().viewport.pixels / 2.0f, kMessagePixels), kMessages.at(mMessageIndex));
}

void SwipeDetector::KeyboardControl() {
  if (input().keyWentDown(Key::Up)) OnSwipeTop();
  if (input().keyWentDown(Key::Down)) OnSwipeBottom();
  if (input().keyWentDown(Key::Left)) OnSwipeLeft();
  if (input().keyWentDown(Key::Right)) OnSwipeRight();
}

void SwipeDetector::classify(Vec2 drag) {
  const double seconds = gameClock().time - mSwipeStartTime;
  // The distance must exceed 2000 pixels per second of drag time: 0.1 s calls for more than 200,
  // and below 0.025 s the minimum of 50 decides.
  if (length(drag) <= mMinSwipeDist || length(drag) <= mMinVelocity * seconds) return;
  const float fromRight = degreesBetween(drag, mXAxis);
  const float fromUp = degreesBetween(drag, mYAxis);
  if (fromRight < mAngleRange) return OnSwipeRight();
  // What is missing to 180 is the angle from the left: a drag at 170 degrees is 10 away from it.
  if (kHalfTurn - fromRight < mAngleRange) return OnSwipeLeft();
  if (fromUp < mAngleRange) return OnSwipeTop();
  if (kHalfTurn - fromUp < mAngleRange) return OnSwipeBottom();
  mMessageIndex = 0;
}

void SwipeDetector::report(const char* direction) {
  UserDirection = direction;
  ShowResult();
}

void SwipeDetector::ShowResult() const {
  // Arrow keys skip the check of `pressedInPause_`, so the pause is tested here too.
  if (timeScale() > 0) planeSwipe.judge(UserDirection);
}
