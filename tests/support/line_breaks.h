#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Where a label's lines, as they break, go against the way its script is read, or nothing: Korean broken inside a
/// word, Chinese or Japanese wrapped onto a last line with fewer than three characters besides punctuation.
std::optional<std::string> misbreak(std::string_view language, const std::vector<std::string>& lines);

class Driver;
struct Seen;

/// How many lines a text takes in a label's box, at the size that the label's own text is laid out at.
using LineCounter = std::function<std::size_t(const std::string& text)>;
LineCounter lineCounterOf(Driver& app, const Seen& label);

/// Where a wrapped Chinese or Japanese paragraph breaks sooner than it has to, or nothing: a line that could still take
/// the next line's first character while the last line keeps three, or one that could end on a sentence or clause mark
/// within its reach and still leave the paragraph its number of lines. A line that would end on a mark less than half
/// full, except the first, reads as a hole and is left.
std::optional<std::string> needlessBreak(std::string_view language, const std::vector<std::string>& lines,
                                         const LineCounter& linesOf);
