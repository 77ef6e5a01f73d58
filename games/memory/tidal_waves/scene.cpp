#include <algorithm>
#include <cmath>

#include "games/memory/round_scene.h"
#include "games/memory/tidal_waves/tidal_waves.h"

using namespace widgets;

namespace tidal_waves {
namespace {

// The picks are stored by their places in this list, so add only at its end. The first is never washed up.
// Look-alikes (the tomato beside the apple, the star beside the starfish) are left out.
// clang-format off
constexpr std::array kPictures{
    "leaf", "anchor", "apple", "avocado", "balloon", "banana", "beach_ball", "bell", "book", "bottle", "bread",
    "bucket", "burger", "butterfly", "camera", "car", "carrot", "cat", "cheese", "cherry", "coconut", "compass",
    "crab", "crown", "cup", "dice", "drum", "duck", "eggplant", "fish", "flip_flops", "flower", "gift", "grapes",
    "guitar", "hat", "headphones", "ice_cream", "key", "kite", "lemon", "lifebuoy", "light_bulb", "lighthouse",
    "magnet", "mushroom", "octopus", "owl", "oyster", "palm_tree", "pencil", "pineapple", "pizza", "rocket",
    "sailboat", "sandcastle", "scissors", "seahorse", "shell", "shoe", "sock", "spade", "starfish", "strawberry",
    "sunglasses", "surfboard", "t_shirt", "teddy_bear", "toothbrush", "treasure_chest", "trophy", "turtle",
    "umbrella", "watch", "watermelon", "whale"};
// clang-format on

constexpr int kColumns = 6;
constexpr Vec2 kPitch{166, 152};
constexpr Vec2 kSandCentre{0, -170};
constexpr float kItemSize = 152;
/// A white edge lifts a thing off the sand.
constexpr float kEdge = 6;
/// Every other row is shifted, so that the things do not lie in ranks.
constexpr float kStagger = 20;

constexpr Vec2 kWaveSize{1080, 2200};
constexpr float kWaveIn = -40;
constexpr float kWaveOut = 2070;

constexpr float kRecapWidth = 780;
constexpr int kOverMarks = theme::kMarkOrder + 1;

/// Spreads its children over a square of `kRecapWidth`, the smaller the more there are.
class RecapGrid : public Component {
  void onStart() override {
    const int count = node().childCount();
    const int columns = std::max(std::min(count, 3), static_cast<int>(std::ceil(std::sqrt(count))));
    for (int index = 0; index < count; ++index) {
      const float pitch = kRecapWidth / static_cast<float>(std::max(columns, 3));
      Node& entry = node().child(index);
      entry.anchoredPosition = gridCell(index, columns, (count + columns - 1) / columns, Vec2(pitch));
      entry.sizeDelta = Vec2(pitch * 0.92f);
      entry.child(0).sizeDelta = Vec2(pitch * 0.74f);
    }
  }
};

void cells(Node& sand, game_manager& game) {
  const Controller highlight = animations::pulse(0.6f).looping().call(0, [](Node& cell) {
    auto& image = cell.get<Image>();
    image.outline = 2 * kEdge;
    image.outlineColor = theme::kBlue;
  });
  for (int index = 0; index < kCells; ++index) {
    const Vec2 shift{index / kColumns % 2 == 0 ? kStagger : -kStagger, 0};
    Image& item =
        picture(sand, "Cell", {}, gridCell(index, kColumns, kCells / kColumns, kPitch) + shift, Vec2(kItemSize));
    item.outline = kEdge;
    item.outlineColor = theme::kWhite;
    Node& cell = item.node();
    cell.setActive(false);
    cell.add<Animator>(highlight).setEnabled(false);
    tappable(cell).onClick(game, &game_manager::Onclick_on_image);
    game.buttons_for_spawn_object.emplace_back(cell);
  }
}

void recap(Node& parent, game_manager& game) {
  Node& face = card(parent, "Recap", {0, -170}, {900, 1140}).node();
  face.setActive(false);
  face.sortingOrder = kOverMarks;
  face.add<Animator>(animations::fadeIn());
  game.text0fnoitems = label(face, "text0fnoitems", "", {0, 470}, {kRecapWidth, 100}, 76);
  game.bonusScore = label(face, "bonusScore", "", {0, 365}, {kRecapWidth, 80}, 56, theme::kSoftInk);
  game.panelToAttachButtonsTo = group(face, "Picks", {0, -110});
  game.panelToAttachButtonsTo->add<RecapGrid>();
  game.buttonPrefab = [](Node& grid) -> Node& {
    Node& plate = box(grid, "Pick", {0, 0}, {0, 0}, theme::kMist, 24).node();
    picture(plate, "Picture", {}, {0, 0}, {0, 0});
    return plate;
  };
}

/// Every load begins under the wave, as the level before has ended. It takes the taps on what it hides.
void wave(Node& parent, game_manager& game) {
  game.WaveObj = picture(parent, "WaveObj", "games/tidal_waves/wave", {0, kWaveIn}, kWaveSize).node();
  game.WaveObj->sortingOrder = kOverMarks;
  game.WaveObj->add<TapBlocker>();
  game.WaveObj->add<Animator>(Clip("ebb").y({{0.1f, kWaveIn}, {1.1f, kWaveOut}}));
  game.WaveAnim = Clip("flood").y({{0, kWaveOut}, {kFloodSeconds - 0.1f, kWaveIn}});
}

Node& instruction(Node& hud, TextKey step) {
  Node& plate = prompt(hud, Caption::step(step));
  plate.setActive(false);
  return plate;
}

}  // namespace

void build(Node& root) {
  auto& game = root.addChild("Manager").add<game_manager>();
  const MemoryScene scene = buildMemoryRound(root, game, settingOf("TidalWaves"), &game_manager::restart_function);
  game.scoretext = scene.linePill("scoretext", 0);
  pulseOnChange(game.scoretext->node(), 1.08f);
  game.correcttext = scene.linePill("correcttext", 1);
  game.firstPrompt = instruction(scene.hud, &Texts::Tap_on_an_item);
  game.laterPrompt = instruction(scene.hud, &Texts::Wave_will_come_again_and_leave_some);
  game.beachtext = scene.notice("beachtext");
  game.bonhusscoretext = scene.notice("bonhusscoretext");

  for (const char* name : kPictures) game.sprites.emplace_back(std::string("pictograms/") + name);
  cells(group(scene.canvas, "Sand", kSandCentre), game);
  // At the corner, so that the player can still see what they picked.
  game.tick_prefab = lastingMark(Mark::Right, 84, Vec2(48));
  game.Cross_prefab = lastingMark(Mark::Wrong, 84, Vec2(48));
  recap(scene.canvas, game);
  wave(scene.canvas, game);
}

}  // namespace tidal_waves
