#pragma once

#include <string>
#include <string_view>

/// Names a picture by its path below `assets/pictures/`, without the ending: "pictograms/apple".
/// As cheap to copy and compare as a pointer.
class Sprite {
 public:
  Sprite() = default;
  Sprite(const char* name) : name_(intern(name)) {}
  Sprite(const std::string& name) : name_(intern(name)) {}

  const std::string& name() const { return name_ ? *name_ : *intern(""); }
  explicit operator bool() const { return name_ != nullptr; }
  bool operator==(const Sprite&) const = default;

 private:
  static const std::string* intern(std::string_view name);

  const std::string* name_ = nullptr;
};
