/*
 * Assembles a round's scene in one pass and stores the nodes and texts that the game will drive in
 * the game's own fields. The canvases come first, since the pills, panels and buttons are hung on
 * them. What is built depends on the look and on `game.rules`, which must therefore be set before
 * `buildRound`; the field of a part that is left out is not assigned. Buttons hold actions that
 * capture the game by reference, so the game has to outlive them.
 */
#include "games/frame/scene.h"

#include "games/frame/my_pause_manager.h"
#include "games/frame/round_clock.h"

using namespace widgets;

namespace {

constexpr float kResultWidth = 880;
constexpr float kLineWidth = 780;
constexpr Vec2 kRowSize{760, 100};
constexpr float kRowPitch = 116;

/// The gold medal of a round that is won, or the red seal of one that is lost.
void emblem(Node& card, bool failed) {
  const Vec2 size = failed ? Vec2(250) : Vec2(230);
  // Positions count from the card's centre, so half its height puts the emblem's middle on the top
  // edge: at y 720 for a card 1440 high.
  Node& node =
      picture(card, failed ? "Failed" : "Medal", failed ? "marks/failed" : "marks/medal", {0, card.size().y / 2}, size)
          .node();
  node.add<Animator>(animations::popIn(0.35f)).unscaled = true;
}

void rankingRow(Node& card, ResultPanels& panels, int row, float y) {
  const std::string rank = std::to_string(row + 1);
  Node& node = group(card, "Row" + rank, {0, y});
  box(node, "Plate", {0, 0}, kRowSize, theme::kMist, 32);

  Node& ribbon = box(node, "Ribbon" + rank, {0, 0}, kRowSize, theme::kGold, 32).node();
  picture(ribbon, "Flag", "marks/ribbon", {0, 0}, {128, 84});
  // The flag rests 48 beyond the plate's left edge, at -380 - 48 = -428, and slides there from
  // -518.
  const float flagX = -kRowSize.x / 2 - 48;
  ribbon.add<Animator>(animations::fadeIn(0.25f).on("Flag").x({{0, flagX - 90}, {0.3f, flagX, Ease::Out}}));
  // Hidden until `ResultPanels::playRibbon` shows the one that `rank` chose.
  ribbon.setActive(false);
  panels.Ribbon[row] = ribbon;

  label(node, "Rank", rank, {-310, 0}, {80, kRowSize.y}, theme::kBodySize, theme::kInk);
  Text& value = label(node, "Top" + rank + "Text", "0", {70, 0}, {540, kRowSize.y}, 54);
  value.align = Align::Right;
  panels.TopText[row] = value;
  followReadingDirection(node);
}

void addWayOut(const RoundScene& scene, const RoundLook& look) {
  GameRoundFrame& game = scene.game;
  // Captures the game and not `scene`, which is a local of `buildRound` and may be gone when the
  // button is pressed.
  const Button::Action leave = [&game] { game.btnMoreGames(); };
  if (look.wayOut == WayOut::Back) roundButton(scene.hud, "btnBack", "back", theme::kHudLeft).onClick(leave);
  if (look.wayOut != WayOut::Pause) return;

  auto& pause = scene.panels.add<MyPauseManager>();
  const Button::Action toggle = [&pause] { pause.btnPauseShow(); };
  // The active scene's name is asked for at the press, not while the scene is being built.
  const Button::Action restart = [&pause] { pause.btnRestart(scenes().activeName()); };
  // `btnPauseShow` flips the state, so one action serves both the pause and the resume button. An
  // action set in the look replaces the default for restart or quit; an empty one falls back to
  // it.
  pause.PausePanel = buildPause(
      scene.hud, scene.panels,
      {toggle, toggle, look.pauseRestart ? look.pauseRestart : restart, look.pauseQuit ? look.pauseQuit : leave});
}

}  // namespace

Backdrop backdropOf(std::string_view game) { return {catalog::game(game).color}; }

Backdrop settingOf(std::string_view game) {
  const catalog::Game& entry = catalog::game(game);
  return {entry.color, "games/" + entry.art + "/backdrop"};
}

Text& RoundScene::pill(std::string name, const Caption& caption, const std::string& value) {
  // The number of pills so far is the new one's place, so the order of calls fixes the order on
  // the HUD: score 0 and clock 1, or clock 0 without a score. A pill has to be entered in
  // `hudTexts`, or the next one would get the same place.
  Text& text = widgets::pill(hud, std::move(name), caption, value, static_cast<int>(game.hudTexts.size()));
  game.hudTexts.emplace_back(text);
  return text;
}

RoundScene buildRound(Node& root, GameRoundFrame& game, const RoundLook& look) {
  Node& own = stage(root, look.backdrop, look.worldHeight);
  canvas(root, "CanvasAnim", theme::kMarkOrder);
  RoundScene scene{game, own, canvas(root, "Hud", theme::kHudOrder), canvas(root, "Panels", theme::kPanelOrder)};

  if (!look.scoreCaption.empty()) {
    game.ScoreText = scene.pill("ScoreText", look.scoreCaption, "0");
    pulseOnChange(game.ScoreText->node());
  }
  if (game.rules.seconds > 0) game.TimerText = scene.pill("TimerText", "", clockText(game.rules.seconds));
  if (!game.rules.shortForm) {
    const Counter counter = startCounter(scene.hud);
    game.StartingCounter = counter.overlay;
    game.Number3 = counter.lastNumber;
  }
  game.RightAnim = popup(Mark::Right, look.markOffset, look.markSize);
  game.WrongAnim = popup(Mark::Wrong, look.markOffset, look.markSize);
  game.result = buildResultPanels(scene.panels, {.ranking = game.rules.ranking != nullptr,
                                                 .failure = look.failure,
                                                 .restart = [&game] { game.btnRestart(); },
                                                 .back = [&game] { game.btnMoreGames(); }});
  if (look.nativeBanner) {
    game._nativeBanner =
        picture(scene.panels, "NativeBanner", "promo/crumwell_banner", {0, -870}, {kResultWidth, 98}).node();
    game._nativeBanner->setActive(false);
  }
  addWayOut(scene, look);
  return scene;
}

Node& buildPause(Node& hud, Node& panels, const PauseActions& actions) {
  roundButton(hud, "btnPause", "pause", theme::kHudLeft).onClick(actions.pause);
  return menuPanel(panels, "PausePanel", {.glyph = "pause", .order = theme::kPauseOrder},
                   {{"btnResume", &Texts::Resume, theme::kRight, actions.resume},
                    {"btnRestart", &Texts::Restart, theme::kBlue, actions.restart},
                    {"btnQuit", &Texts::Quit, theme::kSoftInk, actions.quit}});
}

ResultPanels buildResultPanels(Node& panels, const ResultLook& look) {
  ResultPanels made;
  const Panel message = panel(panels, "PreLevelCompletePanel", {kResultWidth - 20, 560});
  emblem(message.card, false);
  made.PreLevelCompletePanel = message.root;
  made.PrelevelCompleteText = label(message.card, "PrelevelCompleteText", "", {0, -45}, {kLineWidth - 20, 340}, 72);

  const bool failed = !look.failure.empty();
  // A ranking decides the height even when there is a failure line. Positions count down from
  // `top`, which is 720, 420 or 380.
  const float height = look.ranking ? 1440 : failed ? 840 : 760;
  const float top = height / 2;
  const Panel final = panel(panels, look.name, {kResultWidth, height});
  emblem(final.card, failed);
  made.LevelCompletePanel = final.root;
  const float below = failed ? 20 : 0;  // The seal's tails hang lower than the medal.
  made.PointsText = label(final.card, "PointsText", "", {0, top - 200 - below}, {kLineWidth, 130}, 104,
                          failed ? theme::kWrong : theme::kInk);
  made.CorrectText = label(final.card, "CorrectText", "", {0, top - 305 - below}, {kLineWidth, 70}, 54);
  if (failed) {
    label(final.card, "Failure", look.failure, {0, top - 440}, {kLineWidth, 110}, theme::kBodySize, theme::kSoftInk);
  } else {
    made.BestCorrectText =
        label(final.card, "BestCorrectText", "", {0, top - 385}, {kLineWidth, 76}, 42, theme::kSoftInk);
  }
  if (look.ranking) {
    Text& heading = label(final.card, "Heading", &Texts::Top_Scores, {0, top - 490}, {kRowSize.x, 60}, theme::kBodySize,
                          theme::kSoftInk);
    heading.align = Align::Left;
    followReadingDirection(heading.node());
    for (int row = 0; row < Top5List::kSize; ++row) {
      // Row centres run from 720 - 585 = 135 down to 135 - 4 * 116 = -329, so the last plate ends
      // at -379, above the buttons, whose upper edge is at -560 + 90 = -470.
      rankingRow(final.card, made, row, top - 585 - kRowPitch * static_cast<float>(row));
    }
  }

  constexpr Vec2 kButton{368, 180};
  // Measured from the card's lower edge, so the buttons' centres stay 160 above it whatever the
  // height. With centres 392 apart and a width of 368, a gap of 24 remains between them.
  const float buttonY = 160 - top;
  button(final.card, "btnMoreGames", &Texts::Play_More, {-196, buttonY}, kButton, theme::kSoftInk, 54)
      .onClick(look.back);
  button(final.card, "btnRestart", &Texts::Restart, {196, buttonY}, kButton, theme::kRight, 54).onClick(look.restart);
  return made;
}
