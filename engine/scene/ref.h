#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

/// Something that a `Ref` can name: a node or a component.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { *alive_ = false; }

 private:
  template <class>
  friend class Ref;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

[[noreturn]] void throwAbsentReference();

/// Names a node or a component across frames. It reads as absent once its target is gone, and following an absent
/// one throws.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T& target) : Ref(&target) {}
  Ref(T* target) : target_(target), alive_(target ? target->alive_ : nullptr) {}
  template <class Derived>
  requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other) : Ref(other.get()) {}

  /// The target, or null when it is absent.
  T* get() const { return alive_ && *alive_ ? target_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!*this) throwAbsentReference();
    return *target_;
  }
  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

 private:
  T* target_ = nullptr;
  std::shared_ptr<const bool> alive_;
};
