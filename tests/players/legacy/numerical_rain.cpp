#include "tests/players/legacy/numerical_rain.h"

#include <stdexcept>

namespace numerical_rain {

std::optional<int> lowestResult(const View& view) {
  const float hudBottom = view.get("btnPause").box.max.y;
  const auto isSign = [&](const Seen& seen) { return seen.name == "Sign" && seen.box.min.y > hudBottom; };
  auto lowest = view.objects.end();
  for (auto seen = view.objects.begin(); seen != view.objects.end(); ++seen) {
    if (isSign(*seen) && (lowest == view.objects.end() || seen->centre().y > lowest->centre().y)) lowest = seen;
  }
  if (lowest == view.objects.end()) return std::nullopt;

  // A sign is drawn between its two numbers.
  const int a = numberIn(*lowest[-1].text);
  const int b = numberIn(*lowest[1].text);
  if (lowest->text == "+") return a + b;
  return lowest->text == "×" ? a * b : a - b;
}

void submit(Player& player, int answer) {
  for (const char digit : std::to_string(answer)) {
    player.tap(std::string("btn") + digit);
    player.think(0.3);
  }
  player.tap("btnCheck");
}

}  // namespace numerical_rain

/// The rain never ends by itself: it bursts twenty drops, then watches the flood come.
void playNumericalRain(Player& player) {
  constexpr int kGoal = 20;
  player.think();
  player.press("btnPlay");
  for (int answers = 0; answers < kGoal; ++answers) {
    player.think();
    player.waitUntil([&] { return numerical_rain::lowestResult(player.look()).has_value(); }, "a drop");
    const int result = *numerical_rain::lowestResult(player.look());
    player.think(1.2);
    numerical_rain::submit(player, result);
  }
  player.think();
  // It can be more: a drop that sets out during a burst with the same result bursts too.
  const int score = numberIn(player.look().text("ScoreText"));
  if (score < kGoal) throw std::runtime_error("twenty right answers scored " + std::to_string(score));

  player.waitFor("btnSkip", 60);
  player.think(1);
  player.press("btnSkip");
  player.waitFor("GameOverPanel", 1);
}
