#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/random.h"

namespace cup_filler {

inline constexpr const char* kLevelSelectScene = "_CoffeeLevelSelect";
/// With a level's number: its scene, and the key that says it is open.
inline constexpr const char* kLevelScenePrefix = "CoffeeLevel";
inline constexpr const char* kUnlockPrefix = "Coffee";
inline constexpr const char* kChosenLevelKey = "CurrentLevelCoffee";
/// The ingredients that were put into a cup last, as its first and as its second.
inline constexpr std::array kIngredientKeys{"Iname1", "Iname2"};

inline constexpr int kLevelCount = 12;
inline constexpr std::array kIngredients{"Milk", "Chocolate", "Mint", "Sugar"};

struct Level {
  int orders;
  int panels;
  int machines;  ///< On each panel.
  float orderSeconds;
  int ingredients = kIngredients.size();  ///< The first so many are on offer.
  std::vector<std::string> script{};      ///< The codes of the orders that come before the random ones.
};

/// From 1.
const Level& level(int number);

/// An order's code is its number of portions and its ingredient: "2Milk".
struct Order {
  int portions = 0;
  std::string ingredient;

  static Order of(const std::string& code);
  static Order draw(std::span<const std::string> ingredients, Random& random);
  std::string code() const { return std::to_string(portions) + ingredient; }
};

/// How full a cup is. Each runs from 0 to 1, the second once the first is full.
struct Gauges {
  float fill = 0;
  float overfill = 0;

  Gauges after(float seconds) const;
  /// The coffee has passed the fill line.
  bool ready() const;
  bool spoilt() const;
  int points() const;
};

}  // namespace cup_filler
