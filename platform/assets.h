#pragma once

#include <filesystem>
#include <string_view>

/// A file below `assets/`, which lies in `share/tolvani/` beside the program's `bin/`, built or installed.
std::filesystem::path assetPath(std::string_view folder, std::string_view name, std::string_view ending);
