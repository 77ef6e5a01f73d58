/*
 * Finds its way through the menus by looking, tapping and waiting. Opening a game builds on
 * showing its card, which builds on showing its category, and presses clear away an ad first. It
 * also tells when a round is over and reads numbers out of labels.
 */
#include "tests/players/player.h"

#include <stdexcept>

#include "shell/catalog.h"
#include "shell/routing_keys.h"

namespace {

constexpr double kSlideSeconds = 0.5;
constexpr double kEaseSeconds = 0.3;

}  // namespace

bool Player::closeAd() {
  if (!adShows()) return false;
  tap("btnCloseAd");
  return true;
}

void Player::press(std::string_view pathEnd) {
  // A pass that closes an ad counts as not ready, so the button is judged on a later pass without
  // one.
  waitUntil([&] { return !closeAd() && look().canTap(pathEnd); }, pathEnd);
  tap(pathEnd);
}

void Player::showCategory(std::string_view category) {
  waitFor("btnSelect");
  const int page = catalog::pageOf(category).value();
  for (int turns = 0; turns < catalog::kCategoryCount && !look().canTap(category); ++turns) {
    bool beyond = false;
    // A later category in sight means that the list has gone too far, so it turns back; otherwise
    // it turns on.
    for (int later = page + 1; later < catalog::kCategoryCount; ++later) {
      beyond = beyond || look().canTap(catalog::categories()[later].name);
    }
    press(beyond ? "btnPrevious" : "btnNext");
    wait(kSlideSeconds);
  }
}

void Player::showCard(std::string_view game) {
  const catalog::Game& entry = catalog::game(game);
  showCategory(entry.category);
  press("btnSelect");
  wait(kEaseSeconds);
  if (look().canTap("btnLater")) press("btnLater");
  const std::string start = entry.name + "/START";
  // Swipes one way through the cards and then the other, at most one time fewer than there are
  // games: with 5 games, 4 swipes each way.
  for (const float swipe : {-300.0f, 300.0f}) {
    for (std::size_t turns = 1; turns < catalog::gamesOf(entry.category).size() && !look().canTap(start); ++turns) {
      drag({540, 1000}, {540 + swipe, 1000});
      wait(kSlideSeconds);
    }
  }
}

void Player::openGame(std::string_view game) {
  showCard(game);
  press(std::string(game) + "/START");
  waitUntil([&] { return scene() != kMainMenuScene; }, "the game's scene");
  // Without a tutorial the game's own scene is already there; with one, it must be skipped first.
  if (scene() != kTutorialsScene) return;
  think();
  press("btnSkip");
  waitUntil([&] { return scene() != kTutorialsScene; }, "the game's scene");
}

void Player::leaveToMenu() {
  press("btnMoreGames");
  wait(kEaseSeconds);
  if (scene() != kMainMenuScene) press("btnBack");
  waitForScene(kMainMenuScene);
}

bool Player::roundIsOver(const View& view) { return view.shows("PreLevelCompletePanel") || view.shows("PointsText"); }

void Player::waitForFinalPanel() {
  waitUntil([&] { return !closeAd() && look().shows("PointsText"); }, "the final panel");
  wait(kEaseSeconds);
  closeAd();
}

int numberIn(std::string_view text) {
  const std::size_t first = text.find_first_of("0123456789");
  if (first == std::string_view::npos) throw std::runtime_error("there is no number in \"" + std::string(text) + "\"");
  const int number = std::stoi(std::string(text.substr(first)));
  // Only a minus right before the first digit counts: "x -12" gives -12, but "- 12" gives 12.
  return first > 0 && text[first - 1] == '-' ? -number : number;
}
