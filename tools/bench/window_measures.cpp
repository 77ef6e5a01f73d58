/*
 * Starts programs under a private Xvfb server and measures them from outside. measureWindow makes
 * a temporary folder for the server's screen file and the programs' data; measureIn starts the
 * server, sets the environment, and takes turns starting a bare window and the game, polling the
 * screen file for the first picture. One more start is left at rest for its processor time and
 * memory. The environment has to be set before the programs start, since a child gets a copy of
 * it.
 */
#include "tools/bench/window_measures.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using WallClock = std::chrono::steady_clock;

constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 1200;
// An odd number, so that the median is a real sample: the eighth of 15 sorted times.
constexpr int kStarts = 15;
constexpr auto kRest = 10s;

/// A program that runs for as long as this object lives.
class Child {
 public:
  // Taken by value, as the argument list needs writable characters. The one extra entry stays null
  // and ends the list.
  explicit Child(std::vector<std::string> words) {
    std::vector<char*> arguments(words.size() + 1);
    std::ranges::transform(words, arguments.begin(), [](std::string& word) { return word.data(); });
    // A throw here leaves no object to destroy, so the destructor cannot signal process 0, which
    // would mean this whole process group.
    if (posix_spawnp(&pid_, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) {
      throw std::runtime_error("cannot start " + words[0]);
    }
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  // Waiting reaps the process and keeps it from running on beside the next one that is timed.
  ~Child() {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }

  std::string id() const { return std::to_string(pid_); }

  /// Of all its threads.
  std::chrono::nanoseconds cpuTime() const {
    clockid_t clock{};
    timespec used{};
    if (clock_getcpuclockid(pid_, &clock) != 0 || clock_gettime(clock, &used) != 0)
      throw std::runtime_error("it has gone");
    return std::chrono::seconds(used.tv_sec) + std::chrono::nanoseconds(used.tv_nsec);
  }

 private:
  pid_t pid_ = 0;
};

void waitUntil(const std::function<bool()>& condition) {
  for (const auto deadline = WallClock::now() + 20s; !condition(); std::this_thread::sleep_for(200us)) {
    if (WallClock::now() > deadline) throw std::runtime_error("the window's picture did not come");
  }
}

/// Whether a point of the menu's first card is white. The screen is read from the file that Xvfb keeps it in, which
/// ends with the pixels.
bool showsPicture(const fs::path& screenFile) {
  constexpr int kBytesPerPixel = 4;
  constexpr int kRowsFromBottom = 420;
  std::ifstream screen(screenFile, std::ios::binary);
  // Counted from the end, so the length of the header does not matter: (420 * 1280 + 640) * 4 =
  // 2152960 bytes back is the middle column of row 779 of 1200.
  screen.seekg(-(kRowsFromBottom * kScreenWidth + kScreenWidth / 2) * kBytesPerPixel, std::ios::end);
  // The zeros stand when the file cannot be read, which then counts as no picture.
  unsigned char pixel[kBytesPerPixel] = {};
  screen.read(reinterpret_cast<char*>(pixel), kBytesPerPixel);
  return std::min({pixel[0], pixel[1], pixel[2]}) > 0xF0;
}

double startMs(const fs::path& program, const fs::path& screenFile) {
  // The picture of the program before may still be there, and would end the timing at once.
  waitUntil([&] { return !showsPicture(screenFile); });
  const auto begin = WallClock::now();
  const Child child({program});
  waitUntil([&] { return showsPicture(screenFile); });
  // Worked out before `child` is destroyed, so ending the program is not in the time.
  return std::chrono::duration<double, std::milli>(WallClock::now() - begin).count();
}

double median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

WindowMeasures measureIn(const fs::path& folder) {
  int displayPipe[2];
  if (pipe(displayPipe) != 0) throw std::runtime_error("cannot make a pipe");
  // With -displayfd the server picks a free display and writes its number to the pipe when it is
  // ready; -noreset keeps it from resetting when the last window closes.
  const Child server({"Xvfb", "-displayfd", std::to_string(displayPipe[1]), "-noreset", "-fbdir", folder, "-screen",
                      "0", std::to_string(kScreenWidth) + "x" + std::to_string(kScreenHeight) + "x24"});
  // With this copy left open, the read below would never see the end of the pipe if the server
  // died.
  close(displayPipe[1]);
  char display[16] = {};
  if (read(displayPipe[0], display, sizeof display - 1) <= 0) throw std::runtime_error("Xvfb did not start");
  setenv("DISPLAY", (":" + std::to_string(std::stoi(display))).c_str(), 1);
  setenv("XDG_DATA_HOME", folder.c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);

  const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
  const fs::path screenFile = folder / "Xvfb_screen0";
  std::vector<double> bare;
  std::vector<double> game;
  for (int start = 0; start < kStarts; ++start) {
    bare.push_back(startMs(programs / "bare-window", screenFile));
    game.push_back(startMs(programs / "tolvani", screenFile));
  }

  const Child resting({programs / "tolvani"});
  std::this_thread::sleep_for(2s);
  const auto before = resting.cpuTime();
  std::this_thread::sleep_for(kRest);
  // 0.05 s of processor time in the 10 s give 0.5 %; several busy threads can pass 100 %.
  return {median(bare), median(game), 100.0 * (resting.cpuTime() - before) / kRest, residentMegabytes(resting.id())};
}

}  // namespace

WindowMeasures measureWindow() {
  // mkdtemp replaces the six X in place.
  std::string folder = fs::temp_directory_path() / "tolvani-bench-XXXXXX";
  if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make a temporary folder");
  const WindowMeasures measures = measureIn(folder);
  fs::remove_all(folder);
  return measures;
}

double residentMegabytes(const std::string& process) {
  long pages = 0;
  // The second figure, the resident pages, overwrites the first, the total size. 25600 pages of
  // 4096 bytes give 100; an unreadable file gives 0.
  std::ifstream("/proc/" + process + "/statm") >> pages >> pages;
  return static_cast<double>(pages * sysconf(_SC_PAGESIZE)) / (1 << 20);
}
