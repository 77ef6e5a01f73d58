#pragma once

#include <array>
#include <deque>
#include <vector>

#include "games/memory/memory_round_frame.h"

namespace memory_match {

/// The places are named "1" to "5". A card gets its picture at the first; the second and the last are compared.
inline constexpr int kPlaces = 5;
/// How the cards at places 2 to 5 leave when the time is up.
inline constexpr std::array<const char*, kPlaces - 1> kExits{"up_left", "up_right", "left_down", "right_down"};

/// Its node's tag is the place that it entered last, and its name the index of its picture. Its animator has a state
/// for each place, named as that, which carries it to the next.
class Card : public Component {
 public:
  Ref<Image> symbol;
  Ref<Animator> turner;
  Controller turnUp;
  Controller turnDown;

  void turn(bool faceUp);
  /// To the next place, the faster the more answers wait for the cards.
  void moveOn(float speed) const;
  /// Off the table: see `kExits`.
  void leave(const char* exit);
  bool atItsPlace() const { return !node().tag.empty() && node().tag != node().get<Animator>().state(); }

 private:
  bool faceUp_ = true;
};

/// Cards travel along a track, one place with every answer. Does the newest show the same as the oldest, which is face
/// down for as long as the answers are right?
class GameManager : public MemoryRoundFrame {
 public:
  GameManager()
      : MemoryRoundFrame({.game = "MemoryMatch",
                          .ranking = "override",
                          .scoreKey = "scorematchoverride",
                          .bestKey = "pastbestt",
                          .unit = &Texts::Cards}) {}

  std::vector<Sprite> Sprites;
  std::vector<Ref<Card>> images;  ///< At first in the order of the places.
  float timeleft = 60;
  Ref<Text> scoreText;
  Ref<Text> timetext;
  Ref<Node> tick;
  Ref<Node> cross;
  std::vector<Ref<Node>> false_gameobjects;  ///< Hidden when the time is up.

  void Yes_button() { answer(true); }
  void Nos_button() { answer(false); }
  /// Gives the card a new picture, face up.
  void deal(Card& card);

  void score_panel_active() override;
  void onFrame() override;

 private:
  void startTrial() override;
  int quantity() const override { return cardcorrect; }

  /// Judged at once when the cards are at their places, else as soon as they are.
  void answer(bool yes);
  void judge(bool yes);
  /// The first of the waiting answers, if the cards are there for it. Returns whether it was.
  bool judgeWaitingAnswer();
  bool cardsHaveArrived() const;
  /// Counts what still waits, sends the cards off and writes the result.
  Routine endRound();
  Routine scatterCards() const;
  void showScore();

  int score = 0;
  int cardcorrect = 0;
  std::deque<bool> waitingAnswers_;  ///< Given while the cards moved; whether each was Yes.
};

/// The opening: the counter, a look at the first cards, then the answer buttons.
class Startscript : public Component {
 public:
  std::vector<Ref<Node>> buttons;       ///< Shown during the look.
  std::vector<Ref<Node>> buttons_main;  ///< Shown after it.
  Ref<Collider> collider;               ///< Of the first place, which starts dealing then.
  Ref<Node> StartingCounter;

  static void Restart();

  void onStart() override;

 private:
  Routine open();
};

/// Sits on a place, and tells the cards that enter it where they are.
class collider : public Component {
 public:
  Ref<GameManager> gamemanger;

  void onTriggerEnter(Collider& other) override;
};

void build(Node& root);

}  // namespace memory_match
