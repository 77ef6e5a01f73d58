#pragma once

#include <string>

#include "engine/media/audio_source.h"
#include "engine/scene/node.h"

/// "01:15" for 75 seconds left; never less than "00:00".
std::string clockText(float secondsLeft);

/// Seconds from the start of `countIn` until its counter shows.
inline constexpr float kBeforeCounter = 0.1f;

/// The start counter: shows `counter`, if there is one, after 0.1 s, beeps three times and, `goWait` later, gives the
/// go sound.
Routine countIn(Ref<Node> counter, Ref<AudioSource> source, float goWait);

/// The audio source of "Main Camera", on which a game plays its sounds.
AudioSource& cameraAudio();
