/*
 * Builds the scenes of the café game: the level select and, from the figures that level() gives
 * for a number, each level. build() sets up the game component first, because the helpers after it
 * store the slots, slides and ingredient names they make in it. The machines stand on a canvas
 * that slides from panel to panel, while the order board, instructions, shelf and ingredient
 * buttons stay put on the wall.
 */
#include "games/attention/cup_filler/scene.h"

#include <fmt/core.h>

#include <algorithm>

#include "games/attention/cup_filler/coffee_level_selector.h"
#include "games/attention/cup_filler/cup_fill_manager.h"
#include "games/attention/cup_filler/cup_filler.h"
#include "games/attention/cup_filler/props_scene.h"
#include "games/attention/level_select_scene.h"
#include "games/frame/my_pause_manager.h"
#include "games/frame/scene.h"

using namespace widgets;

namespace cup_filler {
namespace {

using Game = GameManager_CupFiller;

constexpr int kNoteSlots = 4;
constexpr float kNoteY = 612;
constexpr float kRailY = kNoteY + 114;
constexpr float kPromptY = 412;
constexpr float kIngredientY = -800;

constexpr int kMachinesInRow = 3;
constexpr float kMachinePitch = 316;
constexpr float kCounterY = -604;
constexpr float kShelfY = -100;     ///< Its upper face, when machines stand on it.
constexpr float kHighShelfY = 104;  ///< When it only carries plants.

/// Panel 1 is the middle one, with panel 2 to its right and panel 3 to its left.
constexpr std::array<float, 3> kPanelSide{0, 1, -1};
constexpr float kSlideSeconds = 0.22f;

/// Shows how many of the level's orders have been served.
class OrderCount : public Component {
  void onLateFrame() override {
    node().get<Text>().text = fmt::format("{}/{}", Game::instance->CorrectOrder(), Game::instance->NumberOfOrders);
  }
};

/// Of its three children, shows the step of the instructions that is due: mix, fill or serve.
class Coach : public Component {
  void onLateFrame() override {
    const auto mixed = [](const Ref<CupManager>& cup) { return cup->_ingredients1 && !cup->_filling; };
    const auto busy = [](const Ref<CupManager>& cup) { return cup->_filling; };
    const auto cups = findAll<CupManager>();
    // An index into the children, so it relies on the order in which addInstructions() adds the
    // prompts: 0 mix, 1 fill, 2 serve.
    int due = std::ranges::any_of(cups, mixed) ? 1 : 0;
    // Overrides the choice above. A single machine that is ready is enough, and so is having every
    // cup filling, when no cup is left to mix or start. It also holds while there are no cups, as
    // all_of is true for an empty list.
    if (std::ranges::all_of(cups, busy) || std::ranges::any_of(findAll<CupFillManager>(), &CupFillManager::ready)) {
      due = 2;
    }
    for (Node* step : node().children()) step->setActive(step->siblingIndex() == due);
  }
};

void addInstructions(Node& wall) {
  Node& steps = group(wall, "Instructions");
  prompt(steps, Caption::step(&Texts::Orders_are_shown_above), kPromptY);
  prompt(steps, Caption::step(&Texts::Tap_the_button_to), kPromptY);
  prompt(steps, Caption::step(&Texts::Once_the_coffee_reaches_the_fill), kPromptY);
  steps.add<Coach>();
}

void addOrderBoard(Node& wall, Game& game) {
  prop(wall, "Rail", "order_rail", {0, kRailY});
  Node& board = group(wall, "Orders", {0, kNoteY});
  for (int slot = 0; slot < kNoteSlots; ++slot) {
    game.OrderPositions.emplace_back(group(board, "Slot", gridCell(slot, kNoteSlots, 1, {236, 0})));
  }
}

// The rack does not slide, so one shelf serves all panels. It must carry machines under the same
// condition as in addMachines(), or they would stand in the air.
void addRack(Node& wall, const Level& level) {
  const bool carriesMachines = level.machines > kMachinesInRow;
  Node& rack = group(wall, "Rack", {0, carriesMachines ? kShelfY : kHighShelfY});
  prop(rack, "Shelf", "shelf", {0, -32});
  // With six machines, three stand on the shelf and leave no room for plants beside them.
  if (level.machines >= 2 * kMachinesInRow) return;
  for (const float side : {-1.0f, 1.0f}) {
    prop(rack, "Plant", "plant", {side * 400, 108});
    if (!carriesMachines) prop(rack, "Bean", "bean", {side * 70, 54});
  }
}

/// Up to three machines stand on the counter, as large as they fit; more are shared with the shelf above.
Game::Slots addMachines(Node& panel, int count) {
  // The odd machine goes to the counter: five give two above and three below. With no machines on
  // the shelf, up to two are scaled by 1.4 and three by 1.1.
  const int onShelf = count > kMachinesInRow ? count / 2 : 0;
  const float scale = onShelf > 0 ? 1 : count < kMachinesInRow ? 1.4f : 1.1f;
  Game::Slots slots;
  for (const auto& [inRow, floorY] : {std::pair{onShelf, kShelfY}, {count - onShelf, kCounterY}}) {
    for (int place = 0; place < inRow; ++place) {
      // Machines are placed by their centre, so half the scaled height lifts them onto their
      // floor: on the counter at scale 1.4 that is -604 + 440 * 1.4 / 2 = -296. At scale 1 their
      // tops reach -164, which stays below the shelf's face at -100.
      const Vec2 at =
          gridCell(place, inRow, 1, {kMachinePitch * scale, 0}) + Vec2{0, floorY + kMachineSize.y * scale / 2};
      slots.emplace_back(buildMachine(panel, fmt::format("Machine{}", slots.size() + 1), at, scale));
    }
  }
  return slots;
}

/// The whole of "Canvas" slides, so that a mark on it stays with its cup. Its own place is in world units.
Clip slide(int from, int to) {
  constexpr float kWidth = kStageWidth / kWorldUnit;
  // The canvas moves against the panel's side: from panel 1 to panel 2, which lies at 1, it goes
  // from 0 to minus one stage width.
  return Clip("slide").x({{0, -kPanelSide[from] * kWidth}, {kSlideSeconds, -kPanelSide[to] * kWidth, Ease::Out}});
}

/// The button on one panel that leads to another. Returns the slide that takes the player there.
Controller addArrow(Node& sliding, Game& game, int from, int to, void (Game::*handler)()) {
  // The sign tells where the other panel lies and so picks the icon and the edge: from panel 2 to
  // panel 1 it is 0 - 1 = -1, a back arrow on the left.
  const float side = kPanelSide[to] - kPanelSide[from];
  // Finds the panel by index, so the panels must be the canvas's first children, in order, before
  // an arrow is added.
  roundButton(sliding.child(from), fmt::format("btnPanel{}_{}", from + 1, to + 1), side > 0 ? "next" : "back",
              {side * theme::kHudRight.x, kIngredientY})
      .onClick(game, handler);
  return slide(from, to);
}

void addPanels(Node& sliding, Game& game, const Level& level) {
  for (int panel = 0; panel < level.panels; ++panel) {
    Node& node = group(sliding, fmt::format("Panel{}", panel + 1), {kPanelSide[panel] * kStageWidth, 0});
    const Game::Slots slots = addMachines(node, level.machines);
    game.CupPositions.insert(game.CupPositions.end(), slots.begin(), slots.end());
    if (level.panels > 1) game.PanelCups[panel] = slots;
  }
  sliding.add<Animator>();
  if (level.panels < 2) return;
  game.Anim1_2 = addArrow(sliding, game, 0, 1, &Game::btnPanel1_2);
  game.Anim2_1 = addArrow(sliding, game, 1, 0, &Game::btnPanel2_1);
  // Panels 2 and 3 have no arrows to each other; the way between them leads through panel 1.
  if (level.panels < 3) return;
  game.Anim1_3 = addArrow(sliding, game, 0, 2, &Game::btnPanel1_3);
  game.Anim3_1 = addArrow(sliding, game, 2, 0, &Game::btnPanel3_1);
}

void addIngredientButtons(Node& wall, Game& game, const Level& level) {
  // With several panels the cards shrink to leave the row's ends to the arrows: four of them take
  // 3 * 172 + 158 = 674 across instead of 3 * 252 + 216 = 972.
  const Vec2 size = level.panels > 1 ? Vec2{158, 190} : Vec2{216, 210};
  const Vec2 pitch{level.panels > 1 ? 172 : 252, 0};
  Node& row = group(wall, "Ingredients", {0, kIngredientY});
  row.sortingOrder = theme::kMarkOrder;  // The arrows slide past behind them.
  for (int place = 0; place < level.ingredients; ++place) {
    const std::string name = kIngredients[place];
    Node& face = card(row, "btn" + name, gridCell(place, level.ingredients, 1, pitch), size, theme::kPaper, 44).node();
    picture(face, "Picture", spriteOf(name), {0, 6}, Vec2(size.x * 0.76f));
    tappable(face).onClick(game, &Game::btnIngredients, name);
    game.IngredientsPossibility.push_back(name);
  }
}

void build(Node& root, int number) {
  const Level& values = level(number);
  auto& game = root.addChild("Manager").add<Game>();
  game.NumberOfOrders = values.orders;
  game.OrderSpeed = values.orderSeconds;
  game.LevelOrders.assign(values.script.begin(), values.script.end());
  game.CupPrefab = buildCup;
  game.CupDelImage = buildWasteMark;
  game.OrderNotePrefab = buildNote;
  game.NoteExitAnim = noteExit();

  RoundScene scene = buildRound(root, game, {.backdrop = settingOf("CupFiller"), .nativeBanner = true, .pauseQuit = [] {
                                               findAll<MyPauseManager>().front()->btnMainMenu();
                                             }});
  scene.pill("OrdersText", &Texts::Orders, "").node().add<OrderCount>();
  addPanels(scene.canvas, game, values);

  Node& wall = canvas(root, "Wall", -1);
  addOrderBoard(wall, game);
  addInstructions(wall);
  addRack(wall, values);
  addIngredientButtons(wall, game, values);
}

// Names the scene both where levelScene() defines it and where a level's tile opens it, so the two
// cannot drift apart.
std::string sceneName(int number) { return kLevelScenePrefix + std::to_string(number); }

/// Under an open level's number, a note and the number of orders that the level asks for.
void addOrderCount(Node& face, int orders) {
  constexpr Vec2 kSize{132, 60};
  face.child("Number").anchoredPosition.y += 24;
  const Color ground = face.get<Image>().lipColor;
  Node& tag = box(face, "Orders", {0, -54}, kSize, ground, kSize.y / 2).node();
  picture(tag, "Note", "games/cup_filler/order_note", {-34, 2}, {38, 50});
  label(tag, "Count", std::to_string(orders), {18, 0}, {76, kSize.y}, 44, theme::kWhite);
}

}  // namespace

Scene levelScene(int number) {
  // The number is captured by value, because the scene is built after levelScene() has returned.
  return {sceneName(number), [number](Node& root) { build(root, number); }};
}

void buildLevelSelect(Node& root) {
  auto& selector = root.addChild("Manager").add<CoffeeLevelSelector>();
  const auto scene = attention::buildLevelSelectScene(root, "CupFiller", kLevelCount, "");
  scene.back.onClick(selector, &CoffeeLevelSelector::btnBack);
  selector.txtDet = scene.detail;
  for (int number = 1; number <= kLevelCount; ++number) {
    Node& tile = scene.tile(number);
    Node& face = scene.openFace(number, "Opened");
    addOrderCount(face, level(number).orders);
    // Every level starts out locked, with its open face hidden and, below, its tile's tap
    // disabled. The selector holds the tiles from index 0, so level 1 is btn[0].
    face.setActive(false);
    scene.addMarker(number);
    tappable(tile).onClick(selector, &CoffeeLevelSelector::btnLevelSelect, sceneName(number)).setEnabled(false);
    tile.add<btnManager>().txts = {tile.child("Number").get<Text>(), face.child("Number").get<Text>()};
    selector.btn[number - 1] = tile;
  }
}

}  // namespace cup_filler
