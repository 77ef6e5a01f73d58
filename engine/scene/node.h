#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "engine/scene/component.h"

struct Affine;

/// One object of the tree that holds both world and UI: a name, a tag, a place, components and ordered children.
/// The y axis points up, and angles are degrees counter-clockwise.
class Node final : public Object {
 public:
  explicit Node(std::string nodeName) : name(std::move(nodeName)) {}

  std::string name;
  std::string tag;

  // The node's rectangle, in its parent's units. With the default anchors, `anchoredPosition` is its centre measured
  // from its parent's centre and `sizeDelta` is its size.
  Vec2 anchoredPosition{0, 0};
  Vec2 sizeDelta{0, 0};
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 scale{1, 1};
  float angle = 0;

  /// Fades the node and all below it, as a group.
  float alpha = 1;
  /// Higher is drawn later and tapped first. A node without one has its parent's.
  std::optional<int> sortingOrder;
  /// Masks all below the node to its rectangle, for drawing and for taps.
  bool clipsChildren = false;
  /// Pictures below are rasterised for this node's scale as it stands; other scales merely stretch them.
  bool setsResolution = false;
  /// Shift (in world units) and scale for the eye alone: taps, physics and game code see neither.
  Vec2 drawOffset{0, 0};
  float drawScale = 1;

  bool active() const { return active_; }
  bool activeInTree() const { return activeInTree_; }
  void setActive(bool active);

  Node* parent() const { return parent_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  /// A copy of the list, so that the caller may change the tree while it goes through it.
  std::vector<Node*> children() const;
  /// Throws when there is no such child.
  Node& child(int index) const { return *children_.at(index); }
  Node& child(std::string_view childPath) const;
  /// By names joined with "/", active or not; null when there is none. The empty path is the node itself.
  Node* findChild(std::string_view childPath) const;
  Node& addChild(std::string childName);
  std::string path() const;

  enum class Keep { World, Local };
  /// Makes the node the last child of `newParent`, even if that is its parent already.
  void attachTo(Node& newParent, Keep keep = Keep::World);
  /// Moves the node to the top level of the scene; it stays where it is in the world.
  void detach();
  int siblingIndex() const;
  void setSiblingIndex(int index);

  /// Removes the node and all below it at the end of the frame. Asking twice is harmless.
  void destroy();
  void destroyAfter(float seconds);
  /// Takes the node out of its scene, so that it outlives scene loads.
  void surviveLoads();

  template <class T, class... Args>
  T& add(Args&&... args) {
    return static_cast<T&>(adopt(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  template <class T>
  T* tryGet() const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  /// Throws when the node has no such component.
  template <class T>
  T& get() const {
    T* component = tryGet<T>();
    if (!component) throwMissingComponent();
    return *component;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  /// Hands an event to each running component of this node.
  void deliver(const std::function<void(Component&)>& event);

  Vec2 size() const;
  /// The rectangle in the node's own units, around its pivot.
  Rect rect() const;
  Vec2 localPosition() const { return anchorPoint() + anchoredPosition; }
  void setLocalPosition(Vec2 place) { anchoredPosition = place - anchorPoint(); }

  // In world units.
  Vec2 position() const;
  void setPosition(Vec2 place);
  float worldAngle() const;
  void setWorldAngle(float degrees) { angle += degrees - worldAngle(); }
  Vec2 worldScale() const;
  /// The node's own y axis in the world.
  Vec2 up() const { return rotated({0, 1}, worldAngle()); }
  /// Moves by world units along the node's own axes: follows rotation, ignores scale.
  void moveAlongOwnAxes(Vec2 step) { setPosition(position() + rotated(step, worldAngle())); }
  Affine localToParent() const;
  Affine localToWorld() const;

  /// Visits this node and all active ones below it in tree order, if it is active itself.
  void forEachActive(const std::function<void(Node&)>& visit);

 private:
  friend class Tree;

  Component& adopt(std::unique_ptr<Component> component);
  std::unique_ptr<Node> leaveParent();
  void refreshActive();
  void spreadActive(std::vector<Component*>& affected);
  Vec2 anchorPoint() const;
  [[noreturn]] void throwMissingComponent() const;

  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<Node>> children_;
  bool active_ = true;
  bool activeInTree_ = false;
};

/// Builds one node under the given parent and returns it.
using Template = std::function<Node&(Node& parent)>;

/// Builds a template out of sight and then attaches it, so that its components are whole before they are created.
/// Without a parent it goes to the top level of the scene.
Node& instantiate(const Template& build, Node& parent);
Node& instantiate(const Template& build);

// Look-ups see active nodes only, in tree order.
Ref<Node> findNode(std::string_view name);
Ref<Node> findTagged(std::string_view tag);
std::vector<Ref<Node>> findAllTagged(std::string_view tag);
void forEachActiveNode(const std::function<void(Node&)>& visit);

template <class T>
std::vector<Ref<T>> findAll() {
  std::vector<Ref<T>> found;
  forEachActiveNode([&](Node& node) {
    if (T* component = node.tryGet<T>()) found.emplace_back(component);
  });
  return found;
}
