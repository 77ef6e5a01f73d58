/*
 * Brings a scroll view to rest on whole pages and keeps the page dots in step. `onStart` lays the
 * pages out and records in `_pagePositions` where the content must stand for each. `LerpToPage`
 * only sets a target, which `onFrame` then approaches bit by bit. `_currentPage` is already the
 * target during a slide, whereas the dots show the page nearest to the view, so the two can
 * differ.
 */
#include "shell/carousel/scroll_snap_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "localization/texts.h"
#include "shell/routing_keys.h"

namespace {

constexpr float kSnapDistance = 0.5f;
constexpr int kNoPage = -1;

}  // namespace

void ScrollSnapRect::onStart() {
  _scrollRectComponent = node().get<ScrollView>();
  _scrollRectRect = node();
  _container = _scrollRectComponent->content;
  _pageCount = _container->childCount();

  const ScrollView& view = *_scrollRectComponent;
  if (view.horizontal == view.vertical) {
    logWarning("Confusing setting of horizontal/vertical direction. Default set to horizontal.");
  }
  // Both directions on, or both off, come out as horizontal.
  _horizontal = view.horizontal || !view.vertical;

  mySetPage(startingPage);
  if (nextButton) nextButton->get<Button>().onClick(*this, &ScrollSnapRect::NextScreen);
  if (prevButton) prevButton->get<Button>().onClick(*this, &ScrollSnapRect::PreviousScreen);
  tmpAnimTimer = animTimer;
}

void ScrollSnapRect::SetPagePositions() {
  const Vec2 view = _scrollRectRect->size();
  const int page = static_cast<int>(_horizontal ? view.x : view.y);
  const int whole = page * _pageCount;
  const auto along = [this](int units) { return _horizontal ? Vec2{units, 0} : Vec2{0, units}; };
  _fastSwipeThresholdMaxLimit = page;
  _container->sizeDelta = along(whole);
  // Only provisional: `SetPage` moves the content to a real page right after.
  _container->anchoredPosition = along(whole / 2);

  _pagePositions.clear();
  for (int i = 0; i < _pageCount; ++i) {
    // Centres the row on the content's middle: three pages of 100 stand at -100, 0 and 100. The
    // content has to move the opposite way to show them, so 100, 0 and -100 are stored. Vertical
    // pages run with the sign turned round.
    const int offset = i * page - whole / 2 + page / 2;
    const Vec2 place = along(_horizontal ? offset : -offset);
    _container->child(i).anchoredPosition = place;
    _pagePositions.push_back(-place);
  }
}

void ScrollSnapRect::SetPage(int aPageIndex) {
  // Without pages the upper bound would be -1, below the lower one, which `std::clamp` does not
  // allow.
  if (_pageCount == 0) return;
  _currentPage = std::clamp(aPageIndex, 0, _pageCount - 1);
  _container->anchoredPosition = _pagePositions[_currentPage];
  _lerp = false;
}

void ScrollSnapRect::mySetPage(int aPageIndex) {
  if (_pageCount == 0) return;
  SetPagePositions();
  SetPage(aPageIndex);
  // On a repeated call the lit dot has to be put out before `InitPageSelection` forgets which one
  // it was.
  if (_showPageSelection) showIcon(_previousPageSelectionIndex, unselectedPage);
  InitPageSelection();
  SetPageSelection(_currentPage);
}

void ScrollSnapRect::LerpToPage(int aPageIndex) {
  if (_pageCount == 0) return;
  _currentPage = std::clamp(aPageIndex, 0, _pageCount - 1);
  // Any move to a page restarts the countdown of `AnimSlide`.
  tmpAnimTimer = animTimer;
  _lerp = true;
  _lerpTo = _pagePositions[_currentPage];
}

void ScrollSnapRect::onFrame() {
  if (_lerp) slide();
  CurrentPage = _currentPage;
  if (_currentPage == _pageCount - 1 && scenes().activeName() == kTutorialsScene) offerStart();
}

void ScrollSnapRect::slide() {
  Vec2& place = _container->anchoredPosition;
  // Covers a share of what is left: a rate of 10 and a frame of 0.05 s make half the distance. The
  // clamp makes a long frame land on the target instead of beyond it.
  place += (_lerpTo - place) * std::clamp(decelerationRate * deltaTime(), 0.0f, 1.0f);
  // Shares of the rest alone might never quite arrive, so the last half unit is jumped.
  if (distance(place, _lerpTo) < kSnapDistance) {
    place = _lerpTo;
    _lerp = false;
    _scrollRectComponent->velocity = {0, 0};
  }
  SetPageSelection(GetNearestPage());
}

void ScrollSnapRect::offerStart() const {
  const Ref<Node> skip = findNode("btnSkip");
  // A missing button, child or `Text` gives null, and nothing changes.
  if (Text* label = skip && skip->childCount() > 0 ? skip->child(0).tryGet<Text>() : nullptr)
    label->text = texts().START;
}

int ScrollSnapRect::GetNearestPage() const {
  // Between two equally near pages the earlier wins, and an empty list gives 0.
  const auto nearest = std::ranges::min_element(
      _pagePositions, {}, [this](Vec2 page) { return distance(page, _container->anchoredPosition); });
  return static_cast<int>(nearest - _pagePositions.begin());
}

// Stops a running slide so that it does not pull against the finger. Clearing `_dragging` makes
// the next `onDrag` record a new start.
void ScrollSnapRect::onBeginDrag(const Drag& /*drag*/) { _dragging = _lerp = false; }

void ScrollSnapRect::onDrag(const Drag& /*drag*/) {
  if (std::exchange(_dragging, true)) return SetPageSelection(GetNearestPage());
  _timeStamp = gameClock().unscaledTime;
  _startPosition = _container->anchoredPosition;
}

void ScrollSnapRect::onEndDrag(const Drag& /*drag*/) {
  const Vec2 moved = _container->anchoredPosition - _startPosition;
  // Going on to the next page moves horizontal content towards negative x, hence the sign: from 0
  // to -80 is 80 onward.
  const float onward = _horizontal ? -moved.x : moved.y;
  // A swipe must be short in time and longer than the threshold, yet shorter than one page.
  // Anything else settles on the nearest page.
  const bool fast = static_cast<float>(gameClock().unscaledTime - _timeStamp) < fastSwipeThresholdTime &&
                    std::abs(onward) > static_cast<float>(fastSwipeThresholdDistance) &&
                    std::abs(onward) < static_cast<float>(_fastSwipeThresholdMaxLimit);
  if (fast) {
    onward > 0 ? NextScreen() : PreviousScreen();
  } else {
    LerpToPage(GetNearestPage());
  }
  _dragging = false;
}

void ScrollSnapRect::InitPageSelection() {
  _showPageSelection = unselectedPage && selectedPage;
  if (!_showPageSelection) return;
  if (!pageSelectionIcons || pageSelectionIcons->childCount() != _pageCount) {
    logWarning("Different count of pages and selection icons - will not show page selection");
    _showPageSelection = false;
    return;
  }
  // With no page remembered, `SetPageSelection` cannot take the current page for a repeat and skip
  // lighting its dot.
  _previousPageSelectionIndex = kNoPage;
  _pageSelectionImages.clear();
  for (int i = 0; i < _pageCount; ++i) {
    // A dot without an image keeps its empty place, so that indexes still match the pages;
    // `showIcon` passes over it.
    const Ref<Image>& image = _pageSelectionImages.emplace_back(pageSelectionIcons->child(i).tryGet<Image>());
    if (!image) logWarning("Page selection icon at position " + std::to_string(i) + " is missing Image component");
  }
}

void ScrollSnapRect::SetPageSelection(int aPageIndex) {
  if (!_showPageSelection || aPageIndex == _previousPageSelectionIndex) return;
  showIcon(std::exchange(_previousPageSelectionIndex, aPageIndex), unselectedPage);
  showIcon(aPageIndex, selectedPage);
}

void ScrollSnapRect::showIcon(int page, Sprite sprite) {
  if (page == kNoPage || !_pageSelectionImages[page]) return;
  _pageSelectionImages[page]->sprite = sprite;
  _pageSelectionImages[page]->setNativeSize();
}

void ScrollSnapRect::AnimSlide() {
  // A countdown that starts at zero or below turns the automatic advance off. Otherwise
  // `LerpToPage` refills it when it runs out, and the last page is followed by page 0.
  if (tmpAnimTimer <= 0) return;
  tmpAnimTimer -= deltaTime();
  if (tmpAnimTimer <= 0) LerpToPage(_currentPage < _pageCount - 1 ? _currentPage + 1 : 0);
}

void UISizeFitter::onStart() {
  // Gives each page the size of the view, the same length by which `SetPagePositions` spaces them.
  for (Node* page : node().get<ScrollView>().content->children()) page->sizeDelta = node().size();
}
