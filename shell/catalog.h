#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "localization/texts.h"

/// The categories and the games: what the menu shows of each, and where it leads.
namespace catalog {

inline constexpr int kCategoryCount = 7;

/// A category's page on the carousel.
enum Page { Twist, Attention, Speed, Memory, Flex, Calculations, Reflex };

struct Category {
  std::string name;
  int sceneNumber;  ///< Its games live in "Level" and this number; 0 where each has a scene of its own.
  std::string art;
  Color color;
  TextKey caption;
  TextKey description;  ///< Null where the titles of its games stand in for one.
};

struct Game {
  struct Best {
    std::string key{};  ///< Empty for a game that keeps none.
    TextKey unit = nullptr;
    std::string topScoreKey{};  ///< Empty for a game without a ranking.
  };
  struct Tutorial {
    std::string key;  ///< What "_LoadSceneName" holds for it.
    std::string page;
    std::vector<TextKey> steps;
  };

  std::string name;
  std::string category;
  std::string sceneKey;
  int subLevel;
  std::string art;  ///< The stem of its pictures' names.
  Color color;
  TextKey title;
  TextKey description;
  Best best;
  Tutorial tutorial;
};

const std::array<Category, kCategoryCount>& categories();
/// Category by category, each in the order of its cards.
const std::vector<Game>& games();

std::optional<int> pageOf(std::string_view category);
std::span<const Game> gamesOf(std::string_view category);
std::optional<int> indexOf(std::string_view category, std::string_view gameName);
/// Throws for an unknown name.
const Game& game(std::string_view name);

/// The scene to load for a scene key: itself where the game has its own, else the stored category scene.
std::string sceneFor(const std::string& sceneKey);

}  // namespace catalog
