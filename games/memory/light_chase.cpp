#include "games/memory/light_chase.h"

#include <algorithm>
#include <cmath>

namespace {

/// The share of its flash after which a light hands on.
constexpr float kHandOn = 0.3f;

}  // namespace

// The light moves on by whole frames, so a flash is cut to be just past the mark after a whole number of them.
float LightChase::flashSeconds(int lights, float lapSeconds) {
  constexpr float kJustPast = kHandOn + 0.01f;
  const auto frameRate = static_cast<float>(gameClock().targetFrameRate);
  const float frames = std::max(1.0f, std::floor(lapSeconds * frameRate / static_cast<float>(lights)));
  return frames / frameRate / kJustPast;
}

void LightChase::begin(std::vector<Ref<Node>> ring, Node& lightinfo) {
  ring_ = std::move(ring);
  a = to_store_first_button = std::ranges::find(ring_, Ref(lightinfo)) - ring_.begin();
  All_lightsFinished = false;
  light();
}

void LightChase::step() {
  if (All_lightsFinished || ring_[a]->get<Animator>().normalizedTime() <= kHandOn) return;
  a = (a + 1) % ring_.size();
  All_lightsFinished = a == to_store_first_button;
  light();
}

void LightChase::light() const {
  auto& animator = ring_.at(a)->get<Animator>();
  animator.setEnabled(true);
  animator.play(kState);
}
