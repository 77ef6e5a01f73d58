#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/ui/sprite.h"

class Node;

/// How a value gets from the key before to this one.
enum class Ease { Smooth, Linear, In, Out };

template <class T>
struct Keyframe {
  float time = 0;
  T value{};
  Ease ease = Ease::Smooth;
};

template <class T>
using Keys = std::vector<Keyframe<T>>;

/// Keyframed tracks on a node and its children. It lasts until its last key:
///
///     Clip("pop").scale({{0, 0}, {0.15f, 1.2f}, {0.25f, 1}}).on("Glow").alpha({{0, 1}, {0.4f, 0}})
class Clip {
 public:
  explicit Clip(std::string name = "") : name_(std::move(name)) {}

  /// The tracks that follow work on this child ("Body/Arm"); the empty path is the animated node itself.
  Clip& on(std::string childPath);

  Clip& position(Keys<Vec2> keys);  ///< The anchored position.
  Clip& x(Keys<float> keys);
  Clip& y(Keys<float> keys);
  Clip& scale(Keys<float> keys);
  Clip& scaleX(Keys<float> keys);
  Clip& scaleY(Keys<float> keys);
  Clip& angle(Keys<float> keys);
  Clip& alpha(Keys<float> keys);
  Clip& color(Keys<Color> keys);  ///< Of the node's image.
  Clip& fill(Keys<float> keys);
  // These jump from key to key.
  Clip& sprite(Keys<Sprite> keys);
  Clip& active(Keys<bool> keys);

  /// Runs once when the clip gets there.
  Clip& call(float time, std::function<void(Node&)> action);
  Clip& destroyAt(float time);
  /// Plays a sound on the node's audio source.
  Clip& sound(float time, std::string soundName);
  Clip& lasting(float seconds);
  Clip& looping();
  /// Lets a stock clip be a state of its own name.
  Clip& named(std::string name);

  const std::string& name() const { return name_; }
  float length() const { return length_; }
  bool loops() const { return loops_; }

  /// Poses `root` for `time`, and makes the calls that lie after `before` and up to it.
  void apply(Node& root, float before, float time) const;

 private:
  struct Track {
    std::string path;
    std::function<void(Node&, float before, float time)> apply;
  };

  template <class T, class Set>
  Clip& track(Keys<T> keys, Set set);

  std::string name_;
  std::string path_;
  std::vector<Track> tracks_;
  float length_ = 0;
  bool loops_ = false;
};
