#pragma once

#include "engine/media/audio_source.h"

/// Holds the clips that all games share, and a source of its own. One lives from the first menu to the run's end.
class SoundManager : public Component {
 public:
  static constexpr const char* kTag = "SoundManager";
  static inline Ref<SoundManager> instance;

  AudioClip StartCounterSound = "start_counter";
  AudioClip CountDownSound = "count_down";
  AudioClip PiecesAppearSound = "pieces_appear";
  AudioClip CorrectAnsSound = "correct_answer";
  AudioClip WrongAnsSound = "wrong_answer";
  AudioClip GameStartSound = "game_start";
  AudioClip GameEndSound = "game_end";
  AudioClip LevelCompleteSound = "level_complete";
  AudioClip ScoreMultiplyerSound = "score_multiplier";
  AudioClip CoffeeFillSound = "coffee_fill";
  Ref<AudioSource> AS;

  /// The holder's template.
  static Node& build(Node& parent);

  void onCreate() override;
};

using SharedSound = AudioClip SoundManager::*;

/// Plays one of the holder's clips on `source`; without a holder, nothing.
void playShared(AudioSource& source, SharedSound sound);
