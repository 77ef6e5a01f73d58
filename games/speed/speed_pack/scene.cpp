/*
 * Builds the suitcase game around its manager: the round frame, a card that names the item to
 * pack, and the suitcases. The manager gets the lists of pictures and names that it draws from.
 * All suitcase buttons share one action, btnSetLuggage(), which finds out for itself which button
 * was pressed.
 */
#include "games/frame/scene.h"

#include "games/speed/speed_pack/speed_pack.h"

using namespace widgets;

namespace speed_pack {
namespace {

// The name is put on screen, while the pictogram ends a picture path, as in
// "pictograms/teddy_bear".
struct Thing {
  const char* name;
  const char* pictogram;
};

// The two lists share nothing, so the player's own item stands out in the shut bag.
constexpr Thing kToPack[] = {{"Camera", "camera"},   {"Book", "book"},   {"Teddy bear", "teddy_bear"},
                             {"Compass", "compass"}, {"Watch", "watch"}, {"Gift", "gift"}};
constexpr const char* kPacked[] = {"t_shirt", "sock", "hat", "shoe", "flip_flops", "toothbrush", "beach_ball", "duck"};

constexpr float kBagY = -50;

Sprite pictogram(const char* name) { return std::string("pictograms/") + name; }

void addItemCard(Node& canvas, GameManager_SpeedPack& game) {
  Image& paper = box(canvas, "ItemCard", {0, -820}, {860, 216}, theme::kPaper, theme::kButtonRadius);
  paper.outline = 8;
  paper.outlineColor = theme::kSoftInk;
  Node& plate = paper.node();
  // Picture and name stay empty until FillBag() picks an item.
  game.targetImage = picture(plate, "targetImage", {}, {-315, 0}, Vec2(164));
  game.targetImageName = label(plate, "targetImageName", "", {70, 56}, {560, 70}, 54);
  pulseOnChange(game.targetImageName->node());
  label(plate, "Hint", &Texts::Tap_the_spot_youd_like_to_place_the_camera, {70, -34}, {580, 104}, 38, theme::kSoftInk);
  // The tag reaches 460, 30 past the card's edge at 430, and begins at 372, clear of the hint that
  // ends at 360.
  picture(plate, "Tag", "games/speed_pack/luggage_tag", {416, 10}, {88, 136});
}

/// The shared result panel, in the look of a failure: an overlap is the only way that a round ends.
void adoptFailedPanel(GameManager_SpeedPack& game) {
  // Both references name one node, so the texts that PlayAnimIncorrect() writes through `result`
  // belong to the panel it then shows.
  game.LevelFailedPanel = game.result.LevelCompletePanel;
  game.LevelFailedPanel->name = "LevelFailedPanel";
}

}  // namespace

void build(Node& root) {
  auto& game = root.addChild("Manager").add<GameManager_SpeedPack>();
  const RoundScene scene = buildRound(root, game,
                                      {.backdrop = settingOf("SpeedPack"),
                                       .wayOut = WayOut::Back,
                                       .markOffset = {70, 70},
                                       .markSize = 120,
                                       .failure = Caption::step(&Texts::Dont_let_your_placed_item_overlap)});
  adoptFailedPanel(game);

  for (const char* name : kPacked) game.Items.push_back(pictogram(name));
  for (const Thing& thing : kToPack) {
    // Picture and name are added together because FillBag() reads both lists with one index.
    game.TouchedItems.push_back(pictogram(thing.pictogram));
    game.targetnames.emplace_back(thing.name);
  }
  prompt(scene.canvas, Caption::step(&Texts::Dont_let_your_placed_item_overlap));
  addItemCard(scene.canvas, game);
  game.Bags = buildBags(group(scene.canvas, "Bags", {0, kBagY}), [&game] { game.btnSetLuggage(); });
}

}  // namespace speed_pack
