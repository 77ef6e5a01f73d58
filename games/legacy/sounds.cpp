/*
 * Keeps one music node for the whole program, with the tap sound as its child, so both outlast a
 * scene load together. The root passed to music() counts only when the node is made.
 */
#include "games/legacy/sounds.h"

#include "shell/dont_destroy.h"

namespace legacy {
namespace {

Ref<Node> musicNode;

}  // namespace

Node& music(Node& root) {
  if (!musicNode) {
    AudioSource& source = soundSource(root, "GameSound", "music");
    source.loop = source.playOnEnable = true;
    musicNode = source.node();
    musicNode->add<DontDestroy>();
    soundSource(*musicNode, "TapSound", "tap");
  }
  return *musicNode;
}

void endMusic() {
  if (musicNode) musicNode->destroy();
}

Button::Action withTap(Button::Action action) {
  return [action = std::move(action)] {
    // Looked up at each press, since the music may start or end after the button was made.
    if (musicNode) musicNode->child("TapSound").get<AudioSource>().play();
    action();
  };
}

AudioSource& soundSource(Node& parent, std::string name, const AudioClip& clip) {
  auto& source = parent.addChild(std::move(name)).add<AudioSource>();
  source.clip = clip;
  return source;
}

}  // namespace legacy
