/*
 * Plays sounds through SDL_mixer and remembers which voice started each channel. A voice holds at
 * most one channel, since play() stops its earlier sound first. Loaded sounds are kept until
 * destruction.
 */
#include "platform/mixer_audio.h"

#include <SDL.h>

#include "platform/assets.h"

namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;

}  // namespace

MixerAudio::~MixerAudio() {
  // The chunks are freed while the mixer is still open, as closing it first would leave them to be
  // freed too late.
  sounds_.clear();
  if (opened_) Mix_CloseAudio();
}

void MixerAudio::open() {
  if (std::exchange(tried_, true)) return;
  opened_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 1, kBufferSamples) == 0;
  if (opened_) {
    Mix_AllocateChannels(kChannels);
  } else {
    log_.write(LogKind::Info, "there is no sound device; playing silently");
  }
}

Mix_Chunk* MixerAudio::load(const std::string& sound) {
  const auto [entry, isNew] = sounds_.try_emplace(sound);
  if (isNew) {
    // A failed load stays in the map as null, so it is logged once and not tried again.
    entry->second.reset(Mix_LoadWAV(assetPath("sounds", sound, ".wav").c_str()));
    if (!entry->second) log_.write(LogKind::Error, "the sound " + sound + " is missing or broken");
  }
  return entry->second.get();
}

void MixerAudio::play(Voice voice, const std::string& sound, bool loop) {
  open();
  if (!opened_) return;
  stop(voice);
  Mix_Chunk* chunk = load(sound);
  // With all channels busy this gives -1, and the new sound is dropped.
  const int channel = chunk ? Mix_PlayChannel(-1, chunk, loop ? -1 : 0) : -1;
  if (channel < 0) return;
  voices_.at(channel) = voice;
  // Pausing reaches only channels already playing, so a sound started during a pause is held here.
  if (paused_) Mix_Pause(channel);
}

void MixerAudio::stop(Voice voice) {
  for (int channel = 0; channel < kChannels; ++channel) {
    if (voices_.at(channel) != voice) continue;
    Mix_HaltChannel(channel);
    voices_.at(channel) = nullptr;
  }
}

void MixerAudio::setPaused(bool paused) {
  paused_ = paused;
  if (opened_) paused ? Mix_Pause(-1) : Mix_Resume(-1);
}
