/*
 * Judges how a label's text was wrapped, from the lines that the layout produced. A line that ends
 * a paragraph still carries its line feed, and one without it was wrapped, which is how both
 * checks tell the two apart. One check looks only at the characters around a break; the other
 * tries different breaks and measures them through a LineCounter, which lays text out in the
 * label's own box. Both return a description of the first fault they meet, or nothing.
 */
#include "tests/support/line_breaks.h"

#include <glib.h>

#include "tools/driver/driver.h"

namespace {

// The range of whole Hangul syllables; single letters of the alphabet lie outside it.
bool isHangul(gunichar code) { return code >= 0xAC00 && code <= 0xD7A3; }

// The line must not be empty, since there would be no character to find; misbreak skips empty
// lines before it calls this.
gunichar lastOf(const std::string& line) {
  return g_utf8_get_char(g_utf8_find_prev_char(line.c_str(), line.c_str() + line.size()));
}

int lettersIn(const std::string& line) {
  int letters = 0;
  for (const char* at = line.c_str(); *at != 0; at = g_utf8_next_char(at)) {
    const gunichar code = g_utf8_get_char(at);
    // U+200F is an invisible direction mark that is neither punctuation nor a blank, so it has to
    // be left out by name. "です。" counts as 2.
    letters += !g_unichar_ispunct(code) && !g_unichar_isspace(code) && code != U'\u200F';
  }
  return letters;
}

bool isClauseMark(gunichar code) {
  return std::u32string_view(U"！？。，、：；").find(code) != std::u32string_view::npos;
}

/// After a mark, its closing brackets and blanks still belong to its phrase.
bool closesPhrase(gunichar code) {
  const GUnicodeType type = g_unichar_type(code);
  return g_unichar_isspace(code) || type == G_UNICODE_CLOSE_PUNCTUATION || type == G_UNICODE_FINAL_PUNCTUATION;
}

// Walks back over closing brackets and blanks to the character that decides: "はい。」" ends on a
// clause because 。 stands before the bracket. An empty line, or one of nothing but closers, does
// not.
bool endsOnClause(const std::string& line) {
  for (const char* at = line.c_str() + line.size(); at > line.c_str();) {
    at = g_utf8_prev_char(at);
    if (!closesPhrase(g_utf8_get_char(at))) return isClauseMark(g_utf8_get_char(at));
  }
  return false;
}

/// The byte offsets in a text just after each sentence or clause mark and what closes its phrase.
std::vector<std::size_t> clauseEnds(const std::string& text) {
  std::vector<std::size_t> ends;
  for (const char* at = text.c_str(); *at != 0;) {
    // Read before the step forward, because the offset wanted lies behind the mark. In "はい。」と",
    // with three bytes a character, the mark ends at 9 and its bracket at 12, so 12 is noted. Of
    // two marks in a row each gets its own offset.
    const bool mark = isClauseMark(g_utf8_get_char(at));
    at = g_utf8_next_char(at);
    if (!mark) continue;
    while (*at != 0 && closesPhrase(g_utf8_get_char(at))) at = g_utf8_next_char(at);
    ends.push_back(static_cast<std::size_t>(at - text.c_str()));
  }
  return ends;
}

/// What a line may not break inside at the start of a text: a character with the brackets that open before it and the
/// marks that may not begin a line after it, or a run of digits and Latin letters, with the blanks after it.
std::size_t firstUnitOf(const std::string& text) {
  const auto type = [](const char* at) { return g_unichar_break_type(g_utf8_get_char(at)); };
  const auto isWordy = [](GUnicodeBreakType kind) {
    return kind == G_UNICODE_BREAK_ALPHABETIC || kind == G_UNICODE_BREAK_NUMERIC;
  };
  // The text must not be empty, as its first character is stepped over without a check for the
  // end.
  const char* at = text.c_str();
  while (type(at) == G_UNICODE_BREAK_OPEN_PUNCTUATION && *g_utf8_next_char(at) != 0) at = g_utf8_next_char(at);
  const bool wordy = isWordy(type(at));
  // "「あ」と" gives 9 bytes: the opening bracket, あ and the closing bracket, while と may start a
  // line. "10月" gives 2. A blank does not end a wordy run, so "Rate us" is one unit.
  for (at = g_utf8_next_char(at); *at != 0; at = g_utf8_next_char(at)) {
    const GUnicodeBreakType kind = type(at);
    const bool attached = kind == G_UNICODE_BREAK_CLOSE_PUNCTUATION || kind == G_UNICODE_BREAK_CLOSE_PARANTHESIS ||
                          kind == G_UNICODE_BREAK_EXCLAMATION || kind == G_UNICODE_BREAK_INFIX_SEPARATOR ||
                          kind == G_UNICODE_BREAK_NON_STARTER || kind == G_UNICODE_BREAK_CONDITIONAL_JAPANESE_STARTER ||
                          kind == G_UNICODE_BREAK_COMBINING_MARK || kind == G_UNICODE_BREAK_SPACE ||
                          (wordy && isWordy(kind));
    if (!attached) break;
  }
  return static_cast<std::size_t>(at - text.c_str());
}

std::string withoutLineFeed(std::string line) {
  if (line.ends_with('\n')) line.pop_back();
  return line;
}

}  // namespace

std::optional<std::string> misbreak(std::string_view language, const std::vector<std::string>& lines) {
  const bool korean = language == "ko";
  const bool chineseOrJapanese = language == "ja" || language.starts_with("zh");
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (lines[i - 1].empty() || lines[i].empty() || lines[i - 1].ends_with('\n')) continue;  // Not wrapped.
    const bool endsParagraph = i + 1 == lines.size() || lines[i].ends_with('\n');
    // A break between words passes because the blank is still there at the end of one line or the
    // start of the next, so the lines must come untrimmed.
    if (korean && isHangul(lastOf(lines[i - 1])) && isHangul(g_utf8_get_char(lines[i].c_str()))) {
      return lines[i - 1] + " / " + lines[i];
    }
    // Only the last line of a paragraph can be too short; "です。" alone on it has 2 letters and is
    // reported.
    if (chineseOrJapanese && endsParagraph && lettersIn(lines[i]) < 3) return lines[i - 1] + " / " + lines[i];
  }
  return std::nullopt;
}

LineCounter lineCounterOf(Driver& app, const Seen& label) {
  Seen probe = label;
  // With both sizes the same, a longer trial text cannot shrink to fit, which would give a wrong
  // number of lines. The label must be present.
  probe.label->fontSize = probe.label->minFontSize = app.fontSizeOf(label);
  // The counter holds the app by reference, so it must not outlive it, and it is mutable because
  // each call writes its text into the probe.
  return [&app, probe](const std::string& text) mutable {
    probe.label->text = text;
    return app.linesOf(probe).size();
  };
}

std::optional<std::string> needlessBreak(std::string_view language, const std::vector<std::string>& lines,
                                         const LineCounter& linesOf) {
  if (language != "ja" && !language.starts_with("zh")) return std::nullopt;
  for (std::size_t first = 0; first < lines.size();) {
    std::size_t last = first;
    while (last + 1 < lines.size() && !lines[last].ends_with('\n')) ++last;
    // Stops before the last line, which has no break after it to judge.
    for (std::size_t i = first; i < last; ++i) {
      const std::string& line = lines[i];
      if (endsOnClause(line)) continue;
      const std::size_t linesAfter = last - i;
      std::string rest;
      // The paragraph's closing line feed is dropped so that it does not count as a line of its
      // own when the rest is measured.
      for (std::size_t j = i + 1; j <= last; ++j) rest += withoutLineFeed(lines[j]);
      std::string fault = line + " / " + lines[i + 1];
      // A different break is only an improvement if what follows takes as many lines as now. When
      // that is a single line, it must also keep three letters, or the cure would be the fault
      // that misbreak reports.
      const auto keepsLines = [&](const std::string& after) {
        return !after.empty() && linesOf(after) == linesAfter && (linesAfter > 1 || lettersIn(after) >= 3);
      };
      const std::string paragraph = line + rest;
      // The paragraph is taken from the start of this line, so marks both before and after the
      // present break are tried.
      for (const std::size_t end : clauseEnds(paragraph)) {
        const std::string head = paragraph.substr(0, end);
        // Doubling the head tests for half a line: where ten characters fit, a head of 4 makes 8
        // and still takes one line, so it is too short, while a head of 6 makes 12 and takes two.
        const bool halfFull = i == first || linesOf(head + head) > 1;
        if (halfFull && linesOf(head) == 1 && keepsLines(paragraph.substr(end))) {
          return fault.append(": it could end on the mark in \"").append(head).append("\"");
        }
      }
      // Reached only when no mark offers a better end. The whole unit has to fit, since a part of
      // it could not stay behind alone.
      const std::size_t unit = firstUnitOf(rest);
      if (linesOf(line + rest.substr(0, unit)) == 1 && keepsLines(rest.substr(unit))) {
        return fault.append(": the line has room for \"").append(rest, 0, unit).append("\"");
      }
    }
    first = last + 1;
  }
  return std::nullopt;
}
