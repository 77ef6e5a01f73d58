/*
 * Builds the menu scene and the numbered level scenes of a game about feeding each moving fish
 * exactly once. A level first creates its controller, feed record, manager and timer, then the
 * water, gun, passers-by and HUD, and joins them by reference. The panels come last, because their
 * buttons call the manager and the game's components keep references to them. A level's goal sets
 * how many fish are shown and also the count at which the clock stops.
 */
#include "games/legacy/feed_the_fish/courses.h"
#include "games/legacy/feed_the_fish/feed_the_fish.h"
#include "games/legacy/feed_the_fish/scenery.h"
#include "games/legacy/menu_scene.h"
#include "games/legacy/scene_lists.h"
#include "games/legacy/scoring_scene.h"
#include "games/legacy/small_components.h"
#include "games/legacy/sounds.h"
#include "games/legacy/timer_script.h"
#include "shell/routing_keys.h"

using namespace widgets;
using legacy::action;

namespace feed_the_fish {
namespace {

constexpr Color kWater = Color::hex(0x3191D5);
constexpr const char* kIllustration = "cards/fish_feed";

constexpr Vec2 kFishSize{230, 161};
/// The fish swim between the cells of a grid over the open water, from under the prompt to above the gun.
constexpr int kColumns = 3;
constexpr int kRows = 5;
// Centre to centre, the outer columns lie 2 * 370 = 740 apart and the outer rows 4 * 236 = 944.
// Both pitches exceed kFishSize, so fish on neighbouring cells leave 370 - 230 = 140 clear across
// and 236 - 161 = 75 up and down.
constexpr Vec2 kCellPitch{370, 236};
constexpr float kWaterY = 40;
constexpr float kSlowest = 1.1f;
constexpr float kFastest = 1.5f;
/// Kept clear between any two fish: more than a fish is high. For longer than the longest level with its tip.
constexpr float kApart = 200;
constexpr float kPlannedSeconds = 60;

constexpr Vec2 kGunAt{0, -690};
constexpr int kRations = 10;

Backdrop sea() { return {kWater, "games/fish_feed/backdrop"}; }

/// Turns a fish's picture, which looks left, the way it swims.
class FacesAhead : public Component {
  static constexpr float kTurnPerSecond = 11;  // No frame catches it edge-on, when it would vanish.

  void onLateFrame() override {
    const auto& path = node().get<FollowPath>();
    // Fish and waypoints are children of the same Water group, so their anchored positions can be
    // subtracted directly.
    const float ahead = path.waypoints[path.waypointIndex]->anchoredPosition.x - node().anchoredPosition.x;
    // On a leg straight up or down the difference stays near 0 and the fish keeps its last facing;
    // without the margin, tiny differences could flip it. A waypoint to the right gives -1, which
    // mirrors the left-looking picture.
    if (std::abs(ahead) > 1) facing_ = ahead > 0 ? -1 : 1;
    Vec2& scale = node().child("Body").scale;
    // A full turn takes x from 1 to -1, a distance of 2, in 2 / 11 or about 0.18 seconds. The
    // scale is set on the Body child, not on the fish node that carries the collider and the path.
    scale = moveTowards(scale, {facing_, 1}, kTurnPerSecond * deltaTime());
  }

  float facing_ = 1;
};

/// Holds the clock while the tip is read, and once the level is decided.
class ClockKeeper : public Component {
 public:
  Ref<FeedFishGameManager> game;
  int goal = 0;

 private:
  void onFrame() override {
    // Worked out anew each frame, so the clock starts by itself when the tip closes. With a goal
    // of 5 it still runs at a count of 4 and stops at 5, so time cannot run out on a level already
    // won or lost.
    node().get<TimerScript>().setEnabled(!game->TipPanel->active() && game->count < goal && !game->feeds->fedTwice());
  }
};

// Creates all kFish fish whatever the level shows, so that each slot of touch.Fishes is filled;
// those from index `shown` on are inactive.
void addFish(Node& canvas, TestTouchController& touch, int shown) {
  Node& water = group(canvas, "Water", {0, kWaterY});
  std::array<Ref<Node>, kColumns * kRows> cells;
  std::array<Vec2, kColumns * kRows> places;
  for (int cell = 0; cell < kColumns * kRows; ++cell) {
    places[cell] = gridCell(cell, kColumns, kRows, kCellPitch);
    cells[cell] = group(water, "Waypoint", places[cell]).add<Waypoint>().node();
  }
  // Has to follow the loop above, which places the waypoints in canvas units. The planner gets
  // cells and clearance in world units.
  for (Vec2& place : places) place /= kWorldUnit;
  const std::vector<Course> courses = planCourses(shown,
                                                  {.cells = places,
                                                   .columns = kColumns,
                                                   .slowest = kSlowest,
                                                   .fastest = kFastest,
                                                   .apart = kApart / kWorldUnit,
                                                   .seconds = kPlannedSeconds},
                                                  rng());
  for (int place = 0; place < kFish; ++place) {
    Node& fish = group(water, "Fish", {0, 0}, kFishSize);
    // The one index gives the fish its tag, its sort ID and its slot in touch.Fishes, so all three
    // point to the same fish.
    fish.tag = fishTag(place);
    fish.setActive(place < shown);
    picture(fish, "Body", "games/fish_feed/fish", {0, 0}, kFishSize);
    fish.add<Collider>().meets = Collider::kNoLayer;
    fish.add<SortID>()._sortID = place;
    fish.add<FacesAhead>();

    // Those that the level does not show wait on a cell.
    auto& path = fish.add<FollowPath>();
    // The condition keeps courses from being indexed past the shown fish. A hidden fish gets a
    // single cell and speed 0: number 7 waits on cell 7, so kFish must not exceed the 15 cells.
    const Course course = place < shown ? courses[place] : Course{{place}, 0};
    path.moveSpeed = course.speed;
    for (const int cell : course.cells) path.waypoints.push_back(cells[cell]);
    touch.Fishes[place] = fish;
  }
}

void addGun(Node& canvas, TestTouchController& touch) {
  Node& gun = picture(canvas, "Gun", "games/fish_feed/feeder", kGunAt, {260, 280}).node();
  gun.add<FeedThrough>();
  touch.Gun =
      gun.add<Animator>(Controller({Clip("idle"), Clip("shoot").scaleY({{0, 1}, {0.08f, 0.86f, Ease::Out}, {0.3f, 1}})},
                                   {{"idle", "shoot", "Start"}, {"shoot", "idle"}}));

  // The pellet starts exactly on its home, at (0, -694), four units below the gun's centre.
  const Vec2 window = kGunAt - Vec2{0, 4};
  touch.starttarget = group(canvas, "PelletHome", window);
  touch.feedpoint = {picture(canvas, "Pellet", "games/fish_feed/food", window, Vec2(84)).node()};
  touch.speed = 16;
  touch.speed1 = 32;

  Node& plate = box(canvas, "Food", {-330, -850}, {230, 110}, theme::kPlate, 48).node();
  picture(plate, "Ration", "games/fish_feed/food", {-56, 0}, Vec2(68));
  // The counter and its label start from the same constant, so the first number shown is right
  // before any shot updates it.
  touch.feedscore = kRations;
  touch.feedtxt = label(plate, "FeedText", std::to_string(kRations), {42, 0}, {110, 84}, 58, theme::kWhite);
}

/// A small, pale creature that crosses behind the fish.
template <class Mover>
Template passerBy(Sprite sprite) {
  // The sprite is captured by value, because the spawner keeps and calls this function long after
  // passerBy has returned.
  return [sprite](Node& parent) -> Node& {
    Node& node = picture(parent, "PasserBy", sprite, {0, 0}, Vec2(130)).node();
    node.tag = kNotFishTag;
    node.sortingOrder = -1;
    node.alpha = 0.55f;
    node.add<Collider>().meets = Collider::kNoLayer;
    node.add<Mover>().speed = 0.6f;
    // Twelve seconds at 0.6 units a second make 7.2 units: from 3.2 on one side to -4 on the
    // other, past the opposite starting line. Without this, passers-by would pile up.
    node.add<Animator>(Clip().destroyAt(12));
    return node;
  };
}

void addSpawner(Node& root, const Template& goodie, float x, float firstAfter) {
  auto& spawner = root.addChild("SpawnFish").add<SpawnFish>();
  spawner.theGoodies = {goodie};
  // Sets only the first wait; later ones use the default of 10 seconds. With 1 and 6, the two
  // spawners take turns at about 1, 6, 11 and 16 seconds.
  spawner.theCountdown = firstAfter;
  // Equal bounds fix the column, so only the height is random.
  spawner.xMin = spawner.xMax = x;
  spawner.yMin = -2;
  spawner.yMax = 2.5f;
}

void buildLevel(Node& root, int number) {
  constexpr float kOffStage = 3.2f;
  // Levels count from 1, so level 1 reads kLevels[0].
  const int goal = kLevels[number - 1].goal;

  // In this order a tap is fed, counted and judged within one frame.
  auto& touch = root.addChild("Controller").add<TestTouchController>();
  auto& feeds = root.addChild("Feeds").add<FishClickSave>();
  auto& game = root.addChild("Manager").add<FeedFishGameManager>();
  auto& timer = root.addChild("Timer").add<TimerScript>();
  auto& keeper = timer.node().add<ClockKeeper>();
  keeper.game = game;
  keeper.goal = goal;

  legacy::LevelScene scene = legacy::buildLevel(root, sea());
  addFish(scene.canvas, touch, goal);
  addGun(scene.canvas, touch);
  // The mover has to suit the side: MoveFishBg swims left and so starts on the right, MoveFishBg1
  // the other way round. Both spawners put their creatures under the node tagged "Canvas", which
  // buildLevel has made above.
  addSpawner(root, passerBy<MoveFishBg>("pictograms/jellyfish"), kOffStage, 1);
  addSpawner(root, passerBy<MoveFishBg1>("pictograms/octopus"), -kOffStage, 6);
  prompt(scene.canvas, "Tap each fish to feed it, but only once");
  legacy::addMarksAndCount(scene, feeds);
  feeds.Tick->add<Tickmanager>();
  timer.timerText = scene.pill("TimerText", "Time");
  legacy::addLevelPill(scene, number, kLevels.size());

  using Game = FeedFishGameManager;
  const legacy::WaysOut ways{action(game, &Game::Restart), action(game, &Game::MainMenuButon)};
  game.GameSound = scene.music;
  game.controlfish = touch.node();
  game.feeds = feeds;
  // Restarting from the pause goes through InsideGameRestart, unlike the Restart of the other
  // panels; the way to the menu is the same.
  game.PausePanel = legacy::pausePanel(scene, action(game, &Game::Pause), action(game, &Game::ResumeButton),
                                       {action(game, &Game::InsideGameRestart), ways.menu});
  game.CompletePanel = feeds.completepanel =
      legacy::winPanel(scene, "Every fish is fed.", ways, action(game, &Game::NextButton));
  // Each way of losing has its own panel with its own reason: this one for a second feeding, the
  // next for the clock.
  feeds.GameOverPanel = legacy::gameOverPanel(scene, "That fish had eaten already.", ways);
  timer.Gameoverpanel = legacy::gameOverPanel(scene, "Time is up, and a fish is still hungry.", ways);
  game.TipPanel = legacy::tipPanel(scene,
                                   {kIllustration,
                                    "Tap a fish to feed it. They all look alike, so keep track: each may eat only "
                                    "once. Feed them all before the time runs out.",
                                    "btnClose"},
                                   action(game, &Game::OnClose));
}

void buildMenu(Node& root) {
  auto& menu = root.addChild("Menu").add<MenuManager>();
  legacy::buildMenu(root, menu,
                    {"Feed the Fish", "Keep your eye on the fish, and feed each exactly once.", sea(), kIllustration});
  menu.GameSound = legacy::music(root);
}

}  // namespace

SceneList ownScenes() {
  return legacy::numberedLevels({{kMainMenuScene, buildMenu}}, "Level", kLevels.size(), buildLevel);
}

}  // namespace feed_the_fish
