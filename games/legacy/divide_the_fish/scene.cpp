#include <algorithm>
#include <cmath>

#include "games/legacy/divide_the_fish/divide_the_fish.h"
#include "games/legacy/divide_the_fish/guard_zones.h"
#include "games/legacy/menu_scene.h"
#include "games/legacy/scene_lists.h"
#include "games/legacy/scoring_scene.h"
#include "games/legacy/small_components.h"
#include "games/legacy/sounds.h"
#include "shell/routing_keys.h"

using namespace widgets;

namespace divide_the_fish {
namespace {

/// Each level's fish, on 19 spokes at equal angles, counter-clockwise from the right: 'i' lives on the inner ring and
/// 'o' on the outer. As 19 is odd, the turning bar passes the fish one at a time, so every even school can be halved.
/// None is halved by the level bar that the player starts with.
constexpr std::array<std::string_view, 6> kSchools{
    ".o..i..o......i....",  //
    "..o.i.o.i...o....o.",  //
    ".o...i....oi.oi.o.o",  //
    ".oi.oi.oio..o..i.o.",  //
    "o.i..o.i.oio.oioio.",  //
    "oioio.oioi.o.io.oi.",
};
constexpr float kInnerRing = 270;
constexpr float kOuterRing = 425;

constexpr Color kWater = Color::hex(0x3F9BE6);
constexpr const char* kIllustration = "cards/splitting_fish";
constexpr Vec2 kPivot{0, -20};
constexpr Vec2 kBarSize{1000, 56};
constexpr Vec2 kAreaSize{1200, 600};
constexpr float kNoteDistance = 150;
/// How far a fish keeps from the bar.
constexpr float kClearance = 64;

constexpr Collider::Layers kFishLayer = 1 << 1;
constexpr Collider::Layers kAreaLayer = 1 << 2;
constexpr Collider::Layers kBarLayer = 1 << 3;
constexpr Collider::Layers kZoneLayer = 1 << 4;

Backdrop pond() { return {kWater, "games/splitting_fish/backdrop"}; }

/// Lets a fish dive under the bar once that has passed its home, or the bar would herd it round the pond for ever.
class DivesUnder : public Component {
  static constexpr float kSlack = 12;

  void onPhysicsStep() override {
    float& aside = node().anchoredPosition.x;
    if (std::abs(aside) > kClearance + kSlack) aside = std::copysign(kClearance - kSlack, -aside);
  }
};

/// Shows its area's count, upright.
class CountNote : public Component {
  void onLateFrame() override {
    node().setWorldAngle(0);
    node().child("Count").get<Text>().show(node().parent()->get<CountingArea>().fishCount());
  }
};

Collider& addCollider(Node& node, Collider::Layers layer, Collider::Layers meets) {
  auto& collider = node.add<Collider>();
  collider.layer = layer;
  collider.meets = meets;
  return collider;
}

template <class Zone>
Zone& addZone(Node& fish, const char* name, float side) {
  Node& node = group(fish, name, {side * kClearance / 2, 0}, {kClearance, 4});
  addCollider(node, kZoneLayer, kBarLayer).isTrigger = true;
  auto& zone = node.add<Zone>();
  zone.Fish = fish;
  return zone;
}

/// The fish's own x axis lies across its spoke. Its picture follows it, and so swims where the fish jumps.
void addFish(Node& water, float spokeAngle, float ring) {
  Node& home = group(water, "Home", rotated({ring, 0}, spokeAngle));
  home.angle = spokeAngle - 90;
  Node& fish = group(home, "Fish");
  fish.tag = kFishTag;
  addCollider(fish, kFishLayer, kAreaLayer).radius = 8;
  fish.add<DivesUnder>();

  // Each zone's marker is the other zone, so the two never push against each other.
  auto& onRight = addZone<ManagerFish>(fish, "RightZone", 1);
  auto& onLeft = addZone<ManagerFish1>(fish, "LeftZone", -1);
  onRight.Rightside = onLeft.node();
  onLeft.leftside = onRight.node();

  Node& figure = group(home, "Figure");
  figure.angle = rng().real(-40, 40) + (rng().coin() ? 180 : 0);
  auto& follow = figure.add<FollowMe>();
  follow.target = fish;
  follow.speed = 900;
  picture(figure, "Body", "games/splitting_fish/fish", {0, 0}, {90, 117})
      .node()
      .add<Animator>(Clip().angle({{0, 0}, {0.6f, 8}, {1.8f, -8}, {2.4f, 0}}).looping())
      .speed = rng().real(0.8f, 1.3f);
}

template <class Area>
Node& addArea(Node& bar, const char* name, float side) {
  Node& area = group(bar, name, {0, side * kAreaSize.y / 2}, kAreaSize);
  area.setActive(false);
  addCollider(area, kAreaLayer, kFishLayer);
  area.add<Area>();
  Node& note = disc(area, "Note", {0, side * (kNoteDistance - kAreaSize.y / 2)}, 116, theme::kPaper).node();
  label(note, "Count", "", {0, 0}, Vec2(116), 72);
  note.add<CountNote>();
  return area;
}

void addBar(Node& water, ButtonAction& check) {
  Node& bar = picture(water, "Bar", "games/splitting_fish/pole", {0, 0}, kBarSize).node();
  bar.tag = kBarTag;
  addCollider(bar, kBarLayer, kZoneLayer).size = {kAreaSize.x, 4};
  bar.add<DivideFishSideDetection>();
  check.up = addArea<UpCount>(bar, "Up", 1);
  check.down = addArea<DownCount>(bar, "Down", -1);
  disc(disc(water, "Hub", {0, 0}, 88, theme::kPaper).node(), "Pin", {0, 0}, 40, theme::kSoftInk);
}

void buildLevel(Node& root, int number) {
  Node& manager = root.addChild("Manager");
  auto& game = manager.add<DivideFishGameManager>();
  auto& check = manager.add<ButtonAction>();
  check.n = number < std::ssize(kSchools) ? scenes().activeIndex() + 1 : kMainMenuIndex;

  // A world unit is a stage unit here, which makes the guard zones' push a short dart.
  legacy::LevelScene scene = legacy::buildLevel(root, pond(), kStageHeight);
  legacy::addScoreAndPause(scene, game);
  legacy::addLevelPill(scene, number, kSchools.size());
  prompt(scene.canvas, "Turn the pole to split the fish evenly");

  Node& water = group(scene.canvas, "Pond", kPivot);
  const std::string_view school = kSchools[number - 1];
  for (std::size_t spoke = 0; spoke < school.size(); ++spoke) {
    const float angle = (static_cast<float>(spoke) + 0.25f) * 360 / static_cast<float>(school.size());
    if (school[spoke] != '.') addFish(water, angle, school[spoke] == 'i' ? kInnerRing : kOuterRing);
  }
  addBar(water, check);
  check.tick = legacy::answerMark(water, Mark::Right, {0, 0}, 180);
  check.tick->add<DivideFishScoreManager>();
  check.wrong = legacy::answerMark(water, Mark::Wrong, {0, 0}, 180);

  Button& checkButton = button(scene.canvas, "btnCheck", "Check", {0, theme::kAnswerY}, {640, 180}, theme::kGold);
  checkButton.onClick(legacy::withTap(legacy::action(check, &ButtonAction::OnPress)))
      .onClick(manager.add<DivideFishClickManager>(), &DivideFishClickManager::OnButtonPress,
               Ref<Node>(checkButton.node()));
  check.Panel = legacy::tipPanel(scene,
                                 {kIllustration,
                                  "Drag anywhere to turn the pole. When the same number of fish swim on each side of "
                                  "it, tap Check."},
                                 legacy::action(check, &ButtonAction::OnSkip));
}

void buildMenu(Node& root) {
  legacy::buildAskingMenu<DivideFishMainMenu>(
      root, {"Divide the Fish", "Turn the pole to split the school into two equal halves.", pond(), kIllustration});
}

}  // namespace

SceneList ownScenes() {
  return legacy::numberedLevels({{"DivideTheFishMenu", buildMenu}}, "DivideTheFishLevel", kSchools.size(), buildLevel);
}

}  // namespace divide_the_fish
