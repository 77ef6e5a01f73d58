/*
 * Turns logged problems into test failures and manages a temporary folder's life.
 */
#include "tests/support/test_app.h"

#include <algorithm>
#include <filesystem>

TestApp::~TestApp() {
  for (const std::string& problem : takeProblems()) ADD_FAILURE() << "logged: " << problem;
}

std::vector<std::string> TestApp::takeProblems() {
  std::vector<std::string> problems;
  // The position is kept between calls, so no entry is reported twice.
  for (; checked_ < log().size(); ++checked_) {
    // Relies on the order of LogKind: warnings and worse come last.
    if (log()[checked_].kind >= LogKind::Warning) problems.push_back(log()[checked_].text);
  }
  return problems;
}

int TestApp::count(LogKind kind, std::string_view text) const {
  return static_cast<int>(std::ranges::count(logged(kind), text));
}

// mkdtemp writes the real name over the six X.
TemporaryFolder::TemporaryFolder() : path_(testing::TempDir() + "tolvani-test-XXXXXX") {
  if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make a temporary folder");
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}
