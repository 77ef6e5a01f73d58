/*
 * Checks how a carousel answers to drags, slides by itself and lays out its pages. Each test
 * builds a bare carousel through carousel(), whose callback adjusts the snap settings before the
 * app runs.
 */
#include <gmock/gmock.h>

#include "shell/carousel/scene.h"
#include "tests/support/test_app.h"
#include "widgets/widgets.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

std::function<void(Node&)> carousel(int pages, const std::function<void(ScrollSnapRect&)>& change) {
  // Captures by value, because the returned function outlives the parameters.
  return [=](Node& root) {
    change(buildCarousel(widgets::canvas(root, "Canvas"), "C", pages, {0, 0}, [](Node&, int) {}));
  };
}

TEST(Carousel, AQuickSwipeTurnsOnePageAndAnyOtherDragGoesToTheNearest) {
  // With pages 1080 wide, a slow drag of 400 stays and one of 600 moves on. A quick drag of 1700
  // is about 1.6 pages, so it goes two. Starting at 0 or 9 shows that the result stays within the
  // five pages.
  const struct {
    int from;
    float distance;
    double seconds;
    int to;
  } cases[] = {{2, -200, 0.1, 3}, {2, 200, 0.1, 1},   {2, -90, 0.1, 2}, {2, -400, 1, 2},
               {2, -600, 1, 3},   {2, -1700, 0.1, 4}, {0, 300, 0.1, 0}, {9, -300, 0.1, 4}};
  for (const auto& each : cases) {
    SCOPED_TRACE(testing::Message() << each.from << " dragged " << each.distance << " in " << each.seconds);
    TestApp app(carousel(5, [&](ScrollSnapRect& snap) { snap.startingPage = each.from; }));
    app.drag({540, 400}, {540 + each.distance, 400}, each.seconds);
    // The page is already decided when the drag ends; the content gets a second to arrive.
    EXPECT_EQ(*ScrollSnapRect::CurrentPage, each.to);
    app.wait(1);
    // Five pages are centred on page 2, so page 0 rests at 2160 and page 4 at -2160.
    EXPECT_EQ(findNode("Content")->anchoredPosition.x, 2160 - 1080 * each.to);
    const auto dots = app.look().all("Dot");
    for (int page = 0; page < 5; ++page) EXPECT_EQ(dots.at(page).sprite == "marks/dot_current", page == each.to);
  }
}

TEST(Carousel, SlidesOnByItselfAndWrapsWhereAsked) {
  TestApp app(carousel(3, [](ScrollSnapRect& snap) {
    snap.animTimer = 5;
    snap.node().add<SliderAnim>();
  }));
  // Puts the checks half a second after each slide is due.
  app.wait(0.5);
  for (const int page : {1, 2, 0}) {
    app.wait(5);
    EXPECT_EQ(*ScrollSnapRect::CurrentPage, page);
  }
}

TEST(Carousel, LaysOutInWholeUnitsAndWarnsOfAConfusedScene) {
  TestApp app(carousel(3, [](ScrollSnapRect& snap) {
    snap.node().sizeDelta.x = 1081.7f;
    snap.node().get<ScrollView>().vertical = true;
    // Makes four icons for three pages, which brings the second warning.
    snap.pageSelectionIcons->addChild("one too many");
  }));
  EXPECT_THAT(app.takeProblems(), ElementsAre(HasSubstr("Confusing setting"), HasSubstr("Different count")));
  EXPECT_EQ(findNode("Page0")->anchoredPosition.x, -1081);
  EXPECT_EQ(findNode("Page2")->anchoredPosition.x, 1081);
}

}  // namespace
