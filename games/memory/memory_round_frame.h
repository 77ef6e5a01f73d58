#pragma once

#include "engine/engine.h"
#include "games/frame/result_panels.h"
#include "localization/texts.h"
#include "shell/sound_manager.h"

/// 0 until a run's first trial has played the start counter.
inline constexpr const char* kFirstTimeKey = "FirstTime";
/// Counts the trials of whichever game is running; each sets its own start value.
inline constexpr const char* kTrialKey = "trail";

/// What a Memory game tells its frame.
struct MemoryRules {
  const char* game;      ///< For the menu's return record.
  const char* ranking;   ///< The keys are this, the rank and "score".
  const char* scoreKey;  ///< The points of the run.
  const char* bestKey;
  TextKey unit;
  float goWait = 0.3f;            ///< Between the counter's last beep and its go sound.
  bool showsEarlierBest = false;  ///< The result shows the best value as it stood before this run.
  bool endsWithSound = true;
};

/// The frame of a game that goes by its own delays and may load its scene anew for every trial, so that all which
/// outlives a trial is in the preferences. It owns the counter, the pause, the way back and the result's two steps.
class MemoryRoundFrame : public Component {
 public:
  /// How long the `table` takes to fade in or out.
  static constexpr float kFadeSeconds = 0.2f;

  explicit MemoryRoundFrame(const MemoryRules& values) : rules(values) {}

  const MemoryRules rules;

  // Set by the scene; see `buildMemoryRound`.
  Ref<Node> StartingCounter;
  Ref<Node> PausePanel;
  Ref<Node> score_panel;  ///< Holds both panels of the result.
  ResultPanels result;
  Ref<Animator> table;  ///< Of all that changes from trial to trial.

  Ref<AudioSource> AS;

  void Pause() const { setPaused(true); }
  void Resume() const { setPaused(false); }
  /// The way back to the game's card.
  void btnMoreGames() const;

  void playSound(SharedSound sound) const { playShared(*AS, sound); }
  /// The next trial is loaded that many seconds from now: the table fades just before, so that nothing jumps.
  void clearTableIn(float seconds);

  void scorePanel() const { score_panel->setActive(true); }
  /// Ends the run with its message. The ranking follows by itself.
  virtual void score_panel_active();

  void onStart() override;
  void onFrame() override;

 protected:
  /// At every load of the scene.
  virtual void startTrial() = 0;
  /// What the best value counts.
  virtual int quantity() const = 0;

  int storedScore() const { return prefs().getInt(rules.scoreKey); }
  /// True once a run: for the trial that is to play the counter.
  static bool takeFirstTime();
  Routine StartCounting() const;

 private:
  void setPaused(bool paused) const;
  void Score_panel_main();
};

/// "TRIAL 3 / 12".
std::string progressLine(const std::string& word, int number, int total);
/// "Score  1500": a word of the table, some blanks and a number.
std::string valueLine(const std::string& word, std::string_view gap, int value);
