#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

/// Every display text of the current language, one field each.
struct Texts {
#define TEXT(key) std::string key;
#include "localization/text_keys.inc"
#undef TEXT
};

/// Names one text: `&Texts::Correct`.
using TextKey = std::string Texts::*;

/// The texts of `AppLocalizationManager::Instance`. Throws when there is no text table.
const Texts& texts();

/// Puts the number in place of every "000", in one pass.
std::string withNumber(std::string_view text, int number);

/// Joins texts of the table, numbers and signs into one line that reads in the order given:
/// `joinLine({texts().Level, " ", "3"})`. Arabic texts are held in display order, so there the pieces run backwards.
std::string joinLine(std::initializer_list<std::string_view> pieces);

/// "29 Correct".
std::string countLine(int count, const std::string& unit);

/// A how-to-play step without its leading "1. ", for where it stands alone.
std::string withoutStepNumber(const std::string& step);
