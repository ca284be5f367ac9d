#pragma once
// A drive script: one command a line, words split on blanks, "double quotes" keep blanks inside a word, and `#`
// outside quotes starts a comment. Lines are numbered from 1 as in the file, so every message can name its line.

#include <string>
#include <string_view>
#include <vector>

namespace dusk::dev {

struct ScriptLine {
  int number = 0;                 ///< 1-based line in the file.
  std::string text;               ///< The line as written, comment and blanks trimmed.
  std::string command;            ///< The first word.
  std::vector<std::string> args;  ///< The words after it.
};

struct Script {
  std::string name;  ///< The file, or "-" for standard input.
  std::vector<ScriptLine> lines;
  /// "script.drive:12: " — the prefix of every message about that line.
  std::string Where(const ScriptLine& line) const;
};

/// Splits text into lines of words; false with one message per faulty line (an unclosed quote) in `errors`.
bool ParseScript(std::string name, std::string_view text, Script& out, std::vector<std::string>& errors);

}  // namespace dusk::dev
