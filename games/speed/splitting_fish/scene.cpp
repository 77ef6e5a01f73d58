/*
 * Builds the pond: a pole with a trigger area on each side, 23 hidden fish on rays around the
 * pivot, count notes and verdict marks. The manager gets references to them, by which it shows,
 * hides and counts. The pole and the AllFish group have to exist before the fish, since each fish
 * is added to the one and keeps a reference to the other. An area recognises fish by their
 * collision layer and tag.
 */
#include "games/frame/scene.h"

#include "games/speed/splitting_fish/fish.h"
#include "games/speed/splitting_fish/pole.h"
#include "games/speed/splitting_fish/splitting_fish.h"

using namespace widgets;

namespace splitting_fish {
namespace {

constexpr Vec2 kPivot{0, -20};
constexpr Vec2 kPoleSize{1000, 56};
constexpr float kButtonSize = 160;
// The farthest home is 455 from the pivot. With a body radius of 30 such a fish ends at 485,
// inside the 600 that an area reaches both along and away from the pole.
constexpr Vec2 kAreaSize{1200, 600};
constexpr float kNoteDistance = 136;

constexpr Vec2 kFishSize{90, 117};
constexpr float kFishBodyRadius = 30;
constexpr float kFishClearance = 72;
constexpr float kDartSpeed = 1400;

/// How far from the pivot each fish lives. They stand at equal angles, and as their number is odd, no two lie on one
/// line through the pivot: the turning pole passes them one at a time, 7.8 degrees apart, so every even set can be
/// halved with at least that margin.
constexpr std::array kFishDistances{450, 235, 440, 325, 455, 245, 430, 330, 450, 230, 445, 320,
                                    440, 240, 455, 335, 450, 235, 435, 325, 450, 230, 345};
// After half a turn the two sides have swapped their fish. Passing them one at a time, a pole that
// starts at 5 to 3 and ends at 3 to 5 must go through 4 to 4. With 24 places, numbers 0 and 12
// would be passed together.
static_assert(kFishDistances.size() % 2 == 1);

constexpr Collider::Layers kFishLayer = 1 << 1;
constexpr Collider::Layers kAreaLayer = 1 << 2;

/// Keeps the pole's middle upright, and sinks it while it is pressed.
class Knob : public Component {
  static constexpr float kSunkScale = 0.9f;

  void onPointerDown() override { node().drawScale = kSunkScale; }
  void onLateFrame() override {
    // As a child of the pole the knob would otherwise turn with it.
    node().setWorldAngle(0);
    // The pointer is asked for anywhere, so a finger that slid off the knob before lifting does
    // not leave it sunk.
    if (!input().pointerHeld()) node().drawScale = 1;
  }
};

Node& area(Node& pole, const char* name, float side) {
  Node& node = group(pole, name, {0, side * kNoteDistance}, kAreaSize);
  node.setActive(false);
  auto& collider = node.add<Collider>();
  // The node stands where the count note will be put, 136 from the pivot. The offset of 300 - 136
  // = 164 moves the collider's centre to 300, so the area, 600 deep, begins right at the pole's
  // line.
  collider.offset.y = side * (kAreaSize.y / 2 - kNoteDistance);
  collider.isTrigger = true;
  collider.layer = kAreaLayer;
  collider.meets = kFishLayer;
  node.add<ResultChecker_FishDivide>();
  return node;
}

void addPole(Node& pond, GameManager_FishDivider& game) {
  Node& pole = picture(pond, "Separator", "games/splitting_fish/pole", {0, 0}, kPoleSize).node();
  tapCollider(pole).size = {kStageWidth, theme::kTapSize};
  pole.add<SeparatorController>();
  game.Separator = pole;
  game.FishChecker = {area(pole, "FishChecker1", 1), area(pole, "FishChecker2", -1)};

  Node& middle = picture(pole, "Middle", "games/splitting_fish/pole_button", {0, 0}, Vec2(kButtonSize)).node();
  tapCollider(middle).radius = kButtonSize / 2 + 10;
  middle.add<btnCheckResult>();
  middle.add<Knob>();
}

void addFish(GameManager_FishDivider& game) {
  constexpr float kStep = 360.0f / kFishDistances.size();
  constexpr float kHeadingStep = 137.5f;  // The golden angle: no two fish look the same way.
  const Controller swimming(
      {animations::popIn(), Clip("swim").angle({{0, 0}, {0.5f, 7}, {1.5f, -7}, {2, 0}}).looping()},
      {{"popIn", "swim"}});
  for (std::size_t i = 0; i < kFishDistances.size(); ++i) {
    const auto number = static_cast<float>(i);
    Node& fish = group(*game.AllFish, "Fish");
    fish.setActive(false);
    fish.tag = ResultChecker_FishDivide::kFishTag;
    fish.angle = number * kHeadingStep;

    auto& collider = fish.add<Collider>();
    collider.radius = kFishBodyRadius;
    collider.layer = kFishLayer;
    collider.meets = kAreaLayer;

    auto& shy = fish.add<PoleShy>();
    shy.pole = game.Separator;
    // The step is 360 / 23 = 15.65 degrees. The added quarter of it keeps the nearest homes 3.9
    // degrees off a pole that lies level.
    shy.home = rotated({kFishDistances[i], 0}, (number + 0.25f) * kStep);
    shy.clearance = kFishClearance;
    shy.speed = kDartSpeed;

    Node& body = picture(fish, "Body", "games/splitting_fish/fish", {0, 0}, kFishSize).node();
    // Speeds from 0.8 to 1.24 let the fish fall out of step. The swing turns the body only, so the
    // heading set on the fish stays.
    body.add<Animator>(swimming).speed = 0.8f + 0.02f * number;
    game.Fishs.emplace_back(fish);
  }
}

Node& countNote(Node& pond, const char* name) {
  constexpr float kDiameter = 108;
  Node& note = disc(pond, name, {0, 0}, kDiameter, theme::kPaper).node();
  // showCounts finds this label as child 0, so it has to stay the first.
  label(note, "Count", "0", {0, 0}, Vec2(kDiameter), 68);
  note.add<Animator>(animations::popIn());
  return note;
}

void addLevelBar(Node& canvas, GameManager_FishDivider& game) {
  constexpr float kMarkPitch = 76;
  Node& bar = box(canvas, "LevelBar", {0, -856}, {720, 124}, theme::kBlue, 56).node();
  game.P_LevelText = label(bar, "P_LevelText", "", {-160, 0}, {340, 96}, 54, theme::kWhite);
  pulseOnChange(game.P_LevelText->node());
  Node& marks = group(bar, "Progress", {175, 0});
  for (int i = 0; i < GameManager_FishDivider::kProgressMarks; ++i) {
    const Vec2 at = gridCell(i, GameManager_FishDivider::kProgressMarks, 1, Vec2(kMarkPitch));
    game.imgL[i] = icon(marks, "star", at, 68, theme::kWhite);
  }
  game.hudTexts.push_back(game.P_LevelText);
}

}  // namespace

void build(Node& root) {
  auto& game = root.addChild("Manager").add<GameManager_FishDivider>();
  const RoundScene scene = buildRound(root, game, {.backdrop = settingOf("SplittingFish"), .wayOut = WayOut::Own});
  const Button::Action toggle = [&game] { game.btnPause(); };
  game.PausePanel = buildPause(scene.hud, scene.panels,
                               {toggle, toggle, [&game] { game.btnRestart(); }, [&game] { game.btnMoreGames(); }});

  prompt(scene.canvas, Caption::step(&Texts::Rotate_the_pole_to_divide_the));
  prompt(scene.canvas, Caption::step(&Texts::Once_you_are_done_tap_in_the_middle), -670);
  addLevelBar(scene.canvas, game);

  Node& pond = group(scene.canvas, "Pond", kPivot);
  game.AllFish = group(pond, "AllFish");
  addPole(pond, game);
  addFish(game);
  game.CheckerNote = {countNote(pond, "CheckerNote1"), countNote(pond, "CheckerNote2")};
  game.CorrectAnim = mark(pond, "CorrectAnim", Mark::Right, {0, 0}, kButtonSize + 10);
  game.NotcorrectAnim = mark(pond, "NotcorrectAnim", Mark::Wrong, {0, 0}, kButtonSize + 10);
}

}  // namespace splitting_fish
