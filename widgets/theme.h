#pragma once

#include "engine/geometry.h"

/// The look in numbers. Places are stage units from the stage's centre, with y upwards.
namespace theme {

inline constexpr Color kInk = Color::hex(0x1F2440);
inline constexpr Color kSoftInk = Color::hex(0x5D6385);
inline constexpr Color kPaper = Color::hex(0xFFFDF8);
inline constexpr Color kMist = Color::hex(0xECEEF7);
inline constexpr Color kRight = Color::hex(0x17935F);
inline constexpr Color kWrong = Color::hex(0xDC3D43);
inline constexpr Color kGold = Color::hex(0xFFC53D);
inline constexpr Color kBlue = Color::hex(0x2479D0);
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kClear{0, 0, 0, 0};
inline constexpr Color kShadow = kInk.withAlpha(0.16f);
/// Carries white text on any backdrop. Solid, so that no scenery shows through, and lighter than a night sky.
inline constexpr Color kPlate = Color::hex(0x373E6B);

/// Ink on a light ground, white on a dark one.
constexpr Color textOn(Color ground) {
  constexpr float kLightGround = 0.56f;
  return 0.3f * ground.r + 0.59f * ground.g + 0.11f * ground.b > kLightGround ? kInk : kWhite;
}

inline constexpr float kTitleSize = 88;
inline constexpr float kHeadingSize = 64;
inline constexpr float kButtonTextSize = 58;
inline constexpr float kBodySize = 44;
inline constexpr float kSmallSize = 32;

inline constexpr float kMargin = 54;
inline constexpr float kTop = kStageHeight / 2;
inline constexpr float kBottom = -kTop;
inline constexpr float kRightEdge = kStageWidth / 2 - kMargin;
inline constexpr float kLeftEdge = -kRightEdge;
inline constexpr float kContentWidth = kStageWidth - 2 * kMargin;

inline constexpr float kTapSize = 132;
inline constexpr float kButtonHeight = 170;
inline constexpr float kCardRadius = 64;
inline constexpr float kButtonRadius = 52;

inline constexpr float kHudY = kTop - 120;
/// Nothing of a game but its backdrop reaches above this.
inline constexpr float kHudBottom = kTop - 200;
inline constexpr Vec2 kHudLeft{kLeftEdge + kTapSize / 2, kHudY};
inline constexpr Vec2 kHudRight{kRightEdge - kTapSize / 2, kHudY};

/// The row of answer buttons, under the thumb.
inline constexpr float kAnswerY = -740;
inline constexpr float kAnswerHeight = 220;

// Sorting orders. A game's own things lie between the backdrop and the marks.
inline constexpr int kBackdropOrder = -100;
inline constexpr int kMarkOrder = 100;
inline constexpr int kHudOrder = 200;
inline constexpr int kPanelOrder = 300;
inline constexpr int kPauseOrder = 400;
inline constexpr int kLoadingOrder = 500;

}  // namespace theme
