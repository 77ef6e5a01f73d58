/*
 * Plays one level per scene load, with the run kept in the preferences between loads. startTrial
 * opens a beach if none is in progress and repairs the stored values, then On_start lays out the
 * items. The one tap that follows leads to pick, which stores the choice and reloads for the next
 * level, or to miss. A miss, or a level that no longer fits, goes to endBeach, which pays the
 * bonus and leads to the next beach or the result.
 */
#include "games/memory/tidal_waves/tidal_waves.h"

#include <algorithm>

#include "shell/routing_keys.h"

namespace tidal_waves {
namespace {

constexpr const char* kBeachKey = "beachno";
constexpr const char* kLevelKey = "level";
constexpr const char* kCorrectKey = "correct";
constexpr const char* kTotalKey = "totalitems";
constexpr const char* kPickKey = "indexofsprite";
constexpr const char* kNewName = "new";

constexpr int kBeaches = 3;
/// A beach ends when its level no longer fits the cells, so it never stores more picks than this. Nothing longer is
/// read back, so that enough pictures always stay fresh.
constexpr int kMostPicks = kCells - kNewItems + 1;
constexpr int kPointsPerPick = 500;
constexpr int kBonusPerPick = 100;

constexpr float kLayOutWait = 0.1f;
constexpr float kBeachTextSeconds = 2;
constexpr float kNextLevelWait = 2.5f;
constexpr float kRecapWait = 2;
constexpr float kNextBeachWait = 8;

int storedLevel() { return prefs().getInt(kLevelKey); }
int storedBeach() { return prefs().getInt(kBeachKey); }
// Numbers start at 1 and equal the level on which the pick was made.
std::string pickKey(int number) { return kPickKey + std::to_string(number); }

/// Writes only what differs, so that a run as play left it is not touched.
void hold(const char* key, int value) {
  if (prefs().getInt(key) != value) prefs().setInt(key, value);
}

/// In a line that runs from right to left, a Latin letter would change places with the number beside it.
const char* timesSign() { return Text::readsRightToLeft() ? " × " : " x "; }

/// This beach's picks and, behind them, what is left of those of longer beaches before.
std::vector<int> storedPicks() {
  std::vector<int> pictures;
  // A 0 ends the list, which is why layOut never deals out picture 0.
  for (int number = 1; number <= kMostPicks && prefs().getInt(pickKey(number)) != 0; ++number) {
    pictures.push_back(prefs().getInt(pickKey(number)));
  }
  return pictures;
}

}  // namespace

std::optional<std::vector<Item>> layOut(const std::vector<int>& picks, const std::vector<int>& taken, int pictures,
                                        Random& random) {
  std::vector<int> fresh = random.order(pictures);
  std::erase_if(fresh, [&](int picture) { return picture == 0 || std::ranges::count(taken, picture) > 0; });
  // With 57 picks the three new items just fill the 60 cells; with 58 there is no layout.
  if (std::ssize(fresh) < kNewItems || std::ssize(picks) + kNewItems > kCells) return std::nullopt;

  const std::vector<int> cells = random.order(kCells);
  std::vector<Item> items;
  items.reserve(kNewItems + picks.size());
  // The number of items so far is also the index of the next shuffled cell. Both loops share it,
  // so no cell is used twice: the first earlier pick gets cells[3].
  for (int number = 0; number < kNewItems; ++number) items.push_back({cells[items.size()], fresh[number], true});
  for (const int picture : picks) items.push_back({cells[items.size()], picture, false});
  return items;
}

void game_manager::startTrial() {
  if (prefs().getInt(stringpreference) == 0) beginBeach();
  // This must come before the stored values are shown or used to look up pictures.
  holdRun();
  correcttext->text = valueLine(texts().Correct, "     ", prefs().getInt(kCorrectKey));
  showScore();
  (storedLevel() == 1 ? firstPrompt : laterPrompt)->setActive(true);
  callLater(&game_manager::On_start, kLayOutWait);
  if (takeFirstTime()) start(StartCounting());
}

void game_manager::beginBeach() {
  prefs().remove(kPickKey);
  prefs().remove(kCorrectKey);
  prefs().setInt(stringpreference, 1);
  prefs().setInt(kLevelKey, 1);
  // The stored beach goes up by one but stays within 1 to 3: 0 becomes 1, 2 becomes 3, and
  // anything higher also gives 3.
  prefs().setInt(kBeachKey, std::clamp(prefs().getInt(kBeachKey), 0, kBeaches - 1) + 1);
  beachtext->text = progressLine(texts().Beach, storedBeach(), kBeaches);
  beachtext->node().parent()->setActive(true);
}

void game_manager::holdRun() const {
  const auto isPicture = [&](int picture) { return picture > 0 && picture < std::ssize(sprites); };
  int shown = 0;
  while (shown < kMostPicks && isPicture(prefs().getInt(pickKey(shown + 1)))) ++shown;
  // This beach's picks, as each of the three values that count them can vouch for.
  const int made = std::min({shown, prefs().getInt(kCorrectKey), prefs().getInt(kTotalKey)});
  // The level can be at most one above the picks that are vouched for. Five readable picks, a
  // correct count of 3 and a total of 9 allow level 4; a lower stored level is kept.
  const int level = std::clamp(storedLevel(), 1, 1 + std::max(made, 0));
  const int beach = std::clamp(storedBeach(), 1, kBeaches);
  // What the total holds beyond this beach's picks belongs to the beaches before, each of which
  // can add at most kMostPicks. On beach 2 at level 4, a total of 10 leaves 7 for beach 1.
  const int before = std::clamp(std::max(prefs().getInt(kTotalKey), 0) - (level - 1), 0, (beach - 1) * kMostPicks);
  const int total = before + level - 1;
  // Each pick earns its points, and each of the beaches before paid its bonus at most at its own number.
  const int mostPoints = total * kPointsPerPick + before * (beach - 1) * kBonusPerPick;

  hold(kBeachKey, beach);
  hold(kLevelKey, level);
  hold(kCorrectKey, level - 1);
  hold(kTotalKey, total);
  hold(rules.scoreKey, std::clamp(storedScore(), 0, mostPoints));
}

std::vector<int> game_manager::picks() const {
  std::vector<int> pictures;
  // Level 1 has no picks yet, and level 4 has those numbered 1 to 3. Unlike storedPicks, this
  // leaves out what longer beaches left behind.
  for (int number = 1; number < storedLevel(); ++number) pictures.push_back(prefs().getInt(pickKey(number)));
  return pictures;
}

void game_manager::On_start() {
  callLater(&game_manager::BeachTextOff, kBeachTextSeconds);
  // Earlier picks must lie on the sand again, while the longer stored list only keeps its pictures
  // from coming back as new.
  const auto items = layOut(picks(), storedPicks(), static_cast<int>(sprites.size()), rng());
  // Reaching this without a miss still ends the beach with its bonus, as the player has filled it.
  if (!items) return endBeach();

  for (const Item& item : *items) {
    Node& cell = *buttons_for_spawn_object.at(item.cell);
    cell.name = item.isNew ? kNewName : "old";
    cell.get<Image>().sprite = sprites[item.picture];
    cell.setActive(true);
    // Kept so that miss can highlight the right answers.
    if (item.isNew) arraytostorindexofnew.emplace_back(cell);
  }
}

void game_manager::Onclick_on_image() {
  Node& cell = *currentSelection();
  cell.name == kNewName ? pick(cell) : miss(cell);
  // One answer per level: a second tap before the reload could store another pick or pay the bonus
  // again.
  for (const Ref<Node>& any : buttons_for_spawn_object) any->get<Button>().interactable = false;
}

void game_manager::pick(Node& cell) {
  instantiate(tick_prefab, cell);
  playSound(&SoundManager::CorrectAnsSound);
  prefs().addInt(kTotalKey, 1);
  prefs().addInt(rules.scoreKey, kPointsPerPick);
  showScore();

  // The picture's number is found again from its sprite, so the entries of sprites must differ;
  // for equal ones the first would be stored.
  const auto picture = std::ranges::find(sprites, cell.get<Image>().sprite) - sprites.begin();
  // The pick has to be stored before the level goes up, as the level is its number. On level 4 it
  // goes under number 4, and level 5 then reads 1 to 4.
  prefs().setInt(pickKey(storedLevel()), static_cast<int>(picture));
  prefs().setInt(kLevelKey, storedLevel() + 1);
  prefs().addInt(kCorrectKey, 1);
  start(restart(kNextLevelWait));
}

void game_manager::miss(Node& cell) {
  instantiate(Cross_prefab, cell);
  playSound(&SoundManager::WrongAnsSound);
  for (const Ref<Node>& fresh : arraytostorindexofnew) fresh->get<Animator>().setEnabled(true);
  endBeach();
}

void game_manager::endBeach() {
  // Makes the next load begin a new beach, while the level stays readable for the sums below and
  // the recap.
  prefs().setInt(stringpreference, 0);
  const bool last = storedBeach() == kBeaches;
  const int picked = storedLevel() - 1;
  const int perPick = storedBeach() * kBonusPerPick;
  const std::string_view gap = last ? " " : "       ";
  text0fnoitems->text = valueLine(texts().Items, gap, picked);
  bonusScore->text = joinLine({texts().Bonus, gap, std::to_string(picked), timesSign(), std::to_string(perPick)});

  // A pick is worth more on later beaches: 7 picks on beach 2 pay 7 * 200 = 1400.
  const int scorextra = picked * perPick;
  prefs().addInt(rules.scoreKey, scorextra);
  bonhusscoretext->text = "+" + std::to_string(scorextra);
  bonhusscoretext->node().parent()->setActive(true);

  callLater(&game_manager::showRightButtononfalse, kRecapWait);
  last ? callLater(&game_manager::score_panel_active, kNextBeachWait) : start(restart(kNextBeachWait));
}

void game_manager::showRightButtononfalse() {
  // The picks are added while the panel is still hidden, because RecapGrid sizes and places its
  // children once, in onStart, by their count.
  for (const int picture : picks()) {
    instantiate(buttonPrefab, *panelToAttachButtonsTo).child(0).get<Image>().sprite = sprites[picture];
  }
  panelToAttachButtonsTo->parent()->setActive(true);
}

Routine game_manager::restart(float seconds) {
  // The flood is part of the given time, which must therefore be no shorter than kFloodSeconds:
  // 2.5 s means 1 s of waiting and 1.5 s of wave.
  co_await delay(seconds - kFloodSeconds);
  WaveObj->get<Animator>().setController(WaveAnim);
  co_await delay(kFloodSeconds);
  scenes().reload();
}

void game_manager::score_panel_active() {
  // The recap is sorted above the marks, so it is put away before the result appears.
  panelToAttachButtonsTo->parent()->setActive(false);
  MemoryRoundFrame::score_panel_active();
}

void game_manager::showScore() { scoretext->text = valueLine(texts().Score, "     ", storedScore()); }

int game_manager::quantity() const { return prefs().getInt(kTotalKey); }

void game_manager::restart_function() {
  resetMemoryRun();
  scenes().reload();
}

}  // namespace tidal_waves
