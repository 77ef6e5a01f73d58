#pragma once

/// One text of a language table. It has no default, so a table that lacks a text does not compile.
struct Phrase {
  constexpr Phrase(const char* literal) : text(literal) {}  // NOLINT(google-explicit-constructor)
  const char* text;
};

/// The texts of one language, in logical order.
struct LanguageTable {
#define TEXT(key) Phrase key;
#include "localization/text_keys.inc"
#undef TEXT
};

namespace languages {
#define LANGUAGE(name, operation, tag, ownName) extern const LanguageTable k##name;
#include "localization/language_list.inc"
#undef LANGUAGE
}  // namespace languages
