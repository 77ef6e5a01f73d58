#include "games/frame/scene.h"

#include "games/reflex/laser_balls/laser_balls.h"

using namespace widgets;

namespace laser_balls {
namespace {

/// From here a ball lands near each of the platform's three places in turn.
constexpr Vec2 kSpawn = Vec2{3, 1.5f} * kWorldUnit;
/// With this, no two balls land at the same time.
constexpr float kSecondsPerBall = 3;

constexpr Color kCyan = Color::hex(0x5BF0F0);
constexpr Color kButtonColor = Color::hex(0x565C8C);
constexpr float kGateX = 520;
constexpr float kLaserY = -700;
/// Large enough for wherever a ball that glanced off the platform's corner may get to.
constexpr float kFar = 20000;

// Balls meet all but each other, and all else meets only balls.
constexpr Collider::Layers kBallLayer = 1;
constexpr Collider::Layers kFieldLayer = 2;

Sprite art(const std::string& name) { return "games/laser_balls/" + name; }

Collider& fieldCollider(Node& node, Vec2 size, Vec2 offset) {
  auto& collider = node.add<Collider>();
  collider.size = size;
  collider.offset = offset;
  collider.layer = kFieldLayer;
  collider.meets = kBallLayer;
  return collider;
}

/// Gives the node an animator that rests until it is told to play "react".
void addReaction(Node& node, const Clip& reaction) {
  node.add<AudioSource>();
  node.add<Animator>(Controller({Clip("rest"), reaction}, {}));
}

class GivesWay : public Component {
  void onCollisionEnter(const Collision& /*collision*/) override { node().get<Animator>().play("react"); }
};

/// Burns the balls that fall past the platform.
class Laser : public Component {
  void onTriggerEnter(Collider& ball) override {
    node().child("Spark").setPosition({ball.node().position().x, node().position().y});
    node().get<Animator>().play("react");
    ball.node().destroy();
  }
};

Template ballFrom(const Side& side) {
  return [&side](Node& parent) -> Node& {
    Node& node = group(parent, "Ball");
    node.tag = side.tag;
    auto& collider = node.add<Collider>();
    collider.radius = 46;
    collider.layer = kBallLayer;
    collider.meets = kFieldLayer;
    node.add<RigidBody>().freezeRotation = true;

    // Only the picture rolls: the body drifts along its own axis.
    auto& ball = node.add<BouncingBall>();
    ball.imgs = {art("ball_1"), art("ball_2"), art("ball_3"), art("ball_4")};
    ball.picture = picture(node, "Picture", ball.imgs[0], {0, 0}, Vec2(96));
    ball.picture->node().add<Animator>(Clip().angle({{0, 0}, {1.6f, -360 * side.inwards, Ease::Linear}}).looping());
    return node;
  };
}

Node& platform(Node& field) {
  constexpr float kPictureY = -22;
  Node& node = group(field, "Platform", {0, kPlatformY * kWorldUnit});
  picture(node, "Deck", art("platform"), {0, kPictureY}, {260, 90});
  fieldCollider(node, {256, 46}, {0, 0});
  node.add<PlatformerController>();
  node.add<GivesWay>();
  addReaction(node, Clip("react").sound(0, "tap").on("Deck").y(
                        {{0, kPictureY}, {0.06f, kPictureY - 18, Ease::Out}, {0.3f, kPictureY}}));
  return node;
}

/// It begins above the platform's height, out of a missed ball's reach.
void addScoreArea(Node& field, const Side& side) {
  Node& node = group(field, side.scoreArea, {-side.inwards * kGateX, (kPlatformY + 1) * kWorldUnit});
  fieldCollider(node, Vec2(kFar), Vec2{-side.inwards, 1} * kFar / 2.0f).isTrigger = true;
  picture(node, "Glow", art("gate_glow"), {0, 0}, {240, 480}).node().alpha = 0;
  node.add<GateLight>();
  addReaction(node, Clip("react").sound(0, "pop").on("Glow").alpha({{0, 0}, {0.1f, 1}, {0.4f, 1}, {0.8f, 0}}));
}

void addLaser(Node& field) {
  Node& node = group(field, "Laser", {0, kLaserY});
  fieldCollider(node, Vec2(kFar), {0, -kFar / 2}).isTrigger = true;
  picture(node, "Beam", art("laser"), {0, 0}, {kStageWidth, 80}).node().alpha = 0;
  picture(node, "Spark", art("spark"), {0, 0}, Vec2(200)).node().alpha = 0;
  node.add<Laser>();
  addReaction(node, Clip("react")
                        .on("Beam")
                        .alpha({{0, 1}, {0.4f, 0}})
                        .on("Spark")
                        .scale({{0, 0.4f}, {0.15f, 1.2f, Ease::Out}})
                        .alpha({{0.15f, 1}, {0.4f, 0}}));
}

/// Under the place that it sends the platform to.
Button& placeButton(Node& canvas, const char* name, const char* glyph, float x) {
  Button& made = button(canvas, name, "", {x * kWorldUnit, -852}, {280, 160}, kButtonColor);
  icon(made.node(), glyph, {0, 6}, 96, kCyan);
  return made;
}

}  // namespace

void build(Node& root) {
  auto& game = root.addChild("Manager").add<GameManager_LaserBalls>();
  const RoundScene scene = buildRound(root, game, {.backdrop = settingOf("LaserBalls")});
  game.loadingScreen = loadingPanel(scene.panels);
  prompt(scene.canvas, Caption::step(&Texts::Balls_will_appear_bouncing_moving_from), 650);
  placeButton(scene.canvas, "btnLeft", "back", -kSideX).onClick(game, &GameManager_LaserBalls::btnLeft);
  placeButton(scene.canvas, "btnCenter", "up", 0).onClick(game, &GameManager_LaserBalls::btnCenter);
  placeButton(scene.canvas, "btnRight", "next", kSideX).onClick(game, &GameManager_LaserBalls::btnRight);

  // Apart from "Canvas", so that the balls fly on when the round ends.
  Node& field = canvas(root, "Field");
  addLaser(field);
  for (const Side& side : {kLeft, kRight}) {
    addScoreArea(field, side);
    game.BallPos.emplace_back(group(field, side.spawnPoint, {-side.inwards * kSpawn.x, kSpawn.y}));
  }
  game.Platform = platform(field);
  game.ballLayer = field;
  game.BallPrefabLeft = ballFrom(kLeft);
  game.BallPrefabRight = ballFrom(kRight);
  game._ballgenTime = kSecondsPerBall;
}

}  // namespace laser_balls
