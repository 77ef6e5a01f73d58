#pragma once

#include <string_view>

/// Only the five upper-case Latin vowels count.
constexpr bool isVowel(char letter) { return std::string_view("AEIOU").find(letter) != std::string_view::npos; }
