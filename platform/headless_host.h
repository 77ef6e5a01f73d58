#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless_options.h"
#include "platform/host.h"

/// Runs an app with no display and no sound card, on a virtual clock. It draws with the window's code, on request.
class HeadlessHost {
 public:
  HeadlessHost(SceneList scenes, const HeadlessOptions& options);
  ~HeadlessHost();

  Host& host() { return *host_; }
  void frame();
  /// Seconds since the start, ads and pauses included.
  double time() const;
  /// All that was logged, played or opened.
  const std::vector<LogEntry>& log() const;

  /// False when the picture is what it was.
  bool draw();
  /// The colour at a stage point, freshly drawn.
  Color colorAt(Vec2 stagePoint);
  /// Throws when the file cannot be written.
  void savePng(const std::filesystem::path& file);

 private:
  struct Outside;
  struct Canvas;

  std::unique_ptr<Outside> outside_;
  std::unique_ptr<Host> host_;
  std::unique_ptr<Canvas> canvas_;
};
