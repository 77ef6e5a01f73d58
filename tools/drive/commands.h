#pragma once

#include <nlohmann/json_fwd.hpp>
#include <sstream>
#include <string>

#include "tools/driver/driver.h"

/// The text front of a `Driver`: one command a line, one line of JSON for each.
class Commands {
 public:
  explicit Commands(Driver& driver) : driver_(driver) {}

  /// A bad command is answered with an error, and changes nothing.
  std::string answer(const std::string& line);

 private:
  nlohmann::json run(const std::string& command, std::istringstream& arguments);
  void act(const std::string& command, std::istringstream& arguments);
  nlohmann::json look();
  nlohmann::json log();

  Driver& driver_;
  std::size_t logRead_ = 0;
};
