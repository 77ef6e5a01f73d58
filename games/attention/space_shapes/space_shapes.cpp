/*
 * Runs a round in which the player taps the one odd shape. A tap is judged by the tapped node's
 * name, and then a coroutine pulses the old odd shape, fades and clears the board and fills a new
 * one; taps stay locked until it is done. Shapes and places are shuffled for each board, so that
 * plain indexes into them give a random choice.
 */
#include "games/attention/space_shapes/space_shapes.h"

#include "games/attention/unlocking.h"

using namespace space_shapes;

namespace {

constexpr const char* kOddName = "Unique";
constexpr int kSecondKindAbove = 100;
constexpr int kSpinAbove = 2000;
/// The highest of the ten values that a spin draw can have, and the only one that spins.
constexpr int kSpinningDraw = 9;
constexpr float kSpinSpeed = 100;
constexpr float kPulseSeconds = 0.5f;
constexpr float kFadeSeconds = 0.8f;

void animate(const Node& shape, const Controller& controller) { shape.get<Animator>().setController(controller); }

/// An empty place takes no taps either.
void setSprite(const Node& shape, Sprite sprite) {
  shape.get<Image>().sprite = sprite;
  shape.get<Image>().setEnabled(static_cast<bool>(sprite));
  shape.get<Button>().setEnabled(static_cast<bool>(sprite));
}

}  // namespace

void GameManager_SpaceShapes::startRound() {
  LevelID = prefs().getInt(kChosenLevelKey);
  if (const auto points = basePoints(LevelID)) pay_ = {*points};
  clearBoard();
}

void GameManager_SpaceShapes::playFrame() {
  if (!_2Shapes || (ShapeTimer -= deltaTime()) > 0) return;
  // The odd shape can be in this list too, since fillBoard may lay it over a decoy, and it has to
  // stay visible.
  for (const Ref<Node>& decoy : Shapes2Objects) {
    if (decoy->name != kOddName) animate(*decoy, FadeOutAnim);
  }
  ShapeTimer = kDecoySeconds;
}

void GameManager_SpaceShapes::endRound() {
  if (unlocksNextLevel(CorrectAnswer, _allShapesGen)) attention::unlockLevelAfter(kUnlockPrefix, LevelID);
}

void GameManager_SpaceShapes::btnShape() {
  if (!gameplay() || !std::exchange(_allowClick, false)) return;
  for (int& draw : A) draw = rng().whole(0, kSpinningDraw);
  const Node& tapped = *currentSelection();
  const bool right = tapped.name == kOddName;
  if (right) {
    // Goes by the score before this award, while the second kind goes by the score after it. A
    // wrong tap changes neither.
    _allowRotate = Score > kSpinAbove;
    award(pay_.right());
    _2Shapes = Score > kSecondKindAbove;
  } else {
    pay_.wrong();
  }
  ++_allShapesGen;
  playSound(right ? &SoundManager::CorrectAnsSound : &SoundManager::WrongAnsSound);
  popupAt(right ? RightAnim : WrongAnim, "Canvas", tapped.position(), 1);
  ShapeTimer = kDecoySeconds;
  GenShape();
}

void GameManager_SpaceShapes::GenShape() {
  const std::array palettes{&RedShapes,     &BlueShapes,    &YellowShapes, &PurpleShapes,
                            &OrangeShapes1, &OrangeShapes2, &AllShapes};
  // This is a copy, so shuffling it leaves the palettes alone. It needs at least three sprites,
  // one for each kind.
  Shapes = LevelID == 1 ? AllShapes : *rng().pick(palettes);
  start(_genShape());
}

Routine GameManager_SpaceShapes::_genShape() {
  if (const Ref<Node> odd = findNode(kOddName)) {
    animate(*odd, PulseAnim);
    co_await delay(kPulseSeconds);
  }
  for (const Ref<Node>& shape : ShapePositions) animate(*shape, FadeOutAnim);
  co_await delay(kFadeSeconds);
  clearBoard();
  fillBoard();
  _allowClick = true;
}

void GameManager_SpaceShapes::clearBoard() {
  for (const Ref<Node>& shape : ShapePositions) {
    setSprite(*shape, {});
    shape->get<RotatorNew>().Speed = 0;
    // Otherwise findNode could later return a place that held an earlier odd shape.
    shape->name = "Pos";
    animate(*shape, {});
  }
  Shapes2Objects.clear();
}

void GameManager_SpaceShapes::fillBoard() {
  rng().shuffle(Shapes);
  rng().shuffle(ShapePositions);
  const int PosCounter = drawMainCount(Score, rng());
  const int end = PosCounter + (_2Shapes ? drawSecondCount(rng()) : 0);
  for (int position = 0; position < PosCounter; ++position) showShape(position, RandomShape1);
  for (int position = PosCounter; position < end; ++position) {
    Shapes2Objects.emplace_back(showShape(position, RandomShape2));
  }
  // With 5 of the main kind, the odd shape takes place 6: a second count of 0 leaves place 5
  // empty, and one of 3 fills 5 to 7 and loses its 6 to the odd shape. ShapePositions needs at
  // least PosCounter + 2 entries, or at() throws.
  showShape(PosCounter + 1, UniqueShape).name = kOddName;
}

Node& GameManager_SpaceShapes::showShape(int position, Kind kind) {
  Node& shape = *ShapePositions.at(position);
  setSprite(shape, Shapes[kind]);
  animate(shape, FadeInAnim);
  // The draws are made once a tap, so shapes of one kind share theirs.
  if (_allowRotate && A[kind] == kSpinningDraw) {
    shape.get<RotatorNew>().Speed = kind == UniqueShape ? -kSpinSpeed : kSpinSpeed;
  }
  return shape;
}
