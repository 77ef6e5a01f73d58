/*
 * Builds the flood in two parts: an undrawn collider node, whose scale Water changes in jumps, and
 * the drawn lake, which Swell moves after the collider's upper edge. It also fills the gauge and
 * the second-chance panel, whose buttons call back into Water. The indicators must be assigned
 * before Water starts, since its onStart colours them.
 */
#include "games/legacy/numerical_rain/water_scene.h"

#include "games/legacy/numerical_rain/drops.h"
#include "games/legacy/sounds.h"

using namespace widgets;

namespace numerical_rain {
namespace {

constexpr Color kLake = Color::hex(0x1B6CBF);
constexpr Color kDry = Color::hex(0x656565);
constexpr Color kFlooded = Color::hex(0xFFEF00);

constexpr float kLowSurfaceY = -450;  ///< On the stage.
constexpr float kScaleX = 123.8167f;
constexpr Vec2 kLowScale{kScaleX, 185.8167f};
// The node scales about its centre, so the surface rises by half the added height: 20 more in
// scale lift it by 20 * 0.68 / 2 = 6.8 world units. The second step is twice as high as the
// others.
constexpr std::array<Vec2, Water::kLevels> kLevelScales{
    {{kScaleX, 205.8167f}, {kScaleX, 245.8167f}, {kScaleX, 265.8167f}, {kScaleX, 285.8167f}}};
/// In world units, before scaling. The surface is the upper edge.
constexpr Vec2 kWaterSize{1, 0.68f};

Node& buildSplash(Node& parent) {
  constexpr float kSeconds = 0.45f;
  Node& splash = picture(parent, "Splash", "games/numerical_rain/splash", {0, 0}, {300, 200}).node();
  // Sets the splash a tenth of its height, 20 of 200 units, below the point where it is placed.
  splash.pivot.y = 0.1f;
  splash.add<Animator>(Clip()
                           .scale({{0, 0.4f}, {kSeconds / 2, 1, Ease::Out}})
                           .alpha({{kSeconds / 2, 1}, {kSeconds, 0}})
                           .destroyAt(kSeconds));
  return splash;
}

/// The water object jumps from scale to scale and is not drawn. This lets the lake that is seen swell after it.
class Swell : public Component {
 public:
  Ref<Node> lake;

  // Runs late to see the scale that Water may have set in this frame. At 34 units per second, a
  // rise of 6.8 takes 0.2 seconds.
  void onLateFrame() override {
    constexpr float kWorldUnitsPerSecond = 34;
    const Vec2 surface = node().position() + Vec2{0, kWaterSize.y * node().scale.y / 2};
    if (!samePlace(lake->position(), surface)) {
      lake->setPosition(moveTowards(lake->position(), surface, kWorldUnitsPerSecond * deltaTime()));
    }
  }

  void onTriggerEnter(Collider& drop) override {
    // The splash takes its x from the drop but its y from the lake as drawn, which may still lag
    // behind the collider.
    instantiate(buildSplash, *lake).setPosition({drop.node().position().x, lake->position().y});
  }
};

/// Its origin lies on the surface.
Node& addLake(Node& root) {
  constexpr float kDepth = 800;
  Node& lake = group(canvas(root, "Foreground", 1), "Lake", {0, kLowSurfaceY});
  lake.parent()->clipsChildren = true;
  // The body's upper edge is at -420 + 400 = -20, hidden by the waves, which reach down to -40.
  box(lake, "Body", {0, -kDepth / 2 - 20}, {kStageWidth, kDepth}, kLake);
  picture(lake, "Waves", "games/numerical_rain/waves", {0, 0}, {kStageWidth, 80});
  return lake;
}

void addGauge(legacy::LevelScene& scene, Water& water) {
  Node& plate = *scene.pill("Gauge", "Water", "").node().parent();
  for (int level = 0; level < Water::kLevels; ++level) {
    const Vec2 at = gridCell(level, Water::kLevels, 1, {54, 0}) - Vec2{0, 22};
    Image& drop = picture(plate, "Level", "games/numerical_rain/level", at, {40, 54});
    drop.outline = 3;  // The dry grey alone would vanish into the plate.
    drop.outlineColor = theme::kWhite;
    water.waterlevel[level] = drop.node();
  }
  water.dryColor = kDry;
  water.floodedColor = kFlooded;
}

}  // namespace

Water& buildWater(Node& root, legacy::LevelScene& scene) {
  // Places the centre half the scaled height, 0.68 * 185.8167 / 2 or about 63.2 world units, below
  // the low surface, so that the upper edge meets the lake.
  Node& node =
      group(root, "Water", {0, kLowSurfaceY * kWorldPerStageUnit - kWaterSize.y * kLowScale.y / 2}, kWaterSize);
  node.tag = kWaterTag;
  node.scale = kLowScale;
  node.add<Collider>().isTrigger = true;
  node.add<Swell>().lake = addLake(root);

  auto& water = node.add<Water>();
  water.levelScales = kLevelScales;
  water.watersplash = legacy::soundSource(root, "SplashSound", "splash");
  addGauge(scene, water);
  water.Rewardedvid = legacy::choicePanel(
      scene, "SecondChancePanel", {"heart", theme::kBlue, "Flooded!", "Take a second chance and keep your score?"},
      {{"btnContinue", "Continue", theme::kRight, legacy::action(water, &Water::Rewardedvideo)},
       {"btnSkip", "No, Thanks", theme::kSoftInk, legacy::action(water, &Water::SkipVid)}});
  water.Skip = water.Rewardedvid->child("Card/btnSkip");
  // The button to decline starts hidden; Water::CallSkip shows it a moment after the offer.
  water.Skip->setActive(false);
  return water;
}

}  // namespace numerical_rain
