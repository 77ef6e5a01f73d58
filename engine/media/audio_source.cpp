#include "engine/media/audio_source.h"

#include "engine/scene/class_wide.h"
#include "engine/services/services.h"

namespace {

ClassWide<bool> globallyPaused{false};

}  // namespace

void AudioSource::play() {
  // A short sound that waited for the pause to be lifted would come at the wrong moment; music may.
  if (running() && !clip.empty() && (loop || !audioPaused())) services().audio.play(this, clip, loop);
}

void AudioSource::play(const AudioClip& sound) {
  clip = sound;
  play();
}

void AudioSource::stop() { services().audio.stop(this); }

void AudioSource::onEnable() {
  if (playOnEnable) play();
}

void setAudioPaused(bool paused) {
  globallyPaused = paused;
  services().audio.setPaused(paused);
}

bool audioPaused() { return globallyPaused; }
