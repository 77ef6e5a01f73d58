#include "tests/support/line_breaks.h"

#include <glib.h>

namespace {

bool isHangul(gunichar code) { return code >= 0xAC00 && code <= 0xD7A3; }

gunichar lastOf(const std::string& line) {
  return g_utf8_get_char(g_utf8_find_prev_char(line.c_str(), line.c_str() + line.size()));
}

int lettersIn(const std::string& line) {
  int letters = 0;
  for (const char* at = line.c_str(); *at != 0; at = g_utf8_next_char(at)) {
    const gunichar code = g_utf8_get_char(at);
    letters += !g_unichar_ispunct(code) && !g_unichar_isspace(code) && code != U'\u200F';
  }
  return letters;
}

}  // namespace

std::optional<std::string> misbreak(std::string_view language, const std::vector<std::string>& lines) {
  const bool korean = language == "ko";
  const bool chineseOrJapanese = language == "ja" || language.starts_with("zh");
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (lines[i - 1].empty() || lines[i].empty() || lines[i - 1].ends_with('\n')) continue;  // Not wrapped.
    const bool endsParagraph = i + 1 == lines.size() || lines[i].ends_with('\n');
    if (korean && isHangul(lastOf(lines[i - 1])) && isHangul(g_utf8_get_char(lines[i].c_str()))) {
      return lines[i - 1] + " / " + lines[i];
    }
    if (chineseOrJapanese && endsParagraph && lettersIn(lines[i]) < 3) return lines[i - 1] + " / " + lines[i];
  }
  return std::nullopt;
}
