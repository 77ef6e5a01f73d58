#include "games/attention/train_colors/layouts.h"

#include <array>
#include <string_view>

namespace train_colors {
namespace {

/// Squares stand at the even places, as their `Feature`; between them, - and | join their tracks.
using Map = std::array<std::string_view, 2 * kRows - 1>;

// The first switch is at least four squares from the tunnel, so that the counter is over before a train gets there.
// clang-format off
constexpr std::array<Map, kLayoutCount> kMaps{{
    {"T   R   ^",
     "|   |    ",
     "+ , + *  ",
     "|   |    ",
     "+-+-o-+-+",
     "        |",
     "* ^   , +",
     "        |",
     "+-+-o-+-+",
     "|   |    ",
     "+   +   *",
     "|   |    ",
     "B , Y ^  "},

    {"^   ,   T",
     "        |",
     "  Y   +-+",
     "  |   |  ",
     "* +   + ^",
     "  |   |  ",
     "+-o-+-o  ",
     "|     |  ",
     "+   * + ,",
     "|     |  ",
     "B   +-o-+",
     "    |   |",
     "  ^ R   B"},

    {"*   T ,  ",
     "    |    ",
     "+-+-+   B",
     "|       |",
     "+ ^ Y   +",
     "|   |   |",
     "+   o-+-+",
     "|   |    ",
     "+ , +   *",
     "|   |    ",
     "+-+-o-+-+",
     "        |",
     "  * ^   R"},

    {"  T   ^ Y",
     "  |     |",
     ", +-+   +",
     "    |   |",
     "R   + * +",
     "|   |   |",
     "o-+-o-+-o",
     "|       |",
     "+ * ^   +",
     "|       |",
     "+-+   +-+",
     "  |   |  ",
     "  B , R  "},
}};
// clang-format on

/// A space outside the map.
char signAt(const Map& map, glm::ivec2 place) {
  const bool inside = place.y >= 0 && place.y < std::ssize(map) && place.x >= 0 && place.x < std::ssize(map[place.y]);
  return inside ? map[place.y][place.x] : ' ';
}

/// Adds the square and all that a train can reach from it.
void follow(const Map& map, glm::ivec2 at, Heading in, std::vector<Square>& squares) {
  Square square{at, Feature{signAt(map, 2 * at)}, in};
  for (const Heading& way : {kUp, kDown, kLeft, kRight}) {
    if (way != -in && signAt(map, 2 * at + way) != ' ') square.out.push_back(way);
  }
  squares.push_back(square);
  for (const Heading& way : square.out) follow(map, at + way, way, squares);
}

}  // namespace

std::vector<Square> layout(int index) {
  const Map& map = kMaps.at(index);
  std::vector<Square> squares;
  for (int place = 0; place < kColumns * kRows; ++place) {
    const glm::ivec2 at{place % kColumns, place / kColumns};
    const Feature feature{signAt(map, 2 * at)};
    if (feature == Feature::Tunnel) follow(map, at, kDown, squares);
    if (feature == Feature::Tree || feature == Feature::Pine || feature == Feature::Bush) {
      squares.push_back({at, feature});
    }
  }
  return squares;
}

}  // namespace train_colors
