#pragma once

#include "engine/engine.h"
#include "widgets/widgets.h"

// What the older projects' level scenes are made of. Their captions are fixed English texts, their buttons make the
// tap sound, and each panel but the tip is inactive until the game shows it.
namespace legacy {

struct LevelScene {
  Node& canvas;  ///< For the game's own things; tagged "Canvas".
  Node& hud;
  Node& panels;
  Node& music;
  int pills = 0;

  /// The next pill of the HUD, from the right.
  Text& pill(std::string name, const std::string& caption, const std::string& value = "0");
};

/// Camera, backdrop, music and the layers.
LevelScene buildLevel(Node& root, const widgets::Backdrop& backdrop, float worldHeight = Camera::kDefaultHeight);

/// A member as a button's action: `action(game, &Game::Restart)`.
template <class T, class Member>
Button::Action action(T& target, Member member) {
  return [target = Ref<T>(target), member] { std::invoke(member, *target); };
}

/// What "btnRestart" and "btnMenu" do.
struct WaysOut {
  Button::Action restart;
  Button::Action menu;
};

/// "btnPause" in the HUD, and "PausePanel", which it returns.
Node& pausePanel(const LevelScene& scene, const Button::Action& pause, const Button::Action& resume,
                 const WaysOut& ways);

/// "GameOverPanel". It lies above other panels, and under the pause.
Node& gameOverPanel(const LevelScene& scene, const std::string& message, const WaysOut& ways);

inline constexpr float kGameOverBarHeight = 336;

/// "GameOverPanel" for a game whose play goes on after it: a card at `at`, as wide as the content and
/// `kGameOverBarHeight` high, that covers nothing but itself, so that what lies around it can still be seen and
/// tapped. Its buttons lie along its lower edge: keep what is played a thumb's breadth below that.
Node& gameOverBar(const LevelScene& scene, const std::string& message, const WaysOut& ways, Vec2 at);

/// "WinPanel", with "btnNext" above the ways out where `next` is given.
Node& winPanel(const LevelScene& scene, const std::string& message, const WaysOut& ways,
               const Button::Action& next = {});

/// `widgets::menuPanel` with the tap sound, for any other panel.
Node& choicePanel(const LevelScene& scene, std::string name, const widgets::MenuPanelLook& look,
                  std::vector<widgets::Choice> choices);

struct Tip {
  Sprite illustration;  ///< Of the shape of those in `assets/pictures/cards/`.
  std::string text;     ///< Up to five lines.
  std::string buttonName = "btnSkip";
};

/// "TipPanel": how to play. It shows from the start.
Node& tipPanel(const LevelScene& scene, const Tip& tip, const Button::Action& close);

}  // namespace legacy
