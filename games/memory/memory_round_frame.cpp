/*
 * Carries the parts of a run that the Memory games share: starting a trial, pausing, fading the
 * table and showing the result. The result goes in two steps, a message first and the full panel
 * two seconds later.
 */
#include "games/memory/memory_round_frame.h"

#include "games/frame/round_clock.h"
#include "shell/routing_keys.h"

namespace {

constexpr float kMessageSeconds = 2;

}  // namespace

void MemoryRoundFrame::onStart() {
  setTimeScale(1);
  AS = cameraAudio();
  startTrial();
}

void MemoryRoundFrame::onFrame() {
  // The time scale itself serves as the paused state, so there is no flag that could disagree with
  // it.
  if (input().keyWentDown(Key::Escape)) setPaused(timeScale() == 1);
}

void MemoryRoundFrame::setPaused(bool paused) const {
  setTimeScale(paused ? 0 : 1);
  PausePanel->setActive(paused);
}

void MemoryRoundFrame::btnMoreGames() const { returnToCard(rules.game, "Memory"); }

bool MemoryRoundFrame::takeFirstTime() {
  // The key is written on the first call, so later calls return false until something sets it back
  // to 0.
  if (prefs().getInt(kFirstTimeKey) != 0) return false;
  prefs().setInt(kFirstTimeKey, 1);
  return true;
}

Routine MemoryRoundFrame::StartCounting() const { return countIn(StartingCounter, AS, rules.goWait); }

void MemoryRoundFrame::clearTableIn(float seconds) {
  // For 1 second the fade starts at 0.8. Less than kFadeSeconds would make the delay negative.
  callLater([this] { table->play("fadeOut"); }, seconds - kFadeSeconds);
}

void MemoryRoundFrame::score_panel_active() {
  if (rules.endsWithSound) playSound(&SoundManager::LevelCompleteSound);
  scorePanel();
  result.writeMessage(storedScore());
  result.PreLevelCompletePanel->setActive(true);
  callLater(&MemoryRoundFrame::Score_panel_main, kMessageSeconds);
}

void MemoryRoundFrame::Score_panel_main() {
  result.PreLevelCompletePanel->setActive(false);
  result.LevelCompletePanel->setActive(true);
  result.rank(Top5List(rules.ranking, "score"), storedScore());

  // Read before keepLargest can overwrite it. With 5 stored and 7 reached, the result shows 5 if
  // showsEarlierBest is set.
  const int earlierBest = prefs().getInt(rules.bestKey);
  const int best = keepLargest(rules.bestKey, quantity());
  result.writeCounts(quantity(), rules.showsEarlierBest ? earlierBest : best, texts().*rules.unit);
  result.writePoints(storedScore(), texts().Points);
  result.playRibbon();
}

std::string progressLine(const std::string& word, int number, int total) {
  return joinLine({word, " ", std::to_string(number), " / ", std::to_string(total)});
}

std::string valueLine(const std::string& word, std::string_view gap, int value) {
  return joinLine({word, gap, std::to_string(value)});
}
