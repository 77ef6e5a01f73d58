#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Where a label's lines, as they break, go against the way its script is read, or nothing: Korean broken inside a
/// word, Chinese or Japanese wrapped onto a last line with fewer than three characters besides punctuation.
std::optional<std::string> misbreak(std::string_view language, const std::vector<std::string>& lines);
