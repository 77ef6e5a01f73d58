#include "platform/headless_host.h"

#include <SDL.h>

#include <cstdlib>
#include <stdexcept>

#include "platform/assets.h"
#include "platform/screen.h"

namespace {

std::filesystem::path makeTemporaryFolder() {
  // `mkdtemp` replaces the six X's inside this string, so afterwards the string is the folder's
  // real path.
  std::string pattern = std::filesystem::temp_directory_path() / "tolvani-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  return pattern;
}

}  // namespace

/// Notes down what a real machine would do.
struct HeadlessHost::Outside : Log, Audio, Device {
  HeadlessOptions options;
  bool ownsDataFolder;
  std::vector<LogEntry> entries;
  double time = 0;

  // Whether the folder is ours is settled before its name is filled in, so a folder given by the
  // caller is never deleted.
  explicit Outside(const HeadlessOptions& given) : options(given), ownsDataFolder(given.dataFolder.empty()) {
    if (ownsDataFolder) options.dataFolder = makeTemporaryFolder();
  }

  ~Outside() override {
    // With an error code `remove_all` reports failure without throwing, which a destructor must
    // not do.
    std::error_code ignored;
    if (ownsDataFolder) std::filesystem::remove_all(options.dataFolder, ignored);
  }

  void write(LogKind kind, std::string_view text) override { entries.push_back({kind, std::string(text), time}); }

  void play(Voice /*voice*/, const std::string& sound, bool /*loop*/) override {
    const bool exists = std::filesystem::exists(assetPath("sounds", sound, ".wav"));
    exists ? write(LogKind::Sound, sound) : write(LogKind::Error, "the sound " + sound + " is missing or broken");
  }
  void stop(Voice /*voice*/) override {}
  void setPaused(bool /*paused*/) override {}

  std::string systemLanguage() const override { return options.language; }
  bool isIos() const override { return options.ios; }
  Reachability reachability() const override {
    return options.offline ? Reachability::NotReachable : Reachability::LocalNetwork;
  }
  void openCheckedLink(const std::string& link) override { write(LogKind::Link, link); }
};

// The order of the members matters: the renderer draws into the surface and the screen uses the
// renderer, so they are made in this order and destroyed in reverse.
struct HeadlessHost::Canvas {
  Owned<SDL_Surface, SDL_FreeSurface> surface;
  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
  Screen screen;

  Canvas(Host& host, glm::ivec2 size)
      : surface(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGB888)),
        renderer(SDL_CreateSoftwareRenderer(surface.get())),
        screen(checked(renderer.get()), host.pictures, host.labels) {}

  // Runs before the screen is built. SDL makes no renderer for a null surface, so a failed surface
  // ends here too.
  static SDL_Renderer& checked(SDL_Renderer* made) {
    if (!made) throw std::runtime_error(std::string("cannot draw: ") + SDL_GetError());
    return *made;
  }
};

// The data folder is read from `outside_`, not from `options`, where it may still be empty.
HeadlessHost::HeadlessHost(SceneList scenes, const HeadlessOptions& options)
    : outside_(std::make_unique<Outside>(options)),
      host_(std::make_unique<Host>(
          Host::Surroundings{*outside_, *outside_, *outside_, outside_->options.dataFolder, options.interstitials},
          std::move(scenes), options.seed)) {
  host_->app.input.viewport.pixels = options.windowPixels;
}

// Defined here because the unique pointers need the full `Outside` and `Canvas` to delete them.
HeadlessHost::~HeadlessHost() = default;

void HeadlessHost::frame() {
  outside_->time += 1.0 / host_->app.clock.targetFrameRate;
  host_->frame();
}

double HeadlessHost::time() const { return outside_->time; }

const std::vector<LogEntry>& HeadlessHost::log() const { return outside_->entries; }

bool HeadlessHost::draw() {
  const Viewport& viewport = host_->app.input.viewport;
  if (!canvas_) canvas_ = std::make_unique<Canvas>(*host_, viewport.pixels);
  const bool drawn = canvas_->screen.draw(host_->drawList(), viewport);
  // SDL may hold draw commands back in a batch; without the flush the surface could still show the
  // old picture.
  SDL_RenderFlush(canvas_->renderer.get());
  return drawn;
}

Color HeadlessHost::colorAt(Vec2 stagePoint) {
  draw();
  const SDL_Surface& surface = *canvas_->surface;
  const glm::ivec2 at = host_->app.input.viewport.toPixels(stagePoint);
  if (at.x < 0 || at.y < 0 || at.x >= surface.w || at.y >= surface.h) throw std::out_of_range("outside the window");
  // The pitch counts bytes and a pixel takes four: with a pitch of 2160, the pixel at (10, 2) has
  // index 2 * 2160 / 4 + 10 = 1090.
  return Color::hex(static_cast<const std::uint32_t*>(surface.pixels)[at.y * surface.pitch / 4 + at.x]);
}

void HeadlessHost::savePng(const std::filesystem::path& file) {
  draw();
  const SDL_Surface& surface = *canvas_->surface;
  // Both formats keep a pixel in 32 bits with the top byte unused, so Cairo reads SDL's pixels in
  // place. The image borrows them and must not outlive the surface.
  const Owned<cairo_surface_t, cairo_surface_destroy> image(cairo_image_surface_create_for_data(
      static_cast<unsigned char*>(surface.pixels), CAIRO_FORMAT_RGB24, surface.w, surface.h, surface.pitch));
  if (cairo_surface_write_to_png(image.get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot write " + file.string());
  }
}
