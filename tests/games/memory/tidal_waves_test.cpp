/*
 * Checks how a beach is laid out, how picks are paid and how a saved run is restored. Runs are set
 * up by storing values and loading the scene, so that late beaches and damaged saves need no long
 * play. A beach of level n shows the n - 1 pictures already picked and three new ones, and tapping
 * a new one scores.
 */
#include "games/memory/tidal_waves/tidal_waves.h"

#include <set>

#include "tests/games/memory/memory_app.h"

using namespace tidal_waves;

namespace {

TEST(TidalWaves, NewItemsAvoidTakenPicturesUntilTooFewAreLeft) {
  Random random(1);
  // Of the pictures 1 to 6, the numbers 2, 3 and 5 are taken, which leaves just the three new ones
  // needed. Taking 6 as well leaves two, and there is no layout.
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
  MemoryApp::Values run{{"level", 58}, {"correct", 57}, {"totalitems", 57}, {"beachno", 2}};
  // Level 58 needs 57 earlier picks, stored as pictures 1 to 57. With the three new ones that
  // makes 60 on the beach.
  for (int pick = 1; pick < 58; ++pick) run["indexofsprite" + std::to_string(pick)] = pick;
  app.skipTo(run);
  EXPECT_EQ(watchBeach(app).size(), 60U);
  app.tap("new");

  app.waitFor("Recap");
  EXPECT_EQ(app.look().all("Pick").size(), 58U);
  EXPECT_EQ(app.text("bonusScore"), "Bonus       58 x 200");
  // The last pick pays 500 and the bonus 58 times 200, or 11600, which makes 12100.
  EXPECT_EQ(prefs().getInt("scoretidaltreasure"), 500 + 58 * 200);
  EXPECT_FALSE(app.look().shows("Cross"));
  app.waitFor("beachtext");
  EXPECT_EQ(app.text("beachtext"), "Beach 3 / 3");
}

// Whatever the saved run holds, the beach can be played, and nothing is paid before a pick.
TEST(TidalWaves, SpoiltValuesAreHeldToAPlayableBeach) {
  constexpr int kPictures = 76;  // Of the beach.
  MemoryApp::Values allPictures{{"MemoryTidalWaves", 0}};
  for (int pick = 1; pick < kPictures; ++pick) allPictures["indexofsprite" + std::to_string(pick)] = pick;
  // Picture 900 is beyond the beach's range, so the picks are kept up to the one before it: one
  // pick, which means level 2.
  const MemoryApp::Values noPicture{
      {"level", 4}, {"correct", 3}, {"totalitems", 3}, {"indexofsprite1", 7}, {"indexofsprite2", 900}};
  // Nine picks in all with one on this beach leave eight for the beaches before. That allows 9
  // times 500 and 8 times 200, so 99999 is cut to 6100.
  const MemoryApp::Values lastBeach{{"beachno", 3},    {"level", 2},          {"correct", 1},
                                    {"totalitems", 9}, {"indexofsprite1", 5}, {"scoretidaltreasure", 99'999}};
  struct Case {
    const char* what;
    int beach;  ///< What the values are held to.
    int level;
    int points;
    MemoryApp::Values stored;
  };
  const Case cases[] = {
      {"a level beyond the beach", 3, 1, 0, {{"MemoryTidalWaves", 1}, {"level", 1000}, {"beachno", 99}}},
      {"a level with no picks behind it", 1, 1, 0, {{"level", 12}, {"correct", 11}, {"totalitems", 11}}},
      {"a pick that is no picture", 1, 2, 0, noPicture},
      {"a beach below the first", 1, 1, 0, {{"MemoryTidalWaves", 0}, {"beachno", -5}}},
      {"every picture stored", 2, 1, 0, allPictures},
      {"points no pick has earned", 1, 1, 0, {{"scoretidaltreasure", 2'147'483'600}, {"totalitems", 1000}}},
      {"points below none", 1, 1, 0, {{"scoretidaltreasure", -4000}}},
      {"points of the beaches before", 3, 2, 9 * 500 + 8 * 200, lastBeach},
  };
  for (const Case& spoilt : cases) {
    SCOPED_TRACE(spoilt.what);
    MemoryApp app("TidalWaves");
    app.skipTo(spoilt.stored);
    EXPECT_EQ(watchBeach(app).size(), static_cast<std::size_t>(spoilt.level + 2));
    EXPECT_EQ(prefs().getInt("beachno"), spoilt.beach);
    EXPECT_EQ(prefs().getInt("level"), spoilt.level);
    EXPECT_EQ(app.text("scoretext"), "Score     " + std::to_string(spoilt.points));
    EXPECT_FALSE(app.look().shows("bonhusscoretext"));

    app.tap("new");
    app.waitFor("Tick");
    // A right pick pays 500 on top of the points as corrected, not as stored, and the correct
    // count catches up with the level.
    EXPECT_EQ(prefs().getInt("scoretidaltreasure"), spoilt.points + 500);
    EXPECT_EQ(prefs().getInt("correct"), spoilt.level);
  }
}

TEST(TidalWaves, TheWaveCoversTheStageOnBothSidesOfALoad) {
  MemoryApp app("TidalWaves");
  app.tap(watchBeach(app).at(0).centre());
  Rect before;
  for (const int loads = scenes().loads(); scenes().loads() == loads; app.frame()) {
    // Overwritten on each pass, so after the loop it holds the box from the last frame before the
    // load.
    before = app.look().find("WaveObj").value_or(Seen{}).box;
  }
  // The first look at the new scene must find the wave exactly where the old one left it, or the
  // change of scene would show as a jump.
  EXPECT_EQ(app.look().get("WaveObj").box, before);
  EXPECT_LE(before.min.y, 0);
  EXPECT_GE(before.max.y, kStageHeight);
}

}  // namespace
