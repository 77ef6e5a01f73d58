#pragma once

#include "games/frame/game_round_frame.h"
#include "shell/catalog.h"
#include "widgets/widgets.h"

/// What the round button at the HUD's left does.
enum class WayOut {
  Pause,  ///< "btnPause", with `MyPauseManager` and its panel.
  Back,   ///< "btnBack", for a game without a pause.
  Own,    ///< None: the game adds one, usually with `buildPause`.
};

struct RoundLook {
  widgets::Backdrop backdrop;
  float worldHeight = Camera::kDefaultHeight;
  WayOut wayOut = WayOut::Pause;
  /// Where and how large the right and wrong marks are drawn, before the game scales their popup (the frame by 2).
  Vec2 markOffset{0, 0};
  float markSize = 80;
  widgets::Caption scoreCaption = &Texts::Score;  ///< Empty for a game without a score pill.
  bool nativeBanner = false;
  /// For a round that only a failure ends: what went wrong. Its final panel then looks like a failure, not a win.
  widgets::Caption failure{};
  /// In place of the pause panel's usual restart (the scene anew) and way back (the game's `btnMoreGames`).
  Button::Action pauseRestart{};
  Button::Action pauseQuit{};
};

/// The layers of a round's scene, back to front. Each is a canvas in stage units.
struct RoundScene {
  GameRoundFrame& game;
  Node& canvas;  ///< "Canvas": the game's own things.
  Node& hud;
  Node& panels;

  /// Adds a pill to the left of the others. It is hidden with them when the round ends.
  Text& pill(std::string name, const widgets::Caption& caption, const std::string& value);
};

/// Builds all that the frame needs under `root` and hands it to the game: camera, backdrop, "Canvas", "CanvasAnim", the
/// HUD with score and clock, the counter, the marks, the way out, and the result panels of the game's form.
RoundScene buildRound(Node& root, GameRoundFrame& game, const RoundLook& look);

/// A soft gradient of the game's own colour.
widgets::Backdrop backdropOf(std::string_view game);
/// Its drawn setting, `games/<art>/backdrop`.
widgets::Backdrop settingOf(std::string_view game);

// The parts of `buildRound`, for rounds of other shapes.

struct PauseActions {
  Button::Action pause;
  Button::Action resume;
  Button::Action restart;
  Button::Action quit;
};

/// "btnPause" on the HUD, and the "PausePanel", which it returns.
Node& buildPause(Node& hud, Node& panels, const PauseActions& actions);

struct ResultLook {
  bool ranking = true;
  /// When set, the final panel bears the failed emblem in place of the medal, its points in the colour of a wrong
  /// answer, and this line in place of the best value's, which it then lacks.
  widgets::Caption failure{};
  Button::Action restart;
  Button::Action back;
  const char* name = "LevelCompletePanel";
};

ResultPanels buildResultPanels(Node& panels, const ResultLook& look);
