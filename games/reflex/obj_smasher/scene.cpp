#include "games/frame/scene.h"

#include "games/reflex/obj_smasher/insects.h"
#include "games/reflex/obj_smasher/obj_smasher.h"

using namespace widgets;

namespace obj_smasher {
namespace {

/// In a world of this height the fastest insect is in sight for about a second.
constexpr float kWorldHeight = 15;
/// Tight enough for the fastest insect to circle on the cake; a slower turn takes it out and in again for more bites.
constexpr float kTurnSpeed = 1200;
constexpr Vec2 kTapArea{210, 230};

constexpr Vec2 kCakeAt{0, -90};
constexpr int kCakeStages = 8;
/// With the tap area's length, an insect bites when its head gets to the cake.
constexpr float kBiteRadius = 150;
/// From the cake's centre, and up and to the right by as much as the insects aim beside them.
constexpr Vec2 kTargets[] = {{20, 45}, {-2, 8}, {42, 8}};
/// Out of sight, far from the cake, and so that no way leads over the HUD or the instruction. Each is mirrored.
constexpr Vec2 kSpawnPoints[] = {{660, 700}, {660, 430}, {660, -620}, {660, -850}, {600, -1060}, {220, -1080}};

constexpr Collider::Layers kInsectLayer = 1;
constexpr Collider::Layers kCakeLayer = 2;
constexpr int kSmashedOrder = 1;
constexpr int kAliveOrder = 2;

struct Kind {
  const char* art;
  const char* splat;
};

constexpr Kind kKinds[] = {{"ant", "splat_2"}, {"beetle", "splat_1"}, {"roach", "splat_3"}};

Sprite art(const std::string& name) { return "games/obj_smasher/" + name; }

/// What both deaths share: a splat that spreads under the living, and fades in the end. Goes on with "Bug".
Clip death(const char* name) {
  return Clip(name)
      .sound(0, "pop")
      .call(0, [](Node& body) { body.sortingOrder = kSmashedOrder; })
      .alpha({{1.2f, 1}, {kDeathSeconds - 0.5f, 0}})
      .on("Splat")
      .scale({{0, 0.3f}, {0.1f, 1.15f, Ease::Out}, {0.2f, 1}})
      .on("Bug");
}

Controller lifeOf(const Kind& kind) {
  constexpr float kStep = 0.09f;
  const Sprite left = art(std::string(kind.art) + "_1");
  const Sprite right = art(std::string(kind.art) + "_2");
  return {
      {Clip("walk").on("Bug").sprite({{0, left}, {kStep, right}, {2 * kStep, left}}).looping(),
       // Flattened, or sent spinning away.
       death(kDeaths[0]).scaleX({{0, 1}, {0.08f, 1.3f}}).scaleY({{0, 1}, {0.08f, 0.6f}}).alpha({{0.3f, 1}, {0.7f, 0}}),
       death(kDeaths[1]).angle({{0, 0}, {0.5f, 540, Ease::Out}}).scale({{0, 1.3f}, {0.5f, 0, Ease::In}})},
      {}};
}

Template insectOf(const Kind& kind) {
  return [&kind, life = lifeOf(kind)](Node& parent) -> Node& {
    Node& node = group(parent, "Insect", {0, 0}, kTapArea);
    node.sortingOrder = kAliveOrder;
    Node& body = group(node, "Body");
    picture(body, "Splat", art(kind.splat), {0, 0}, Vec2(300)).node().scale = {0, 0};
    picture(body, "Bug", art(std::string(kind.art) + "_1"), {0, 0}, Vec2(180));
    body.add<AudioSource>();
    body.add<Animator>(life);

    auto& collider = node.add<Collider>();
    collider.takesTaps = true;
    collider.layer = kInsectLayer;
    collider.meets = kCakeLayer;
    node.add<RigidBody>().gravityScale = 0;
    node.add<ObjSmashController>()._turnSpeed = kTurnSpeed;
    return node;
  };
}

void addCake(Node& canvas) {
  Node& cake = group(canvas, kCakeName, kCakeAt);
  auto& collider = cake.add<Collider>();
  collider.radius = kBiteRadius;
  collider.isTrigger = true;
  collider.layer = kCakeLayer;

  const Controller bitten = animations::shake().sound(0, "tap");
  for (int stage = 0; stage < kCakeStages; ++stage) {
    const std::string number = std::to_string(stage);
    Node& node = picture(cake, number, art("cake_" + number), {0, 0}, Vec2(440)).node();
    if (stage == 0) continue;
    node.setActive(false);
    node.add<AudioSource>();
    node.add<Animator>(bitten);
  }
  for (const Vec2& target : kTargets) group(canvas, "Target", kCakeAt + target).tag = kTargetTag;
}

}  // namespace

void build(Node& root) {
  auto& game = root.addChild("Manager").add<GameManager_ObjSmasher>();
  RoundScene scene = buildRound(root, game, {.backdrop = settingOf("ObjSmasher"), .worldHeight = kWorldHeight});
  game.LevelText = scene.pill("LevelText", &Texts::Level, "1");
  pulseOnChange(game.LevelText->node(), 1.4f);
  prompt(scene.canvas, Caption::step(&Texts::Tap_on_the_insect_to_kill_them));

  // A snail in the grass, so that nobody takes it for an insect.
  picture(scene.canvas, "Snail", art("snail"), {-230, -890}, {120, 84}).node().add<RoachManager>()._moveSpeed = 0.025f;
  addCake(scene.canvas);

  game.insectLayer = group(scene.canvas, "Insects");
  for (const Kind& kind : kKinds) game.ObjectPrefab.push_back(insectOf(kind));
  for (const Vec2& point : kSpawnPoints) {
    for (const float side : {-1.0f, 1.0f}) {
      game.ObjPositions.emplace_back(group(scene.canvas, "SpawnPoint", {side * point.x, point.y}));
    }
  }
}

}  // namespace obj_smasher
