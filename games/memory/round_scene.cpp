/*
 * Builds the parts that Memory games share around their own boards. buildMemoryRound lays out the
 * stage, the heads-up canvas and the panels, stores what the frame must control in the game, and
 * returns the layers for the game's builder to fill. That builder can then add pills and notices
 * through the returned MemoryScene. The button actions hold the game by reference, so it has to
 * live as long as the scene's nodes.
 */
#include "games/memory/round_scene.h"

#include "games/memory/light_chase.h"

using namespace widgets;

namespace {

constexpr Vec2 kLinePillSize{390, theme::kTapSize};
constexpr float kLinePillGap = 20;

}  // namespace

Text& MemoryScene::linePill(std::string name, int slot) const {
  // Each slot lies one pill and one gap, 410 units, further left than the one before.
  const float x = theme::kRightEdge - kLinePillSize.x / 2 - static_cast<float>(slot) * (kLinePillSize.x + kLinePillGap);
  Node& plate = box(hud, name + "Pill", {x, theme::kHudY}, kLinePillSize, theme::kPlate, 48).node();
  // Too low for a second line of this size, so a long word shrinks the text before it wraps.
  return label(plate, std::move(name), "", {0, 0}, {kLinePillSize.x - 36, 80}, 52, theme::kWhite);
}

Text& MemoryScene::notice(std::string name, const Caption& caption) const {
  Node& plate = prompt(hud, caption);
  plate.setActive(false);
  plate.name = name + "Notice";
  plate.get<Image>().color = theme::kGold;
  plate.add<Animator>(animations::fadeIn());

  // Callers get the label, not the plate, and so show or hide the notice through the label's
  // parent.
  auto& text = plate.child(0).get<Text>();
  text.node().name = std::move(name);
  text.color = theme::kInk;
  text.fontSize = theme::kHeadingSize;
  return text;
}

MemoryScene buildMemoryRound(Node& root, MemoryRoundFrame& game, const Backdrop& backdrop,
                             const Button::Action& restart) {
  constexpr float kFade = MemoryRoundFrame::kFadeSeconds;
  Node& own = stage(root, backdrop);
  Node& table = group(own, "Table");
  game.table = table.add<Animator>(Controller({animations::fadeIn(kFade), animations::fadeOut(kFade)}, {}));

  Node& hud = canvas(root, "Hud", theme::kHudOrder);
  game.StartingCounter = startCounter(hud, true).overlay;

  Node& panels = canvas(root, "Panels", theme::kPanelOrder);
  const Button::Action back = [&game] { game.btnMoreGames(); };
  game.PausePanel = buildPause(hud, panels, {[&game] { game.Pause(); }, [&game] { game.Resume(); }, restart, back});

  game.score_panel = group(panels, "score_panel");
  game.score_panel->setActive(false);
  game.result = buildResultPanels(*game.score_panel, {.restart = restart, .back = back});
  // The final panel takes the message's place, so its veil must be there at once.
  game.result.LevelCompletePanel->get<Animator>().setController(Clip().on("Card").alpha({{0, 0}, {kFade, 1}}));
  return {own, table, hud};
}

Template lastingMark(Mark kind, float size, Vec2 offset) {
  // The arguments are captured by value, since the template is used long after this call.
  return [=](Node& parent) -> Node& {
    Node& node = mark(parent, kind == Mark::Right ? "Tick" : "Cross", kind, offset, size);
    node.sortingOrder = theme::kMarkOrder;
    return node;
  };
}

Clip chaseFlash(int lights, float lapSeconds) {
  const float seconds = LightChase::flashSeconds(lights, lapSeconds);
  // The light is full after 30% of the flash and fades over the rest: a flash of 0.5 s peaks at
  // 0.15 s.
  return Clip(LightChase::kState).on("Light").alpha({{0, 0}, {seconds * 0.3f, 1}, {seconds, 0}});
}
