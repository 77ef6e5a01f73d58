/*
 * Builds the common frame of a level, with its stage, HUD layer, panel layer and music, and the
 * panels that go on it. Most panels turn their actions into a list of choices and pass it to
 * choicePanel, which adds the tap sound; gameOverBar and tipPanel lay out their own cards and add
 * it themselves. The LevelScene handed around holds references into the scene, so it must not be
 * used after those nodes are gone.
 */
#include "games/legacy/level_scene.h"

#include "games/legacy/sounds.h"

using namespace widgets;

namespace legacy {
namespace {

Choice toMenu(const WaysOut& ways) { return {"btnMenu", "Menu", theme::kSoftInk, ways.menu}; }

}  // namespace

Text& LevelScene::pill(std::string name, const std::string& caption, const std::string& value) {
  // The counter goes up after use, so the first pill gets place 0, the next 1. It lives in this
  // LevelScene: pills added through a copy would take the same places again.
  return widgets::pill(hud, std::move(name), caption, value, pills++);
}

LevelScene buildLevel(Node& root, const Backdrop& backdrop, float worldHeight) {
  Node& own = stage(root, backdrop, worldHeight);
  // GoodieSpawner finds its parent by this tag, so spawners depend on it.
  own.tag = "Canvas";
  // Braced initialisers run from left to right, so the HUD is created before the panels and the
  // music last.
  return {own, canvas(root, "Hud", theme::kHudOrder), canvas(root, "Panels", theme::kPanelOrder), music(root)};
}

Node& choicePanel(const LevelScene& scene, std::string name, const MenuPanelLook& look, std::vector<Choice> choices) {
  // Works on the function's own copy of the list. Callers pass plain actions; one already wrapped
  // would sound twice.
  for (Choice& choice : choices) choice.action = withTap(choice.action);
  return menuPanel(scene.panels, std::move(name), look, choices);
}

Node& pausePanel(const LevelScene& scene, const Button::Action& pause, const Button::Action& resume,
                 const WaysOut& ways) {
  // This button bypasses choicePanel and so needs its own withTap. It only runs `pause`; showing
  // the panel is left to that action.
  roundButton(scene.hud, "btnPause", "pause", theme::kHudLeft).onClick(withTap(pause));
  return choicePanel(scene, "PausePanel", {.glyph = "pause", .heading = "Paused", .order = theme::kPauseOrder},
                     {{"btnResume", "Resume", theme::kRight, resume},
                      {"btnRestart", "Restart", theme::kBlue, ways.restart},
                      toMenu(ways)});
}

Node& gameOverPanel(const LevelScene& scene, const std::string& message, const WaysOut& ways) {
  return choicePanel(scene, "GameOverPanel", {"cross", theme::kWrong, "Game Over", message, theme::kPanelOrder + 1},
                     {{"btnRestart", "Try Again", theme::kRight, ways.restart}, toMenu(ways)});
}

Node& gameOverBar(const LevelScene& scene, const std::string& message, const WaysOut& ways, Vec2 at) {
  constexpr float kPadding = 28;
  constexpr float kGap = 24;
  constexpr float kHeadingHeight = 72;
  constexpr float kMessageHeight = 52;
  constexpr float kEmblem = kHeadingHeight + kMessageHeight - 8;
  // From top to bottom: padding, heading, message, gap, buttons, padding. That is 56 + 72 + 52 +
  // 24 = 204 plus kTapSize, so the assertion below holds only while kTapSize is 132. It keeps the
  // height that callers plan with true to the layout.
  constexpr Vec2 kSize{theme::kContentWidth, 2 * kPadding + kHeadingHeight + kMessageHeight + kGap + theme::kTapSize};
  static_assert(kSize.y == kGameOverBarHeight);

  const Panel made = barePanel(scene.panels, "GameOverPanel", at, kSize, theme::kPanelOrder + 1);
  // The emblem beside the heading and the message, which are read from its edge.
  const float left = -kSize.x / 2 + kPadding;
  // Here 168 - 28 = 140. The heading is then centred at 104 and the message at 42, ending at 16,
  // which leaves kGap above the buttons, whose top is at -8.
  const float top = kSize.y / 2 - kPadding;
  Image& emblem = disc(made.card, "Emblem", {left + kEmblem / 2, top - (kHeadingHeight + kMessageHeight) / 2}, kEmblem,
                       theme::kWrong);
  icon(emblem.node(), "cross", {0, 0}, kEmblem * 0.56f, theme::kWhite);
  const float textWidth = kSize.x - 2 * kPadding - kEmblem - kGap;
  const float textX = left + kEmblem + kGap + textWidth / 2;
  label(made.card, "Heading", "Game Over", {textX, top - kHeadingHeight / 2}, {textWidth, kHeadingHeight},
        theme::kHeadingSize)
      .align = Align::Left;
  label(made.card, "Message", message, {textX, top - kHeadingHeight - kMessageHeight / 2}, {textWidth, kMessageHeight},
        theme::kBodySize, theme::kSoftInk)
      .align = Align::Left;

  // Three paddings: one at each edge and one between the buttons. The centres then lie half a
  // width and half a padding from the middle.
  const float buttonWidth = (kSize.x - 3 * kPadding) / 2;
  const float buttonY = -kSize.y / 2 + kPadding + theme::kTapSize / 2;
  // Starts on the left with "Try Again"; the flip at the end of the loop puts the menu button on
  // the right.
  int side = -1;
  for (const Choice& choice : {Choice{"btnRestart", "Try Again", theme::kRight, ways.restart}, toMenu(ways)}) {
    button(made.card, choice.name, choice.caption, {side * (buttonWidth + kPadding) / 2, buttonY},
           {buttonWidth, theme::kTapSize}, choice.color)
        .onClick(withTap(choice.action));
    side = -side;
  }
  return made.root;
}

Node& winPanel(const LevelScene& scene, const std::string& message, const WaysOut& ways, const Button::Action& next) {
  // Where there is no next level, "Play Again" becomes the first choice and takes the kRight
  // colour that "Next Level" would have.
  std::vector<Choice> choices{{"btnRestart", "Play Again", next ? theme::kBlue : theme::kRight, ways.restart},
                              toMenu(ways)};
  if (next) choices.insert(choices.begin(), {"btnNext", "Next Level", theme::kRight, next});
  return choicePanel(scene, "WinPanel", {"trophy", theme::kRight, "Well Done!", message}, choices);
}

Node& tipPanel(const LevelScene& scene, const Tip& tip, const Button::Action& close) {
  constexpr float kTextWidth = 790;
  const Panel made = panel(scene.panels, "TipPanel", {880, 1380});
  // From the card's top edge at 690, the picture fills 640 to 40, the heading 20 to -80 and the
  // text -90 to -390. A taller text box would need the button moved down.
  picture(made.card, "Illustration", tip.illustration, {0, 340}, {780, 600});
  label(made.card, "Heading", "How to Play", {0, -30}, {kTextWidth, 100}, 72);
  label(made.card, "Message", tip.text, {0, -240}, {kTextWidth, 300}, theme::kBodySize, theme::kSoftInk);
  button(made.card, tip.buttonName, "Got It", {0, -530}, {640, theme::kButtonHeight}, theme::kRight)
      .onClick(withTap(close));
  // Panels start inactive, so this one has to be switched on.
  made.root.setActive(true);
  return made.root;
}

}  // namespace legacy
