// Runs the real app without a window, one command a line. docs/driver.md lists the commands.

#include <cstdio>
#include <iostream>
#include <stdexcept>

#include "apps/programs.h"
#include "tools/drive/commands.h"

namespace {

constexpr int kLargestWindow = 8192;

constexpr const char* kUsage =
    "usage: drive [--app NAME] [--seed N] [--size WxH] [--data DIR] [--language NAME] [--ios] [--offline] [--no-ads]";

struct Arguments {
  std::string app = kLiveProgram;
  HeadlessOptions options;
};

// Reads a number, one character and a number: "540x1020" gives 540, 'x' and 1020. Both sides must
// lie in 1..8192, which also turns away zero and negative sizes.
Vec2 parseSize(const std::string& text) {
  std::istringstream in(text);
  int width = 0;
  int height = 0;
  char times = 0;
  in >> width >> times >> height;
  if (!in || times != 'x' || std::min(width, height) < 1 || std::max(width, height) > kLargestWindow) {
    throw std::invalid_argument("not a window size: " + text);
  }
  return {width, height};
}

Arguments parse(const std::vector<std::string>& words) {
  Arguments parsed;
  HeadlessOptions& options = parsed.options;
  for (auto word = words.begin(); word != words.end(); ++word) {
    const std::string& option = *word;
    // Moves the loop's own iterator, so in "--seed 7" the 7 is not taken for an option in the next
    // round. `option` still refers to the word before it, and names it in the error. Throwing at
    // the end keeps the loop from stepping past it.
    const auto value = [&] {
      return ++word != words.end() ? *word : throw std::invalid_argument(option + " needs a value");
    };
    if (option == "--app") {
      parsed.app = value();
    } else if (option == "--seed") {
      options.seed = std::stoull(value());
    } else if (option == "--size") {
      options.windowPixels = parseSize(value());
    } else if (option == "--data") {
      options.dataFolder = value();
    } else if (option == "--language") {
      options.language = value();
    } else if (option == "--ios") {
      options.ios = true;
    } else if (option == "--offline") {
      options.offline = true;
    } else if (option == "--no-ads") {
      options.interstitials = false;
    } else {
      throw std::invalid_argument("unknown option " + option);
    }
  }
  return parsed;
}

}  // namespace

// The catch is for what stops the whole run, such as a bad option or an unknown app. A bad command
// does not end up there, as Commands::answer makes a reply of it.
int main(int argc, char** argv) try {
  const Arguments arguments = parse({argv + 1, argv + argc});
  const Program* program = findProgram(arguments.app);
  if (!program) throw std::invalid_argument("unknown app " + arguments.app);

  Driver driver(program->scenes(), arguments.options);
  Commands commands(driver);
  // std::endl flushes each reply, so a program at the other end of a pipe can wait for it before
  // sending the next line. The run ends with the input.
  for (std::string line; std::getline(std::cin, line);) std::cout << commands.answer(line) << std::endl;
  return 0;
} catch (const std::exception& error) {
  std::cerr << "drive: " << error.what() << '\n' << kUsage << '\n';
  return 2;
}
