#include "games/legacy/feed_the_fish/courses.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace feed_the_fish {
namespace {

/// Where a fish is at each frame from the start.
using Track = std::vector<Vec2>;

/// Frames of the way to the next cell, as a follower of waypoints swims it: at most a step a frame, and the frame in
/// which it arrives is its last on the way. It stops at the end of the planned time.
Track swimTo(Vec2 from, Vec2 to, float step, std::size_t framesLeft) {
  Track way;
  while (way.size() < framesLeft && (way.empty() || !samePlace(way.back(), to))) {
    way.push_back(moveTowards(way.empty() ? from : way.back(), to, step));
  }
  return way;
}

/// Fish are looked at every few frames, in which they swim a small part of their length.
constexpr std::size_t kStride = 3;

float squared(Vec2 v) { return v.x * v.x + v.y * v.y; }

/// The nearest, squared, that a fish on its way from one cell to the next comes to any of the others, which are at
/// the same frames from `start` on; or any value not above `atMost` once it comes that near. It takes the way as
/// straight on at the fish's pace, which is near enough to choose by.
float nearest(Vec2 from, Vec2 to, float step, std::size_t start, std::span<const Track> others, float atMost) {
  const float length = distance(from, to);
  const std::size_t frames = static_cast<std::size_t>(std::ceil(length / step));
  float nearest = std::numeric_limits<float>::max();
  for (std::size_t frame = 0; frame < frames; frame += kStride) {
    const Vec2 at = from + (to - from) * std::min(1.0f, static_cast<float>(frame + 1) * step / length);
    for (const Track& other : others) {
      if (start + frame >= other.size()) return nearest;
      nearest = std::min(nearest, squared(at - other[start + frame]));
      if (nearest <= atMost) return nearest;
    }
  }
  return nearest;
}

/// A look in which a fish comes much too near another counts this many times over one in which it is merely too near.
constexpr float kMuchTooNear = 0.6f;
constexpr int kWeight = 10;

/// How often the track comes too near another.
int crowding(const Track& track, std::span<const Track> others, float apart) {
  int crowded = 0;
  for (std::size_t at = 0; at < track.size(); at += kStride) {
    float nearest = std::numeric_limits<float>::max();
    for (const Track& other : others) nearest = std::min(nearest, squared(track[at] - other[at]));
    crowded += nearest < squared(Vec2{apart * kMuchTooNear, 0}) ? kWeight : nearest < apart * apart ? 1 : 0;
  }
  return crowded;
}

/// One fish's way for the whole planned time, cell by cell.
struct Plan {
  Course course;
  Track track;
  int crowded = 0;  ///< Its crowding.

  /// It never comes much too near another: good enough.
  bool clear() const { return crowded < kWeight; }
};

Plan planOne(int start, const CourseRules& rules, std::span<const Track> others, Random& random) {
  const float frame = 1.0f / static_cast<float>(gameClock().targetFrameRate);
  const auto frames = static_cast<std::size_t>(rules.seconds / frame);
  const int rows = static_cast<int>(rules.cells.size()) / rules.columns;
  Plan plan{{{start}, random.real(rules.slowest, rules.fastest)}, {rules.cells[start]}};  // The first frame is there.
  const float step = plan.course.speed * frame;
  while (plan.track.size() < frames) {
    std::vector<int> ways;
    for (int cell = 0; cell < rows * rules.columns; ++cell) {
      if (cell % rules.columns != plan.course.cells.back() % rules.columns) ways.push_back(cell);
    }
    random.shuffle(ways);
    int bestCell = ways.front();
    float bestNearest = -1;
    for (const int cell : ways) {
      const float near = nearest(plan.track.back(), rules.cells[cell], step, plan.track.size(), others, bestNearest);
      if (near > bestNearest) bestCell = cell, bestNearest = near;
      if (bestNearest >= rules.apart * rules.apart) break;
    }
    plan.course.cells.push_back(bestCell);
    const Track way = swimTo(plan.track.back(), rules.cells[bestCell], step, frames - plan.track.size());
    plan.track.insert(plan.track.end(), way.begin(), way.end());
  }
  plan.crowded = crowding(plan.track, others, rules.apart);
  return plan;
}

}  // namespace

std::vector<Course> planCourses(int fish, const CourseRules& rules, Random& random) {
  constexpr int kTries = 8;
  constexpr int kSweeps = 2;
  const std::vector<int> starts = random.order(static_cast<int>(rules.cells.size()));
  std::vector<Plan> plans;
  for (int pass = 0; pass <= kSweeps; ++pass) {
    for (std::size_t one = 0; one < static_cast<std::size_t>(fish); ++one) {
      std::vector<Track> others;
      for (std::size_t other = 0; other < plans.size(); ++other) {
        if (other != one) others.push_back(plans[other].track);
      }
      if (one == plans.size()) {
        plans.push_back(planOne(starts[one], rules, others, random));
      } else {
        plans[one].crowded = crowding(plans[one].track, others, rules.apart);
      }
      for (int tries = 1; tries < kTries && !plans[one].clear(); ++tries) {
        Plan plan = planOne(starts[one], rules, others, random);
        if (plan.crowded < plans[one].crowded) plans[one] = std::move(plan);
      }
    }
  }
  std::vector<Course> courses;
  courses.reserve(plans.size());
  for (Plan& plan : plans) courses.push_back(std::move(plan.course));
  return courses;
}

}  // namespace feed_the_fish
