#pragma once

#include <span>
#include <vector>

#include "engine/engine.h"

namespace feed_the_fish {

/// The cells that one fish swims through, one after another and then from the first again, and its pace.
struct Course {
  std::vector<int> cells;
  float speed = 0;
};

struct CourseRules {
  std::span<const Vec2> cells;  ///< Where they lie; the cells of a row are `columns` apart in the list.
  int columns = 1;              ///< A fish always swims to another column, never straight up or down.
  float slowest = 0;            ///< Paces, in world units a second, as the cells' places are.
  float fastest = 0;
  float apart = 0;    ///< How near two fish may come.
  float seconds = 0;  ///< For how long, from the start, that is seen to.
};

/// Courses for that many fish, each from a cell of its own. A fish picks its way cell by cell, each time one on which
/// it keeps apart from the others, or where there is none the one on which it comes least near them. Each picks the
/// best of a few tries, first among those before it and then, twice over, among all.
std::vector<Course> planCourses(int fish, const CourseRules& rules, Random& random);

}  // namespace feed_the_fish
