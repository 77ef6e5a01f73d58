/*
 * Runs the mirror trials from the start of a run to the launch of the ball. Level_manger resets
 * the run's preferences and loads a play scene, where slidecreator goes by delayed calls:
 * startTrial shows the texts, onstart places the mirrors, and offwalls hides them and prepares the
 * ball. Then it waits for the player's pick, and activateBall sets the ball going. Level, score
 * and trial pass from scene to scene through the preferences.
 */
#include "games/memory/mirror_ball/mirror_ball.h"

#include <algorithm>
#include <array>

#include "shell/routing_keys.h"

namespace mirror_ball {
namespace {

constexpr float kSetUpWait = 1.5f;
constexpr float kSetUpWaitWithCounter = 3;
constexpr float kShowSeconds = 3;
/// By then the ball has cleared the launcher, which must not count as an exit.
constexpr float kExitsOpenWait = 0.2f;

/// Gives a key its first value, unless the flag says that this was done before.
void initialiseOnce(const char* flagKey, const char* key, int value) {
  if (prefs().getInt(flagKey) != 0) return;
  prefs().setInt(key, value);
  prefs().setInt(flagKey, 1);
}

// A level takes two right exits, so odd progress means that one of them is done.
bool halfwayToNextLevel() { return prefs().getInt(kProgressKey) % 2 != 0; }

Image& faceOf(const Node& edgeButton) { return edgeButton.child(0).get<Image>(); }

}  // namespace

void Level_manger::onStart() {
  // Makes takeFirstTime true once more, so the run's first trial plays the counter.
  prefs().setInt(kFirstTimeKey, 0);
  setTimeScale(1);
  // Rounds down to an even number, so a half-finished level starts over: 5 becomes 4, which is
  // still level 3. A negative value becomes 0.
  prefs().setInt(kProgressKey, std::max(prefs().getInt(kProgressKey), 0) / 2 * 2);
  initialiseOnce("afterinstal", kLevelKey, 1);
  prefs().setInt(kTrialKey, 1);
  prefs().setInt(kScoreKey, 0);
  prefs().setInt(kFirstEntryKey, 1);
  initialiseOnce("val", kSceneKey, kFirstPlayScene);

  const int scene = prefs().getInt(kSceneKey);
  // A stored scene outside 29 to 32 is not loaded; the level then decides.
  const bool isPlayScene = scene >= kFirstPlayScene && scene < kFirstPlayScene + kPlayScenes;
  scenes().load(isPlayScene ? scene : sceneOf(prefs().getInt(kLevelKey)));
}

void PinballHandler::ActivePinBallLevel(int levelIndex) const {
  _PinBallLevel.at(levelIndex - 1)->setActive(true);
  node().setActive(false);
}

void slidecreator::startTrial() {
  scoretext->text = valueLine(texts().Score, "  ", storedScore());
  trail_text->text = progressLine(texts().TRIAL, prefs().getInt(kTrialKey), kTrials);
  // Raised after the line above has shown it, so the key already holds the next trial's number.
  prefs().addInt(kTrialKey, 1);

  showlevelbut->text = joinLine({texts().Level, " "}) + "\n" + std::to_string(prefs().getInt(kLevelKey));
  // The run's first scene shows the level's banner in any case. Later ones hide it halfway through
  // a level, when the number has not changed.
  if (prefs().getInt(kFirstEntryKey) == 1) {
    prefs().setInt(kFirstEntryKey, 0);
  } else if (halfwayToNextLevel()) {
    showlevelbut->node().parent()->setActive(false);
  }

  const bool withCounter = takeFirstTime();
  if (withCounter) start(StartCounting());
  callLater(&slidecreator::onstart, withCounter ? kSetUpWaitWithCounter : kSetUpWait);
}

void slidecreator::onstart() {  // NOLINT(bugprone-virtual-near-miss)
  showlevelbut->node().parent()->setActive(false);
  initialiseOnce("a", kLevelKey, 1);
  const Level level = levelOf(prefs().getInt(kLevelKey));
  scorefor_this_level = level.points;

  // Cutting a shuffled list of all cells gives each mirror a cell of its own. The count must not
  // exceed the cells, as resize would then fill up with zeros and repeat cell 0.
  std::vector<int> numbers = rng().order(static_cast<int>(sprites.size()));
  numbers.resize(level.mirrors);
  for (const int cell : numbers) objects.emplace_back(instantiate(rng().coin() ? clone : clone1, *sprites[cell]));
  p = numbers.back();
  callLater(&slidecreator::offwalls, kShowSeconds);
}

void slidecreator::offwalls() {
  for (const Ref<Node>& mirror : objects) mirror->get<Animator>().play("closeanimation");
  openExits(true);

  // In line with a mirror, so that the ball meets at least one.
  struct Launch {
    Ref<Node> from;
    Vec2 heading;
  };
  // Cells are numbered row by row, and up_button has one button a column. With 4 a side, cell 9 is
  // in column 1 and row 2.
  const std::size_t column = p % up_button.size();
  const std::size_t row = p / up_button.size();
  const std::array<Launch, 4> launches{{{up_button[column], {0, -1}},
                                        {down_button[column], {0, 1}},
                                        {left_button[row], {1, 0}},
                                        {right_button[row], {-1, 0}}}};
  const auto& [launcher, heading] = rng().pick(launches);
  // Has to follow openExits, which opened this button with the others; the launcher cannot be
  // picked as the exit.
  launcher->get<Button>().interactable = false;
  faceOf(*launcher).sprite = blueSprite;
  // The picture points up, so it is turned by the difference between the heading and up.
  faceOf(*launcher).node().angle = angleOf(heading) - angleOf({0, 1});

  ballinstantited = instantiate(ball, *launcher);
  auto& trans = ballinstantited->get<translate>();
  trans.game = this;
  trans.vec = heading * static_cast<float>(speedofball);
}

void slidecreator::openExits(bool open) const {
  for (const Ref<Node>& exit : buttonsforball) exit->get<Button>().interactable = open;
}

void slidecreator::activateBall() {
  // Closed first, so that a trial takes only one pick.
  openExits(false);
  picked_ = currentSelection();
  // lighteffects recognises the picked button by this name when the ball hits it.
  picked_->name = kPickedName;
  faceOf(*picked_).sprite = pickedSprite;
  for (const Ref<Node>& mirror : objects) mirror->get<Animator>().play("show");
  ballinstantited->setActive(true);
  callLater(&slidecreator::activate_buttons_colliders, kExitsOpenWait);
}

void slidecreator::activate_buttons_colliders() {
  for (const Ref<Node>& exit : buttonsforball) exit->get<Collider>().setEnabled(true);
}

void slidecreator::onFrame() {
  MemoryRoundFrame::onFrame();
  // The key is cleared in the same frame, so the points count once. They are those fixed in
  // onstart, even if the stored level has risen since.
  if (prefs().getInt(kAddKey) == 1) {
    scoretext->text = valueLine(texts().Score, " ", prefs().addInt(kScoreKey, scorefor_this_level));
    prefs().setInt(kAddKey, 0);
  }
  chase_.step();
}

void slidecreator::restrat() {
  resetMemoryRun();
  scenes().load(kStartScene);
}

}  // namespace mirror_ball
