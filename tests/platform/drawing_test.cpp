#include <gmock/gmock.h>

#include "engine/media/video_player.h"
#include "platform/headless_host.h"
#include "platform/label_text.h"
#include "tests/support/test_app.h"
#include "widgets/widgets.h"

using testing::HasSubstr;
using testing::UnorderedElementsAre;

namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kWhite{};

MATCHER_P(LooksLike, color, "") {
  return std::abs(arg.r - color.r) + std::abs(arg.g - color.g) + std::abs(arg.b - color.b) < 0.05f;
}

TEST(Drawing, GoesByOrderFillClipTurnAndAlphaInAnyWindow) {
  const auto build = [](Node& root) {
    Node& canvas = widgets::canvas(root, "Canvas");
    widgets::box(canvas, "raised", {-300, 600}, {200, 200}, kGreen).node().sortingOrder = 1;
    widgets::box(canvas, "under", {-300, 600}, {400, 400}, kRed);
    widgets::box(canvas, "gauge", {300, 600}, {200, 400}, kRed).fillAmount = 0.25f;
    Node& window = widgets::group(canvas, "window", {-300, 0}, {100, 100});
    window.clipsChildren = true;
    widgets::box(window, "wide", {0, 0}, {400, 100}, kRed);
    widgets::box(canvas, "turned", {300, 0}, {400, 40}, kRed).node().angle = 45;
    widgets::box(canvas, "faded", {-300, -600}, {200, 200}, kRed).node().alpha = 0.5f;
    Image& sliced = widgets::picture(canvas, "sliced", "marks/dot_current", {250, -600}, {500, 200});
    sliced.slice = 10;
    sliced.color = kGreen;
    sliced.outline = 30;
    sliced.outlineColor = kRed;
  };
  const std::pair<Vec2, Color> expected[] = {{{240, 360}, kGreen}, {{90, 360}, kRed},           {{840, 520}, kRed},
                                             {{840, 400}, kWhite}, {{240, 960}, kRed},          {{340, 960}, kWhite},
                                             {{940, 860}, kRed},   {{940, 1060}, kWhite},       {{560, 1480}, kGreen},
                                             {{790, 1675}, kRed},  {{240, 1560}, {1, .5f, .5f}}};
  for (const Vec2& window : {Vec2{540, 1020}, Vec2{1300, 700}}) {
    TestApp app({.windowPixels = window}, {{"Test", build}});
    for (const auto& [point, color] : expected) {
      EXPECT_THAT(app.headless().colorAt(point), LooksLike(color)) << point.x << ", " << point.y;
    }
  }
}

TEST(Drawing, AMenuAtRestIsNotDrawnAgain) {
  TestApp app;
  app.wait(1);
  EXPECT_TRUE(app.headless().draw());
  app.wait(1);
  EXPECT_FALSE(app.headless().draw());
}

TEST(Labels, KnowTheColourTagAndNothingElse) {
  const LabelText text = parseLabel("a <color=red>b</color> <b>&</b> <color=nope>");
  EXPECT_EQ(text.plain, "a b <b>&</b> <color=nope>");
  ASSERT_EQ(text.spans.size(), 1u);
  EXPECT_EQ(text.plain.substr(text.spans[0].begin, text.spans[0].end - text.spans[0].begin), "b");
  EXPECT_EQ(text.spans[0].color, kRed);
}

TEST(Labels, ShrinkToFitAndOwnUpWhenTheyCannot) {
  TestApp app([](Node& root) {
    Node& canvas = widgets::canvas(root, "Canvas");
    widgets::label(canvas, "shrinks", "Wide words", {0, 0}, {220, 50}, 90);
    widgets::label(canvas, "rigid", "Wide words", {0, 0}, {220, 50}, 90).bestFit = false;
    widgets::label(canvas, "tiny", "Wide words", {0, 0}, {60, 50}, 90);
    widgets::label(canvas, "unknown", "\U000F0123", {0, 0}, {500, 500});
  });
  for (const Seen& label : app.look().objects) EXPECT_EQ(app.isClipped(label), label.name != "shrinks") << label.name;
}

TEST(Assets, AMissingOneIsNamedOnceAndLeftOut) {
  TestApp app([](Node& root) {
    Node& node = widgets::picture(widgets::canvas(root, "Canvas"), "p", "no/such_picture", {0, 0}, {99, 99}).node();
    node.add<AudioSource>();
    node.add<VideoPlayer>().clip = "no_such_clip";
  });
  TestApp::find<AudioSource>().play("no_such_sound");
  TestApp::find<VideoPlayer>().prepare();
  app.headless().draw();
  findNode("p")->sizeDelta = {200, 200};
  EXPECT_THAT(app.headless().colorAt({540, 960}), LooksLike(kWhite));
  EXPECT_THAT(app.takeProblems(), UnorderedElementsAre(HasSubstr("no/such_picture"), HasSubstr("no_such_sound"),
                                                       HasSubstr("no_such_clip")));
}

}  // namespace
