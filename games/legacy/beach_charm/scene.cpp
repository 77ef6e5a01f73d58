/*
 * Builds the menu and the game of the beach. In the game, one manager node bears the four
 * components, and the builder ties them to what they drive: the sea's animator and the item
 * templates to the spawner, the texts and the end panel to the judge, the tip and pause panels to
 * the game manager. The tags set on an item here are what the components search for, and the
 * animator's conditions are the flags that `setWave` sets.
 */
#include "games/legacy/beach_charm/beach_charm.h"
#include "games/legacy/menu_scene.h"
#include "games/legacy/scoring_scene.h"
#include "games/legacy/small_components.h"
#include "shell/routing_keys.h"

using namespace widgets;
using legacy::action;

namespace beach_charm {
namespace {

/// In the order of the kinds.
constexpr std::array<const char*, kKinds.size()> kPictures{
    "pictograms/shoe",       "games/beach_charm/tube",   "pictograms/shell",         "games/beach_charm/handbag",
    "pictograms/beach_ball", "pictograms/bottle",        "pictograms/bucket",        "pictograms/umbrella",
    "pictograms/lifebuoy",   "pictograms/hat",           "games/beach_charm/basket", "pictograms/watermelon",
    "pictograms/headphones", "games/beach_charm/ticket", "pictograms/camera",        "games/beach_charm/newspaper",
    "pictograms/compass",    "pictograms/sunglasses"};

constexpr const char* kIllustration = "cards/tidal_waves";
constexpr float kItemSize = 280;

constexpr int kWaveOrder = 10;
constexpr Vec2 kWaveSize{kStageWidth, 2200};
// Half the wave's height above `kTop`, so its lower edge just touches that line.
constexpr float kWaveOutY = theme::kTop + kWaveSize.y / 2;
// The wave's lower edge then lies at 380 - 1100 = -720, short of the prompt at -830.
constexpr float kWaveInY = 380;

constexpr Color kSea = Color::hex(0x2DAEDB);
constexpr Color kSand = Color::hex(0xE7CB89);

Template item(std::size_t kind) {
  // The kind is captured by value, since the spawner uses the template after the loop that numbers
  // the kinds has ended.
  return [kind](Node& parent) -> Node& {
    Node& node = group(parent, "Item");
    // Two nodes bear two tags: the wave finds the whole item by this one, while a tap is matched
    // to a kind by the tag on the child, which has the collider.
    node.tag = kItemTag;
    Node& thing = picture(node, "Thing", kPictures[kind], {0, 0}, Vec2(kItemSize)).node();
    thing.tag = kKinds[kind];
    thing.add<Collider>().meets = Collider::kNoLayer;
    thing.add<Animator>(animations::popIn());
    return node;
  };
}

/// The picture follows an animated mark, so a wave that is called back half way does not jump. While a wave comes,
/// "Flood" lies over the items, so that a double tap does not collect one twice.
Animator& addSea(Node& canvas) {
  Node& sea = group(canvas, "Sea");
  sea.sortingOrder = kWaveOrder;
  group(sea, "Flood", {0, 0}, kStageSize).add<Collider>().meets = Collider::kNoLayer;
  auto& follow = picture(sea, "Wave", "games/tidal_waves/wave", {0, kWaveOutY}, kWaveSize).node().add<FollowMe>();
  follow.target = group(sea, "Tide", {0, kWaveOutY});
  follow.speed = 18;
  sea.add<AudioSource>().clip = "splash";

  Clip coming("coming");
  coming.call(0, [](Node& node) { node.get<AudioSource>().play(); });
  // The tide is in after 1.4 s, before `BeachCharmNewDrop` removes the item at 2 s. A longer rise
  // would need a longer `kWaveSeconds`.
  coming.on("Flood").active({{0, true}}).on("Tide").y({{0, kWaveOutY}, {1.4f, kWaveInY}});
  Clip going("going");
  // A new item comes 0.4 s into the 0.9 s ebb, when "Flood" is already off and no longer covers
  // it.
  going.on("Flood").active({{0, false}}).on("Tide").y({{0, kWaveInY}, {0.9f, kWaveOutY}});
  // `setWave` gives the two conditions opposite values, so they never call for both directions at
  // once.
  return sea.add<Animator>(Controller({coming, going}, {{"coming", "going", "Going"}, {"going", "coming", "Coming"}}));
}

void buildGame(Node& root) {
  Node& manager = root.addChild("Manager");
  auto& waves = manager.add<BeachCharmNewDrop>();
  manager.add<BeachCharmSpriteClick>();
  auto& judge = manager.add<BeachCharmSaveClick>();
  auto& game = manager.add<BeachCharmGameManager>();

  legacy::LevelScene scene = legacy::buildLevel(root, {kSand, "games/tidal_waves/backdrop"});
  waves.Water = addSea(scene.canvas);
  for (std::size_t kind = 0; kind < kKinds.size(); ++kind) waves.theGoodies.push_back(item(kind));
  waves.xMin = -1.7f;
  waves.xMax = 1.7f;
  waves.yMin = -2.2f;
  waves.yMax = 1.9f;
  prompt(scene.canvas, "Something new? Tap it.\nCollected it before? Tap the sand.", -830);

  judge.scoretxt = scene.pill("ScoreText", "Score");
  pulseOnChange(judge.scoretxt->node());
  legacy::addMarksAndCount(scene, judge);

  using Game = BeachCharmGameManager;
  const legacy::WaysOut ways{action(game, &Game::Restart), action(game, &Game::Menu)};
  judge.GameOverPanel = legacy::gameOverPanel(scene, "You had collected that one already.", ways);
  game.PausePanel = legacy::pausePanel(scene, action(game, &Game::OnPause), action(game, &Game::Resume), ways);
  game.HowtoPanel = legacy::tipPanel(scene,
                                     {kIllustration,
                                      "Each wave leaves something on the beach. Tap it to collect it, but never the "
                                      "same thing twice: tap the sand, and the sea takes it back."},
                                     action(game, &Game::Skip));
}

void buildMenu(Node& root) {
  auto& menu = root.addChild("Menu").add<BeachCharmMainMenu>();
  legacy::buildMenu(
      root, menu,
      {"Beach Charm", "Collect what the waves bring, but never the same thing twice.", {kSea}, kIllustration},
      action(menu, &BeachCharmMainMenu::OnYes));
}

}  // namespace

// The menu goes by `kMainMenuScene`, the key that `BeachCharmGameManager::Menu` loads, so the two
// must stay the same.
SceneList ownScenes() { return {{kMainMenuScene, buildMenu}, {"BeachCharmLevel01", buildGame}}; }

}  // namespace beach_charm
