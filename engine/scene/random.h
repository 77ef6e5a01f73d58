#pragma once

#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

/// A seeded generator with distributions of our own, which give the same draws with every standard library.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  /// Uniform over the whole numbers from `low` to `high`, both included.
  int whole(int low, int high);
  /// Uniform between the two bounds.
  float real(float low, float high);
  bool coin() { return whole(0, 1) == 1; }
  /// A uniform place in `items`.
  int index(const auto& items) { return whole(0, static_cast<int>(std::size(items)) - 1); }
  decltype(auto) pick(auto& items) { return items[index(items)]; }

  /// Gives every entry a random key and orders the entries by it.
  template <class Items>
  void shuffle(Items& items) {
    std::vector<typename Items::value_type> before(std::make_move_iterator(items.begin()),
                                                   std::make_move_iterator(items.end()));
    auto place = items.begin();
    for (const int from : order(static_cast<int>(before.size()))) *place++ = std::move(before[from]);
  }

  /// The numbers from 0 to `count` - 1, shuffled.
  std::vector<int> order(int count);

 private:
  std::uint64_t next();

  std::uint64_t state_;
};

/// The app's one generator.
Random& rng();
