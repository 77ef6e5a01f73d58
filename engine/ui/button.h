#pragma once

#include <functional>
#include <vector>

#include "engine/ui/stage_component.h"

/// Makes its node's rectangle something to tap. A disabled button lets taps through; one that is merely not
/// interactable swallows them.
class Button : public StageComponent {
 public:
  using Action = std::function<void()>;

  bool interactable = true;
  /// Runs instead of the click when the button is held for a while.
  Action onLongPress;

  /// Adds to what a click does: `button.onClick(game, &Game::btnPuzzle, 2)`.
  template <class T, class Member, class... Args>
  Button& onClick(T& target, Member member, Args... args) {
    return onClick([target = Ref<T>(target), member, args...] { std::invoke(member, *target, args...); });
  }
  Button& onClick(Action action);

  /// Held down, with the pointer on it.
  bool pressed() const { return pressed_ && interactable; }

  bool stopsTaps() const override { return true; }
  void onDisable() override { pressed_ = false; }

 protected:
  virtual void click();

 private:
  friend class PointerRouter;

  std::vector<Action> actions_;
  bool pressed_ = false;
};

/// A button that is on or off.
class Toggle : public Button {
 public:
  Ref<Node> checkMark;  ///< Active while on.

  bool isOn() const { return on_; }
  void setOn(bool on);

 private:
  void click() override;

  bool on_ = false;
};

/// The node of the button that was pressed last; it is that before the button's actions run.
Ref<Node> currentSelection();
void select(Node& node);
