#pragma once

#include <optional>

#include "apps/programs.h"
#include "tools/driver/driver.h"

/// Someone in front of the app: sees what a person sees, and answers with a finger, no faster than a person could.
class Player : public Driver {
 public:
  explicit Player(const HeadlessOptions& options = {}, SceneList scenes = liveScenes())
      : Driver(std::move(scenes), options) {}

  /// The time that it takes to see something and reach for it.
  void think(double seconds = 0.5) { wait(seconds); }
  /// Waits until the thing can be tapped, closing an interstitial if one is in the way, and taps it.
  void press(std::string_view pathEnd);
  /// True if there was one.
  bool closeAd();

  // Through the menu.
  void showCategory(std::string_view category);
  void showCard(std::string_view game);
  /// From the category carousel into the game's first scene, through its tutorial if one comes.
  void openGame(std::string_view game);
  /// From a final panel, through a level select if there is one, to the menu.
  void leaveToMenu();

  /// The round's message or final panel has come up.
  static bool roundIsOver(const View& view);
  /// The panel that ends the round, once it has eased in.
  void waitForFinalPanel();
};

/// The first whole number in a text; throws when there is none.
int numberIn(std::string_view text);
