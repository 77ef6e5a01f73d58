/*
 * Drives the pointer through real widgets and compares the notes that the clicks leave in a shared
 * list. The tests settle who gets a tap when things overlap, are covered, are clipped or are still
 * easing in, and when a press counts as a click, a long press or a drag. Emptying the list between
 * steps keeps each expectation to its own taps.
 */
#include <gmock/gmock.h>

#include "platform/headless_host.h"
#include "tests/support/probe.h"
#include "tests/support/test_app.h"
#include "widgets/widgets.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Tap points count y downwards from the top, node positions upwards from the middle: a node at {0,
// 500} is tapped at {540, 460}.
constexpr Vec2 kMiddle{540, 960};

Button& noting(Node& parent, const std::string& name, Vec2 at, Calls& calls) {
  // The name comes from the current selection, so a click that failed to select its own button
  // would show up too.
  return widgets::button(parent, name, "", at, {300, 200}, theme::kBlue).onClick([&calls] {
    calls.push_back(currentSelection()->name);
  });
}

TEST(Pointer, GoesToTheTopmostThingAndPanelsCoverWhatIsUnderThem) {
  Calls calls;
  Ref<Node> panel;
  TestApp app([&](Node& root) {
    Node& canvas = widgets::canvas(root, "Canvas");
    // It overlaps "under" at the middle and is added before it, so it is the sorting order that
    // puts it on top.
    noting(canvas, "raised", {0, 0}, calls).node().sortingOrder = 1;
    noting(canvas, "under", {100, 0}, calls);
    Node& ball = widgets::group(canvas, "ball", {0, 500}, {200, 200});
    ball.add<Collider>().takesTaps = true;
    ball.add<Probe>(calls);
    panel = widgets::panel(canvas, "panel", {100, 100}).root;
  });
  calls.clear();
  const auto tapAll = [&] {
    for (const Vec2& point : {kMiddle, Vec2{760, 960}, Vec2{540, 460}}) app.tap(point);
    return take(calls);
  };
  // Taps have to work while game time stands still.
  setTimeScale(0);
  EXPECT_THAT(tapAll(), ElementsAre("raised", "under", "ball.down", "ball.click"));

  findNode("raised")->get<Button>().interactable = false;
  app.tap(kMiddle);
  app.drag({760, 960}, {760, 1500});
  EXPECT_THAT(take(calls), IsEmpty()) << "a dead button swallows its tap, and a finger that slides off clicks nothing";

  // Two of the three points lie well outside the 100 by 100 card, yet the panel has to take those
  // taps as well.
  panel->setActive(true);
  EXPECT_THAT(tapAll(), IsEmpty());
}

// A card that comes up while play goes on, just above a button that is played: at no frame of its easing in does it
// take a tap meant for that button, nor does the button of its own that lies nearest to it.
TEST(Pointer, ABarePanelCoversOnlyItsOwnPlaceAlsoWhileItEasesIn) {
  constexpr float kFrame = 1.0f / 60;
  Calls calls;
  Ref<Node> bar;
  TestApp app([&](Node& root) {
    Node& canvas = widgets::canvas(root, "Canvas");
    noting(canvas, "played", {0, -110}, calls);  // Its upper edge is 10 units below the card.
    const widgets::Panel made = widgets::barePanel(canvas, "Bar", {0, 100}, {600, 200});
    noting(made.card, "own", {0, 0}, calls);  // As high as the card.
    bar = made.root;
  });
  for (const float edge : {1.0f, 10.0f}) {
    // Switching the bar off for a frame and on again restarts its easing, so each round taps at a
    // different moment of it, from 0 to 15 frames in.
    for (int frames = 0; frames <= 15; ++frames) {
      SCOPED_TRACE(testing::Message() << frames << " frames in, " << edge << " into the button");
      bar->setActive(false);
      app.frame();
      bar->setActive(true);
      app.wait(frames * kFrame);
      // The button's upper edge is 10 units below the middle, so this lands 1 or 10 units inside
      // it.
      app.tap(kMiddle + Vec2{0, 10 + edge});
      EXPECT_THAT(take(calls), ElementsAre("played"));
    }
  }
  app.tap(kMiddle - Vec2{0, 10});
  EXPECT_THAT(take(calls), ElementsAre("own"));
}

TEST(Pointer, PressesAndReleasesThatArriveTogetherAreAllDelivered) {
  Calls calls;
  TestApp app([&](Node& root) { noting(widgets::canvas(root, "Canvas"), "button", {0, 0}, calls); });
  // No frame runs between the four events, so they wait together; two full presses must still give
  // two clicks.
  for (const auto kind :
       {PointerEvent::Kind::Down, PointerEvent::Kind::Up, PointerEvent::Kind::Down, PointerEvent::Kind::Up}) {
    app.headless().host().send(PointerEvent{kind, input().viewport.toPixels(kMiddle), true});
  }
  app.wait(0.1);
  EXPECT_THAT(calls, ElementsAre("button", "button"));
}

TEST(Pointer, ADragInAScrollViewScrollsWithinItsEndsAndDoesNotClick) {
  Calls calls;
  Ref<Node> list;
  TestApp app([&](Node& root) {
    list = widgets::scrollList(widgets::canvas(root, "Canvas"), "List", {0, 0}, {400, 400});
    // Content 1000 high in a view of 400 leaves 600 to scroll, the end position expected below.
    // The drag itself covers just 360, so the list has to run on during the wait.
    list->sizeDelta.y = 1000;
    noting(*list, "first", {0, 400}, calls).onLongPress = [&] { calls.push_back("held"); };
    noting(*list, "last", {0, -400}, calls);
  });
  app.tap({540, 1660});
  app.hold({540, 860}, 1);
  EXPECT_THAT(take(calls), ElementsAre("held")) << "what is clipped takes no taps, and a long press is no click";

  app.drag({540, 860}, {540, 500});
  app.wait(2);
  EXPECT_THAT(take(calls), IsEmpty());
  EXPECT_FLOAT_EQ(list->anchoredPosition.y, 600);
  app.tap("last");
  EXPECT_THAT(take(calls), ElementsAre("last"));
}

}  // namespace
