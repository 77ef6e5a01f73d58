#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/routine.h"

class Node;
class Tree;

/// A scene is a function that builds nodes under the given root.
struct Scene {
  std::string name;
  std::function<void(Node& root)> build;
};

/// A scene's place in the list is its build index. The app starts in the first.
using SceneList = std::vector<Scene>;

/// Loads scenes. A load takes effect at the next frame, so its caller finishes; of several, the last one holds.
/// An unknown name or index logs an error and leaves the present scene running.
class Scenes {
 public:
  explicit Scenes(SceneList list) : list_(std::move(list)) {}

  void load(std::string_view name) { request(indexOf(name), 0); }
  void load(int index) { request(checked(index), 0); }
  void reload() { load(active_); }
  /// Leaves the present scene one more frame, in which a loading panel can show. A routine may wait on the result.
  Wait loadAsync(std::string_view name) { return request(indexOf(name), 1); }
  Wait loadAsync(int index) { return request(checked(index), 1); }

  int activeIndex() const { return active_; }
  const std::string& activeName() const { return list_.at(active_).name; }
  const SceneList& list() const { return list_; }
  /// How many scenes have been loaded so far.
  int loads() const { return loads_; }

  /// The first step of a frame.
  void applyPending(Tree& tree);

 private:
  std::optional<int> indexOf(std::string_view name) const;
  std::optional<int> checked(int index) const;
  Wait request(std::optional<int> index, int framesLater);

  SceneList list_;
  int active_ = 0;
  std::optional<int> pending_ = 0;
  int framesLeft_ = 0;
  int loads_ = 0;
};

Scenes& scenes();
