#include <fmt/core.h>

#include <algorithm>

#include "games/legacy/menu_scene.h"
#include "games/legacy/scoring_scene.h"
#include "games/legacy/shape_judgement/shape_judgement.h"
#include "games/legacy/sounds.h"

using namespace widgets;
using legacy::action;

namespace shape_judgement {
namespace {

using Judge = DivideFishCarManager;

/// How many tagged copies of its picture each card carries. With these, the judge's cursors pair every card with the
/// one before it.
constexpr std::array<int, Judge::kAnswers + 1> kTaggedPerCard{1, 2, 3, 2, 1, 2, 2, 2, 1};
constexpr int kShapes = 4;

constexpr Color kGround = Color::hex(0xF38E4A);
constexpr Vec2 kCardSize{420, 520};
constexpr float kTrackY = 150;
constexpr float kTrackHeight = 640;
constexpr float kRailHeight = 20;
constexpr float kPlaceX = 250;
constexpr float kEntryX = 780;
constexpr float kSpeed = 0.2f;
/// The game-over card hangs just under the track, so that its buttons lie well above the answers, where a thumb that
/// reaches for the next answer does not come.
constexpr float kBarY = kTrackY - (kTrackHeight + kRailHeight) / 2 - 24 - legacy::kGameOverBarHeight / 2;

/// Keeps the question and the pill in step with the run.
class Progress : public Component {
 public:
  Ref<Judge> judge;
  Ref<Text> question;
  Ref<Text> pair;

 private:
  void onLateFrame() override {
    const bool practice = judge->FYes->active();
    question->text = practice ? "Practice: these two match, so tap Yes" : "Do the two cards show the same shape?";
    pair->text =
        practice ? "Practice" : fmt::format("{} of {}", std::min(judge->count + 1, Judge::kAnswers), Judge::kAnswers);
  }
};

template <class Kind>
Kind& addMover(Node& card, Node& target, bool enabled) {
  auto& mover = card.add<Kind>();
  mover.target = target;
  mover.speed = kSpeed;
  mover.setEnabled(enabled);
  return mover;
}

/// Returns the card; its first child is the picture that is seen.
Node& buildCard(Node& track, int shape, int tagged) {
  Image& paper = card(track, "TrackCard", {kEntryX, 0}, kCardSize);
  paper.lipColor = theme::kPaper.darker(0.18f);  // Opaque, or the shadows of the pile would add up.
  Node& face = paper.node();
  for (int copy = 0; copy < tagged; ++copy) {
    Image& image = picture(face, "Shape", fmt::format("games/speed_match/symbol_{}", shape + 1), {0, 6}, Vec2(320));
    image.node().tag = Judge::kCardTag;
    image.setEnabled(copy == 0);
  }
  face.child(0).add<Collider>();
  return face;
}

void addTrack(Node& canvas, Judge& judge, Node& question) {
  Node& track = box(canvas, "Track", {0, kTrackY}, {kStageWidth, kTrackHeight}, kGround.darker(0.3f)).node();
  for (const float edge : {-kTrackHeight / 2, kTrackHeight / 2}) {
    box(track, "Rail", {0, edge}, {kStageWidth, kRailHeight}, kGround.darker(0.5f));
  }
  Node& before = box(track, "Before", {-kPlaceX, 0}, kCardSize - 16.0f, kGround.darker(0.4f), 60).node();
  Node& now = box(track, "Now", {kPlaceX, 0}, kCardSize - 16.0f, kGround.darker(0.4f), 60).node();

  int shape = rng().whole(0, kShapes - 1);
  for (int place = 0; place < std::ssize(kTaggedPerCard); ++place) {
    // The first two match, as the practice answer is Yes.
    if (place > 1 && rng().whole(0, 4) < 3) shape = (shape + rng().whole(1, kShapes - 1)) % kShapes;
    Node& face = buildCard(track, shape, kTaggedPerCard[place]);
    face.setActive(place == 0);
    addMover<moveto1>(face, now, place > 0);
    addMover<moveto2>(face, before, false);
    if (place == 0) addMover<moveto>(face, before, true).main = question;
    judge.cards.emplace_back(face);
  }
  judge.main = {judge.cards[Judge::kAnswers - 1]->child(0)};
  judge.main1 = {judge.cards[Judge::kAnswers]->child(0)};
}

void addButtons(Node& canvas, Judge& judge) {
  const YesNo real = yesNoButtons(group(canvas, "Answers"), "No", "Yes");
  judge.OrgYes = real.yes.onClick(legacy::withTap(action(judge, &Judge::Yes))).node();
  judge.OrgNo = real.no.onClick(legacy::withTap(action(judge, &Judge::No))).node();
  for (Button* answer : {&real.yes, &real.no}) {
    answer->interactable = false;
    answer->node().setActive(false);
  }

  const YesNo practice = yesNoButtons(group(canvas, "Practice"), "No", "Yes");
  judge.FYes = practice.yes.onClick(legacy::withTap(action(judge, &Judge::FakeYes))).node();
  judge.FNo = practice.no.node();
  practice.no.interactable = false;
  judge.FNo->alpha = 0.35f;
}

/// Every run begins with it, so it covers nothing.
Node& instruction(Node& canvas, GameManager1& game) {
  Node& note = card(canvas, "Instruction", {0, kBarY}, {theme::kContentWidth, 270}).node();
  label(note, "Message", "Compare each new card with the one before it. Tap Yes if they match, and No if they differ.",
        {-62, 6}, {760, 240})
      .align = Align::Left;
  Button& skip = roundButton(note, "btnSkip", "close", {392, 6});
  skip.onClick(legacy::withTap(action(game, &GameManager1::Skip))).node().get<Image>().color = theme::kMist;
  return note;
}

void buildGame(Node& root) {
  auto& judge = root.addChild("Judge").add<Judge>();
  auto& trigger = judge.node().add<Collider>();
  trigger.isTrigger = true;
  trigger.radius = 0.1f;
  auto& game = root.addChild("Manager").add<GameManager1>();

  legacy::LevelScene scene = legacy::buildLevel(root, {kGround});
  const legacy::WaysOut ways = legacy::addScoreAndPause(scene, game);
  game.instruction = instruction(scene.canvas, game);
  Node& question = prompt(scene.canvas, "");
  question.setActive(false);
  addTrack(scene.canvas, judge, question);
  addButtons(scene.canvas, judge);
  judge.tick = legacy::answerMark(scene.canvas, Mark::Right, {0, kTrackY + 300}, 170);
  judge.cross = legacy::answerMark(scene.canvas, Mark::Wrong, {0, kTrackY + 300}, 170);
  // Below the track and above the answers, as the cards go on and the answers still count.
  judge.GameOverPanel = legacy::gameOverBar(scene, "Wrong answer. Play on, or try again.", ways, {0, kBarY});

  auto& progress = game.node().add<Progress>();
  progress.judge = judge;
  progress.question = question.child(0).get<Text>();
  progress.pair = scene.pill("PairText", "Pair");
}

void buildMenu(Node& root) {
  auto& menu = root.addChild("Menu").add<DivideFishMainMenu1>();
  legacy::buildMenu(root, menu,
                    {"Shape Judgement",
                     "Is the new card the same as the last? Judge eight pairs in a row.",
                     {kGround},
                     "cards/speed_match"},
                    action(menu, &DivideFishMainMenu1::Quit));
}

}  // namespace

SceneList ownScenes() { return {{"ShapeJudgementMenu", buildMenu}, {"ShapeJudgementLevel011", buildGame}}; }

}  // namespace shape_judgement
