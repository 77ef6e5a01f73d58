#pragma once

#include <filesystem>
#include <optional>

#include "engine/app.h"
#include "platform/house_ads.h"
#include "platform/label_painter.h"
#include "platform/picture_painter.h"
#include "platform/sqlite_store.h"
#include "platform/theora_video.h"

/// Keeps a rate dialog until its host has asked the player.
class DialogQueue : public Dialogs {
 public:
  explicit DialogQueue(Log& log) : log_(log) {}

  void show(const RateDialog& dialog) override;
  const std::optional<RateDialog>& pending() const { return pending_; }
  void answer(RateAnswer answer);

 private:
  Log& log_;
  std::optional<RateDialog> pending_;
};

/// An app with the services that are the same in a window and without one.
class Host {
 public:
  /// What differs between the two.
  struct Surroundings {
    Log& log;
    Audio& audio;
    Device& device;
    std::filesystem::path dataFolder;
    bool interstitials = true;
  };

  Host(const Surroundings& surroundings, SceneList scenes, std::uint64_t seed);

  void frame();
  void send(const PointerEvent& event);
  void send(Key key);
  /// The stage with the ads on and under it.
  DrawList drawList();

  SqliteStore store;
  PicturePainter pictures;
  LabelPainter labels;
  TheoraVideo video;
  HouseAds ads;
  DialogQueue dialogs;
  App app;

 private:
  bool gameHoldsPointer_ = false;
};
