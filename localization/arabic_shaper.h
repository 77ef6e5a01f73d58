#pragma once

#include <string>
#include <string_view>

/// Turns Arabic in logical order into contextual presentation forms in display order, line by line.
/// Runs of digits stay whole.
std::string shapeArabic(std::string_view text, bool showDiacritics = false, bool useHinduDigits = false);

/// Whether the text holds presentation forms.
bool isShapedArabic(std::string_view text);
