#pragma once

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "tests/players/player.h"

/// The real app under test. The test fails on any logged error or warning that it has not taken with `takeProblems`.
class TestApp : public Player {
 public:
  /// The live game, cold.
  explicit TestApp(const HeadlessOptions& options = {}, SceneList scenes = liveScenes())
      : Player(options, std::move(scenes)) {}
  /// A scene of the test's own, alone.
  explicit TestApp(const std::function<void(Node&)>& build) : Player({}, {{"Test", build}}) {}
  ~TestApp() override;

  /// The errors and warnings since the last call.
  std::vector<std::string> takeProblems();
  /// How often that was logged.
  int count(LogKind kind, std::string_view text) const;
  /// The first active component of that type.
  template <class T>
  static T& find() {
    return *findAll<T>().at(0);
  }

 private:
  std::size_t checked_ = 0;
};

/// A folder that is removed with all in it when the test ends.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};
