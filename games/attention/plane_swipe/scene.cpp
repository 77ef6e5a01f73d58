/*
 * Assembles the plane swipe scene: the round's frame, the swipe input that reports to judgeSwipe,
 * the scenery and the flocks. Each flock is built once, inactive, with its own limits for where it
 * may appear; the game later shows one at a time. The scenery is handed to a SunController, which
 * does the fading from day to night. Nodes that must cover others are added after them.
 */
#include "games/frame/scene.h"

#include <algorithm>

#include "games/attention/plane_swipe/plane_swipe.h"
#include "games/attention/plane_swipe/scenery.h"
#include "games/frame/swipe.h"

using namespace widgets;

namespace plane_swipe {
namespace {

constexpr float kPlaneSize = 180;
constexpr float kPlanePitch = 190;
constexpr float kLowestFlock = -60;
// This range and kMarkOffset depend on each other. In the tightest case a flock at -60 has its
// mark, 130 in size, at 395, so its lower edge is at 330; the next middle plane, at most at 240,
// reaches up to just 330.
constexpr float kHighestFlock = 240;
/// Far enough above its flock to miss the middle plane of the next, wherever that comes.
constexpr Vec2 kMarkOffset{0, 455};

struct Flock {
  const char* name;
  std::vector<Vec2> others;  ///< Around the middle plane, in pitches.
};

// Each flock reaches as far to the left as to the right, which lets buildFlock use one limit for
// both sides.
const std::vector<Flock>& flocks() {
  static const std::vector<Flock> kAll{
      {"Row", {{-2, 0}, {-1, 0}, {1, 0}, {2, 0}}},
      {"Column", {{0, -2}, {0, -1}, {0, 1}, {0, 2}}},
      {"Cross", {{-1, 0}, {1, 0}, {0, -1}, {0, 1}}},
      {"Corners", {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}}},
      {"Peak", {{-2, -1.2f}, {-1, -0.6f}, {1, -0.6f}, {2, -1.2f}}},
      {"Valley", {{-2, 1.2f}, {-1, 0.6f}, {1, 0.6f}, {2, 1.2f}}},
      {"Slope", {{-1.7f, -1.7f}, {-0.85f, -0.85f}, {0.85f, 0.85f}, {1.7f, 1.7f}}},
      {"Ring", {{-1.2f, 0}, {1.2f, 0}, {-0.6f, 1.05f}, {0.6f, 1.05f}, {-0.6f, -1.05f}, {0.6f, -1.05f}}},
  };
  return kAll;
}

Node& art(Node& parent, std::string name, const std::string& file, Vec2 at, Vec2 size, float alpha = 1) {
  Node& node = picture(parent, std::move(name), "games/plane_swipe/" + file, at, size).node();
  node.alpha = alpha;
  return node;
}

Node& buildFlock(Node& parent, const Flock& flock) {
  Node& node = group(parent, flock.name);
  // Switched off before the PatternManager is added, because its onEnable needs the planes and
  // limits that are filled in below.
  node.setActive(false);
  art(node, "CenterImage", "plane", {0, 0}, Vec2(kPlaneSize));
  auto& pattern = node.add<PatternManager>();
  float reach = 0;
  for (const Vec2& place : flock.others) {
    pattern.OtherImages.emplace_back(art(node, "OtherImage", "plane", place * kPlanePitch, Vec2(kPlaneSize)));
    // Only the sideways reach is needed, as the height has fixed limits. "Row" reaches 2 * 190 =
    // 380, and half a plane more makes 470 units to keep between its centre and the edge.
    reach = std::max(reach, std::abs(place.x) * kPlanePitch);
  }
  pattern.MaxX = theme::kRightEdge - reach - kPlaneSize / 2;
  pattern.MinX = -pattern.MaxX;
  pattern.MinY = kLowestFlock;
  pattern.MaxY = kHighestFlock;
  node.add<Animator>(Clip("arrive").scale({{0, 0.8f}, {0.12f, 1, Ease::Out}}));
  return node;
}

void addClouds(Node& backdrop) {
  struct Cloud {
    const char* file;
    Vec2 at;
    Vec2 size;
    float speed;
  };
  // The larger a cloud, the faster it drifts, so that the small ones seem farther away.
  static constexpr Cloud kClouds[] = {{"cloud_1", {-240, 520}, {280, 124}, -0.16f},
                                      {"cloud_2", {380, 200}, {216, 96}, -0.11f},
                                      {"cloud_3", {-60, -90}, {166, 70}, -0.08f},
                                      {"cloud_2", {-420, -290}, {216, 96}, -0.13f}};
  // Enlarged, so that a cloud is off the stage where it turns back.
  Node& layer = group(backdrop, "Clouds");
  // A cloud turns back at 600 in this layer, which is 720 on the stage; the widest, 280 * 1.2 =
  // 336 across, then still has its near edge at 552.
  layer.scale = Vec2(1.2f);
  layer.setsResolution = true;
  for (const Cloud& cloud : kClouds) {
    art(layer, "Cloud", cloud.file, cloud.at, cloud.size, 0.45f).add<CloudMovement>().speed = cloud.speed;
  }
}

void addScenery(Node& backdrop) {
  // Dusk and night start fully transparent and lie over the day's sky in this order, so each can
  // fade in over the one before.
  Node& dusk = art(backdrop, "BG2", "backdrop_dusk", {0, 0}, kStageSize, 0);
  Node& night = art(backdrop, "BG3", "backdrop_night", {0, 0}, kStageSize, 0);

  // From here, dusk falls after 46 seconds of play and night after 72.
  auto& sun = group(backdrop, "Sun", {340, 420}).add<SunController>();
  // By the times above, this is about 13.5 stage units a second: 620 units down to dusk and 970
  // down to night.
  sun.SunSpeed = -0.07f;
  sun.BG1 = backdrop.child("Setting");
  sun.BG2 = dusk;
  sun.BG3 = night;
  sun.Sun3 = disc(sun.node(), "Sun3", {0, 0}, 390, theme::kWhite.withAlpha(0.08f)).node();
  sun.Sun1 = art(sun.node(), "Sun1", "sun", {0, 0}, Vec2(320));
  sun.Sun2 = art(sun.node(), "Sun2", "sun_dusk", {0, 0}, Vec2(320), 0);
  addClouds(backdrop);

  constexpr Vec2 kSkyline{kStageWidth, 480};
  constexpr Vec2 kAt{0, theme::kBottom + kSkyline.y / 2};
  // Added after the sun and the clouds, so that the sun sinks behind the skyline.
  sun.Building1 = art(backdrop, "Building1", "skyline_day", kAt, kSkyline);
  sun.Building2 = art(backdrop, "Building2", "skyline_dusk", kAt, kSkyline, 0);
  sun.Building3 = art(backdrop, "Building3", "skyline_night", kAt, kSkyline, 0);
}

}  // namespace

void build(Node& root) {
  auto& game = root.addChild("Manager").add<GameManager_ArrowSwipe>();
  RoundScene scene =
      buildRound(root, game, {.backdrop = settingOf("PlaneSwipe"), .markOffset = kMarkOffset, .markSize = 130});
  root.addChild("SwipeManager").add<SwipeManager>().planeSwipe = {
      game, [&game](const std::string& direction) { game.judgeSwipe(direction); }};
  // Has to follow buildRound, which supplies the backdrop and the "Setting" in it that serves as
  // the day's sky.
  addScenery(root.child("Backdrop"));

  // The swipe that raises the power gets no tick; this pill's leap is its answer.
  game.PowerText = scene.pill("PowerText", &Texts::Bonus, "x1");
  game.PowerText->color = theme::kGold;
  pulseOnChange(game.PowerText->node(), 1.9f);

  game.DetailText = prompt(scene.canvas, &Texts::Swipe_in_the_direction_of_the_middle_plane, -840);
  game.AllShapes = group(scene.canvas, "AllShapes");
  for (const Flock& flock : flocks()) game.Shapes.emplace_back(buildFlock(*game.AllShapes, flock));
}

}  // namespace plane_swipe
