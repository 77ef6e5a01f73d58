/*
 * Checks that preferences reach the database file and outlast restarts, damage, a lock, a folder
 * that cannot be made and a sudden kill. The tests on a temporary folder change preferences in an
 * app, let it close or wait for a save, and read the result through a new app or a SqliteStore of
 * their own. Inner blocks close one app before the next opens the same folder. One test puts a
 * counting Store beneath Preferences instead, to see what is passed down.
 */
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "games/frame/top5_list.h"
#include "platform/sqlite_store.h"
#include "tests/support/test_app.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

const SceneList kEmpty{{"Empty", [](Node&) {}}};

std::string fileIn(const TemporaryFolder& folder) { return folder.path() + "/" + SqliteStore::kFileName; }

TEST(Preferences, OutliveTheRunAndKeepTypeAndCase) {
  const TemporaryFolder folder;
  const std::string odd = "'); DROP TABLE preferences; -- ü";
  {
    const TestApp app({.dataFolder = folder.path()}, kEmpty);
    prefs().setInt("level", -3);
    prefs().setString("Level", "12");
    prefs().setString(odd, odd);
    prefs().setInt("gone", 1);
    prefs().commit();
    // Not committed, so this removal can reach the file only through the closing of the app.
    prefs().remove("gone");
  }
  const TestApp app({.dataFolder = folder.path()}, kEmpty);
  EXPECT_EQ(prefs().getInt("level"), -3);
  EXPECT_EQ(prefs().getString("Level"), "12");
  // The stored "12" is not turned into a number: a value of the other type counts as absent and
  // gives the default.
  EXPECT_EQ(prefs().getInt("Level", 7), 7);
  EXPECT_EQ(prefs().getString("level"), "");
  EXPECT_EQ(prefs().getString(odd), odd);
  EXPECT_FALSE(prefs().has("gone"));
}

TEST(Preferences, StoreAFramesChangesTogetherAndUnchangedValuesNever) {
  struct Counting : Store {
    std::vector<std::size_t> saves;
    StoredValues load() override { return {{"same", 1}}; }
    bool save(const StoredChanges& changes) override {
      saves.push_back(changes.size());
      return true;
    }
  } store;
  // The first commit finds nothing to store and must not call save. The second follows three calls
  // on two keys, hence one save of size 2.
  Preferences preferences(store);
  preferences.setInt("same", 1);
  preferences.remove("absent");
  preferences.commit();
  for (const char* key : {"a", "b", "a"}) preferences.addInt(key, 1);
  preferences.commit();
  EXPECT_THAT(store.saves, ElementsAre(2));
}

TEST(Store, ADamagedFileIsKeptAsideAndPlayStartsAfresh) {
  const TemporaryFolder folder;
  for (const char* kept : {".damaged-1", ".damaged-2"}) {
    std::ofstream(fileIn(folder)) << std::string(5000, '#');
    TestApp app({.dataFolder = folder.path()}, kEmpty);
    EXPECT_THAT(app.takeProblems(), ElementsAre(HasSubstr("damaged")));
    EXPECT_EQ(std::filesystem::file_size(fileIn(folder) + kept), 5000u);
    prefs().setInt("fresh", 1);
    EXPECT_TRUE(prefs().commit());
  }
}

TEST(Store, AFileThatReadsButCouldNeverBeWrittenAgainCountsAsDamaged) {
  const TemporaryFolder folder;
  {
    const TestApp app({.dataFolder = folder.path()}, kEmpty);
    prefs().setInt("old", 1);
  }
  // The table's page begins with its kind and the place of its free space, which only a write looks at.
  constexpr int kFreeSpacePointer = 4096 + 1;
  // An fstream opens for reading and writing, so the rest of the file stays. With 0xFF as its high
  // byte the offset is at least 65280, far outside a page of 4096.
  std::fstream(fileIn(folder)).seekp(kFreeSpacePointer).put('\xFF').flush();

  TestApp app({.dataFolder = folder.path()}, kEmpty);
  prefs().setInt("fresh", 1);
  EXPECT_TRUE(prefs().commit());
  EXPECT_THAT(app.takeProblems(), ElementsAre(HasSubstr("damaged")));
}

TEST(Store, WhileAnotherCopyHoldsItPlayGoesOnAndIsSavedLater) {
  const TemporaryFolder folder;
  {
    const TestApp app({.dataFolder = folder.path()}, kEmpty);
    prefs().setInt("old", 1);
  }
  sqlite3* other = nullptr;
  sqlite3_open(fileIn(folder).c_str(), &other);
  // Takes the write lock but lets others read, which is why "old" can still be loaded below.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

  TestApp app({.dataFolder = folder.path()}, kEmpty);
  prefs().setInt("new", prefs().getInt("old") + 1);
  app.wait(5);
  EXPECT_THAT(app.takeProblems(), ElementsAre(HasSubstr("cannot write")));
  // Closing rolls back the open transaction and frees the lock; the app has to save by itself,
  // without another change.
  sqlite3_close(other);
  app.wait(2);
  EXPECT_EQ(SqliteStore(folder.path(), services().log).load(), (StoredValues{{"old", 1}, {"new", 2}}));
}

TEST(Store, AFolderThatCannotBeMadeIsReportedOnceAndTriedAgain) {
  const TemporaryFolder folder;
  const std::string blocked = folder.path() + "/blocked";
  std::ofstream(blocked) << "a file where the folder should be";
  TestApp app({.dataFolder = blocked + "/data"}, kEmpty);
  prefs().setInt("kept", 4);
  app.wait(3);
  EXPECT_THAT(app.takeProblems(), ElementsAre(HasSubstr("cannot write")));
  std::filesystem::remove(blocked);
  app.wait(2);
  EXPECT_EQ(SqliteStore(blocked + "/data", services().log).load(), (StoredValues{{"kept", 4}}));
}

/// Enters an ever higher score in every frame, so that all five rows change each time.
[[noreturn]] void rankForEver(const std::string& folder, int readyPipe) {
  Driver driver(kEmpty, {.dataFolder = folder});
  const Top5List list("Top");
  for (int frame = 0;; ++frame) {
    list.insert(list.values()[0] + 1);
    driver.frame();
    // By now six scores are in, so the five rows are consecutive. Closing the pipe tells the
    // parent, whose read then returns 0.
    if (frame == Top5List::kSize) close(readyPipe);
  }
}

TEST(Store, KilledWhileSavingItOpensWithTheRankingWhole) {
  const TemporaryFolder folder;
  Random random(1);
  int lastTop = 0;
  for (int round = 0; round < 200; ++round) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) rankForEver(folder.path(), ready[1]);
    // If the parent kept this end open, its read would never see the end of the pipe.
    close(ready[1]);
    char none = 0;
    ASSERT_EQ(read(ready[0], &none, 1), 0);
    close(ready[0]);
    usleep(random.whole(0, 5000));
    kill(child, SIGKILL);
    // The child must be gone, and its file locks with it, before the app opens the file.
    waitpid(child, nullptr, 0);

    const TestApp app({.dataFolder = folder.path()}, kEmpty);
    const auto values = Top5List("Top").values();
    const int top = values[0];
    // At least six frames are finished before the signal, and their scores must have survived:
    // from 0 the top reaches 6, which is more than 0 + 5.
    ASSERT_GT(top, std::exchange(lastTop, top) + Top5List::kSize);
    ASSERT_THAT(values, ElementsAre(top, top - 1, top - 2, top - 3, top - 4));
  }
}

}  // namespace
