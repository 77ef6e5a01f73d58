// Measures the game with the software renderer at 540 x 1020 while the test players play, and prints the figures as
// Markdown. Usage: bench [start | GAME...]

#include <fmt/core.h>

#include <algorithm>
#include <chrono>

#include "platform/headless_host.h"
#include "shell/catalog.h"
#include "shell/routing_keys.h"
#include "tests/players/players.h"
#include "tools/bench/window_measures.h"

namespace {

using WallClock = std::chrono::steady_clock;

constexpr int kExtraLoads = 500;

double msSince(WallClock::time_point begin) {
  return std::chrono::duration<double, std::milli>(WallClock::now() - begin).count();
}

struct Samples {
  std::vector<float> ms;

  std::string percentile(double share) {
    if (ms.empty()) return "-";
    std::ranges::sort(ms);
    return fmt::format("{:.2f}", ms[static_cast<std::size_t>(share * static_cast<double>(ms.size() - 1))]);
  }
};

/// The times of one game's frames.
struct Stopwatch {
  Samples logic;    ///< A frame and its draw list.
  Samples drawn;    ///< The same with its picture, where there was a new one.
  Samples loads;    ///< From a scene load to its first picture.
  Samples reloads;  ///< Those that come between the trials of one run.

  void attach(Player& player) {
    player.beforeFrame = [this, &player] {
      loadsBefore_ = scenes().loads();
      fromPlay_ = player.scene() != kMainMenuScene && player.scene() != kTutorialsScene &&
                  !player.scene().ends_with("LevelSelect") && played_;
      begin_ = WallClock::now();
    };
    player.afterFrame = [this, &player] {
      const double frameMs = msSince(begin_);
      const auto listBegin = WallClock::now();
      player.headless().host().drawList();
      const double listMs = msSince(listBegin);
      const auto drawBegin = WallClock::now();
      const bool redrawn = player.headless().draw();
      note(frameMs + listMs, frameMs + msSince(drawBegin), redrawn, player.scene() == kMainMenuScene);
    };
  }

 private:
  void note(double logicMs, double drawnMs, bool redrawn, bool inMenu) {
    played_ = scenes().loads() == loadsBefore_;
    if (!played_) return (fromPlay_ && !inMenu ? reloads : loads).ms.push_back(static_cast<float>(drawnMs));
    logic.ms.push_back(static_cast<float>(logicMs));
    if (redrawn) drawn.ms.push_back(static_cast<float>(drawnMs));
  }

  WallClock::time_point begin_;
  int loadsBefore_ = 0;
  bool fromPlay_ = false;
  bool played_ = false;  ///< The scene has stood for more than the frame that loaded it.
};

void playGames(Player& player, const std::vector<std::string>& only) {
  fmt::print(
      "| game | frame, 99 % | drawn, median | drawn, 99 % | slowest load | slowest reload "
      "|\n|---|--:|--:|--:|--:|--:|\n");
  for (const GamePlayer& entry : gamePlayers()) {
    if (!only.empty() && std::ranges::count(only, entry.game) == 0) continue;
    Stopwatch times;
    times.attach(player);
    player.openGame(entry.game);
    entry.play(player);
    player.waitForFinalPanel();
    player.leaveToMenu();
    player.press("btnBack");
    player.beforeFrame = player.afterFrame = nullptr;
    fmt::print("| {} | {} | {} | {} | {} | {} |\n", entry.game, times.logic.percentile(0.99),
               times.drawn.percentile(0.5), times.drawn.percentile(0.99), times.loads.percentile(1),
               times.reloads.percentile(1));
    std::fflush(stdout);
  }
}

/// Goes through the games' scenes, drawing each.
void loadScenes(Player& player, int count) {
  for (int load = 0; load < count; ++load) {
    const catalog::Game& game = catalog::games()[load % catalog::games().size()];
    const int sceneNumber = catalog::categories()[catalog::pageOf(game.category).value_or(0)].sceneNumber;
    prefs().setInt(kSubLevelKey, game.subLevel);
    player.load(sceneNumber == 0 ? game.sceneKey : "Level" + std::to_string(sceneNumber));
    player.headless().draw();
  }
}

void measureGames(const std::vector<std::string>& only) {
  Player player({.interstitials = false});
  player.waitFor("btnSelect");
  player.headless().draw();  // The first picture belongs to the start, which is measured on a real window.
  playGames(player, only);
  if (!only.empty()) return;

  fmt::print("\nAll times are milliseconds.\n\n- Resident after all games: {:.1f} MB", residentMegabytes("self"));
  loadScenes(player, kExtraLoads);
  fmt::print("; after {} more scene loads: {:.1f} MB", kExtraLoads, residentMegabytes("self"));
  loadScenes(player, kExtraLoads);
  fmt::print("; after another {}: {:.1f} MB.\n", kExtraLoads, residentMegabytes("self"));
}

void measureStart() {
  const WindowMeasures window = measureWindow();
  fmt::print(
      "- From the start of the process to the menu on screen: {:.0f} ms; a bare SDL program: {:.0f} ms ({:.2f} "
      "times).\n",
      window.gameStartMs, window.bareStartMs, window.gameStartMs / window.bareStartMs);
  fmt::print("- At rest on the menu: {:.2f} % of a core, {:.1f} MB resident.\n", window.restingCpuPercent,
             window.restingMegabytes);
}

}  // namespace

int main(int argc, char** argv) try {
  const std::vector<std::string> only(argv + 1, argv + argc);
  const bool startOnly = only.size() == 1 && only[0] == "start";
  if (!startOnly) measureGames(only);
  if (startOnly || only.empty()) measureStart();
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "bench: {}\n", error.what());
  return 1;
}
