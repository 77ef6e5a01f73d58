#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

/// A path that grows from the cell named "Starter" to whichever neighbour of its head the pointer passes over.
/// A cell's image is on while the cell is free. Its children are the pieces of path that it can show, named after the
/// direction in which the path enters it and, behind the head, the one in which it leaves: "Up", "UpLeft".
class TestRace_GameManager : public Component {
 public:
  static constexpr const char* kStarter = "Starter";

  static inline Ref<TestRace_GameManager> instance;

  std::vector<Ref<Node>> Cells;
  std::vector<Ref<Node>> Paths;
  std::string PreviousPos;
  std::string CurrentPosition;

  void ClickMe(Node& cell);
  void clearPath();

  void onCreate() override { instance = this; }

 private:
  void makeHead(Node& cell);
};

/// On every cell. A cell at the border lacks a neighbour.
class TestRaceScript : public Component {
 public:
  Ref<Node> OptionTop;
  Ref<Node> OptionBottom;
  Ref<Node> OptionLeft;
  Ref<Node> OptionRight;

  /// The direction of a step from `from` onto this cell; empty when the two do not touch.
  std::string stepFrom(const Ref<Node>& from) const;

  void onPointerOver() override { TestRace_GameManager::instance->ClickMe(node()); }
};

/// The handle. It follows the pointer, and clears the path when it is let go.
class Selector : public Component {
 public:
  Vec2 StartPos{0, 0};

  void onStart() override { StartPos = node().anchoredPosition; }
  void onBeginDrag(const Drag& drag) override;
  void onDrag(const Drag& drag) override { node().setPosition(drag.position); }
  void onEndDrag(const Drag& drag) override;
};
