/*
 * Opens the window and runs the game in it until a quit is requested. `runInWindow` gives SDL its
 * hints, `play` creates the window and renderer, and `WindowLoop` borrows both. Each turn of the
 * loop sleeps until the next frame is due, passes events to the host, runs the frames that are due
 * and draws the result. Everything built on SDL has to be destroyed before `SDL_Quit`, which is
 * why `play` is a function of its own.
 */
#include "platform/window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include "platform/desktop_device.h"
#include "platform/host.h"
#include "platform/mixer_audio.h"
#include "platform/screen.h"
#include "platform/window_input.h"

namespace {

using WallClock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

/// After a stall the loop makes up this many frames at most, and lets the rest of the time go.
constexpr int kMostFramesAtOnce = 4;
/// A frame runs a little early rather than miss the display's refresh and be doubled at the next.
constexpr double kEarlyShare = 0.25;
constexpr float kShareOfScreen = 0.9f;
constexpr float kIconPixels = 64;

class ConsoleLog : public Log {
  void write(LogKind kind, std::string_view text) override {
    // Kinds below `Info` are dropped, so the order of the values in `LogKind` matters here.
    if (kind < LogKind::Info) return;
    fmt::print(stderr, "{}: {}\n",
               kind == LogKind::Error     ? "error"
               : kind == LogKind::Warning ? "warning"
                                          : "info",
               text);
  }
};

/// Xlib takes a tenth of the game's start to read its table of compose keys, and the game takes no text.
bool startVideo() {
  constexpr const char* kComposeFile = "XCOMPOSEFILE";
  // A value that the user has set is left alone, both here and when ours is removed.
  const bool ours = SDL_getenv(kComposeFile) == nullptr;
  if (ours) setenv(kComposeFile, "/dev/null", 0);
  LabelPainter::warmUp();
  const bool started = SDL_Init(SDL_INIT_VIDEO) == 0;
  if (ours) unsetenv(kComposeFile);  // A browser that we open must not inherit it.
  return started;
}

/// Without a display SDL quietly falls back on a driver that shows nothing.
bool hasDisplay() {
  if (!startVideo()) return false;
  // The name is null until video has started, so the check above must come first.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return driver != "offscreen" && driver != "dummy" && driver != "evdev";
}

/// Emulated OpenGL starts slower and takes three times the memory of drawing straight onto the window.
bool hasGpu() {
  if (SDL_GetPlatform() != std::string_view("Linux")) return true;
  return std::ranges::any_of(std::array{"/dev/dri", "/dev/nvidia0", "/dev/dxg"}, [](const char* device) {
    // With an error code `exists` does not throw, and a path that cannot be examined counts as
    // absent.
    std::error_code ignored;
    return std::filesystem::exists(device, ignored);
  });
}

SDL_Window* createWindow(const std::string& title) {
  Vec2 size = Viewport().pixels;
  if (SDL_Rect screen; SDL_GetDisplayUsableBounds(0, &screen) == 0) {
    // Shrinks to fit but never enlarges: 1000 by 2000 on a screen of 1600 by 1000 gives 0.9 *
    // min(1.6, 0.5) = 0.45, a window of 450 by 900.
    size *= std::min(
        1.0f, kShareOfScreen * std::min(static_cast<float>(screen.w) / size.x, static_cast<float>(screen.h) / size.y));
  }
  const glm::ivec2 whole = size;
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, whole.x, whole.y,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window) SDL_SetWindowMinimumSize(window, whole.x / 3, whole.y / 3);
  return window;
}

SDL_Renderer* createRenderer(SDL_Window* window) {
  SDL_Renderer* renderer =
      hasGpu() ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
  if (renderer) return renderer;
  // Keeps SDL from putting the software renderer's window surface on top of OpenGL after all. It
  // must be set before that surface exists.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

void setIcon(SDL_Window& window, PicturePainter& pictures) {
  const auto bitmap = pictures.rasterise({.size = Vec2(kIconPixels), .sprite = "promo/tolvani"}, 1);
  if (!bitmap) return;
  cairo_surface_t* pixels = bitmap->surface.get();
  cairo_surface_flush(pixels);
  const glm::ivec2 size = bitmap->size();
  // The surface borrows Cairo's pixels, so `bitmap` has to outlive it. SDL makes its own copy for
  // the window, and both can go afterwards.
  const Owned<SDL_Surface, SDL_FreeSurface> icon(
      SDL_CreateRGBSurfaceWithFormatFrom(cairo_image_surface_get_data(pixels), size.x, size.y, 32,
                                         cairo_image_surface_get_stride(pixels), SDL_PIXELFORMAT_ARGB8888));
  SDL_SetWindowIcon(&window, icon.get());
}

std::filesystem::path dataFolder() {
  const Owned<char, SDL_free> folder(SDL_GetPrefPath("", "tolvani"));
  // The path copies the text before `folder` frees it.
  if (folder) return folder.get();
  // SDL gives up when it cannot make the folder; the store will go on trying.
  const char* home = SDL_getenv("HOME");
  return std::filesystem::path(home ? home : ".") / ".local/share/tolvani";
}

RateAnswer ask(const RateDialog& dialog, SDL_Window& window) {
  // Each button's id is the number of its answer, which lets `pressed` be cast straight back.
  const std::array<SDL_MessageBoxButtonData, 3> buttons{{
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, static_cast<int>(RateAnswer::Rated), dialog.rateCaption.c_str()},
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, static_cast<int>(RateAnswer::Remind), dialog.remindCaption.c_str()},
      {0, static_cast<int>(RateAnswer::Declined), dialog.declineCaption.c_str()},
  }};
  // The ground, the text, and a button's edge, face and lit caption.
  const SDL_MessageBoxColorScheme colors{
      {{0x1F, 0x24, 0x40}, {0xFF, 0xFD, 0xF8}, {0xEC, 0xEE, 0xF7}, {0x24, 0x79, 0xD0}, {0xFF, 0xC5, 0x3D}}};
  const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                               &window,
                               dialog.title.c_str(),
                               dialog.message.c_str(),
                               buttons.size(),
                               buttons.data(),
                               &colors};
  // Stays at -1 if the box cannot be shown, and is -1 as well if it is closed without a button;
  // both count as `Remind`.
  int pressed = -1;
  if (SDL_ShowMessageBox(&box, &pressed) != 0)
    logWarning(std::string("cannot show the rate dialog: ") + SDL_GetError());
  return pressed >= 0 ? static_cast<RateAnswer>(pressed) : RateAnswer::Remind;
}

class WindowLoop {
 public:
  WindowLoop(SDL_Window& window, SDL_Renderer& renderer, SceneList scenes)
      : window_(window),
        renderer_(renderer),
        host_({log_, audio_, device_, dataFolder()}, std::move(scenes), std::random_device()()),
        screen_(renderer, host_.pictures, host_.labels) {}

  void run() {
    // The first frames need the real viewport, so it is measured before them. The icon waits until
    // a picture is up, so that rasterising it does not delay the window's first contents.
    measureWindow();
    runFrames();
    draw();
    setIcon(window_, host_.pictures);
    while (!device_.quitRequested()) {
      std::this_thread::sleep_until(nextFrame_);
      handleEvents();
      runFrames();
      draw();
      // Sound is opened only after a second scene has loaded. The call repeats on every later
      // turn, so `open` must bear being called again.
      if (host_.app.scenes.loads() > 1) audio_.open();
      // The box blocks the loop while it is up; `runFrames` then treats the time as a stall.
      if (const auto& dialog = host_.dialogs.pending()) host_.dialogs.answer(ask(*dialog, window_));
    }
  }

 private:
  bool minimised() const { return SDL_GetWindowFlags(&window_) & SDL_WINDOW_MINIMIZED; }

  void measureWindow() {
    glm::ivec2 pixels{1, 1};
    glm::ivec2 points{1, 1};
    SDL_GetRendererOutputSize(&renderer_, &pixels.x, &pixels.y);
    SDL_GetWindowSize(&window_, &points.x, &points.y);
    // The game works in pixels, while SDL reports the mouse in points, so `input_` needs both
    // sizes.
    host_.app.input.viewport.pixels = pixels;
    input_.resize(pixels, points);
  }

  void handleEvents() {
    // SDL turns SIGINT and SIGTERM into its quit event, too.
    for (SDL_Event event; minimised() && !device_.quitRequested() ? SDL_WaitEvent(&event) : SDL_PollEvent(&event);) {
      if (event.type == SDL_QUIT) device_.quit();
      if (event.type == SDL_WINDOWEVENT &&
          (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_EXPOSED)) {
        measureWindow();
        screen_.invalidate();
      }
      if (const auto pointer = input_.pointerOf(event)) host_.send(*pointer);
      if (const auto key = WindowInput::keyOf(event)) host_.send(*key);
    }
  }

  void runFrames() {
    const auto step = std::chrono::duration_cast<WallClock::duration>(Seconds(1.0 / host_.app.clock.targetFrameRate));
    // Read once, so that slow frames cannot keep moving the end of the loop away.
    const auto now = WallClock::now();
    // At 60 frames a second a step is 16.7 ms. After a stall of a second `nextFrame_` is raised to
    // three steps ago, and the frames at -3, -2, -1 and 0 steps run: four in all. Normally it is
    // left as it is, and a frame due within a quarter step, 4.2 ms, runs now.
    nextFrame_ = std::max(nextFrame_, now - step * (kMostFramesAtOnce - 1));
    for (; nextFrame_ <= now + step * kEarlyShare; nextFrame_ += step) host_.frame();
  }

  void draw() {
    // Presents only when the screen reports that it has drawn something.
    if (screen_.draw(host_.drawList(), host_.app.input.viewport)) SDL_RenderPresent(&renderer_);
  }

  SDL_Window& window_;
  SDL_Renderer& renderer_;
  // Members are built in this order and destroyed in reverse: the log comes before the audio that
  // writes to it, all services before the host, and the host before the screen that uses its
  // painters.
  ConsoleLog log_;
  MixerAudio audio_{log_};
  DesktopDevice device_;
  Host host_;
  Screen screen_;
  WindowInput input_;
  WallClock::time_point nextFrame_{};
};

int play(const std::string& title, SceneList scenes) {
  if (!hasDisplay()) {
    fmt::print(stderr, "There is no display to open a window on; `make tour` plays the game without one.\n");
    return 1;
  }
  const Owned<SDL_Window, SDL_DestroyWindow> window(createWindow(title));
  // Without a window no renderer is tried, so the one check below covers both failures. Being
  // declared second, the renderer is destroyed before its window.
  const Owned<SDL_Renderer, SDL_DestroyRenderer> renderer(window ? createRenderer(window.get()) : nullptr);
  if (!renderer) {
    fmt::print(stderr, "Cannot open a window: {}\n", SDL_GetError());
    return 1;
  }
  // The loop is a temporary that ends with this statement, so its textures go while the renderer
  // still exists.
  WindowLoop(*window, *renderer, std::move(scenes)).run();
  return 0;
}

}  // namespace

int runInWindow(const std::string& title, SceneList scenes) {
  std::signal(SIGINT, SIG_DFL);  // A script starts us with it ignored, and SDL would then leave it so.
  // The click that brings the window to the front also reaches the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  const int exitCode = play(title, std::move(scenes));
  SDL_Quit();
  return exitCode;
}
