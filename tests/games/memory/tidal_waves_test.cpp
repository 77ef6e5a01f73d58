#include "games/memory/tidal_waves/tidal_waves.h"

#include <set>

#include "tests/games/memory/memory_app.h"

using namespace tidal_waves;

namespace {

TEST(TidalWaves, NewItemsAvoidTakenPicturesUntilTooFewAreLeft) {
  Random random(1);
  const auto items = layOut({2}, {2, 3, 5}, 7, random);
  std::set<int> fresh;
  for (const Item& item : items.value()) {
    if (item.isNew) fresh.insert(item.picture);
  }
  EXPECT_EQ(fresh, (std::set{1, 4, 6}));
  EXPECT_FALSE(layOut({2}, {2, 3, 5, 6}, 7, random));
}

TEST(TidalWaves, AFullBeachEndsWithItsBonusAndNoCross) {
  MemoryApp app("TidalWaves");
  MemoryApp::Values run{{"level", 58}, {"beachno", 2}};
  for (int pick = 1; pick < 58; ++pick) run["indexofsprite" + std::to_string(pick)] = pick;
  app.skipTo(run);
  EXPECT_EQ(watchBeach(app).size(), 60U);
  app.tap("new");

  app.waitFor("Recap");
  EXPECT_EQ(app.look().all("Pick").size(), 58U);
  EXPECT_EQ(app.text("bonusScore"), "Bonus       58 x 200");
  EXPECT_EQ(prefs().getInt("scoretidaltreasure"), 500 + 58 * 200);
  EXPECT_FALSE(app.look().shows("Cross"));
  app.waitFor("beachtext");
  EXPECT_EQ(app.text("beachtext"), "Beach 3 / 3");
}

TEST(TidalWaves, TheWaveCoversTheStageOnBothSidesOfALoad) {
  MemoryApp app("TidalWaves");
  app.tap(watchBeach(app).at(0).centre());
  Rect before;
  for (const int loads = scenes().loads(); scenes().loads() == loads; app.frame()) {
    before = app.look().find("WaveObj").value_or(Seen{}).box;
  }
  EXPECT_EQ(app.look().get("WaveObj").box, before);
  EXPECT_LE(before.min.y, 0);
  EXPECT_GE(before.max.y, kStageHeight);
}

}  // namespace
