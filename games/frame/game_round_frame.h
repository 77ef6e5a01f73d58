#pragma once

#include <vector>

#include "engine/engine.h"
#include "games/frame/result_panels.h"
#include "localization/texts.h"
#include "shell/routing_keys.h"
#include "shell/sound_manager.h"

/// What a game tells the frame about its round. Waits are in scaled seconds.
struct RoundRules {
  const char* game;  ///< With `category`, for the menu's return record.
  const char* category;
  /// A bare start, no sounds, no message and no ranking, and an interstitial after the final panel.
  bool shortForm = false;
  float seconds = 0;  ///< 0 for a round without a clock.
  int pointsPerAnswer = 0;

  const char* bestKey = nullptr;
  const char* fewestFlagKey = nullptr;  ///< Set where the best value is the smallest, not the largest.
  const char* ranking = nullptr;        ///< The keys are this, "Top" and the rank.
  TextKey unit = &Texts::Correct;
  TextKey pointsWord = &Texts::Points;

  float startWait = 0.1f;  ///< Short form: before play.
  float goWait = 0.3f;     ///< Between the counter's last beep and its go sound.
  float rightWait = 0.3f;  ///< Before the next question; 0 for at once.
  float wrongWait = 0.3f;  ///< Before the next question, or the end.
  bool wrongEndsRound = false;
  bool soundsEnd = !shortForm;
  bool hidesHud = !shortForm;
  bool showsMessage = true;
  float panelWait = shortForm ? 0 : 4;  ///< Before the final panel.
  float adWait = 1;                     ///< Short form: between the final panel and the interstitial.

  bool backKeyLeaves = false;
  const char* backScene = kMainMenuScene;
  bool loadsAsync = false;
};

/// The flow of a round: counter, clock, feedback, result, best value and ranking. A game states its `RoundRules`,
/// asks its questions, and overrides only the steps that it changes.
class GameRoundFrame : public Component {
 public:
  explicit GameRoundFrame(const RoundRules& values) : rules(values) {}

  const RoundRules rules;

  // Set by the scene; see `buildRound`.
  Ref<Node> StartingCounter;
  Ref<Node> Number3;  ///< Play starts when the counter's animation disables this node's image.
  Ref<Text> TimerText;
  Ref<Text> ScoreText;
  std::vector<Ref<Text>> hudTexts;  ///< Their parents are hidden when the round ends.
  Template RightAnim;
  Template WrongAnim;
  ResultPanels result;
  Ref<Node> _nativeBanner;  ///< Optional; shown with the final panel.
  Ref<Node> loadingScreen;  ///< Optional; shown on the way back to the menu.

  float Timer = 0;
  int Score = 0;
  int CorrectAnswer = 0;
  Ref<AudioSource> AS;

  /// Play is running, so answers count.
  bool gameplay() const { return _gameplay; }
  /// Once the round is over, nothing starts play again.
  void setGameplay(bool playing) { _gameplay = playing && !over_; }
  bool over() const { return over_; }

  /// Judges an answer, if play is running.
  void answer(bool right);
  /// Adds points and one right answer, and shows the score.
  void award(int points);
  /// Ends the round. A second call does nothing.
  void LevelComplete();
  void playSound(SharedSound sound) { playShared(*AS, sound); }
  void EnableNativeBanner(bool status);

  virtual void btnRestart();
  /// The way back to the game's card.
  virtual void btnMoreGames();

  void onStart() override;
  void onFrame() override;

 protected:
  /// The game's own start values, after the frame's.
  virtual void startRound() {}
  virtual Routine StartCounting();
  /// The counter is over.
  virtual void startPlay();
  virtual void nextQuestion() {}
  /// Every frame of play, after the clock.
  virtual void playFrame() {}
  /// In every frame of play that leaves no time.
  virtual void timeIsUp() { LevelComplete(); }

  virtual Routine _RightAns();
  virtual Routine _WrongAns();
  /// Under "Canvas", at its centre, at twice its size.
  virtual void showPopup(const Template& popup);
  /// Under "CanvasAnim", where the pointer is, at twice its size.
  static void popupAtPointer(const Template& popup);
  /// Under the node of that name, at a place in the world.
  static Node& popupAt(const Template& popup, const char* parentName, Vec2 position, float scale);

  /// Within `LevelComplete`, before the result sequence.
  virtual void endRound() {}
  virtual Routine _levelCompletewithdelay();
  /// The last word on the score, before the result is written.
  virtual void settleScore() {}
  /// What the best value counts.
  virtual int quantity() const { return CorrectAnswer; }
  /// Stores the best value and writes the message and the three lines.
  virtual void writeResult();
  void SetTop5Values();
  int storeBest() const;
  void hideHud() const;
  void showFinalPanel();
  void load(const std::string& scene) const;

 private:
  void runClock();
  Routine _countDownSound();
  Routine afterAnswer(float wait, bool endsRound);

  bool _gameplay = false;
  bool _StartCountDown = false;
  bool over_ = false;
};
