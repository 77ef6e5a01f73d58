#include "games/flex/brain_direction_flow/brain_direction_flow.h"

#include <algorithm>

#include "engine/scene/affine.h"
#include "games/frame/swipe.h"

using namespace brain_direction_flow;

namespace {

constexpr float kBottleSpeed = 10;
constexpr float kStartAnimSeconds = 0.2f;
/// How long a bottle takes to fade out of sight, or back into it.
constexpr float kFadeSeconds = 0.2f;

/// How bottles flow that enter by one edge.
struct Flow {
  const char* name;
  Vec2 way;
  std::vector<Ref<Node>> GameManager_DirectionandFlow::*entries;
};

/// In the order of `Edge`.
constexpr std::array<Flow, 4> kFlows{{{"Down", {0, -1}, &GameManager_DirectionandFlow::TopPos},
                                      {"Up", {0, 1}, &GameManager_DirectionandFlow::Bottom},
                                      {"Right", {1, 0}, &GameManager_DirectionandFlow::LeftPos},
                                      {"Left", {-1, 0}, &GameManager_DirectionandFlow::RightPos}}};

const Flow& flowOf(const Question& question) { return kFlows.at(static_cast<int>(question.Direction)); }

/// How the edges of the sea cut a bottle's picture, for the way that it moves: not at all, across it as it comes in or
/// goes out, or lengthwise as it slides along one.
enum class Meeting { None, Inward, Outward, Along };

/// The bottle's picture as it lies in the sea, turned, at its full size whatever the new-question animation does.
Rect outlineOf(const Node& bottle) {
  const Node& picture = bottle.child(0);
  const Affine unscaled{{rotated({1, 0}, picture.angle), rotated({0, 1}, picture.angle)}, picture.localPosition()};
  return (bottle.localToParent() * unscaled).boxAround(picture.rect());
}

Meeting meetingOf(const Rect& picture, const Rect& sea, Vec2 way) {
  if (picture.overlap(sea).empty()) return Meeting::None;
  Meeting meeting = Meeting::None;
  for (const int axis : {0, 1}) {
    const bool low = picture.min[axis] < sea.min[axis];
    if (!low && picture.max[axis] <= sea.max[axis]) continue;
    // An edge across this axis lies along the way of a bottle that does not move on it.
    if (way[axis] == 0) return Meeting::Along;
    meeting = low == (way[axis] > 0) ? Meeting::Inward : Meeting::Outward;
  }
  return meeting;
}

}  // namespace

Question brain_direction_flow::drawQuestion(Random& random) {
  return {._CheckPointingDirection = random.coin(),
          .Direction = static_cast<Edge>(random.index(kFlows)),
          .r2 = random.index(kHeadings)};
}

void PlaneDirManager::onTriggerEnter(Collider& other) {
  if (other.node().tag == kFinishTag) node().destroy();
}

void GameManager_DirectionandFlow::judgeSwipe(const std::string& direction) {
  const std::string& target = question_._CheckMovingDirection() ? MovingDirection : PointingDirection;
  direction == target ? CorrectResult() : IncorectResult();
}

void GameManager_DirectionandFlow::_SetDir() {
  question_ = drawQuestion(rng());
  for (const Ref<Node>& bottle : findAllTagged(kBottleTag)) bottle->child(0).get<Animator>().setController(StartAnim);
  start(SetAnimFalse());
}

Routine GameManager_DirectionandFlow::SetAnimFalse() {
  co_await delay(kStartAnimSeconds);
  for (const Ref<Node>& bottle : findAllTagged(kBottleTag)) {
    Node& picture = bottle->child(0);
    picture.get<Animator>().setController({});
    picture.scale = {1, 1};  // After two quick swipes the animation may be cut short.
  }
}

void GameManager_DirectionandFlow::playFrame() {
  _genTimer -= deltaTime();
  if (_genTimer <= 0) launchBottle();
  for (const Ref<Node>& bottle : findAllTagged(kBottleTag)) steer(*bottle);
}

void GameManager_DirectionandFlow::launchBottle() {
  const Ref<Node>& entry = rng().pick(this->*flowOf(question_).entries);
  instantiate(PlanePrefab, *PlayArea).setPosition(entry->position());
  _genTimer = kBottleInterval;
}

void GameManager_DirectionandFlow::steer(Node& bottle) {
  const bool green = question_._CheckMovingDirection();
  Node& picture = bottle.child(0);
  picture.get<Image>().sprite = green ? GreenBottle : BlueBottle;

  const Flow& flow = flowOf(question_);
  bottle.moveAlongOwnAxes(flow.way * kBottleSpeed * deltaTime());
  MovingDirection = flow.name;

  const Heading& PlaneRot = kHeadings.at(question_.r2);
  picture.angle = PlaneRot.angle;
  PointingDirection = PlaneRot.name;

  // The labels change with the bottles that are seen, so that they never tell of bottles still to come.
  if (keepReadable(bottle, flow.way)) {
    txtMoving->color = green ? movingLit : unlit;
    txtPointing->color = green ? unlit : pointingLit;
  }
}

bool GameManager_DirectionandFlow::keepReadable(Node& bottle, Vec2 way) const {
  Node& picture = bottle.child(0);
  const Rect outline = outlineOf(bottle);
  const Meeting meeting = meetingOf(outline, PlayArea->rect(), way);
  // One that crosses an edge outwards leaves as it was seen, or unseen.
  if (meeting != Meeting::Outward) {
    const float fade = deltaTime() / kFadeSeconds;
    picture.alpha = std::clamp(picture.alpha + (meeting == Meeting::Along ? -fade : fade), 0.0f, 1.0f);
  }
  return picture.alpha > 0 && !outline.overlap(PlayArea->rect()).empty();
}
