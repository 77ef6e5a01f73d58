#pragma once

#include "games/legacy/scored_level.h"

/// Cards come down a track, and the player says of each whether it shows the same picture as the one before.
class DivideFishCarManager : public Component {
 public:
  static constexpr int kAnswers = 8;
  static constexpr const char* kCardTag = "Card";

  // An answer that waits to be scored, if need be by the next scene.
  static inline ClassWide<bool> getscore{false};
  static inline ClassWide<bool> minusscore{false};

  Ref<Node> GameOverPanel;
  Ref<Node> OrgYes;
  Ref<Node> OrgNo;
  Ref<Node> FYes;  ///< With `FNo`, the practice buttons.
  Ref<Node> FNo;
  Ref<Node> tick;
  Ref<Node> cross;
  std::vector<Ref<Node>> cards;  ///< In order of arrival.
  // The first of each is compared at the last step.
  std::vector<Ref<Node>> main;
  std::vector<Ref<Node>> main1;

  std::vector<Ref<Node>> player;  ///< All that is tagged as a card, in tree order.
  int n = 0;                      ///< With `m`, the cursors into `player`.
  int m = 0;
  int count = 0;  ///< Answers in this run.
  bool pressed = false;
  bool choiceyes = false;
  bool choiceno = false;

  void Yes() { answer(choiceyes); }
  void No() { answer(choiceno); }
  /// The practice answer.
  void FakeYes();

  /// Brings the second card.
  void Call();
  /// Ends an answer's mark.
  void Call1();
  /// Ends the practice.
  void Call2();

  void onStart() override;
  void onFrame() override;
  void onTriggerEnter(Collider& other) override;

 private:
  void answer(bool& choice);
  void step();
  /// True if the answer was right.
  bool judge(const Node& one, const Node& other);
  void showMark(bool right);
  void hideMarks();
};

class GameManager1 : public legacy::ScoredLevel {
 public:
  Ref<Node> instruction;

  void Skip() { instruction->setActive(false); }

  void onFrame() override;
};

namespace shape_judgement {

class Mover : public Component {
 public:
  Ref<Node> target;
  float speed = 0;  ///< World units a frame.

  void onFrame() override { node().setPosition(moveTowards(node().position(), target->position(), speed)); }
};

/// The menu and the game.
SceneList ownScenes();

}  // namespace shape_judgement

/// Brings the first card in, and shows `main` once the second has come.
class moveto : public shape_judgement::Mover {
 public:
  Ref<Node> main;

  void onStart() override;
};

/// Brings a card to where it is judged.
class moveto1 : public shape_judgement::Mover {};

/// Takes it on from there.
class moveto2 : public shape_judgement::Mover {};
