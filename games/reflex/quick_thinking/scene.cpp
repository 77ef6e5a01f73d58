/*
 * Builds the board of circles and hands the game its timings and its two flip animations. Each
 * circle holds a white and a pink picture, of which the flips show one, and a ring that bursts
 * when the circle is caught. A tap goes first to the ring's handler and then to the game, which
 * turns the circle white and scores.
 */
#include "games/frame/scene.h"

#include "games/reflex/quick_thinking/quick_thinking.h"

using namespace widgets;

namespace quick_thinking {
namespace {

constexpr Color kBoard = Color::hex(0x64173A);
constexpr int kColumns = 4;
constexpr int kRows = 6;
// Four columns take 912 and six rows 1416, which fits the board's height of 1480; circles of 216
// leave gaps of 12 and 20.
constexpr Vec2 kPitch{228, 236};
constexpr float kCircle = 216;
constexpr float kFlipSeconds = 0.16f;

// A quick player gets all three before they turn back, and has a moment's rest.
constexpr int kCirclesPerTurn = 3;
constexpr float kTurnSeconds = 1.7f;
// Shorter than the shortest wait between turns, 1.7 - 0.2 = 1.5 seconds.
constexpr float kPinkSeconds = 1.4f;

/// A gold ring that tells a circle that was caught from one whose time ran out.
Animator& addBurst(Node& circle, const Controller& bursting) {
  // Hangs on the circle itself and not on "Body", the part that the flips work on.
  Image& ring = disc(circle, "Burst", {0, 0}, kCircle, theme::kClear);
  ring.outline = 18;
  ring.outlineColor = theme::kGold;
  ring.node().alpha = 0;
  ring.node().add<AudioSource>();
  return ring.node().add<Animator>(bursting);
}

void addCircle(Node& board, int index, GameManager_Quickthinking& game, const Controller& bursting) {
  // The node is as large as its whole cell, not just the circle drawn in it.
  Node& node = group(board, "Circle" + std::to_string(index + 1), gridCell(index, kColumns, kRows, kPitch), kPitch);
  node.tag = kWhiteTag;
  Node& body = group(node, "Body");
  picture(body, "White", "games/quick_thinking/white_circle", {0, 0}, Vec2(kCircle));
  picture(body, "Pink", "games/quick_thinking/pink_circle", {0, 0}, Vec2(kCircle)).node().setActive(false);
  node.add<Animator>();
  tappable(node)
      .onClick([&circle = node.add<btnManager_QuickThinking>(), &burst = addBurst(node, bursting)] {
        // Added before the game's handler, because btnTurnWhite changes the tag that is tested
        // here.
        if (circle.isPink()) burst.play("burst");
      })
      .onClick(game, &GameManager_Quickthinking::btnTurnWhite);
}

}  // namespace

void build(Node& root) {
  auto& game = root.addChild("Manager").add<GameManager_Quickthinking>();
  const RoundScene scene = buildRound(root, game, {.backdrop = backdropOf("QuickThinking")});
  game.loadingScreen = loadingPanel(scene.panels);
  game._maxButtons = kCirclesPerTurn;
  game._turnTimer = kTurnSeconds;
  game._resetTimer = kPinkSeconds;
  // The paths start at the circle's node, which has the animator, and must match the names given
  // in addCircle.
  game.TurnPinkAnim = animations::flip("Body/White", "Body/Pink", kFlipSeconds, "Body");
  game.TurnWhiteAnim = animations::flip("Body/Pink", "Body/White", kFlipSeconds, "Body");

  prompt(scene.canvas, Caption::step(&Texts::Circles_will_turn_for_a_small));
  Node& board = card(scene.canvas, "Board", {0, -166}, {theme::kContentWidth, 1480}, kBoard).node();
  // One controller serves all rings. The empty "rest" leaves a ring at alpha 0 until "burst" is
  // played.
  const Controller bursting(
      {Clip("rest"),
       Clip("burst").sound(0, "pop").scale({{0, 0.8f}, {0.35f, 1.3f, Ease::Out}}).alpha({{0.1f, 1}, {0.35f, 0}})},
      {});
  for (int index = 0; index < kColumns * kRows; ++index) addCircle(board, index, game, bursting);
}

}  // namespace quick_thinking
