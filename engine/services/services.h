#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/event.h"
#include "engine/services/draw_list.h"
#include "engine/services/store.h"

// The narrow interfaces through which the engine meets the outside. `platform/` makes them real.

enum class LogKind { Sound, Ad, Link, Dialog, Info, Warning, Error };

class Log {
 public:
  virtual ~Log() = default;
  virtual void write(LogKind kind, std::string_view text) = 0;
};

class Pictures {
 public:
  virtual ~Pictures() = default;
  /// The size that the picture was drawn for; zero for one that is missing or broken.
  virtual Vec2 nativeSize(Sprite sprite) = 0;
};

/// A voice plays one sound at a time.
class Audio {
 public:
  using Voice = const void*;

  virtual ~Audio() = default;
  virtual void play(Voice voice, const std::string& sound, bool loop) = 0;
  virtual void stop(Voice voice) = 0;
  virtual void setPaused(bool paused) = 0;
};

class VideoStream {
 public:
  virtual ~VideoStream() = default;
  virtual float framesPerSecond() const = 0;
  /// Decodes the next picture; after the last comes the first again. False when the clip yields none.
  virtual bool decodeNext(VideoFrame& frame) = 0;
};

class Video {
 public:
  virtual ~Video() = default;
  /// Null for a clip that is missing or broken.
  virtual std::unique_ptr<VideoStream> open(const std::string& clip) = 0;
};

enum class Reachability { NotReachable, CarrierData, LocalNetwork };

class Device {
 public:
  virtual ~Device() = default;
  /// As in "German", "ChineseSimplified" or "Unknown".
  virtual std::string systemLanguage() const = 0;
  virtual bool isIos() const = 0;
  virtual Reachability reachability() const = 0;
  std::string applicationIdentifier() const { return "com.example.tolvani"; }

  /// Opens an http, https or market link. An empty one does nothing; any other is refused with a warning.
  void openLink(const std::string& link);
  void quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

 private:
  virtual void openCheckedLink(const std::string& link) = 0;

  bool quitRequested_ = false;
};

enum class AdPlacement { Default, Gameplay };

/// A banner of the default size, in the default place.
struct BannerView {
  int id = 0;
};

class Ads {
 public:
  virtual ~Ads() = default;
  virtual void initialize(bool userConsent) = 0;
  virtual void loadInterstitial(AdPlacement placement) = 0;
  virtual bool isInterstitialAvailable(AdPlacement placement) const = 0;
  virtual void showInterstitial(AdPlacement placement) = 0;
  virtual BannerView createBannerView() = 0;
  virtual void showBanner(BannerView view, AdPlacement placement) = 0;

  Event<> initializationSuccess;
};

struct RateDialog {
  std::string title;
  std::string message;
  std::string rateCaption;
  std::string remindCaption;
  std::string declineCaption;
  std::string link;  ///< Opened by the rate button.
};

enum class RateAnswer { Rated, Remind, Declined };

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  /// Returns at once; the answer comes later, through `rateCompleted`.
  virtual void show(const RateDialog& dialog) = 0;

  Event<RateAnswer> rateCompleted;
};

struct Services {
  Log& log;
  Store& store;
  Pictures& pictures;
  Audio& audio;
  Video& video;
  Device& device;
  Ads& ads;
  Dialogs& dialogs;
};

Services& services();
