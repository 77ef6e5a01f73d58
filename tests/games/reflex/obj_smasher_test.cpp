/*
 * Checks the spawning pace, an insect's behaviour on the cake and the end of the round. The pace
 * rule is called directly; the others play the app and read bites from the numbered Destroyer
 * pictures.
 */
#include "games/reflex/obj_smasher/obj_smasher.h"

#include "games/reflex/obj_smasher/insects.h"
#include "tests/support/game_app.h"

using namespace obj_smasher;

namespace {

TEST(ObjSmasher, ThePaceFollowsTheScoreAndThenEachSpawnAtARoundOne) {
  const std::pair<int, Pace> kSpawns[] = {{2000, {1, 2, 1}},      {2050, {0.9f, 2.5f, 2}}, {10000, {0.5f, 4.5f, 6}},
                                          {10950, {0.5f, 5, 6}},  {11000, {0.45f, 5, 7}},  {11000, {0.4f, 5, 8}},
                                          {11000, {0.35f, 5, 9}}, {11000, {0.3f, 5, 10}},  {11000, {0.3f, 5, 11}}};
  // Carried from row to row, so their order matters. At 11000 the score no longer changes, yet
  // each call takes 0.05 off the timer until it stops at 0.3, while Level goes on rising from 7 to
  // 11.
  Pace pace;
  for (const auto& [score, expected] : kSpawns) {
    pace = paceAt(score, pace);
    EXPECT_NEAR(pace._genTimer, expected._genTimer, 1e-4) << score;
    EXPECT_EQ(std::pair(pace._moveSpeed, pace.Level), std::pair(expected._moveSpeed, expected.Level)) << score;
  }
}

TEST(ObjSmasher, EvenTheFastestInsectStaysOnTheCakeAndIsSmashedThereOnce) {
  int secondBites = 0;
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    GameApp app("ObjSmasher", seed);
    app.waitOutCounter();
    GameManager_ObjSmasher& game = *GameManager_ObjSmasher::instance;
    // What follows reckons with a single insect, so normal play is switched off and one is spawned
    // by hand at a score that gives a fast pace.
    game.setGameplay(false);
    game.Score = 10050;
    game.GenInsects();
    app.wait(10);
    const bool bitTwice = app.look().shows("Destroyer/2");
    secondBites += bitTwice;
    EXPECT_TRUE(bitTwice || app.look().shows("Destroyer/1"));

    const Vec2 insect = app.look().get("Insect").centre();
    app.tap(insect);
    app.tap(insect);
    // The first tap pays 50 on top of 10050; the second, on the same spot, pays nothing.
    EXPECT_EQ(game.Score, 10100);
    app.wait(3.1);
    EXPECT_TRUE(findAll<ObjSmashController>().empty());
  }
  EXPECT_LE(secondBites, 2) << "only one that runs dead straight over its target gets off the cake again";
}

TEST(ObjSmasher, TheSeventhBiteEndsTheRoundAndLaterOnesDoNothing) {
  GameApp app("ObjSmasher");
  app.waitFor("Destroyer/6");
  // Six bites leave the round running, which shows that the seventh is the one that ends it.
  EXPECT_TRUE(GameManager_ObjSmasher::instance->gameplay());
  app.waitForFinalPanel();
  EXPECT_TRUE(app.look().shows("Destroyer/7"));
  EXPECT_EQ(app.look().text("CorrectText"), "0 Insects");
}

}  // namespace
