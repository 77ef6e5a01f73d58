/*
 * Draws one random index for both the clip and its link whenever the component is enabled, so a
 * tap opens the link that belongs to the clip.
 */
#include "shell/promotion/vplayer.h"

#include "engine/scene/clock.h"
#include "engine/scene/random.h"

void Vplayer::onEnable() {
  setTimeScale(1);
  const int index = rng().index(_clips);
  videoPlayer->clip = _clips[index];
  GameLink = _gameLinksAndroid.at(index);
  start(PlayVideo());
}

Routine Vplayer::PlayVideo() {
  videoPlayer->prepare();
  if (!videoPlayer->isPrepared()) co_await delay(1);
  rawImage->texture = videoPlayer->texture();
  videoPlayer->play();
}

void Vplayer::btnGame() { services().device.openLink(GameLink); }
