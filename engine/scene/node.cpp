/*
 * Implements a tree in which a node owns its children and components and points back to its
 * parent. Whether a node is active in the tree is cached: setActive and attachTo go through
 * refreshActive, which spreads the flag downwards and then lets the affected components catch up.
 * Places are stored relative to the parent, and world values are worked out on each call by
 * walking up.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/app.h"
#include "engine/scene/affine.h"
#include "engine/scene/guard.h"

namespace {

Routine destroyLater(Node* node, float seconds) {
  co_await delay(seconds);
  node->destroy();
}

std::vector<Ref<Node>> findWhere(std::string Node::*field, std::string_view value) {
  std::vector<Ref<Node>> found;
  forEachActiveNode([&](Node& node) {
    if (node.*field == value) found.emplace_back(node);
  });
  return found;
}

Ref<Node> firstOf(const std::vector<Ref<Node>>& nodes) { return nodes.empty() ? nullptr : nodes.front(); }

}  // namespace

void Node::setActive(bool active) {
  active_ = active;
  refreshActive();
}

// All flags are set before the first call, so a component never sees a half-activated tree.
void Node::refreshActive() {
  std::vector<Component*> affected;
  spreadActive(affected);
  for (Component* component : affected) component->catchUp();
}

void Node::spreadActive(std::vector<Component*>& affected) {
  // By this rule a node without a parent is inactive, which keeps a template dormant on its
  // workbench.
  const bool now = active_ && parent_ && parent_->activeInTree_;
  // If nothing changed here, nothing changes below, so the walk ends.
  if (now == activeInTree_) return;
  activeInTree_ = now;
  for (const auto& component : components_) affected.push_back(component.get());
  for (const auto& below : children_) below->spreadActive(affected);
}

std::vector<Node*> Node::children() const {
  std::vector<Node*> list;
  list.reserve(children_.size());
  for (const auto& below : children_) list.push_back(below.get());
  return list;
}

Node& Node::child(std::string_view childPath) const {
  Node* found = findChild(childPath);
  if (!found) throw std::runtime_error(path() + " has no child " + std::string(childPath));
  return *found;
}

Node* Node::findChild(std::string_view childPath) const {
  if (childPath.empty()) return const_cast<Node*>(this);
  const std::size_t slash = childPath.find('/');
  for (const auto& below : children_) {
    // Only the first child of that name is followed: with two children called a, the path a/b
    // looks below the first alone.
    if (below->name != childPath.substr(0, slash)) continue;
    return slash == std::string_view::npos ? below.get() : below->findChild(childPath.substr(slash + 1));
  }
  return nullptr;
}

Node& Node::addChild(std::string childName) {
  Node& added = *children_.emplace_back(std::make_unique<Node>(std::move(childName)));
  added.parent_ = this;
  // The new node has no components yet, so nobody needs to catch up.
  added.activeInTree_ = activeInTree_;
  return added;
}

// The tree's root and a scene's root have no name, and are left out.
std::string Node::path() const { return parent_ && !parent_->name.empty() ? parent_->path() + "/" + name : name; }

// The caller must hand the node to an owner, or it is destroyed. parent_ keeps the old parent,
// which setSiblingIndex relies on and attachTo overwrites.
std::unique_ptr<Node> Node::leaveParent() {
  auto& siblings = parent_->children_;
  const auto place = siblings.begin() + siblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  siblings.erase(place);
  app().tree.changed();
  return self;
}

void Node::attachTo(Node& newParent, Keep keep) {
  for (const Node* above = &newParent; above; above = above->parent_) {
    if (above == this) throw std::logic_error(path() + " cannot be attached below itself");
  }
  const bool convert = keep == Keep::World && parent_ != &newParent;
  // World values are worked out through the parent, so they are read before it changes.
  const Vec2 oldPosition = position();
  const float oldAngle = worldAngle();
  const Vec2 oldScale = worldScale();

  newParent.children_.push_back(leaveParent());
  parent_ = &newParent;
  if (convert) {
    setPosition(oldPosition);
    setWorldAngle(oldAngle);
    // A world scale of 6 below a parent of scale 2 becomes 3. Below a scale of 0 no value would
    // do, and the local scale stays.
    if (const Vec2 unit = newParent.worldScale(); unit.x != 0 && unit.y != 0) scale = oldScale / unit;
  }
  refreshActive();
}

void Node::detach() { attachTo(app().tree.scene()); }

int Node::siblingIndex() const {
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::setSiblingIndex(int index) {
  std::unique_ptr<Node> self = leaveParent();
  // The index counts among the other siblings: of A, B, C, moving A to 1 gives B, A, C. An index
  // past the end means last.
  parent_->children_.insert(parent_->children_.begin() + std::clamp(index, 0, parent_->childCount()), std::move(self));
}

void Node::destroy() { app().tree.doom(*this); }

void Node::destroyAfter(float seconds) { app().scheduler.start(*this, destroyLater(this, seconds)); }

void Node::surviveLoads() { attachTo(app().tree.survivors()); }

Component& Node::adopt(std::unique_ptr<Component> component) {
  Component& added = *components_.emplace_back(std::move(component));
  added.node_ = this;
  added.onAdded();
  // On an active node, onCreate and onEnable run before add returns.
  added.catchUp();
  return added;
}

void Node::throwMissingComponent() const { throw std::runtime_error(path() + " lacks a component that was asked for"); }

void Node::deliver(const std::function<void(Component&)>& event) {
  // By index: a handler may add a component.
  for (std::size_t i = 0; i < components_.size(); ++i) {  // NOLINT(modernize-loop-convert)
    Component& component = *components_[i];
    // onStart may disable the component, so whether it is running is asked afterwards.
    component.ensureStarted();
    if (component.running()) guarded(*this, [&] { event(component); });
  }
}

Vec2 Node::size() const {
  if (anchorMin == anchorMax || !parent_) return sizeDelta;
  // Anchors at 0 and 1 across a parent 200 wide, with a sizeDelta of -20, give a width of 180.
  return parent_->size() * (anchorMax - anchorMin) + sizeDelta;
}

Rect Node::rect() const {
  const Vec2 whole = size();
  return {-pivot * whole, (1.0f - pivot) * whole};
}

Vec2 Node::anchorPoint() const {
  if (!parent_) return {0, 0};
  // Measured from the parent's pivot: with both anchors at 1, a parent 200 wide and its pivot at
  // 0.5, this is 100, the right edge.
  return (anchorMin + (anchorMax - anchorMin) * pivot - parent_->pivot) * parent_->size();
}

Affine Node::localToParent() const {
  return {{rotated({scale.x, 0}, angle), rotated({0, scale.y}, angle)}, localPosition()};
}

Affine Node::localToWorld() const { return parent_ ? parent_->localToWorld() * localToParent() : localToParent(); }

Vec2 Node::position() const { return localToWorld().origin; }

void Node::setPosition(Vec2 place) {
  // Below a scale of 0 no local position leads to the place, and the node stays where it is.
  if (const auto local = parent_ ? parent_->localToWorld().undo(place) : place) setLocalPosition(*local);
}

float Node::worldAngle() const { return parent_ ? parent_->worldAngle() + angle : angle; }

Vec2 Node::worldScale() const { return parent_ ? parent_->worldScale() * scale : scale; }

void Node::forEachActive(const std::function<void(Node&)>& visit) {
  if (!activeInTree_) return;
  visit(*this);
  // This walks the list itself, so visit must not add, remove or reorder siblings of the node it
  // is given or of those above it.
  for (const auto& below : children_) below->forEachActive(visit);
}

Node& instantiate(const Template& build, Node& parent) {
  Node workbench("");
  Node& built = build(workbench);
  // The local values are kept as built and now count from the new parent. This also takes the node
  // off the workbench, which would otherwise destroy it on return.
  built.attachTo(parent, Node::Keep::Local);
  return built;
}

Node& instantiate(const Template& build) { return instantiate(build, app().tree.scene()); }

void forEachActiveNode(const std::function<void(Node&)>& visit) { app().tree.root().forEachActive(visit); }

Ref<Node> findNode(std::string_view name) { return firstOf(findWhere(&Node::name, name)); }

Ref<Node> findTagged(std::string_view tag) { return firstOf(findAllTagged(tag)); }

std::vector<Ref<Node>> findAllTagged(std::string_view tag) { return findWhere(&Node::tag, tag); }
