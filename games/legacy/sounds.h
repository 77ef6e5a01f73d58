#pragma once

#include "engine/engine.h"

namespace legacy {

/// The object whose source plays the music. It is made on the first call and plays on from scene to scene.
Node& music(Node& root);
void endMusic();

/// The same action with the tap sound before it. The sound outlasts a scene load.
Button::Action withTap(Button::Action action);

/// An object with a source for one short sound.
AudioSource& soundSource(Node& parent, std::string name, const AudioClip& clip);

}  // namespace legacy
