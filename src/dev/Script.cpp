#include "dev/Script.h"

#include <fmt/format.h>

namespace dusk::dev {
namespace {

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
    words.push_back(std::move(word));
    end = i;
  }
  size_t begin = 0;
  while (begin < end && IsBlank(line[begin])) ++begin;
  trimmed = std::string(line.substr(begin, end - begin));
  return true;
}

}  // namespace

std::string Script::Where(const ScriptLine& line) const { return fmt::format("{}:{}: ", name, line.number); }

bool ParseScript(std::string name, std::string_view text, Script& out, std::vector<std::string>& errors) {
  out.name = std::move(name);
  out.lines.clear();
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
  return errors.size() == errorsBefore;
}

}  // namespace dusk::dev
