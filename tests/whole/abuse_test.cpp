/*
 * Plays every visit with random input, first from a fresh start and then on top of spoilt saved
 * data. Both tests use the same rampage, which must end with a way back out. Any warning or error
 * logged on the way fails the test when its TestApp is destroyed.
 */
#include <climits>

#include "platform/sqlite_store.h"
#include "shell/routing_keys.h"
#include "tests/players/monkey.h"
#include "tests/players/visits.h"
#include "tests/support/test_app.h"

// GoogleTest looks this up in the namespace of Visit, so it cannot move into the unnamed one
// below.
void PrintTo(const Visit& visit, std::ostream* out) { *out << visit.name; }

namespace {

using Abuse = testing::TestWithParam<Visit>;

/// Takes the monkey back to what it is meant to try whenever it has found the live menu.
void rampage(const Visit& visit, TestApp& app, std::uint64_t seed, int acts) {
  const bool inMenu = visit.program == kLiveProgram;
  Random random(seed);
  app.wait(0.1);
  const int firstScene = scenes().activeIndex();
  for (int act = 0; act < acts; ++act) {
    // closeAd stands last so that it is tried only on the menu of a game visit; when it returns
    // true, the return to the game waits for a later act.
    if (app.scene() == kMainMenuScene && visit.isGame && !app.closeAd()) {
      app.touch = true;
      app.wait(0.1);
      MenuReturnRecord::clear();
      app.load(inMenu ? kMainMenuScene : scenes().list().at(firstScene).name);
      if (inMenu) app.openGame(visit.name);
    }
    monkeyAct(app, random);
  }
  findWayBack(app);
}

TEST_P(Abuse, AMonkeyBreaksNothingAndLeavesAWayBack) {
  for (const std::uint64_t seed : {1, 2, 3}) {
    SCOPED_TRACE(seed);
    TestApp app({.seed = seed}, findProgram(GetParam().program)->scenes());
    rampage(GetParam(), app, seed, 500);
  }
}

TEST_P(Abuse, NorDoesSavedDataThatIsOutOfRangeOrOfTheOtherType) {
  const Visit& visit = GetParam();
  const TemporaryFolder folder;
  StoredValues used;
  {
    // Every key that a proper run stores at any time.
    TestApp app({.dataFolder = folder.path(), .interstitials = false}, findProgram(visit.program)->scenes());
    SqliteStore store(folder.path(), services().log);
    app.afterFrame = [&] {
      // Reads the store every 120 frames as well as trusting no single moment, so keys that are
      // removed later are still gathered.
      if (gameClock().frame % 120 == 0) used.merge(store.load());
    };
    visit.walk(app, [] {});
    app.wait(2);
  }

  // 0 stands for the pass that swaps types.
  for (const int hostile : {-1, INT_MIN, 1000, INT_MAX, 0}) {
    SCOPED_TRACE(hostile);
    StoredChanges spoilt;
    for (const auto& [key, value] : used) {
      const bool otherType = hostile == 0;
      // With -1, a stored number becomes -1 and a text becomes the odd string. With 0 it is the
      // other way round: the number becomes the string and the text becomes 0.
      spoilt[key] = std::holds_alternative<int>(value) != otherType ? StoredValue(hostile) : StoredValue("?/..\n");
    }
    {
      // An app with an empty scene lends its log to the store, and it is gone before the real one
      // opens the same folder.
      const TestApp idle([](Node&) {});
      ASSERT_TRUE(SqliteStore(folder.path(), services().log).save(spoilt));
    }
    TestApp app({.dataFolder = folder.path(), .interstitials = false}, findProgram(visit.program)->scenes());
    rampage(visit, app, 4, 150);
  }
}

std::string nameOf(const testing::TestParamInfo<Visit>& info) {
  std::string name = info.param.name;
  // GoogleTest does not accept a hyphen in a test name.
  std::ranges::replace(name, '-', '_');
  return name;
}

INSTANTIATE_TEST_SUITE_P(Everywhere, Abuse, testing::ValuesIn(allVisits()), nameOf);

}  // namespace
