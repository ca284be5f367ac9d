#pragma once
// A drive script: one command a line, words split on blanks, "double quotes" keep blanks inside a word, and `#`
// outside quotes starts a comment. Lines are numbered from 1 as in the file, so every message can name its line.
// `repeat COUNT` ... `end` runs the lines between them COUNT times (blocks nest); they are unrolled when the script
// is read, each copy keeping its lines' numbers and knowing its pass.

#include <string>
#include <string_view>
#include <vector>

namespace dusk::dev {

struct ScriptLine {
  int number = 0;                 ///< 1-based line in the file.
  std::string text;               ///< The line as written, comment and blanks trimmed.
  std::string command;            ///< The first word.
  std::vector<std::string> args;  ///< The words after it.
  int pass = 0;                   ///< 1-based pass of its innermost `repeat`; 0 outside one.
};

struct Script {
  std::string name;  ///< The file, or "-" for standard input.
  std::vector<ScriptLine> lines;
  /// "script.drive:12: ", or "script.drive:12 (pass 3): " inside a `repeat` — the prefix of every message about
  /// that line.
  std::string Where(const ScriptLine& line) const;
};

/// Most lines a script may unroll to.
inline constexpr size_t kMaxScriptLines = 1000000;

/// Splits text into lines of words and unrolls its `repeat` blocks; false with one message per faulty line (an
/// unclosed quote, a `repeat` without a count or an `end`, an `end` without a `repeat`) in `errors`.
bool ParseScript(std::string name, std::string_view text, Script& out, std::vector<std::string>& errors);

}  // namespace dusk::dev
