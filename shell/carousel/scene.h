#pragma once

#include <functional>
#include <string>

#include "shell/carousel/scroll_snap_rect.h"

struct CarouselLook {
  float arrowsY;
  float dotsY;
  Color dotColor{};
};

/// A carousel as large as the stage, with page dots and "btnPrevious" and "btnNext". `fillPage` builds each page.
ScrollSnapRect& buildCarousel(Node& parent, std::string name, int pages, const CarouselLook& look,
                              const std::function<void(Node& page, int index)>& fillPage);
