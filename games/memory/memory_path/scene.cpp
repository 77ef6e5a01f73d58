/*
 * Builds the court of the ball game: seven hidden hoops on an oval, the animations of hoop and
 * ball, and the text of the level. The hoops go into the manager's AllHomes and are reused for
 * every route, while the ball is given as a template from which each route gets a new one. Hoops
 * and ball share the court as parent.
 */
#include "games/frame/scene.h"

#include "games/memory/memory_path/memory_path.h"

using namespace widgets;

namespace memory_path {
namespace {

// The hoops stand on an oval. So no three are in a line, and the ball never crosses a rim that it does not visit.
constexpr Vec2 kOvalCentre{0, -190};
constexpr Vec2 kOvalRadii{358, 600};
constexpr float kHoopSize = 264;
/// From the rim, where the hoop's node is, to the middle of its picture.
constexpr Vec2 kPictureOffset{0, 23};
constexpr float kBallSize = 108;
constexpr float kBallSpeed = 4.2f;

// The ball passes between a hoop's board and its net.
constexpr int kBallOrder = 1;
constexpr int kNetOrder = 2;

Node& hoop(Node& court, Vec2 at, const Controller& states) {
  Node& node = group(court, "Hoop", at);
  node.tag = "Home";
  node.setActive(false);
  Node& board = picture(node, "Board", "games/memory_path/hoop", kPictureOffset, Vec2(kHoopSize)).node();
  picture(board, "Net", "games/memory_path/hoop_front", {0, 0}, Vec2(kHoopSize)).node().sortingOrder = kNetOrder;
  mark(board, "Done", Mark::Right, {-104, 104}, 76).setActive(false);

  // The node's position is the rim, where the ball stops, so the tap area needs the picture's
  // offset to cover what is seen.
  Collider& area = tapCollider(node);
  area.size = Vec2(kHoopSize);
  area.offset = kPictureOffset;
  node.add<Animator>(states);
  node.add<BasketController>();
  return node;
}

// The entry animation also hides the "Done" mark, because a hoop that was tapped in an earlier
// route can come back in a later one. "scored" shows the mark at once, while the board swells to
// 1.12 and settles by 0.3 s.
Controller hoopStates() {
  return {{animations::fadeIn().on("Board/Done").active({{0, false}}),
           Clip("scored")
               .on("Board")
               .scale({{0, 1}, {0.1f, 1.12f, Ease::Out}, {0.3f, 1}})
               .on("Board/Done")
               .active({{0, true}})},
          {}};
}

Node& ball(Node& court) {
  Node& node = group(court, "Ball");
  node.sortingOrder = kBallOrder;
  picture(node, "Picture", "games/memory_path/ball", {0, 0}, Vec2(kBallSize));
  // The ball is fully faded at 0.7 s, within the kLingerSeconds of 1 after which its node is
  // destroyed. A clip longer than that would be cut off.
  const Clip drop = Clip("drop")
                        .on("Picture")
                        .y({{0.1f, 0}, {0.6f, -150, Ease::In}})
                        .scale({{0.1f, 1}, {0.6f, 0.7f}})
                        .alpha({{0.45f, 1}, {0.7f, 0}});
  node.add<Animator>(Controller({animations::pulse(0.45f, 1.35f), drop}, {}));
  node.add<CarController_MemoryCarPath>()._moveSpeed = kBallSpeed;
  return node;
}

}  // namespace

void build(Node& root) {
  auto& game = root.addChild("Manager").add<GameManager_MemoryCarPath>();
  RoundScene scene = buildRound(root, game, {.backdrop = settingOf("MemoryPath"), .markSize = 64});
  game.LevelText = scene.pill("LevelText", &Texts::Level, "1");
  pulseOnChange(game.LevelText->node());
  prompt(scene.canvas, Caption::step(&Texts::When_the_ball_disappears_tap_the_hoops));

  game.court = group(scene.canvas, "Court", kOvalCentre);
  const Controller states = hoopStates();
  for (int index = 0; index < kMostHouses; ++index) {
    // Equal turns of about 51.4 degrees, stretched by the two radii into an oval. Index 0 is at
    // the top, at (0, 600) from the court's centre.
    const Vec2 at = rotated({0, 1}, 360.0f * static_cast<float>(index) / kMostHouses) * kOvalRadii;
    game.AllHomes.emplace_back(hoop(*game.court, at, states));
  }
  game.CarPrefab = ball;
}

}  // namespace memory_path
