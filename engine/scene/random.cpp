/*
 * Draws 64-bit numbers from one running state and shapes them into ints, floats and permutations.
 * Each draw advances the state, so the order of calls decides the results.
 */
#include "engine/scene/random.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

// SplitMix64: small, and well mixed even from neighbouring seeds.
std::uint64_t Random::next() {
  std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return bits ^ bits >> 31;
}

int Random::whole(int low, int high) {
  if (high < low) throw std::invalid_argument("a draw from an empty range");
  // Counted in 64 bits, because the full int range has 2^32 values. From 1 to 6 the count is 6,
  // and a draw of 14 gives 1 + 2 = 3.
  const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
  return static_cast<int>(low + static_cast<std::int64_t>(next() % count));
}

float Random::real(float low, float high) {
  constexpr int kFloatBits = 24;
  // A float holds 24 bits exactly, so the share stays below 1.
  const float share = static_cast<float>(next() >> (64 - kFloatBits)) / (1 << kFloatBits);
  return low + (high - low) * share;
}

std::vector<int> Random::order(int count) {
  std::vector<float> keys(count);
  for (float& key : keys) key = real(0, 1);
  std::vector<int> places(count);
  std::iota(places.begin(), places.end(), 0);
  // Stable, so that equal keys fall the same way with every library.
  std::stable_sort(places.begin(), places.end(), [&](int a, int b) { return keys[a] < keys[b]; });
  return places;
}
