/*
 * Builds the holder of the shared clips, which outlives scene loads and registers itself as the
 * static instance that playShared takes its clip from.
 */
#include "shell/sound_manager.h"

#include "engine/scene/node.h"

Node& SoundManager::build(Node& parent) {
  Node& holder = parent.addChild("SoundManager");
  holder.tag = kTag;
  holder.add<AudioSource>();
  holder.add<SoundManager>();
  return holder;
}

void SoundManager::onCreate() {
  node().surviveLoads();
  instance = this;
  AS = node().get<AudioSource>();
}

void playShared(AudioSource& source, SharedSound sound) {
  if (SoundManager::instance) source.play(*SoundManager::instance.*sound);
}
