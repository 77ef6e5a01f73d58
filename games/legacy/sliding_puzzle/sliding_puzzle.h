#pragma once

#include "games/legacy/delays.h"
#include "games/legacy/menus.h"
#include "games/legacy/sliding_puzzle/board.h"
#include "shell/routing_keys.h"

namespace sliding_puzzle {

inline constexpr const char* kMenuScene = "SlideNumberMainMenu";
inline constexpr const char* kGameScene = "SlideNumberGame";

/// The game scene's buttons. There is no clock, so the pause only covers the board.
class Buttons : public Component {
 public:
  Ref<Node> instruction;
  Ref<Node> PausePanel;

  void MainMenuButon();
  void Restart();
  void ResumeButton();
  void Pause() { PausePanel->setActive(true); }
  void InsideGameRestart();
  void Skip() { instruction->setActive(false); }
  /// After the last scene of the list comes the menu.
  void NextLevel();

 private:
  virtual void loadMenu() = 0;
};

}  // namespace sliding_puzzle

// The first copy, which has a menu of its own.

class SlideNumberGameController : public sliding_puzzle::BoardController {
 public:
  static inline ClassWide<sliding_puzzle::Board> board{sliding_puzzle::Board()};

  SlideNumberGameController() : BoardController(*board) {}
};

class SlideNumberPuzzle : public sliding_puzzle::Tile {
 public:
  SlideNumberPuzzle() : Tile(*SlideNumberGameController::board) {}
};

class SlideNumberGameManager : public sliding_puzzle::Buttons {
  void loadMenu() override { scenes().load(sliding_puzzle::kMenuScene); }
};

class SlideNumberMainMenu1 : public NamedMenu<SlideNumberMainMenu1> {
 public:
  SlideNumberMainMenu1() : NamedMenu(sliding_puzzle::kGameScene) {}

  void OnExit() { Quit(); }
};

// The second copy, which goes back to the live menu and follows a win with an interstitial.

class GameController : public sliding_puzzle::BoardController {
 public:
  static inline ClassWide<sliding_puzzle::Board> board{sliding_puzzle::Board()};

  GameController() : BoardController(*board) {}

 private:
  void showWin() override {
    BoardController::showWin();
    start(legacy::ShowAd());
  }
};

class Puzzle : public sliding_puzzle::Tile {
 public:
  Puzzle() : Tile(*GameController::board) {}
};

class GameManagerNumberSequence : public sliding_puzzle::Buttons {
  void loadMenu() override { scenes().load(kMainMenuIndex); }
};
