/*
 * Builds the nodes of a paged carousel and the components that run it: a scroll view with one node
 * per page, a dot for each page and two arrows. `ScrollSnapRect` counts the pages and attaches the
 * arrows' clicks when it starts, so all of this must be in place by then. `EndArrows` afterwards
 * follows its current page.
 */
#include "shell/carousel/scene.h"

#include "widgets/widgets.h"

namespace {

constexpr float kArrowX = 456;
constexpr float kDotPitch = 54;
constexpr float kDotSize = 22;

/// Takes away the arrow that has no page to go to.
class EndArrows : public Component {
  void onLateFrame() override {
    const auto& carousel = node().get<ScrollSnapRect>();
    // Of three pages, page 0 hides the back arrow and page 2 the next one; a single page hides
    // both.
    show(*carousel.prevButton, carousel._currentPage > 0);
    show(*carousel.nextButton, carousel._currentPage < carousel.pageCount() - 1);
  }

  // It stays in place unseen, so that one tap too many does not fall on the card behind it.
  static void show(Node& arrow, bool shown) { arrow.alpha = shown ? 1 : 0; }
};

}  // namespace

ScrollSnapRect& buildCarousel(Node& parent, std::string name, int pages, const CarouselLook& look,
                              const std::function<void(Node& page, int index)>& fillPage) {
  Node& node = widgets::group(parent, std::move(name), {0, 0}, kStageSize);
  auto& view = node.add<ScrollView>();
  view.vertical = false;
  // After a release `ScrollSnapRect` moves the content itself, and leftover momentum would work
  // against it.
  view.inertia = false;
  view.content = widgets::group(node, "Content");
  node.add<UISizeFitter>();

  auto& carousel = node.add<ScrollSnapRect>();
  carousel.unselectedPage = "marks/dot";
  carousel.selectedPage = "marks/dot_current";
  carousel.pageSelectionIcons = widgets::group(node, "Dots", {0, look.dotsY});
  // A single page still gets its dot, only hidden, because `ScrollSnapRect` refuses a count of
  // dots that differs from the pages.
  carousel.pageSelectionIcons->setActive(pages > 1);
  for (int i = 0; i < pages; ++i) {
    fillPage(widgets::group(*view.content, "Page" + std::to_string(i)), i);
    widgets::picture(*carousel.pageSelectionIcons, "Dot", carousel.unselectedPage,
                     widgets::gridCell(i, pages, 1, Vec2(kDotPitch)), Vec2(kDotSize))
        .color = look.dotColor;
  }
  carousel.prevButton = widgets::roundButton(node, "btnPrevious", "back", {-kArrowX, look.arrowsY}).node();
  carousel.nextButton = widgets::roundButton(node, "btnNext", "next", {kArrowX, look.arrowsY}).node();
  node.add<EndArrows>();
  return carousel;
}
