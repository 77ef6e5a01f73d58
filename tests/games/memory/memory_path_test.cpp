/*
 * Checks the length of routes, the spacing of the hoops and the handling of taps, the last by
 * playing a round on the route that watchRoute returns.
 */
#include "games/memory/memory_path/memory_path.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "tests/games/memory/memory_app.h"

namespace {

TEST(MemoryPath, RoutesGrowWithTheLevel) {
  for (const auto& [level, hoops] :
       std::map<int, int>{{3, 3}, {4, 4}, {6, 4}, {7, 5}, {10, 5}, {11, 6}, {15, 6}, {16, 7}, {99, 7}}) {
    EXPECT_EQ(memory_path::housesAfter(level), hoops) << level;
  }
}

TEST(MemoryPath, NoWayBetweenTwoHoopsCrossesTheRimOfAThird) {
  MemoryApp app("MemoryPath");
  std::vector<Vec2> rims;
  for (const auto& hoop : GameManager_MemoryCarPath::instance->AllHomes) {
    rims.push_back(Camera::worldToStage(hoop->position()));
  }
  for (const Vec2& from : rims) {
    for (const Vec2& to : rims) {
      const Vec2 across = rotated(normalized(to - from), 90);
      // The dot product with the unit normal is the rim's distance from the line through both
      // hoops. The two ends lie on it at distance 0, so a count of 2 means no third hoop comes
      // within 120.
      const auto onTheWay = [&](Vec2 rim) { return std::abs(glm::dot(rim - from, across)) < 120; };
      EXPECT_TRUE(from == to || std::ranges::count_if(rims, onTheWay) == 2);
    }
  }
}

TEST(MemoryPath, TapsWaitForTheBallAndNoRouteFollowsAWrongOne) {
  MemoryApp app("MemoryPath");
  app.waitFor("Ball/Picture");
  for (const Seen& hoop : app.look().all("Hoop/Board")) app.tap(hoop.centre());
  const std::vector<Vec2> route = watchRoute(app);
  EXPECT_EQ(app.text("ScoreText"), "0");

  // The route's last hoop is wrong as a first tap; the full route tapped after it must change
  // nothing.
  app.tap(route.back());
  for (const Vec2& hoop : route) app.tap(hoop);
  app.waitForFinalPanel();
  EXPECT_EQ(app.text("CorrectText"), "3 Paths");
  EXPECT_EQ(prefs().getInt("CarPathLevel"), 1);
}

}  // namespace
