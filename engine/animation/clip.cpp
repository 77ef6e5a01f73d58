/*
 * Builds clips out of keyframes and applies them to a node tree. Each builder method stores a
 * closure together with the path last given to on(), and returns the clip so that calls chain.
 * apply runs the closures in the order they were added, so of two tracks that set the same
 * property the later one wins.
 */
#include "engine/animation/clip.h"

#include <algorithm>

#include "engine/media/audio_source.h"
#include "engine/ui/image.h"

namespace {

// Every curve maps 0 to 0 and 1 to 1, so values meet their keys exactly. Halfway, at 0.5, Smooth
// gives 0.5, In 0.25 and Out 0.75.
float eased(Ease ease, float t) {
  switch (ease) {
    case Ease::Smooth:
      return t * t * (3 - 2 * t);
    case Ease::In:
      return t * t;
    case Ease::Out:
      return t * (2 - t);
    case Ease::Linear:
      break;
  }
  return t;
}

float between(float from, float to, float share) { return from + (to - from) * share; }
Vec2 between(Vec2 from, Vec2 to, float share) { return from + (to - from) * share; }
Color between(Color from, Color to, float share) { return from.mixed(to, share); }
bool between(bool from, bool /*to*/, float /*share*/) { return from; }
Sprite between(Sprite from, Sprite /*to*/, float /*share*/) { return from; }

// Keys must be in ascending order of time, since the search is binary. Outside their range the
// first or last value holds. The later key's ease shapes the stretch: from 0 at 0 s to 10 at 0.2 s
// with Ease::In, time 0.05 is a share of 0.25, eased to 0.0625, giving 0.625. Two keys at the same
// time make a jump and no division by zero, because next always lies after the sampled time and
// last does not.
template <class T>
T sample(const Keys<T>& keys, float time) {
  const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe<T>::time);
  if (next == keys.begin()) return next->value;
  const auto last = std::prev(next);
  if (next == keys.end()) return last->value;
  return between(last->value, next->value, eased(next->ease, (time - last->time) / (next->time - last->time)));
}

}  // namespace

template <class T, class Set>
Clip& Clip::track(Keys<T> keys, Set set) {
  // For an empty list the index wraps round and at() throws, so sample never sees one. This must
  // precede the push, which moves the keys away.
  lasting(keys.at(keys.size() - 1).time);
  tracks_.push_back({path_, [keys = std::move(keys), set](Node& node, float /*before*/, float time) {
                       set(node, sample(keys, time));
                     }});
  return *this;
}

Clip& Clip::on(std::string childPath) {
  path_ = std::move(childPath);
  return *this;
}

Clip& Clip::position(Keys<Vec2> keys) {
  return track(std::move(keys), [](Node& node, Vec2 value) { node.anchoredPosition = value; });
}

Clip& Clip::x(Keys<float> keys) {
  return track(std::move(keys), [](Node& node, float value) { node.anchoredPosition.x = value; });
}

Clip& Clip::y(Keys<float> keys) {
  return track(std::move(keys), [](Node& node, float value) { node.anchoredPosition.y = value; });
}

Clip& Clip::scale(Keys<float> keys) {
  return track(std::move(keys), [](Node& node, float value) { node.scale = Vec2(value); });
}

Clip& Clip::scaleX(Keys<float> keys) {
  return track(std::move(keys), [](Node& node, float value) { node.scale.x = value; });
}

Clip& Clip::scaleY(Keys<float> keys) {
  return track(std::move(keys), [](Node& node, float value) { node.scale.y = value; });
}

Clip& Clip::angle(Keys<float> keys) {
  return track(std::move(keys), [](Node& node, float value) { node.angle = value; });
}

Clip& Clip::alpha(Keys<float> keys) {
  return track(std::move(keys), [](Node& node, float value) { node.alpha = value; });
}

Clip& Clip::color(Keys<Color> keys) {
  return track(std::move(keys), [](Node& node, Color value) { node.get<Image>().color = value; });
}

Clip& Clip::fill(Keys<float> keys) {
  return track(std::move(keys), [](Node& node, float value) { node.get<Image>().fillAmount = value; });
}

Clip& Clip::sprite(Keys<Sprite> keys) {
  return track(std::move(keys), [](Node& node, Sprite value) { node.get<Image>().sprite = value; });
}

Clip& Clip::active(Keys<bool> keys) {
  return track(std::move(keys), [](Node& node, bool value) { node.setActive(value); });
}

Clip& Clip::call(float time, std::function<void(Node&)> action) {
  tracks_.push_back({path_, [time, action = std::move(action)](Node& node, float before, float now) {
                       // The start is excluded and the end included, so neighbouring steps never
                       // both make the call: one at 0.5 runs in the step from 0.4 to 0.5, not in
                       // that from 0.5 to 0.6.
                       if (before < time && time <= now) action(node);
                     }});
  return lasting(time);
}

Clip& Clip::destroyAt(float time) { return call(time, &Node::destroy); }

Clip& Clip::sound(float time, std::string soundName) {
  // This also replaces the clip that the audio source holds, and a source that does not loop stays
  // silent while audio is paused.
  return call(time, [soundName = std::move(soundName)](Node& node) { node.get<AudioSource>().play(soundName); });
}

Clip& Clip::lasting(float seconds) {
  // Can only lengthen: lasting(1) on a clip whose last key is at 2 leaves 2, while lasting(3)
  // holds the last pose for another second.
  length_ = std::max(length_, seconds);
  return *this;
}

Clip& Clip::named(std::string name) {
  name_ = std::move(name);
  return *this;
}

Clip& Clip::looping() {
  loops_ = true;
  return *this;
}

void Clip::apply(Node& root, float before, float time) const {
  // Paths are looked up anew on each call, so no node pointers are kept between frames.
  for (const Track& entry : tracks_) entry.apply(root.child(entry.path), before, time);
}
