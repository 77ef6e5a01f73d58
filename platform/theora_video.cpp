/*
 * Reads a clip into a list of packets and decodes them one by one into packed 4:2:0 frames,
 * starting over after the last. The constructor of `TheoraStream` consumes the headers and leaves
 * the decoder null if they are no good. `open` therefore asks `usable` before handing the stream
 * out, and `decodeNext` relies on that check.
 */
#include "platform/theora_video.h"

#include <theora/theoradec.h>

#include <fstream>

#include "platform/assets.h"
#include "platform/owned.h"

namespace {

using Packet = std::vector<unsigned char>;

constexpr int kReadSize = 4096;

/// The packets of the file's first stream. Our clips are short, so they are held whole.
std::vector<Packet> readPackets(const std::filesystem::path& path) {
  std::vector<Packet> packets;
  std::ifstream file(path, std::ios::binary);
  ogg_sync_state sync;
  ogg_stream_state stream{};
  ogg_sync_init(&sync);
  bool begun = false;
  while (file) {
    file.read(ogg_sync_buffer(&sync, kReadSize), kReadSize);
    ogg_sync_wrote(&sync, file.gcount());
    for (ogg_page page; ogg_sync_pageout(&sync, &page) > 0;) {
      // The stream takes the serial number of the first page, and libogg then refuses pages that
      // carry another, such as those of a sound track.
      if (!std::exchange(begun, true)) ogg_stream_init(&stream, ogg_page_serialno(&page));
      ogg_stream_pagein(&stream, &page);
      for (ogg_packet packet; ogg_stream_packetout(&stream, &packet) > 0;) {
        // The packet's bytes belong to the ogg stream and are overwritten later, so they are
        // copied.
        packets.emplace_back(packet.packet, packet.packet + packet.bytes);
      }
    }
  }
  ogg_stream_clear(&stream);
  ogg_sync_clear(&sync);
  return packets;
}

class TheoraStream : public VideoStream {
 public:
  explicit TheoraStream(std::vector<Packet> packets) : packets_(std::move(packets)) {
    th_comment comment;
    th_setup_info* setup = nullptr;
    th_info_init(&info_);
    th_comment_init(&comment);
    int result = 1;
    // `th_decode_headerin` is positive for a header, zero at the first picture and negative on
    // failure. After three headers the loop stops with `firstPicture_` at 3. A file that is empty
    // or holds only headers leaves the result positive and gets no decoder, so `decodeNext` can
    // count on at least one picture.
    for (; firstPicture_ < packets_.size(); ++firstPicture_) {
      ogg_packet packet = packetAt(firstPicture_);
      if (result = th_decode_headerin(&info_, &comment, &setup, &packet); result <= 0) break;
    }
    // `decodeNext` halves both sides of the colour planes, which fits only 4:2:0. The decoder
    // keeps what it needs of the setup, so that can be freed straight after.
    if (result == 0 && info_.pixel_fmt == TH_PF_420) decoder_.reset(th_decode_alloc(&info_, setup));
    th_setup_free(setup);
    th_comment_clear(&comment);
    next_ = firstPicture_;
  }

  bool usable() const { return decoder_ != nullptr; }

  float framesPerSecond() const override {
    return static_cast<float>(info_.fps_numerator) / static_cast<float>(info_.fps_denominator);
  }

  bool decodeNext(VideoFrame& frame) override {
    if (next_ == packets_.size()) next_ = firstPicture_;
    const ogg_packet packet = packetAt(next_++);
    th_ycbcr_buffer planes;
    // A positive result from `th_decode_packetin` means a repeated frame, not an error.
    if (th_decode_packetin(decoder_.get(), &packet, nullptr) < 0 || th_decode_ycbcr_out(decoder_.get(), planes) != 0) {
      return false;
    }
    // Rounded down to even, 101 to 100, so that the halved colour planes have whole sizes.
    frame.width = static_cast<int>(info_.pic_width & ~1u);
    frame.height = static_cast<int>(info_.pic_height & ~1u);
    frame.planes.clear();
    copyPlane(planes[0], 1, frame);
    copyPlane(planes[1], 2, frame);
    copyPlane(planes[2], 2, frame);
    return true;
  }

 private:
  ogg_packet packetAt(std::size_t index) {
    // The packet only points into `packets_`. The first one must carry the start mark, or the
    // header is refused.
    return {.packet = packets_[index].data(),
            .bytes = std::ssize(packets_[index]),
            .b_o_s = index == 0,
            .e_o_s = 0,
            .granulepos = -1,
            .packetno = static_cast<ogg_int64_t>(index)};
  }

  void copyPlane(const th_img_plane& plane, int coarseness, VideoFrame& frame) const {
    for (int row = 0; row < frame.height / coarseness; ++row) {
      // The decoder hands out the whole coded frame, and the visible part starts at `pic_x`,
      // `pic_y`. With `pic_y` at 8 a colour plane starts at row 4. The signed type matters because
      // a stride may be negative.
      const unsigned char* line =
          plane.data + (std::ptrdiff_t{info_.pic_y} / coarseness + row) * plane.stride + info_.pic_x / coarseness;
      frame.planes.insert(frame.planes.end(), line, line + frame.width / coarseness);
    }
  }

  std::vector<Packet> packets_;
  std::size_t firstPicture_ = 0;
  std::size_t next_ = 0;
  th_info info_{};
  Owned<th_dec_ctx, th_decode_free> decoder_;
};

}  // namespace

std::unique_ptr<VideoStream> TheoraVideo::open(const std::string& clip) {
  auto stream = std::make_unique<TheoraStream>(readPackets(assetPath("clips", clip, ".ogv")));
  if (stream->usable()) return stream;
  log_.write(LogKind::Error, "the clip " + clip + " is missing or broken");
  return nullptr;
}
