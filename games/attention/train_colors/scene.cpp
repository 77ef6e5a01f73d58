/*
 * Builds the play scene and the level choice. The game component is made first, because the round,
 * the buttons and the panels are wired to it; the clock, the wrong count, the railway and the
 * turbo buttons are then stored in its fields. The clock is an animation, and the game learns of
 * its end from a child node. The level buttons all lead to the same round.
 */
#include "games/attention/train_colors/scene.h"

#include "games/attention/level_select_scene.h"
#include "games/attention/train_colors/railway_scene.h"
#include "games/attention/train_colors/select_level_train.h"
#include "games/attention/train_colors/train_colors.h"
#include "games/frame/round_clock.h"
#include "games/frame/scene.h"

using namespace widgets;

namespace train_colors {
namespace {

using Game = GameManager_TrainColor;

constexpr int kLevelButtons = 4;
constexpr int kRoundSeconds = 120;
constexpr Vec2 kTurboAt{0, -846};
constexpr Vec2 kTurboSize{560, theme::kTapSize};

/// Counts the round down, and then shows its last child.
Text& addTimer(RoundScene& scene) {
  Text& text = scene.pill("TimerText", "", clockText(kRoundSeconds));
  // This has to stay the last child of the text: the game looks at the last one to see whether the
  // round is over.
  group(text.node(), "TimeUp").setActive(false);
  Clip countdown("countdown");
  for (int second = 1; second <= kRoundSeconds; ++second) {
    const auto left = static_cast<float>(kRoundSeconds - second);
    // The call for second 1 comes at 120 - 119 = 1 and shows 119 seconds left; the last comes at
    // 120 and shows zero.
    countdown.call(kRoundSeconds - left, [left](Node& node) { node.get<Text>().text = clockText(left); });
  }
  countdown.on("TimeUp").active({{0, false}, {kRoundSeconds, true}});
  // It stays off until the game's startPlay enables it, so that no time is lost before play.
  text.node().add<Animator>(countdown).setEnabled(false);
  return text;
}

/// A cross stands in for the pill's caption.
Text& addWrongCount(RoundScene& scene) {
  Text& text = scene.pill("wrongpath", " ", "");
  text.language = "en";
  picture(*text.node().parent(), "Cross", "marks/wrong", {0, 35}, Vec2(46));
  pulseOnChange(text.node());
  return text;
}

/// The caption only says on or off; a train that speeds says of what.
Node& turboButton(Node& hud, const char* name, TextKey caption, Color color, Game& game, void (Game::*handler)()) {
  constexpr float kIconWidth = 270;
  Node& node = button(hud, name, caption, kTurboAt, kTurboSize, color).onClick(game, handler).node();
  Node& text = node.child(0);
  text.anchoredPosition.x += kIconWidth / 2;
  text.sizeDelta.x -= kIconWidth;
  // The caption gives up 270 units on the left. The middle of that strip is (270 - 560) / 2 = -145
  // from the button's centre, moved by 30 to -115, which puts the icons at -160 and -25.
  const Vec2 middle{(kIconWidth - kTurboSize.x) / 2 + 30, text.anchoredPosition.y};
  icon(node, "fast_train", middle - Vec2{45, 0}, 170, theme::textOn(color));
  icon(node, "fast_forward", middle + Vec2{90, 0}, 72, theme::textOn(color));
  return node;
}

void addPanels(const RoundScene& scene, Game& game) {
  const Button::Action restart = [&game] { game.btnRestart(); };
  const Button::Action leave = [&game] { game.btnMoreGames(); };
  // The pause manager is looked up at each press, because it is added only further down. One
  // action serves to open and to close, as btnPasue flips the state.
  const Button::Action toggle = [&hud = scene.hud] { hud.child("btnPause").get<PauseManager_TrainColor>().btnPasue(); };
  Node& pausePanel = buildPause(scene.hud, scene.panels, {toggle, toggle, restart, leave});
  scene.hud.child("btnPause").add<PauseManager_TrainColor>().PausePanel = pausePanel;

  // The round runs on behind it, and its result comes up above it.
  game.LevelFailedPanel = menuPanel(scene.panels, "LevelFailedPanel",
                                    {.glyph = "cross",
                                     .color = theme::kWrong,
                                     .message = Caption::step(&Texts::Help_the_car_to_reach_its_target),
                                     .order = theme::kPanelOrder - 1},
                                    {{"btnRestart", &Texts::Restart, theme::kRight, restart},
                                     {"btnMoreGames", &Texts::Play_More, theme::kSoftInk, leave}});
}

}  // namespace

void build(Node& root) {
  auto& game = root.addChild("Manager").add<Game>();
  RoundScene scene = buildRound(root, game,
                                {.backdrop = settingOf("TrainColors"),
                                 .wayOut = WayOut::Own,
                                 .markOffset = {62, 62},
                                 .markSize = 110,
                                 .scoreCaption = &Texts::Trains});
  game.TimerText = addTimer(scene);
  game.wrongpath = addWrongCount(scene);
  prompt(scene.canvas, Caption::step(&Texts::Click_on_the_button_to_change));
  buildRailway(scene.canvas, game);

  game.TurboOnButton = turboButton(scene.hud, "btnTurboOn", &Texts::ON, theme::kBlue, game, &Game::btnTurboOn);
  game.TurboOffButton = turboButton(scene.hud, "btnTurboOff", &Texts::OFF, theme::kGold, game, &Game::btnTurboOff);
  // Both turbo buttons lie at the same spot, so just one may show; a round starts with the turbo
  // off.
  game.TurboOffButton->setActive(false);
  addPanels(scene, game);
}

void buildLevelSelect(Node& root) {
  auto& screen = root.addChild("Manager").add<SelectLevel_train>();
  const auto scene = attention::buildLevelSelectScene(root, "TrainColors", kLevelButtons,
                                                      Caption::step(&Texts::Help_the_car_to_reach_its_target));
  scene.back.onClick(screen, &SelectLevel_train::btnBack);
  for (int level = 1; level <= kLevelButtons; ++level) {
    // The name is also the key under which btnSelectionManager looks for "Complete", so changing
    // it would cut the button off from its saved progress.
    Node& face = scene.openFace(level, "TrainLevel" + std::to_string(level));
    tappable(face).onClick(screen, &SelectLevel_train::btnLevelSelect, level);
    face.add<btnSelectionManager>();
  }
}

}  // namespace train_colors
