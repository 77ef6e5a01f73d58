#include "games/flex/brain_direction_flow/brain_direction_flow.h"

#include "games/frame/swipe.h"

using namespace brain_direction_flow;

namespace {

constexpr float kBottleSpeed = 10;
constexpr float kStartAnimSeconds = 0.2f;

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
  txtMoving->color = question_._CheckMovingDirection() ? movingLit : unlit;
  txtPointing->color = question_._CheckPointingDirection ? pointingLit : unlit;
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
  const Flow& flow = flowOf(question_);
  bottle.moveAlongOwnAxes(flow.way * kBottleSpeed * deltaTime());
  MovingDirection = flow.name;

  const Heading& PlaneRot = kHeadings.at(question_.r2);
  Node& picture = bottle.child(0);
  picture.get<Image>().sprite = question_._CheckMovingDirection() ? GreenBottle : BlueBottle;
  picture.angle = PlaneRot.angle;
  PointingDirection = PlaneRot.name;
}
