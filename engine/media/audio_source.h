#pragma once

#include <string>

#include "engine/scene/component.h"

/// Names a sound by its file in `assets/sounds/`, without the ending.
using AudioClip = std::string;

/// Plays one sound at a time; the next cuts the last. It falls silent when it is disabled.
class AudioSource : public Component {
 public:
  AudioClip clip;
  bool loop = false;
  bool playOnEnable = false;

  void play();
  /// Makes `sound` the clip and plays it.
  void play(const AudioClip& sound);
  void stop();

  void onEnable() override;
  void onDisable() override { stop(); }
};

/// Silences every source, in every scene, until it is lifted.
void setAudioPaused(bool paused);
bool audioPaused();
