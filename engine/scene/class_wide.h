#pragma once

#include <functional>
#include <utility>

namespace class_wide {
void onReset(std::function<void()> reset);
void resetAll();
}  // namespace class_wide

/// A static value that outlives scenes but not the `App`, so that tests can share a process:
/// `static inline ClassWide<bool> Mute{false};`. A static `Ref` needs no such wrapping.
template <class T>
class ClassWide {
 public:
  explicit ClassWide(T initial = {}) : value_(initial) {
    class_wide::onReset([this, initial] { value_ = initial; });
  }
  ClassWide(const ClassWide&) = delete;
  ClassWide& operator=(const ClassWide&) = delete;

  ClassWide& operator=(T value) {
    value_ = std::move(value);
    return *this;
  }
  operator T&() { return value_; }
  T& operator*() { return value_; }
  T* operator->() { return &value_; }

 private:
  T value_;
};
