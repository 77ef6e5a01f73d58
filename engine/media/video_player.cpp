/*
 * Decodes at most one picture per late frame, paced by unscaled time, into one frame object that
 * it shares.
 */
#include "engine/media/video_player.h"

#include "engine/scene/clock.h"

void VideoPlayer::prepare() {
  stream_ = services().video.open(clip);
  untilNextFrame_ = 0;
}

void VideoPlayer::onDisable() {
  stream_.reset();
  playing_ = false;
  frame_->planes.clear();
}

void VideoPlayer::onLateFrame() {
  if (!playing_ || !stream_) return;
  untilNextFrame_ -= gameClock().unscaledDelta;
  if (untilNextFrame_ > 0) return;
  // Adding instead of assigning carries the overshoot into the next wait.
  untilNextFrame_ += 1 / stream_->framesPerSecond();
  playing_ = stream_->decodeNext(*frame_);
  ++frame_->serial;
}
