/*
 * Builds the menu and the game scene of a falling-sums game in two copies, from templates that
 * differ only in the classes they attach. The game builder first creates the manager, then the HUD
 * and the keyboard, which write to or call it, and last the water and the spawner. The spawner
 * holds one builder function per kind of sum. The water gets the spawner's node and the game-over
 * panel, because it ends the rain and the game.
 */
#include "games/legacy/numerical_rain/scene.h"

#include <algorithm>
#include <cmath>

#include "games/legacy/menu_scene.h"
#include "games/legacy/numerical_rain/numerical_rain.h"
#include "games/legacy/numerical_rain/water_scene.h"
#include "games/legacy/sounds.h"

using namespace widgets;
using legacy::action;
using legacy::withTap;

namespace numerical_rain {
namespace {

constexpr Color kSky = Color::hex(0x4C6BA3);

constexpr float kFirstDropSeconds = 0.5f;
constexpr float kSecondsBetweenDrops = 3;
/// At the clouds' lower edge, where the HUD hides no question.
constexpr float kSpawnY = 660;
// In stage units to either side of the centre. It bounds both where drops appear and how far
// GiveWay may push them, so a fresh drop is never pulled inwards by the clamp.
constexpr float kSpawnReach = 400;

constexpr int kKeyColumns = 6;
constexpr Vec2 kKeySize{152, 144};
constexpr Vec2 kKeyPitch{164, 156};

/// Edges its drop sideways, away from any other that is near, so that one overtaking another hides no question.
class GiveWay : public Component {
  // Each drop moves only itself. Since every drop carries this component, two near ones push off
  // from each other and part at twice the speed given here.
  void onLateFrame() override {
    // The labels of a drop span 190 units, from -95 to 95, so centres 230 apart leave the sums 40
    // clear of each other. The height exceeds the picture's 320, so the push starts before the
    // pictures overlap.
    constexpr Vec2 kRoom{230, 340};
    constexpr float kUnitsPerSecond = 90;
    Vec2& place = node().anchoredPosition;
    for (const Node* other : node().parent()->children()) {
      const Vec2 apart = place - other->anchoredPosition;
      // The node is among its parent's children, and its distance of zero from itself would count
      // as near.
      if (other == &node() || std::abs(apart.x) >= kRoom.x || std::abs(apart.y) >= kRoom.y) continue;
      // copysign gives the full step whatever the distance, away from the other drop: 1.5 units in
      // a frame of 1/60 second.
      place.x = std::clamp(place.x + std::copysign(kUnitsPerSecond * deltaTime(), apart.x), -kSpawnReach, kSpawnReach);
    }
  }
};

/// Shows its label while nothing is typed.
class Hint : public Component {
 public:
  Ref<Text> typed;

  void onLateFrame() override { node().get<Text>().setEnabled(typed->text.empty()); }
};

/// Tells the score in its label.
class FinalScore : public Component {
 public:
  Ref<Manager> game;

  // Read anew in every frame, because the panel is built together with the scene, before a point
  // is scored.
  void onFrame() override {
    node().get<Text>().text = "The village is under water.\nScore: " + std::to_string(game->score);
  }
};

/// The node's origin is the centre of the drop's belly.
template <Copy copy, template <Copy> class Kind>
Node& buildDrop(const char* sign, Color signColor, Node& parent) {
  constexpr Vec2 kSize{240, 320};
  constexpr Vec2 kGlyph{70, 110};
  Node& node = picture(parent, "Drop", "games/numerical_rain/drop", {0, 0}, kSize).node();
  node.tag = kDropTag;
  // The belly is a circle as wide as the picture, 240, at the bottom of its 320 of height. Its
  // centre is thus 120 up, a pivot of 120 / 320 = 0.375. Seen from the picture's centre at 160,
  // the same point is bellyY = -40.
  node.pivot.y = kSize.x / 2 / kSize.y;
  const float bellyY = (kSize.x - kSize.y) / 2;  // Children are placed from the picture's centre.
  auto& collider = node.add<Collider>();
  collider.isTrigger = true;
  collider.radius = 70;
  node.add<GiveWay>();
  node.add<Animator>(animations::popIn(0.35f));

  Drop& drop = node.add<Kind<copy>>();
  // The operands start empty; only the sign is known to the builder.
  drop.a = label(node, "A", "", {-60, bellyY}, kGlyph, 84);
  drop.sign = label(node, "Sign", sign, {0, bellyY}, kGlyph, 84, signColor);
  drop.b = label(node, "B", "", {60, bellyY}, kGlyph, 84);

  Node& burst = picture(node, "Burst", "games/numerical_rain/burst", {0, bellyY}, Vec2(340)).node();
  // Switched off before the sound source is added, so that the pop belongs to the moment the burst
  // is shown and not to the building of the drop.
  burst.setActive(false);
  burst.add<Burst<copy>>();
  burst.add<Animator>(Clip().scale({{0, 0.6f}, {0.2f, 1.1f, Ease::Out}}).alpha({{0.12f, 1}, {0.2f, 0.3f}}));
  legacy::soundSource(burst, "Pop", "pop").playOnEnable = true;
  drop.Burstimg = burst;
  return node;
}

template <Copy copy>
Node& addSpawner(Node& root) {
  auto& spawner = root.addChild("Spawner").add<Spawner>();
  // bind_front fixes the sign and its colour and leaves the parent node as the one open argument,
  // so the three kinds share a signature.
  spawner.theGoodies = {std::bind_front(buildDrop<copy, AdditionDrop>, "+", theme::kRight.darker(0.15f)),
                        std::bind_front(buildDrop<copy, SubtractionDrop>, "−", theme::kWrong),
                        std::bind_front(buildDrop<copy, MultiplicationDrop>, "×", theme::kBlue)};
  spawner.theCountdown = kFirstDropSeconds;
  spawner.waitingForNextSpawn = kSecondsBetweenDrops;
  // The spawner's limits are in world units, so the stage measures are converted. Equal limits for
  // y pin the height and leave only x to vary.
  spawner.xMax = kSpawnReach * kWorldPerStageUnit;
  spawner.xMin = -spawner.xMax;
  spawner.yMin = spawner.yMax = kSpawnY * kWorldPerStageUnit;
  return spawner.node();
}

// Returns the label that the keyboard writes to. The hint lies over the same plate and watches
// that label. Input too long for the plate is clipped at its edge.
Text& addAnswerField(Node& hud) {
  constexpr Vec2 kSize{theme::kContentWidth, 108};
  Node& field = box(hud, "AnswerField", {0, -552}, kSize, theme::kPlate, 40).node();
  field.clipsChildren = true;
  Text& typed = label(field, "Answer", "", {0, 0}, kSize - Vec2{48, 0}, 80, theme::kGold);
  label(field, "Hint", "Type a drop’s result, then tap the tick", {0, 0}, kSize, theme::kBodySize, theme::kWhite)
      .node()
      .add<Hint>()
      .typed = typed;
  return typed;
}

/// Two rows of five digits, with the backspace and the tick at their ends.
template <Copy copy>
void addKeyboard(Node& hud) {
  Node& keys = group(hud, "Keyboard", {0, -772});
  auto& keyboard = keys.add<Keyboard<copy>>();
  keyboard.myText = addAnswerField(hud);
  // Here `place` counts through the grid of 6 by 2, row by row: 0 to 5 above, 6 to 11 below.
  const auto addKey = [&](const std::string& name, const std::string& caption, int place, Color color,
                          const Button::Action& press) -> Node& {
    return button(keys, name, caption, gridCell(place, kKeyColumns, 2, kKeyPitch), kKeySize, color, 80)
        .onClick(withTap(press))
        .node();
  };

  for (int digit = 0; digit < 10; ++digit) {
    // The keys run from 1 to 9 and end with 0, as (9 + 1) % 10 = 0.
    const std::string letter = std::to_string((digit + 1) % 10);
    // The division skips the last column of the upper row: digits 0 to 4 take places 0 to 4,
    // digits 5 to 9 take 6 to 10. Places 5 and 11 stay free for backspace and tick. The letter is
    // captured by value because the handler outlives this loop.
    addKey("btn" + letter, letter, digit + digit / (kKeyColumns - 1), theme::kPaper,
           [&keyboard, letter] { keyboard.ClickLetter(letter); });
  }
  Node& erase =
      addKey("btnBackspace", "", kKeyColumns - 1, theme::kGold, action(keyboard, &Keyboard<copy>::ClickBackspace));
  icon(erase, "backspace", {0, 6}, 88, theme::kInk);
  Node& submit = addKey("btnCheck", "", 2 * kKeyColumns - 1, theme::kRight, action(keyboard, &Keyboard<copy>::Check));
  icon(submit, "tick", {0, 6}, 88, theme::kWhite);
}

template <Copy copy, class ManagerName>
void buildGame(Node& root) {
  Manager& game = root.addChild("Manager").add<ManagerName>();
  legacy::LevelScene scene = legacy::buildLevel(root, {kSky, "games/numerical_rain/backdrop"}, kWorldHeight);
  game.scoretxt = scene.pill("ScoreText", "Score");
  pulseOnChange(game.scoretxt->node());
  addKeyboard<copy>(scene.hud);

  // Shared by the pause panel and the game-over panel, so both leave the game in the same ways.
  const legacy::WaysOut ways{action(game, &Manager::Restart), action(game, &Manager::MainMenuButon)};
  game.PausePanel =
      legacy::pausePanel(scene, action(game, &Manager::Pause), action(game, &Manager::ResumeButton), ways);

  Water& water = buildWater(root, scene);
  // Water switches this spawner off at the last level and on again with the second chance.
  water.newdrop = addSpawner<copy>(root);
  water.GameoverPanel = legacy::gameOverPanel(scene, "Score", ways);
  // The path relies on the node names inside the panel. The text given above is only a placeholder
  // that FinalScore replaces.
  water.GameoverPanel->child("Card/Message").add<FinalScore>().game = game;
}

// The "Four drops" in the text must agree with Water::kLevels.
legacy::MenuLook menuLook(bool soundSwitch) {
  return {"Numerical Rain",
          "Type each drop’s result before it lands. Four drops in the lake flood the village.",
          {kSky},
          "games/numerical_rain/card",
          soundSwitch};
}

void buildFirstMenu(Node& root) {
  auto& menu = root.addChild("Menu").add<NumericalRainMainMenu>();
  menu.loadingpanel =
      loadingPanel(legacy::buildMenu(root, menu, menuLook(true), action(menu, &NumericalRainMainMenu::OnQuit)));
}

// Unlike the first menu, this one passes no quit action and shows no sound switch.
void buildSecondMenu(Node& root) {
  auto& menu = root.addChild("Menu").add<MainMenuRainDrop>();
  menu.loadingpanel = loadingPanel(legacy::buildMenu(root, menu, menuLook(false)));
}

}  // namespace

// Both copies register their game under kGameScene; only the menus have names of their own.
SceneList firstCopyScenes() {
  return {{kMenuScene, buildFirstMenu}, {kGameScene, buildGame<Copy::First, NumericalRainGameManager>}};
}

SceneList secondCopyScenes() {
  return {{"RainDropMainMenu", buildSecondMenu}, {kGameScene, buildGame<Copy::Second, GameManagerRainDrop>}};
}

}  // namespace numerical_rain
