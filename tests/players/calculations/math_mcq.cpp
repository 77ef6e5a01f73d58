/*
 * Answers equations that lack one part by trying the choices in its place, 30 times rightly and a
 * last time wrongly.
 */
#include "tests/players/calculations/arithmetic.h"
#include "tests/players/players.h"

namespace {

bool completes(const View& view, const std::string& choice) {
  // Only a label that reads "?" takes the choice, so one test serves whichever of the four parts
  // is hidden.
  const auto read = [&](const char* label) { return view.text(label) == "?" ? choice : view.text(label); };
  return comesTo(read("txtNumber1") + " " + read("txtOperator") + " " + read("txtNumber2"), read("txtAnswer"));
}

}  // namespace

Outcome playMathMCQ(Player& player) {
  constexpr int kRight = 30;
  player.waitFor("txtOperator");
  for (int given = 0; given <= kRight; ++given) {
    player.think(1.5);
    const View view = player.look();
    const auto choices = view.where([&](const Seen& seen) {
      return seen.text && seen.path.find("btnChoice") != std::string::npos &&
             completes(view, *seen.text) == (given < kRight);
    });
    player.tap(choices.at(choices.size() - 1).centre());
  }
  return {kRight, 50 * kRight};
}
