/*
 * Turns the text of a drive script into a flat list of lines to run in order. ParseScript cuts the
 * text at newlines and has SplitWords break each line into words, then Unroll copies the list,
 * calling itself for each repeat block. Faults are gathered in a list instead of ending the read
 * at the first one, so one call can report several lines.
 */
#include "dev/Script.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace dusk::dev {
namespace {

// The carriage return counts as a blank, so files with Windows line ends leave none in the last
// word.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

/// Words of one line; false when a quote is left open. `\"` and `\\` are a quote and a backslash of the word.
bool SplitWords(std::string_view line, std::vector<std::string>& words, std::string& trimmed) {
  size_t i = 0, end = 0;
  while (i < line.size()) {
    if (IsBlank(line[i])) {
      ++i;
      continue;
    }
    if (line[i] == '#') break;
    std::string word;
    bool quoted = false;
    // Quotes may open and close inside a word: a"b c"d is the one word ab cd. An unquoted # ends a
    // word even with no blank before it.
    while (i < line.size() && (quoted || (!IsBlank(line[i]) && line[i] != '#'))) {
      if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
        word += line[++i];  // an escaped quote or backslash stands for itself (JSON in a `pref` value)
      } else if (line[i] == '"') {
        quoted = !quoted;
      } else {
        word += line[i];
      }
      ++i;
    }
    if (quoted) return false;
    // Pushed even when empty, so "" passes an empty argument.
    words.push_back(std::move(word));
    end = i;
  }
  size_t begin = 0;
  while (begin < end && IsBlank(line[begin])) ++begin;
  trimmed = std::string(line.substr(begin, end - begin));
  return true;
}

/// Copies lines from `next` to `out` until the `end` of the block at `depth` (consumed) or the last line, unrolling
/// the blocks inside; true when the block's `end` was found.
bool Unroll(const std::string& name, std::vector<ScriptLine>& lines, size_t& next, int depth,
            std::vector<ScriptLine>& out, std::vector<std::string>& errors) {
  while (next < lines.size()) {
    // The position is shared with the nested calls, so after a block this loop goes on just past
    // its end.
    ScriptLine& line = lines[next++];
    if (line.command == "end") {
      if (depth > 0) return true;
      errors.push_back(fmt::format("{}:{}: end without a repeat", name, line.number));
      continue;
    }
    if (line.command != "repeat") {
      out.push_back(std::move(line));
      continue;
    }
    const int number = line.number;
    int count = 0;
    if (line.args.size() == 1) {
      const std::string& word = line.args[0];
      auto result = std::from_chars(word.data(), word.data() + word.size(), count);
      // The whole word must be a number: 3x, or a value too large for an int, becomes 0 and is
      // reported below.
      if (result.ec != std::errc() || result.ptr != word.data() + word.size()) count = 0;
    }
    if (count < 1)
      errors.push_back(fmt::format("{}:{}: repeat takes a count of 1 or more (repeat COUNT)", name, number));
    // The body is read even after a bad count, so that its end is matched and faults inside it are
    // reported too.
    std::vector<ScriptLine> body;
    if (!Unroll(name, lines, next, depth + 1, body, errors)) {
      errors.push_back(fmt::format("{}:{}: repeat without an end", name, number));
      return false;
    }
    // Tested before copying, so a huge count costs no memory. Inner blocks are already unrolled in
    // the body: 400000 lines repeated 3 times are refused.
    if (body.size() * static_cast<size_t>(std::max(count, 0)) + out.size() > kMaxScriptLines) {
      errors.push_back(fmt::format("{}:{}: the script unrolls to more than {} lines", name, number, kMaxScriptLines));
      continue;
    }
    for (int pass = 1; pass <= count; ++pass)
      for (const ScriptLine& inner : body) {
        out.push_back(inner);
        // A line from an inner repeat already has its pass and keeps it.
        if (out.back().pass == 0) out.back().pass = pass;
      }
  }
  return false;
}

}  // namespace

std::string Script::Where(const ScriptLine& line) const {
  if (line.pass > 0) return fmt::format("{}:{} (pass {}): ", name, line.number, line.pass);
  return fmt::format("{}:{}: ", name, line.number);
}

bool ParseScript(std::string name, std::string_view text, Script& out, std::vector<std::string>& errors) {
  out.name = std::move(name);
  out.lines.clear();
  // The caller's list may already hold messages, so success means that it has not grown.
  const size_t errorsBefore = errors.size();
  int number = 0;
  size_t start = 0;
  while (start <= text.size()) {
    size_t stop = text.find('\n', start);
    if (stop == std::string_view::npos) stop = text.size();
    ++number;
    ScriptLine line;
    line.number = number;
    std::vector<std::string> words;
    if (!SplitWords(text.substr(start, stop - start), words, line.text)) {
      errors.push_back(fmt::format("{}:{}: a quote is not closed", out.name, number));
    } else if (!words.empty()) {
      line.command = std::move(words.front());
      line.args.assign(std::make_move_iterator(words.begin() + 1), std::make_move_iterator(words.end()));
      out.lines.push_back(std::move(line));
    }
    start = stop + 1;
  }
  std::vector<ScriptLine> read = std::move(out.lines);
  out.lines.clear();
  size_t next = 0;
  // The result is not needed: at depth 0 it is false even for a good script.
  Unroll(out.name, read, next, 0, out.lines, errors);
  return errors.size() == errorsBefore;
}

}  // namespace dusk::dev
