#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/scene/component.h"

/// Leads from one state to another while a bool has the given value or, with no bool named, when the first has ended.
struct Transition {
  std::string from;
  std::string to;
  std::string when{};
  bool is = true;
};

/// Named states, each a clip, and the transitions between them. It starts in the first state.
/// Copies are the same controller; two that were built apart are different ones.
class Controller {
 public:
  Controller() = default;
  Controller(const Clip& only) : Controller({only}, {}) {}
  Controller(std::vector<Clip> states, std::vector<Transition> transitions);

  explicit operator bool() const { return graph_ != nullptr; }
  bool operator==(const Controller&) const = default;

 private:
  friend class Animator;

  struct Graph {
    std::vector<Clip> states;
    std::vector<Transition> transitions;
  };
  std::shared_ptr<const Graph> graph_;
};

/// Plays a controller on its node. Disabling it holds the animation; hiding the node rewinds it.
/// A clip that has ended leaves the node alone.
class Animator : public Component {
 public:
  explicit Animator(Controller controller = {}) { setController(std::move(controller)); }

  float speed = 1;
  /// Runs on while the game is paused, as a pause panel's animation must.
  bool unscaled = false;

  const Controller& controller() const { return controller_; }
  /// A different controller starts from its beginning; the same one plays on.
  void setController(Controller controller);
  /// Starts the controller anew.
  void rewind();

  /// Starts the named state from its beginning. Throws when there is none.
  void play(std::string_view state);
  void setBool(const std::string& name, bool value) { bools_[name] = value; }

  /// The present state's name; empty without a controller.
  std::string_view state() const { return clip_ ? std::string_view(clip_->name()) : std::string_view(); }
  /// Time in the present state, in lengths of its clip; it goes on past 1.
  float normalizedTime() const;

  void onDisable() override;
  void onLateFrame() override;

 private:
  void enter(const Clip* clip);
  void followTransition();
  void pose();

  Controller controller_;
  const Clip* clip_ = nullptr;
  float time_ = 0;
  float posedTime_ = -1;  ///< Negative until the state's first pose.
  std::map<std::string, bool> bools_;
};
