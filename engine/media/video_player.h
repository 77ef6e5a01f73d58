#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/services/services.h"

/// Plays a clip of `assets/clips/` over and over into a texture that a `RawImage` can show.
class VideoPlayer : public Component {
 public:
  std::string clip;  ///< The file's name without its ending.

  void prepare();
  bool isPrepared() const { return stream_ != nullptr; }
  void play() { playing_ = true; }
  std::shared_ptr<const VideoFrame> texture() const { return frame_; }

  void onDisable() override;
  void onLateFrame() override;

 private:
  std::unique_ptr<VideoStream> stream_;
  std::shared_ptr<VideoFrame> frame_ = std::make_shared<VideoFrame>();
  bool playing_ = false;
  float untilNextFrame_ = 0;
};
