/*
 * Runs the built programs as separate processes and checks their exit codes and what they print.
 * Each run gets a temporary folder of its own that holds its input and output, and the output is
 * read back before the folder goes.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "tests/support/test_app.h"

using nlohmann::json;
using testing::HasSubstr;

namespace {

struct Run {
  int exitCode;
  std::vector<std::string> lines;
};

/// Runs a program that was built beside this one, with no display.
Run run(const std::string& commandLine, const std::string& input = "") {
  const TemporaryFolder folder;
  // The unnamed stream closes at the end of this statement, so the input is complete before the
  // program starts.
  std::ofstream(folder.path() + "/in") << input;
  const std::string programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  // The command changes into the folder first, so relative paths such as picture.png end up there
  // and are removed with it.
  const std::string command = "cd '" + folder.path() +
                              "' && env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR=\"$PWD\" '" + programs + "'/" +
                              commandLine + " <in >out 2>&1";
  Run result{WEXITSTATUS(std::system(command.c_str())), {}};
  std::ifstream output(folder.path() + "/out");
  for (std::string line; std::getline(output, line);) result.lines.push_back(line);
  return result;
}

TEST(Drive, AnswersEveryLineAndGoesOnAfterABadOne) {
  // Thirteen commands, so reply n belongs to command n, counted from 0. The faulty ones are 1 to 3
  // and the last, 12, whose folder does not exist.
  const auto [exitCode, lines] = run("drive --language German --size 270x510",
                                     "wait 1\nfly\ntap 1\nload Nowhere\nset a \"b c\"\nget missing\ntap 540 1700\n"
                                     "look\ntexts\nlog\nlog\nshot picture.png\nshot /no/folder.png\n");
  EXPECT_EQ(exitCode, 0);
  ASSERT_EQ(lines.size(), 13u);
  const auto reply = [&lines = lines](int line) { return json::parse(lines[line]); };
  for (int line = 0; line < 13; ++line)
    EXPECT_EQ(reply(line).contains("error"), (line >= 1 && line <= 3) || line == 12) << line;
  EXPECT_EQ(reply(4)["value"], "b c");
  // A key that was never set is answered with null and is not an error.
  EXPECT_TRUE(reply(5).at("value").is_null());
  EXPECT_EQ(reply(7)["scene"], "MainMenu");
  EXPECT_THAT(lines[7], HasSubstr("NumberSequence/START"));
  EXPECT_EQ(reply(8)["texts"].size(), 223u);
  EXPECT_EQ(reply(8)["texts"]["Yes"], "Ja");
  EXPECT_EQ(reply(9)["events"][0]["kind"], "ad");
  // The first log command has already handed out the events, so the second finds none.
  EXPECT_TRUE(reply(10)["events"].empty());
}

TEST(Programs, SayWhyTheyCannotStart) {
  const auto noDisplay = run("tolvani");
  EXPECT_EQ(noDisplay.exitCode, 1);
  EXPECT_THAT(noDisplay.lines, testing::ElementsAre(HasSubstr("make tour")));
  // Bad arguments give 2, while a start that fails for lack of a display gives 1.
  EXPECT_EQ(run("drive --size big").exitCode, 2);
  for (const char* unnamed : {"tolvani-legacy", "tolvani-legacy chess"}) {
    const auto listing = run(unnamed);
    EXPECT_EQ(listing.exitCode, 2);
    for (const Program& program : olderPrograms()) EXPECT_THAT(listing.lines, testing::Contains("  " + program.name));
  }
}

}  // namespace
