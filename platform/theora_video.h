#pragma once

#include "engine/services/services.h"

/// Decodes the Theora clips of `assets/clips/`.
class TheoraVideo : public Video {
 public:
  explicit TheoraVideo(Log& log) : log_(log) {}

  std::unique_ptr<VideoStream> open(const std::string& clip) override;

 private:
  Log& log_;
};
