#pragma once

#include <string>
#include <vector>

#include "engine/geometry.h"

/// A label's text as the shaper wants it: without tags and in logical order.
struct LabelText {
  struct Span {
    std::size_t begin = 0;  ///< In bytes.
    std::size_t end = 0;
    Color color;
  };

  std::string plain;
  std::vector<Span> spans;
};

/// Takes out the `<color=NAME>` tags, and turns paragraphs of Arabic presentation forms, which come in display
/// order, back into logical order so that they wrap at the right end. In a text that reads from right to left, a
/// paragraph without letters is marked to read so as well.
LabelText parseLabel(const std::string& text, bool rightToLeft = false);
