#pragma once

#include <vector>

#include "engine/scene/class_wide.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"

/// Turns the scroll view on its node into a carousel: each child of the content is a page, and after a drag the
/// content slides onto one.
class ScrollSnapRect : public Component {
 public:
  /// The page of whichever carousel ran its frame step last.
  static inline ClassWide<int> CurrentPage{0};

  int startingPage = 0;
  float fastSwipeThresholdTime = 0.3f;
  int fastSwipeThresholdDistance = 100;
  float decelerationRate = 10;
  Ref<Node> prevButton;
  Ref<Node> nextButton;
  Sprite unselectedPage;
  Sprite selectedPage;
  Ref<Node> pageSelectionIcons;
  int _currentPage = 0;  ///< The page shown, or the one that a slide is going to.
  float animTimer = 0;   ///< Seconds between slides of its own accord; 0 for none.

  /// Jumps to the page, and ends a slide that is running.
  void SetPage(int aPageIndex);
  /// Lays the pages and their icons out anew, then jumps.
  void mySetPage(int aPageIndex);
  void AnimSlide();
  int pageCount() const { return _pageCount; }

  void onStart() override;
  void onFrame() override;
  void onBeginDrag(const Drag& drag) override;
  void onDrag(const Drag& drag) override;
  void onEndDrag(const Drag& drag) override;

 private:
  void LerpToPage(int aPageIndex);
  void NextScreen() { LerpToPage(_currentPage + 1); }
  void PreviousScreen() { LerpToPage(_currentPage - 1); }
  int GetNearestPage() const;
  void SetPagePositions();
  void InitPageSelection();
  void SetPageSelection(int aPageIndex);
  void showIcon(int page, Sprite sprite);
  void slide();
  void offerStart() const;

  int _fastSwipeThresholdMaxLimit = 0;
  Ref<ScrollView> _scrollRectComponent;
  Ref<Node> _scrollRectRect;
  Ref<Node> _container;
  bool _horizontal = true;
  int _pageCount = 0;
  bool _lerp = false;
  Vec2 _lerpTo{0, 0};
  std::vector<Vec2> _pagePositions;
  bool _dragging = false;
  double _timeStamp = 0;
  Vec2 _startPosition{0, 0};
  bool _showPageSelection = false;
  int _previousPageSelectionIndex = 0;
  std::vector<Ref<Image>> _pageSelectionImages;
  float tmpAnimTimer = 0;
};

/// Lets the carousel on its node slide on by itself.
class SliderAnim : public Component {
 public:
  void onFrame() override { node().get<ScrollSnapRect>().AnimSlide(); }
};

/// Gives every page of the scroll view on its node the view's size.
class UISizeFitter : public Component {
 public:
  void onStart() override;
};
