/*
 * Pins down the life of nodes, components, routines and scenes, chiefly through probes that note
 * each callback in a shared list. The order of those notes is the contract: creation and enabling
 * happen at once, starting waits for the frame, and destruction is put off to the frame's end.
 * Further tests cover node lookups and transforms, values reset between apps, and the random
 * generator.
 */
#include <gmock/gmock.h>

#include "tests/support/probe.h"
#include "tests/support/test_app.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

void nothing(Node& /*root*/) {}

// Makes a template for a node with a probe. The list is held by reference, so it must outlive the
// app that is built with it.
Template probed(const char* name, Calls& calls) {
  return [name, &calls](Node& parent) -> Node& { return parent.addChild(name).add<Probe>(calls).node(); };
}

TEST(Components, AreCreatedTogetherStartedOnceAndEndedWithTheFrame) {
  Calls calls;
  TestApp app([&](Node& root) {
    Node& parent = probed("a", calls)(root);
    probed("b", calls)(parent);
    probed("late", calls)(parent).setActive(false);
  });
  // Parents come before children, and both are created and enabled before either starts. The
  // inactive "late" gets no call at all.
  EXPECT_THAT(take(calls), ElementsAre("a.create", "a.enable", "b.create", "b.enable", "a.start", "b.start"));

  const Ref<Node> a = findNode("a");
  a->child("late").setActive(true);
  EXPECT_THAT(take(calls), ElementsAre("late.create", "late.enable"));
  app.frame();
  EXPECT_THAT(take(calls), ElementsAre("late.start"));

  a->child("b").setActive(false);
  // Off and on again within one frame gives no second start.
  a->child("b").setActive(true);
  app.frame();
  EXPECT_THAT(take(calls), ElementsAre("b.disable", "b.enable"));

  a->destroy();
  // The second call must add nothing: the notes below hold one disable and one destroy for each
  // node.
  a->destroy();
  // The node stays reachable until the frame ends; after that the Ref reads as empty, and using it
  // throws.
  EXPECT_TRUE(a);
  app.frame();
  EXPECT_THAT(take(calls),
              ElementsAre("a.disable", "b.disable", "late.disable", "a.destroy", "b.destroy", "late.destroy"));
  EXPECT_FALSE(a);
  EXPECT_THROW(a->setActive(true), std::runtime_error);
}

TEST(Components, AnExceptionIsLoggedWithThePathAndTheFrameGoesOn) {
  struct Faulty : Component {
    // Using an empty Ref throws, which makes this start fail on purpose.
    void onStart() override { Ref<Node>()->destroy(); }
  };
  Calls calls;
  TestApp app([&](Node& root) {
    root.addChild("Outer").addChild("Inner").add<Faulty>();
    // Comes after the faulty node in the tree, so its one counted frame proves that the failure
    // did not stop the rest.
    probed("after", calls)(root);
  });
  EXPECT_THAT(app.takeProblems(), ElementsAre(HasSubstr("Outer/Inner: ")));
  EXPECT_EQ(TestApp::find<Probe>().frames, 1);
}

TEST(Nodes, LookUpsSeeActiveNodesInTreeOrderAndChangesAtOnce) {
  TestApp app([](Node& root) {
    Node& list = root.addChild("list");
    for (const char* name : {"x", "y", "z"}) list.addChild(name).tag = "T";
  });
  Node& list = *findNode("list");
  // Attaching to the same parent again moves "x" to the end. With "y" inactive, the order left is
  // "z", under its new name, and then "x".
  list.child("x").attachTo(list);
  list.child("y").setActive(false);
  list.child("z").name = "renamed";
  EXPECT_THAT(findAllTagged("T"), ElementsAre(findNode("renamed"), findNode("x")));
  EXPECT_FALSE(findNode("y"));
}

TEST(Nodes, KeepTheirPlaceAcrossParentsAndMoveAlongTheirOwnAxes) {
  TestApp app([](Node& root) { root.addChild("canvas").add<Canvas>(); });
  Node& canvas = *findNode("canvas");
  Node& corner = canvas.addChild("corner");
  corner.anchorMin = corner.anchorMax = corner.pivot = {1, 1};
  corner.sizeDelta = {100, 100};
  // The stage is 1080 wide and its y runs down from the top, so the top right corner is {1080, 0},
  // or {10.8, 0} after the division.
  EXPECT_TRUE(samePlace(Camera::worldToStage(corner.position()) / 100.0f, {10.8f, 0}));

  Node& mover = canvas.addChild("mover");
  // Turned by 90 degrees, the node's own x axis points up. One world unit is 192 canvas units, and
  // the scale of 3 must not stretch the step.
  mover.angle = 90;
  mover.scale = {3, 0};
  mover.moveAlongOwnAxes({1, 0});
  EXPECT_NEAR(mover.anchoredPosition.y, 192, 0.01);
  mover.detach();
  EXPECT_TRUE(samePlace(mover.position(), {0, 1}));

  Node& flat = mover.addChild("flat");
  // Turning a world position into a local one would divide by the parent's zero scale, so the node
  // stays at its parent's place.
  flat.setPosition({5, 5});
  EXPECT_TRUE(samePlace(flat.position(), {0, 1})) << "a scale of 0 must not spread NaN";
}

TEST(Routines, RunAtOnceWaitInScaledTimeAndEndWithTheirComponent) {
  struct Steps : Probe {
    using Probe::Probe;
    Routine inner() {
      co_await delay(0.1f);
      note("inner");
    }
    Routine outer() {
      note("begun");
      co_await delay(0);
      note("next frame");
      co_await inner();
      note("done");
    }
    void later() { note("later"); }
  };
  Calls calls;
  TestApp app([&](Node& root) { root.addChild("n").add<Steps>(calls); });
  auto& steps = TestApp::find<Steps>();
  // A routine has to run on an inactive node too.
  steps.node().setActive(false);
  calls.clear();

  steps.start(steps.outer());
  EXPECT_THAT(take(calls), ElementsAre("n.begun"));
  app.frame();
  EXPECT_THAT(take(calls), ElementsAre("n.next frame"));
  setTimeScale(0);
  app.wait(1);
  setTimeScale(1);
  // The second at time scale 0 does not count towards the 0.1 delay. Five frames make 0.083
  // seconds, and the sixth completes it; the outer routine then goes on within that same frame.
  app.wait(5.0 / 60);
  EXPECT_THAT(take(calls), IsEmpty());
  app.frame();
  EXPECT_THAT(take(calls), ElementsAre("n.inner", "n.done"));

  for (const float seconds : {0.1f, 0.1f, 1.0f}) steps.callLater(&Steps::later, seconds);
  // Falls between the calls at 0.1 and the one at 1.0, so the last is dropped. No disable is
  // noted, because the node was inactive already.
  steps.node().destroyAfter(0.5f);
  app.wait(2);
  EXPECT_THAT(take(calls), ElementsAre("n.later", "n.later", "n.destroy"));
}

TEST(Scenes, LoadAtTheNextFrameAndKeepSurvivorsAndTheTimeScale) {
  const auto first = [](Node& root) {
    root.addChild("kept");
    root.addChild("lost");
  };
  TestApp app({}, {{"First", first}, {"Second", nothing}});
  findNode("kept")->surviveLoads();
  setTimeScale(0);

  // A name and an index that do not exist are reported, and the current scene stays.
  scenes().load("Nowhere");
  scenes().load(7);
  app.frame();
  EXPECT_THAT(app.takeProblems(), ElementsAre(HasSubstr("Nowhere"), HasSubstr("7")));
  EXPECT_TRUE(findNode("lost"));

  scenes().loadAsync(1);
  app.frame();
  EXPECT_EQ(app.scene(), "First");
  app.frame();
  EXPECT_EQ(app.scene(), "Second");
  EXPECT_TRUE(findNode("kept"));
  EXPECT_FALSE(findNode("lost"));
  EXPECT_EQ(timeScale(), 0);
}

TEST(ClassWideValues, AreResetForEachApp) {
  // Being static, it outlives each app; without the reset the second round would read 9.
  static ClassWide<int> value{3};
  for (int run = 0; run < 2; ++run) {
    const TestApp app(nothing);
    EXPECT_EQ(*value, 3);
    value = 9;
  }
}

TEST(Random, ReplaysFromItsSeedAndCoversItsRangeEvenly) {
  Random a(7);
  Random b(7);
  EXPECT_EQ(a.order(20), b.order(20));

  std::map<int, int> drawn;
  std::map<int, int> firstAfterShuffle;
  for (int i = 0; i < 6000; ++i) {
    ++drawn[a.whole(-1, 1)];
    std::vector items{-1, 0, 1};
    a.shuffle(items);
    ++firstAfterShuffle[items[0]];
  }
  for (const auto& counts : {drawn, firstAfterShuffle}) {
    EXPECT_EQ(counts.size(), 3u);
    // 6000 draws over three values average 2000 each with a standard deviation of about 37, so 150
    // allows roughly four of them.
    for (const int value : {-1, 0, 1}) EXPECT_NEAR(counts.at(value), 2000, 150);
  }
}

}  // namespace
