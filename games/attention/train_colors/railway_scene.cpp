#include "games/attention/train_colors/railway_scene.h"

#include <numbers>

#include "games/attention/train_colors/layouts.h"
#include "games/attention/train_colors/train_colors.h"
#include "games/attention/train_colors/train_move.h"
#include "widgets/widgets.h"

using namespace widgets;

namespace train_colors {
namespace {

/// One world unit, and the size of the track's pictures.
constexpr float kSquare = 192;
constexpr Vec2 kMapAt{0, -96};

constexpr float kSquaresPerSecond = 1;
constexpr float kCornerRadius = 50;
constexpr float kTurnSeconds = std::numbers::pi_v<float> / 2 * kCornerRadius / (kSquaresPerSecond * kSquare);
// A train touches a corner's trigger just so far ahead that it begins to turn, after its delay, where the rails do.
constexpr Vec2 kTriggerSize{152, 152};
constexpr float kTrainRadius = 15;

constexpr Collider::Layers kTrackLayer = 1;
constexpr Collider::Layers kTrainLayer = 2;

// Trains run over the track, and under buildings and switches.
constexpr int kTrackOrder = 0;
constexpr int kTrainOrder = 1;
constexpr int kBuildingOrder = 2;

Node& piece(Node& parent, std::string name, const std::string& art, Vec2 at = {0, 0}) {
  Image& image = picture(parent, std::move(name), "games/train_colors/" + art, at, {0, 0});
  image.setNativeSize();
  return image.node();
}

/// In the canvas, whose y axis points up.
Vec2 vectorOf(Heading way) { return {way.x, -way.y}; }

std::string sideName(Heading way) {
  return way == kUp ? "up" : way == kDown ? "down" : way == kLeft ? "left" : "right";
}

std::string tagOf(Heading in, Heading out) {
  return out == in ? "Straight" : out == kUp ? "Up" : out == kDown ? "Down" : out == kLeft ? "Left" : "Right";
}

/// Its picture is named by the two sides of the square that it joins.
void addTrack(Node& parent, Heading in, Heading out) {
  const Heading upright = in.x == 0 ? -in : out;
  const Heading level = in.x == 0 ? out : -in;
  const std::string straight = in.x == 0 ? "up_down" : "left_right";
  piece(parent, "Track", "track_" + (in == out ? straight : sideName(upright) + "_" + sideName(level))).sortingOrder =
      kTrackOrder;
}

Collider& addTrigger(Node& node, std::string tag) {
  node.tag = std::move(tag);
  auto& trigger = node.add<Collider>();
  trigger.size = kTriggerSize;
  trigger.isTrigger = true;
  trigger.layer = kTrackLayer;
  trigger.meets = kTrainLayer;
  return trigger;
}

/// One position of a switch: the track that it lays, and a disc with an arrow that bends the same way.
Node& switchPosition(Node& node, const char* name, Heading in, Heading out) {
  Node& position = group(node, name);
  addTrack(position, in, out);
  const char* arrow = out == in ? "arrow_ahead" : out == Heading{-in.y, in.x} ? "arrow_right" : "arrow_left";
  piece(piece(position, "Disc", "switch_base"), "Arrow", arrow).angle = angleOf(vectorOf(in)) - 90;
  return position;
}

void addSwitch(Node& node, const Square& square) {
  node.name = "Switch";
  auto& points = node.add<btnTrainDirection>();
  points.Tag1 = tagOf(square.in, square.out.at(0));
  points.Tag2 = tagOf(square.in, square.out.at(1));
  points.Image1 = switchPosition(node, "Image1", square.in, square.out[0]);
  points.Image2 = switchPosition(node, "Image2", square.in, square.out[1]);
  points.Image2->setActive(false);
  node.add<Animator>();
  addTrigger(node, points.Tag1).takesTaps = true;
}

void addStation(Node& node, const Square& square, const std::string& colour) {
  const Vec2 ahead = vectorOf(square.in);
  // The track ends under the house.
  Node& stub = group(node, "Stub", -ahead * kSquare / 4.0f, Vec2(kSquare / 2));
  stub.clipsChildren = true;
  addTrack(group(stub, "Rails", -stub.anchoredPosition), square.in, square.in);
  piece(node, "Station", "station_" + colour);
  // At its far side, so that a train has run in before it is taken away.
  addTrigger(node, colour).offset = ahead * kTriggerSize / 2.0f;
}

void addTunnel(Node& node) {
  addTrack(node, kDown, kDown);
  piece(node, "Tunnel", "tunnel", {0, 6});
  Node& start = group(*node.parent(), "StartPos", node.anchoredPosition);
  start.add<trainMove>().goingDown = true;
}

void addSquare(Node& railway, const Square& square) {
  const Vec2 at = gridCell(square.at.y * kColumns + square.at.x, kColumns, kRows, Vec2(kSquare));
  Node& node = group(railway, "Square", at);
  switch (square.feature) {
    case Feature::Tunnel:
      return addTunnel(node);
    case Feature::Track:
      if (square.out.at(0) != square.in) addTrigger(node, tagOf(square.in, square.out[0]));
      return addTrack(node, square.in, square.out[0]);
    case Feature::Switch:
      return addSwitch(node, square);
    case Feature::RedStation:
      return addStation(node, square, "red");
    case Feature::BlueStation:
      return addStation(node, square, "blue");
    case Feature::YellowStation:
      return addStation(node, square, "yellow");
    case Feature::Tree:
      piece(node, "Tree", "tree_round");
      return;
    case Feature::Pine:
      piece(node, "Pine", "tree_pine");
      return;
    case Feature::Bush:
      piece(node, "Bush", "bush");
  }
}

Template train(const std::string& colour) {
  return [colour](Node& parent) -> Node& {
    Node& node = group(parent, colour);
    node.sortingOrder = kTrainOrder;
    picture(node, "Engine", "games/train_colors/train_" + colour, {0, 0}, {90, 144}).node().angle = 180;
    node.add<trainMove>().Speed = -kSquaresPerSecond;
    node.add<Animator>();
    auto& body = node.add<Collider>();
    body.radius = kTrainRadius;
    body.layer = kTrainLayer;
    body.meets = kTrackLayer;
    return node;
  };
}

/// An even turn at an even speed is a quarter of a circle.
Clip turn(float from, float to) { return Clip("turn").angle({{0, from}, {kTurnSeconds, to, Ease::Linear}}); }

void addAnimations(GameManager_TrainColor& game) {
  game.DownRight = turn(0, 90);
  game.DownLeft = turn(0, -90);
  game.UpRight = turn(180, 90);
  game.UpLeft = turn(180, 270);
  game.LeftUp = turn(270, 180);
  game.LeftDown = turn(-90, 0);
  game.RightUp = turn(90, 180);
  game.RightDown = turn(90, 0);

  // Only the discs swell: the switch itself is a trigger, whose size says where trains turn.
  const Keys<float> pop{{0, 0.85f}, {0.08f, 1.15f, Ease::Out}, {0.2f, 1}};
  game.btnPopAnim = Clip("pop").on("Image1/Disc").scale(pop).on("Image2/Disc").scale(pop);
}

}  // namespace

void buildRailway(Node& meadow, GameManager_TrainColor& game) {
  Node& level = group(meadow, "Level1", kMapAt);
  level.sortingOrder = kBuildingOrder;
  for (int index = 0; index < kLayoutCount; ++index) {
    Node& railway = group(level, "Layout" + std::to_string(index + 1));
    railway.setActive(false);
    for (const Square& square : layout(index)) addSquare(railway, square);
  }
  game.AllLevels = {level};
  game.TrainPrefab = {train("red"), train("blue"), train("yellow")};
  addAnimations(game);
}

}  // namespace train_colors
