#pragma once

#include <SDL_mixer.h>

#include <array>
#include <map>

#include "engine/services/services.h"
#include "platform/owned.h"

/// Plays the sounds of `assets/sounds/`. Without a sound device the game is silent.
class MixerAudio : public Audio {
 public:
  explicit MixerAudio(Log& log) : log_(log) {}
  ~MixerAudio() override;

  /// Opens the device, if that has not been tried yet. It can take a moment, so the window does it after its first
  /// picture.
  void open();

  void play(Voice voice, const std::string& sound, bool loop) override;
  void stop(Voice voice) override;
  void setPaused(bool paused) override;

 private:
  static constexpr int kChannels = 24;

  Mix_Chunk* load(const std::string& sound);

  Log& log_;
  bool tried_ = false;
  bool opened_ = false;
  bool paused_ = false;
  std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> sounds_;
  std::array<Voice, kChannels> voices_{};
};
