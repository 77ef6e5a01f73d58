/*
 * Builds the list of walks that lead a player through the screens of the programs, calling notice
 * at the sights along the way. allVisits() gives four fixed walks to the live program, then adds
 * one for each game and one for each older program, with the table row bound in. The walks mix
 * taps with direct writes to the preferences and direct scene loads, so the order of these steps
 * decides which screen comes up.
 */
#include "tests/players/visits.h"

#include <algorithm>

#include "engine/scene/preferences.h"
#include "shell/catalog.h"
#include "shell/promotion/offline_banners.h"
#include "shell/routing_keys.h"
#include "tests/players/players.h"

namespace {

using Notice = std::function<void()>;

constexpr double kSettleSeconds = 0.9;

// Notices only after the settling time, so that a panel or page is seen at rest.
void pressAndLook(Player& player, const std::string& pathEnd, const Notice& notice) {
  player.press(pathEnd);
  player.wait(kSettleSeconds);
  notice();
}

void walkCards(Player& player, const Notice& notice) {
  prefs().setInt("RateUs", 5);
  for (const catalog::Category& category : catalog::categories()) {
    player.showCategory(category.name);
    player.wait(kSettleSeconds);
    notice();
    pressAndLook(player, "btnSelect", notice);
    // The first card was noticed on opening, so a category of three games needs two more presses.
    for (auto left = catalog::gamesOf(category.name).size(); left > 1; --left) pressAndLook(player, "btnNext", notice);
    player.press("btnBack");
  }
}

void walkPanels(Player& player, const Notice& notice) {
  const auto open = [&](const std::string& pathEnd) { pressAndLook(player, pathEnd, notice); };
  open("btnFavourites");
  player.press("btnClose");
  open("btnOptions");
  open("btnLanguage");
  // Drags down from y 500 to 1400, then back up, with time after each for the list to come to
  // rest.
  for (const float swipe : {900.0f, -900.0f}) {
    player.drag({540, 950 - swipe / 2}, {540, 950 + swipe / 2});
    player.wait(3);
    notice();
  }
  player.press("btnClose");
  open("btnMoreGames");
  for (const PromotedApp& app : kPromotedApps) {
    open(std::string("btn") + app.key);
    player.press("btnClose");
  }
  player.press("btnClose");
  open("btnQuit");
  player.press("btnNo");
  player.press("btnClose");

  prefs().setInt("AdsFrequency", 3);
  for (const char* next : {"btnSelect", "btnStar5", "btnStar1", "btnFeedback"}) open(next);

  // The menu is loaded again after the list is written, so the favourites panel then opens with
  // each game of the catalogue in it.
  std::string everyGame;
  for (const catalog::Game& game : catalog::games()) everyGame += game.name + ",";
  player.press("btnNo");
  prefs().setString("Favourites", everyGame);
  player.load(kMainMenuScene);
  open("btnFavourites");
  for (int screenful = 0; screenful < 4; ++screenful) {
    player.drag({640, 1700}, {640, 400}, 2);
    notice();
  }
}

void walkTutorials(Player& player, const Notice& notice) {
  // Lets the program finish starting before preferences are written and scenes are loaded.
  player.waitFor("btnSelect");
  for (const catalog::Game& game : catalog::games()) {
    // Tells the tutorials scene which tutorial to show, so it must be set before the load.
    prefs().setString(kLoadSceneNameKey, game.tutorial.key);
    player.load(kTutorialsScene);
    notice();
    for (auto left = game.tutorial.steps.size(); left > 1; --left) pressAndLook(player, "btnNext", notice);
  }
}

/// The level selects, and the levels and panels that a good player's first round does not come by.
void walkLevels(Player& player, const Notice& notice) {
  constexpr double kIntoPlay = 7;
  constexpr double kLongestRound = 200;
  player.waitFor("btnSelect");
  // Visits the scenes listed after the tutorials scene, so the order of the scene list matters and
  // the tutorials scene must be in it.
  const auto tutorials = std::ranges::find(scenes().list(), kTutorialsScene, &Scene::name);
  for (auto scene = std::next(tutorials); scene != scenes().list().end(); ++scene) {
    player.load(scene->name);
    player.wait(kIntoPlay);
    notice();
  }
  // Nobody plays here: the level is left alone until it fails, for at most 200 seconds.
  player.load("TrainColor");
  player.waitFor("LevelFailedPanel", kLongestRound);
  player.wait(kSettleSeconds);
  notice();
}

// Drops the Outcome of the play, since a visit is only about what is seen. The restart afterwards
// brings the pause panel within reach, where the game has a pause button.
void walkGame(const GamePlayer& entry, Player& player, const Notice& notice) {
  player.openGame(entry.game);
  entry.play(player);
  player.waitForFinalPanel();
  player.wait(kSettleSeconds);
  notice();
  player.press("btnRestart");
  player.wait(4);
  if (player.look().canTap("btnPause")) pressAndLook(player, "btnPause", notice);
}

void walkOlder(const OlderPlayer& entry, Player& player, const Notice& notice) {
  player.wait(0.1);
  notice();
  // Kept before the play, which may end in another scene.
  const std::string firstScene = player.scene();
  entry.play(player);
  player.wait(kSettleSeconds);
  notice();

  // Once more from the start, for the panels that a player in a hurry never opens.
  player.load(firstScene);
  player.think();
  // Each button is tried only if it can be tapped, as the older programs need not have all three.
  if (player.look().canTap("btnPlay")) pressAndLook(player, "btnPlay", notice);
  if (player.look().canTap("btnSkip")) player.press("btnSkip");
  if (player.look().canTap("btnPause")) pressAndLook(player, "btnPause", notice);
}

}  // namespace

std::vector<Visit> allVisits() {
  std::vector<Visit> visits{{"cards", kLiveProgram, walkCards},
                            {"panels", kLiveProgram, walkPanels},
                            {"tutorials", kLiveProgram, walkTutorials},
                            {"levels", kLiveProgram, walkLevels}};
  for (const GamePlayer& entry : gamePlayers()) {
    // The row is copied into the function, so the visit does not depend on the loop variable.
    visits.push_back({entry.game, kLiveProgram, std::bind_front(walkGame, entry), true});
  }
  for (const OlderPlayer& entry : olderPlayers()) {
    visits.push_back({entry.program, entry.program, std::bind_front(walkOlder, entry), true});
  }
  return visits;
}
