/*
 * Plays two programs of this game on the tile centres seen on the stage, and reads the click
 * count, the score, the scene and the ad requests to tell when a tap counts and what a dark tile
 * costs.
 */
#include "games/legacy/remind_matrix/remind_matrix.h"

#include <algorithm>

#include "tests/support/older_app.h"

using namespace legacy_moves;

namespace {

Vec2 darkTile(OlderApp& app, const std::vector<Vec2>& lit) {
  const auto dark = [&](const Seen& tile) {
    return tile.name == "Back" && std::ranges::none_of(lit, [&](Vec2 at) { return distance(at, tile.centre()) < 1; });
  };
  return app.look().where(dark).at(0).centre();
}

TEST(RemindMatrix, ATileCountsOnceAndOnlyAfterTheShowing) {
  OlderApp app("remind-matrix");
  app.waitFor("Tile/Face");
  const Vec2 tile = app.look().get("Tile/Face").centre();
  app.wait(1.2);
  // This tap, 1.2 seconds after the first face, is still too early and leaves the count at 0. Of
  // the two taps 0.3 seconds later the first counts and the repeat does not.
  app.tap(tile);
  EXPECT_EQ(TestApp::find<RemindMatrixClickManager>().count, 0);
  app.wait(0.3);
  app.tap(tile);
  app.tap(tile);
  EXPECT_EQ(TestApp::find<RemindMatrixClickManager>().count, 1);
  EXPECT_EQ(prefs().getInt("Score"), 100);
}

TEST(RemindMatrix, AWrongTileLosesTheLevelEvenIfTheTapsReachTheGoal) {
  // The wrong tap brings the totals to 2 and 3.
  for (const auto& [program, rightTaps, ads] : {std::tuple{"remind-matrix", 1, 0}, {"remind-matrix-2", 2, 1}}) {
    SCOPED_TRACE(program);
    OlderApp app(program);
    const std::string level = app.scene();
    const std::vector<Vec2> lit = watchTiles(app);
    for (int tap = 0; tap < rightTaps; ++tap) app.tap(lit[tap]);
    app.tap(darkTile(app, lit));
    app.wait(3);
    EXPECT_EQ(app.scene(), level);
    EXPECT_FALSE(app.look().shows("Tick/Mark"));
    EXPECT_EQ(app.adRequests(), ads);
    app.tap("GameOverPanel/Card/btnMenu");
    app.waitForScene(ads > 0 ? "MainMenu" : "Main");
  }
}

}  // namespace
