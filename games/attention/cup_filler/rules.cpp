#include "games/attention/cup_filler/rules.h"

#include <algorithm>

namespace cup_filler {
namespace {

constexpr float kFillSeconds = 20;
constexpr float kOverfillSeconds = 3;
constexpr float kFillLine = 0.84f;
constexpr float kSpoiltAbove = 0.5f;

struct Band {
  float Gauges::*gauge;
  float above;
  float below;
  int points;
};

constexpr Band kBands[] = {{&Gauges::fill, 0.8f, 0.93f, 1000},
                           {&Gauges::fill, 0.93f, 1, 970},
                           {&Gauges::overfill, 0, 0.3f, 950},
                           {&Gauges::overfill, 0.3f, kSpoiltAbove, 930}};

/// Mostly single portions, and enough of them for a whole round: at the last levels' pace there is no time for more.
std::vector<std::string> rushHour() {
  constexpr int kRounds = 7;
  std::vector<std::string> script;
  for (int round = 0; round < kRounds; ++round) {
    script.insert(script.end(), {"1Mint", "1Milk", "1Sugar", "1Chocolate", "1Milk", "1Mint", "1Chocolate", "1Sugar",
                                 "1Sugar", "1Milk", "1Chocolate", "1Mint"});
    script.push_back(Order{2, kIngredients[round % kIngredients.size()]}.code());
  }
  return script;
}

}  // namespace

/// A player who never errs wins each level with 20 s or more to spare at three taps a second, and still wins it at two.
/// A cup stands 17 s at its machine, so no level asks for more than four rounds of its machines and a few orders more,
/// and the last ones, where taps are what runs short, mostly ask for single portions.
const Level& level(int number) {
  static const std::array<Level, kLevelCount> kLevels{{
      // orders, panels, machines, seconds between orders, ingredients, script
      {6, 1, 2, 6, 2, {"1Milk", "1Chocolate", "2Milk"}},
      {12, 1, 3, 5, 3, {"1Mint", "2Chocolate"}},
      {16, 1, 4, 4, 4, {"1Sugar"}},
      {22, 1, 5, 3},
      {24, 1, 5, 1.5f},
      {28, 1, 6, 1.25f},
      {30, 2, 4, 2},
      {34, 2, 4, 1.5f},
      {40, 3, 4, 1},
      {54, 3, 5, 0.75f, 4, rushHour()},
      {56, 3, 5, 0.5f, 4, rushHour()},
      {58, 3, 5, 0.5f, 4, rushHour()},
  }};
  return kLevels.at(number - 1);
}

Order Order::of(const std::string& code) {
  constexpr const char* kDigits = "12";
  const std::size_t first = code.find_first_not_of(kDigits);
  if (first == std::string::npos) return {};
  return {first > 0 ? code.front() - '0' : 0, code.substr(first, code.find_last_not_of(kDigits) + 1 - first)};
}

Order Order::draw(std::span<const std::string> ingredients, Random& random) {
  return {random.whole(1, 2), random.pick(ingredients)};
}

Gauges Gauges::after(float seconds) const {
  if (fill < 1) return {std::min(1.0f, fill + seconds / kFillSeconds), overfill};
  return {fill, std::min(1.0f, overfill + seconds / kOverfillSeconds)};
}

bool Gauges::ready() const { return fill > kFillLine; }

bool Gauges::spoilt() const { return overfill > kSpoiltAbove; }

int Gauges::points() const {
  for (const Band& band : kBands) {
    if (this->*band.gauge > band.above && this->*band.gauge < band.below) return band.points;
  }
  return 0;
}

}  // namespace cup_filler
