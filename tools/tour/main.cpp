// Plays the whole app without a window, and leaves a picture of every screen, and contact sheets of them.
// Usage: tour FOLDER [LANGUAGE [VISIT...]]

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <set>
#include <span>

#include "platform/bitmap.h"
#include "platform/headless_host.h"
#include "shell/routing_keys.h"
#include "tests/players/visits.h"

namespace {

namespace fs = std::filesystem;
using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;

// A look walks through all that is on screen to find the panels, so it is made at one frame in
// six; a moment or a settled screen is noticed at most five frames late.
constexpr int kFramesBetweenLooks = 6;
/// How long a screen must have stood to have eased in.
constexpr double kSettledSeconds = 0.9;
/// When, after a program has left the live menu, pictures are taken of the play itself.
constexpr std::array kPlayMoments{1.2, 4.0, 7.0, 11.0, 18.0, 35.0};
constexpr int kSheetColumns = 8;
constexpr int kSheetRows = 3;
// The width alone decides the scale of a thumbnail: a picture 1080 wide is drawn at 0.25. The
// height is only the room that a row of the sheet gives it.
constexpr Vec2 kThumbnail{270, 510};
constexpr float kSheetGap = 8;

/// Watches a visit, and takes a picture of each new scene or panel, and some of the play between them.
class Photographer {
 public:
  Photographer(Player& player, fs::path stem, std::vector<fs::path>& taken)
      : player_(player), stem_(std::move(stem)), taken_(taken) {}

  // Marks the screen as seen before it draws, so even a look that yields no new picture keeps
  // `watch` from trying that screen again. Numbers start at 01 for each photographer, while
  // `taken_` goes on growing across visits.
  void take() {
    seen_.insert(screen());
    if (!player_.headless().draw()) return;  // Nothing has changed since the last picture.
    taken_.emplace_back(fmt::format("{}-{:02}.png", stem_.string(), ++count_));
    player_.shot(taken_.back());
  }

  void watch() {
    if (++frames_ % kFramesBetweenLooks != 0) return;
    // The clock of the play starts at the first look outside these two scenes, and a later return
    // to them does not reset it.
    if (player_.scene() == kMainMenuScene || player_.scene() == kTutorialsScene) return;
    const double now = player_.time();
    if (!playBegan_) playBegan_ = now;
    // `std::exchange` stores the new name and hands back the old one, so `since_` restarts only
    // when the screen differs. A panel first noticed at 5.0 is due from 5.9.
    if (const std::string current = screen(); std::exchange(last_, current) != current) since_ = now;

    const bool isMoment = moment_ < kPlayMoments.size() && now - *playBegan_ >= kPlayMoments[moment_];
    // At most one moment is used up per look. If 12 seconds have already gone by at the first
    // check, the next four looks each count as one.
    if (isMoment) ++moment_;
    if (isMoment || (now - since_ >= kSettledSeconds && !seen_.contains(last_))) take();
  }

 private:
  /// The scene and the topmost panel.
  std::string screen() const {
    // The height test keeps out a `barePanel` of a smaller card, as its root is no larger than
    // that card, while `panel` makes its root as large as the stage.
    const auto panels = player_.look().where(
        [](const Seen& seen) { return seen.box.size().y > kStageHeight - 1 && seen.name.ends_with("Panel"); });
    return player_.scene() + (panels.empty() ? "" : "/" + panels.back().name + "/");
  }

  Player& player_;
  fs::path stem_;
  std::vector<fs::path>& taken_;
  std::set<std::string> seen_;
  std::string last_;
  std::optional<double> playBegan_;
  double since_ = 0;
  std::size_t moment_ = 0;
  int frames_ = 0;
  int count_ = 0;
};

void writeSheet(const fs::path& file, std::span<const fs::path> pictures) {
  const int count = static_cast<int>(pictures.size());
  const Vec2 pitch = kThumbnail + kSheetGap;
  // Rows are rounded up: nine pictures give (9 + 7) / 8 = 2 rows, so 2224 by 1036 with a pitch of
  // 278 by 518. The width stays at eight columns even for one picture.
  const Bitmap sheet = Bitmap::around(pitch * Vec2{kSheetColumns, (count + kSheetColumns - 1) / kSheetColumns}, {0, 0});
  for (int i = 0; i < count; ++i) {
    const Surface picture(cairo_image_surface_create_from_png(pictures[i].c_str()));
    // Each picture gets its own context, because `cairo_translate` and `cairo_scale` add to what a
    // context already holds.
    const CairoContext context = sheet.draw();
    // Half the gap goes before each picture and half after it. Index 9 is column 1, row 1, with
    // its corner at (282, 522).
    const Vec2 corner = pitch * Vec2{i % kSheetColumns, i / kSheetColumns} + kSheetGap / 2;
    const float scale = kThumbnail.x / static_cast<float>(cairo_image_surface_get_width(picture.get()));
    cairo_translate(context.get(), corner.x, corner.y);
    cairo_scale(context.get(), scale, scale);
    cairo_set_source_surface(context.get(), picture.get(), 0, 0);
    cairo_paint(context.get());
  }
  if (cairo_surface_write_to_png(sheet.surface.get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot write " + file.string());
  }
}

}  // namespace

int main(int argc, char** argv) try {
  if (argc < 2) throw std::invalid_argument("usage: tour FOLDER [LANGUAGE [VISIT...]]");
  const fs::path folder = argv[1];
  // The `min` keeps the range from starting beyond its end: with FOLDER alone both ends are `argv
  // + 2`, the list is empty, and every visit is played.
  const std::vector<std::string> only(argv + std::min(argc, 3), argv + argc);
  fs::create_directories(folder);

  std::vector<fs::path> taken;
  for (const Visit& visit : allVisits()) {
    if (!only.empty() && std::ranges::count(only, visit.name) == 0) continue;
    Player player({.language = argc > 2 ? argv[2] : "English", .interstitials = false},
                  findProgram(visit.program)->scenes());
    Photographer photographer(player, folder / visit.name, taken);
    if (visit.isGame) player.afterFrame = [&] { photographer.watch(); };
    visit.walk(player, [&] { photographer.take(); });
    // An error in the log ends the tour before any sheet is made; pictures already written stay in
    // the folder.
    if (const auto errors = player.logged(LogKind::Error); !errors.empty()) throw std::runtime_error(errors.front());
  }

  constexpr std::size_t kPerSheet = kSheetColumns * kSheetRows;
  // With 50 pictures, `first` is 0, 24 and 48, which gives sheets 01 to 03, the last with two
  // pictures.
  for (std::size_t first = 0; first < taken.size(); first += kPerSheet) {
    writeSheet(folder / fmt::format("sheet-{:02}.png", first / kPerSheet + 1),
               std::span(taken).subspan(first, std::min(kPerSheet, taken.size() - first)));
  }
  fmt::print("{} pictures and their contact sheets are in {}\n", taken.size(), folder.string());
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "tour: {}\n", error.what());
  return 1;
}
