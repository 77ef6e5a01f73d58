/*
 * Builds the game's scene: the track with its places, the cards that travel on it, and the
 * question with its two answer buttons. The spots are shared by the track, the places and the card
 * animations, so a change there moves all three. Place names and animation states must agree,
 * because a place writes its name into the tag of the card that enters, and the card later plays
 * the state of that name. What appears later starts hidden and is handed to the opening or the
 * game, which switch it on and off.
 */
#include "games/frame/round_clock.h"
#include "games/memory/memory_match/memory_match.h"
#include "games/memory/round_scene.h"

using namespace widgets;

namespace memory_match {
namespace {

constexpr Color kTrackColor = Color::hex(0x6F4160);
constexpr float kTrackWidth = 120;
constexpr Vec2 kCardSize{296, 370};
constexpr float kCardRadius = 38;
// One picture file must exist for each, numbered from 1.
constexpr int kSymbols = 4;

// The track is a U. It comes in from the left, out of sight, and leaves to the right.
constexpr float kColumnX = 262;
constexpr float kUpperY = 320;
constexpr float kLowerY = -280;
// Far enough out that a card can jump from one end of the track to the other unseen.
constexpr float kOffStageX = 720;
// Place n stands at index n - 1.
constexpr std::array<Vec2, kPlaces> kSpots{
    {{-kOffStageX, kUpperY}, {-kColumnX, kUpperY}, {-kColumnX, kLowerY}, {kColumnX, kLowerY}, {kColumnX, kUpperY}}};
constexpr Vec2 kTrackEnd{kOffStageX, kUpperY};
/// Of cards and places. Small, so that a card has all but stopped when it counts as arrived.
constexpr Vec2 kTouchSize{24, 24};
// Also the length of a card's flip.
constexpr float kMoveSeconds = 0.26f;

// The piece reaches half a track width past both ends, so that neighbours overlap in a round
// corner. From place 1 to place 2 the span is 458 by 0, which gives a box of 578 by 120.
void trackPiece(Node& track, Vec2 from, Vec2 to) {
  const Vec2 span{std::abs(to.x - from.x), std::abs(to.y - from.y)};
  box(track, "Piece", (from + to) / 2.0f, span + kTrackWidth, kTrackColor, kTrackWidth / 2);
  icon(track, "next", (from + to) / 2.0f, 72, kTrackColor.lighter(0.55f)).node().angle = angleOf(to - from);
}

// State "1" carries a card from place 1 to place 2, and so on. The states move the card's node,
// while "extra" and the exits move only its body.
Controller cardMoves() {
  std::vector<Clip> states{Clip("rest"), Clip("extra").on("Body").scaleY({{0, 0}, {0.3f, 1, Ease::Out}})};
  for (int place = 1; place < kPlaces; ++place) {
    states.push_back(Clip(std::to_string(place)).position({{0, kSpots[place - 1]}, {kMoveSeconds, kSpots[place]}}));
  }
  // Two keys at the same moment make the card jump: it slides out at the right and is at once back
  // at place 1, where it gets a new picture. So five cards are enough for an endless row.
  states.push_back(Clip(std::to_string(kPlaces))
                       .position({{0, kSpots.back()}, {kMoveSeconds, kTrackEnd}, {kMoveSeconds, kSpots.front()}}));

  // In the order of kExits. The body waits 0.3 seconds before it flies off, long enough for the
  // flip of 0.26 seconds to end.
  constexpr std::array<Vec2, kExits.size()> kWays{{{-1, 1}, {1, 1}, {-1, -1}, {1, -1}}};
  for (std::size_t exit = 0; exit < kExits.size(); ++exit) {
    states.push_back(Clip(kExits[exit]).on("Body").position({{0.3f, {0, 0}}, {1, kWays[exit] * 1100.0f, Ease::In}}));
  }
  return {std::move(states), {}};
}

// The node and its body have an animator each, so that a card can turn over while it travels.
Card& playingCard(Node& table, Vec2 at, const Controller& moves) {
  Node& node = group(table, "Card", at);
  node.add<Collider>().size = kTouchSize;
  node.add<Animator>(moves);

  Node& body = group(node, "Body");
  Node& face = box(body, "Face", {0, 0}, kCardSize, theme::kPaper, kCardRadius).node();
  // Hidden at first, to match a Card that starts face up.
  picture(body, "Back", "games/memory_match/card_back", {0, 0}, kCardSize).node().setActive(false);

  auto& made = node.add<Card>();
  // Left without a picture until the game deals one.
  made.symbol = picture(face, "Symbol", {}, {0, 0}, Vec2(236));
  made.turner = body.add<Animator>();
  made.turnUp = animations::flip("Back", "Face", kMoveSeconds);
  made.turnDown = animations::flip("Face", "Back", kMoveSeconds);
  return made;
}

// The trigger reports a card's arrival, and the node's name is the number that the card takes as
// its tag.
Collider& place(Node& track, GameManager& game, int number) {
  Node& node = group(track, std::to_string(number), kSpots.at(number - 1));
  node.add<collider>().gamemanger = game;
  auto& trigger = node.add<Collider>();
  trigger.size = kTouchSize;
  trigger.isTrigger = true;
  return trigger;
}

/// Gold frames round the two places that are compared, and the question between them.
Node& comparison(Node& table) {
  Node& node = group(table, "Comparison", {0, kUpperY});
  // Each frame is 340 wide and shows 22 units round its card. That leaves 184 between the two,
  // enough for the sign of 140.
  for (const float x : {-kColumnX, kColumnX}) box(node, "Frame", {x, 0}, kCardSize + 44.0f, theme::kGold, 58);
  Node& sign = disc(node, "Sign", {0, 0}, 140, theme::kInk).node();
  label(sign, "Label", "=?", {0, 0}, Vec2(130), 76, theme::kWhite);
  return node;
}

// Returns the node, so that it can be wrapped round the call that makes one.
Node& hidden(Node& node) {
  node.setActive(false);
  return node;
}

}  // namespace

void build(Node& root) {
  Node& manager = root.addChild("Manager");
  auto& game = manager.add<GameManager>();
  auto& opening = manager.add<Startscript>();
  const MemoryScene scene = buildMemoryRound(root, game, backdropOf("MemoryMatch"), &Startscript::Restart);
  opening.StartingCounter = game.StartingCounter;
  game.StartingCounter->anchoredPosition.y = theme::kAnswerY + 20;  // Clear of the cards that are to be remembered.

  game.scoreText = scene.linePill("scoreText", 0);
  game.scoreText->node().anchoredPosition.x = -12;  // The line begins with blanks.
  pulseOnChange(game.scoreText->node(), 1.08f);
  game.timetext = scene.linePill("timetext", 1);
  game.timetext->text = clockText(game.timeleft);
  game.timetext->fontSize = theme::kHeadingSize;

  Node& track = group(scene.canvas, "Track");
  // The canvas is already filled by now, so the track is moved to the first position to be drawn
  // beneath the rest.
  track.setSiblingIndex(0);
  for (int from = 0; from < kPlaces; ++from) {
    // The last piece has no next place and runs to the end of the track.
    trackPiece(track, kSpots[from], from + 1 < kPlaces ? kSpots[from + 1] : kTrackEnd);
  }
  opening.collider = place(track, game, 1);
  // Off until the opening enables it. Until then the card there has no tag, so the cards do not
  // count as arrived and no answer can be judged.
  opening.collider->setEnabled(false);
  for (int number = 2; number <= kPlaces; ++number) place(track, game, number);
  Node& frames = comparison(scene.table);

  for (int symbol = 1; symbol <= kSymbols; ++symbol) {
    // The file numbers start at 1 but the indices at 0, and it is the index that becomes a card's
    // name when it is dealt.
    game.Sprites.emplace_back("games/memory_match/symbol_" + std::to_string(symbol));
  }
  const Controller moves = cardMoves();
  // The order matters: the game treats the first card as the one out of sight and skips its
  // entrance.
  for (const Vec2& spot : kSpots) game.images.emplace_back(playingCard(scene.table, spot, moves));

  // Halfway between the rows, at a height of 20.
  const Vec2 middle{0, (kUpperY + kLowerY) / 2};
  game.tick = hidden(mark(scene.canvas, "tick", Mark::Right, middle, 180));
  game.cross = hidden(mark(scene.canvas, "cross", Mark::Wrong, middle, 180));

  opening.buttons = {
      hidden(prompt(scene.canvas, Caption::step(&Texts::Cards_with_symbols_will_appear_Remember_the_symbols)))};
  Node& question = hidden(group(scene.canvas, "Question"));
  question.add<Animator>(animations::fadeIn());
  prompt(question, &Texts::Do_the_highlighted_cards_match);
  const YesNo answers = yesNoButtons(question);
  answers.yes.onClick(game, &GameManager::Yes_button);
  answers.no.onClick(game, &GameManager::Nos_button);
  opening.buttons_main = {question};
  // The frames go along with the question, since the cards fly off when the time is up.
  game.false_gameobjects = {question, frames};
}

}  // namespace memory_match
