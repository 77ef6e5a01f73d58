#include "games/frame/scene.h"

#include <algorithm>

#include "games/attention/fish_feed/bubbles.h"
#include "games/attention/fish_feed/fish_controller.h"
#include "games/attention/fish_feed/fish_feed.h"

using namespace widgets;

namespace fish_feed {
namespace {

constexpr Vec2 kMachineAt{0, -670};
constexpr Vec2 kMachineSize{260, 280};
/// The fishes' own bounds would crowd them into the middle of the stage, so their area is stretched to the sides and
/// from under the prompt to the machine. Each fish undoes the stretch, so that its parts are sized in stage units.
/// The fish reach to 30 units from the sides, and from just under the prompt to just over the machine's lid: the
/// lowest centre leaves room for half the largest fish and a gap (a fish turns back within a unit of its bounds).
constexpr float kBandTop = 560;
constexpr float kBandBottom = kMachineAt.y + kMachineSize.y / 2 + 48;
constexpr Vec2 kBandScale{1.816f,
                          (kBandTop - kBandBottom) / (FishController::kPond.max.y - FishController::kPond.min.y)};
constexpr float kAreaY = kBandTop - FishController::kPond.max.y * kBandScale.y;
/// Slim, and the more of them the smaller, so that fish seldom lie on one another in the pond: each pond is a load of
/// the scene, which so knows how many it holds. The picture has no margin, so what the eye sees of two fish on one
/// another is what their boxes share.
Vec2 fishSizeFor(int fish) {
  constexpr Vec2 kCrowdedPond{112, 53};
  if (fish <= 3) return kCrowdedPond * 1.3f;
  return fish <= 5 ? kCrowdedPond * 1.15f : kCrowdedPond;
}
constexpr Vec2 kFishTapSize{theme::kTapSize, theme::kTapSize};
/// All swim at one pace: fish that go the same way keep the gaps that they start with, so none creeps over another.
constexpr float kFishSpeed = 0.65f;
constexpr float kMarkSize = 80;
constexpr float kRationPitch = 72;
constexpr float kBarHeight = 92;
// Marks lie above all fish, and the food above the marks.
constexpr int kFishMarkOrder = 1;
constexpr int kFoodOrder = 2;

Image& art(Node& parent, std::string name, const std::string& file, Vec2 at, Vec2 size) {
  return picture(parent, std::move(name), "games/fish_feed/" + file, at, size);
}

// A pause hides the pond and so rewinds its animations. Each that must not play twice ends by switching itself off.
void hide(Node& node) { node.setActive(false); }
void stopAnimating(Node& node) { node.get<Animator>().setEnabled(false); }

Node& fishMark(Node& fish, const char* name, Mark kind, Vec2 size) {
  // Over the back of the fish, so that the mark leaves the fish in sight.
  Node& node = mark(fish, name, kind, {0, (size.y + kMarkSize / 2) / 2}, kMarkSize);
  node.sortingOrder = kFishMarkOrder;
  // Ticks and crosses are gone within a second, or there would be nothing to remember.
  if (kind != Mark::Missed) {
    node.get<Animator>().setController(animations::popIn(0.18f).alpha({{0.55f, 1}, {0.85f, 0}}).call(0.85f, hide));
  }
  node.setActive(false);
  return node;
}

void addFish(Node& area, int index, Vec2 size) {
  Node& node = group(area, "Fish" + std::to_string(index + 1), {0, 0}, kFishTapSize);
  node.scale = 1.0f / kBandScale;
  node.setsResolution = true;
  node.setActive(false);
  auto& fish = node.add<FishController>();
  fish.Speed = -kFishSpeed;
  tappable(node).onClick(fish, &FishController::btnFishFood);

  Node& body = group(node, "Body");
  fish.AnimLeft = art(body, "AnimLeft", "fish_slim", {0, 0}, size).node();
  fish.AnimRight = art(body, "AnimRight", "fish_slim_right", {0, 0}, size).node();
  const Controller turn = Clip("turn").scaleX({{0, 0.3f}, {0.18f, 1, Ease::Out}});
  for (Node* side : body.children()) side->add<Animator>(turn);
  // The gulp leaves no trace by which a fed fish could be told.
  node.add<Animator>(Clip("gulp").call(0.35f, stopAnimating).on("Body").scale({{0, 1}, {0.12f, 1.2f}, {0.35f, 1}}))
      .setEnabled(false);

  fish.imgTick = fishMark(node, "imgTick", Mark::Right, size);
  fish.imgCross = fishMark(node, "imgCross", Mark::Wrong, size);
  fish.imgMinus = fishMark(node, "imgMinus", Mark::Missed, size);
}

Node& buildWater(Node& canvas) {
  constexpr float kLift = theme::kTop + 40 - BubbleManager::kSurfaceY;
  Node& water = group(canvas, "Water", {0, kLift});
  auto& generator = water.add<BubbleGenerator>();
  generator.WaterParent = water;
  generator.GenerateTimer = 0.8f;
  generator.BubblePrefab = [](Node& parent) -> Node& {
    Node& bubble = art(parent, "Bubble", "bubble", {0, 0}, Vec2(90)).node();
    bubble.add<BubbleManager>();
    bubble.add<Animator>(animations::fadeIn(0.6f));
    return bubble;
  };
  for (const Vec2& at : {Vec2{-460, -380}, {-380, -620}, {-220, -700}, {240, -680}, {380, -560}, {470, -320}}) {
    generator.BubblePositions.emplace_back(group(water, "BubblePosition", at - Vec2{0, kLift}));
  }
  return water;
}

void addMachine(Node& canvas, GameManager_FishFeeding& game) {
  constexpr float kFillSeconds = 0.5f;
  game.Machine = art(canvas, "Machine", "feeder", kMachineAt, kMachineSize).node();
  game.FishFoodsAnim = group(*game.Machine, "FishFoodsAnim", {0, -4});
  game.FishFoodsAnim->sortingOrder = kFoodOrder;
  const Controller filling =
      Clip("fill").fill({{0, 0}, {kFillSeconds, 1, Ease::Linear}}).call(kFillSeconds, stopAnimating);
  // One more than can be eaten, so that the machine always has a first child.
  for (int i = 0; i <= kMostFish; ++i) {
    Image& food = art(*game.FishFoodsAnim, "Food", "food", {0, 0}, Vec2(96));
    food.fillAmount = 0;
    food.node().add<Animator>(filling);
    food.node().setActive(false);
  }
}

/// Fits the bar to the indicators that this pond shows, which are its first child's children.
class RationBar : public Component {
  void onLateFrame() override {
    Node& row = node().child(0);
    const auto shown = static_cast<float>(std::ranges::count_if(row.children(), &Node::active));
    row.anchoredPosition.x = -(shown - 1) * kRationPitch / 2;
    node().sizeDelta.x = shown > 0 ? (shown - 1) * kRationPitch + kBarHeight : 0;
  }
};

void addRations(Node& canvas, GameManager_FishFeeding& game) {
  game.BottomBar = box(canvas, "BottomBar", {0, -880}, {0, kBarHeight}, theme::kPlate, kBarHeight / 2).node();
  game.FishFoods = group(*game.BottomBar, "FishFoods");
  game.BottomBar->add<RationBar>();
  for (int i = 0; i < kMostFish; ++i) {
    const Vec2 at{kRationPitch * static_cast<float>(i), 0};
    Node& socket = disc(*game.FishFoods, "Indicator", at, 48, theme::kWhite.withAlpha(0.25f)).node();
    art(socket, "Ration", "ration", {0, 0}, Vec2(56));
    socket.setActive(false);
  }
}

/// Says which pond comes, and makes way for the counter.
Text& buildInfo(Node& canvas) {
  Node& paper = card(canvas, "Info", {0, 80}, {820, 620}).node();
  label(paper, "Heading", &Texts::Pond, {0, 210}, {700, 90}, theme::kHeadingSize, theme::kSoftInk);
  Text& pond = label(paper, "txtInfo", "", {0, 80}, {700, 160}, 128);
  label(paper, "Hint", Caption::step(&Texts::Remember_which_fish_youve), {0, -140}, {700, 220}, 54);
  paper.add<Animator>(animations::popIn().alpha({{2.25f, 1}, {2.45f, 0}}).call(2.45f, hide));
  paper.setActive(false);
  return pond;
}

}  // namespace

void build(Node& root) {
  auto& game = root.addChild("Manager").add<GameManager_FishFeeding>();
  RoundScene scene = buildRound(root, game,
                                {.backdrop = settingOf("FishFeed"),
                                 .nativeBanner = true,
                                 .pauseRestart = [&game] { game.btnRestart(); },
                                 .pauseQuit = [&game] { game.btnHome(); }});
  game.PausePanel = scene.panels.child("PausePanel");
  game.InfoTextPond = scene.pill("InfoTextPond", &Texts::Pond, "");
  for (const Ref<Text>& text : game.hudTexts) text->node().parent()->setActive(false);

  game.Water = buildWater(scene.canvas);
  prompt(scene.canvas, Caption::step(&Texts::Your_goal_is_to_feed_each));
  addMachine(scene.canvas, game);
  addRations(scene.canvas, game);

  game.FishingArea = group(scene.canvas, "FishingArea", {0, kAreaY});
  game.FishingArea->scale = kBandScale;
  const Vec2 fishSize = fishSizeFor(pondFish());
  for (int i = 0; i < kMostFish; ++i) addFish(*game.FishingArea, i, fishSize);
  game.txtInfo = buildInfo(scene.canvas);
}

}  // namespace fish_feed
