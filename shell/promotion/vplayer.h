#pragma once

#include <string>
#include <vector>

#include "engine/media/video_player.h"
#include "engine/ui/image.h"

/// Plays one of its clips, drawn anew each time its node is shown, and opens the link that goes with it.
class Vplayer : public Component {
 public:
  Ref<RawImage> rawImage;
  Ref<VideoPlayer> videoPlayer;
  std::vector<std::string> _clips;
  std::vector<std::string> _gameLinksAndroid;
  std::vector<std::string> _gameLinksIOS;
  std::string GameLink;

  void btnGame();

  void onEnable() override;

 private:
  Routine PlayVideo();
};
