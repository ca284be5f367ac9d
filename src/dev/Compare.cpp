/*
 * Decides whether a key's value stands in the asked relation to a written word. The type of the
 * value, not the look of the word, picks the reading: numbers compare as numbers, and anything
 * else compares as text, for equality only.
 */
#include "dev/Compare.h"

#include <cmath>

#include "dev/Words.h"

namespace dusk::dev {
namespace {

template <typename T>
bool Holds(const T& a, CompareOp op, const T& b) {
  switch (op) {
    case CompareOp::Equal: return a == b;
    case CompareOp::NotEqual: return a != b;
    case CompareOp::Less: return a < b;
    case CompareOp::LessEqual: return a <= b;
    case CompareOp::Greater: return a > b;
    case CompareOp::GreaterEqual: return a >= b;
  }
  return false;
}

}  // namespace

std::optional<CompareOp> ParseCompareOp(std::string_view word) {
  if (word == "==") return CompareOp::Equal;
  if (word == "!=") return CompareOp::NotEqual;
  if (word == "<") return CompareOp::Less;
  if (word == "<=") return CompareOp::LessEqual;
  if (word == ">") return CompareOp::Greater;
  if (word == ">=") return CompareOp::GreaterEqual;
  return std::nullopt;
}

std::string_view CompareOpText(CompareOp op) {
  // Indexed by the enum's value, so the texts must stay in the order of CompareOp.
  static constexpr std::string_view kTexts[] = {"==", "!=", "<", "<=", ">", ">="};
  return kTexts[static_cast<int>(op)];
}

std::string ValueText(const Json& value) { return value.IsString() ? value.AsString() : value.Dump(); }

bool Compare(const Json& actual, CompareOp op, std::string_view expected, std::string& error) {
  error.clear();
  if (actual.IsNumber()) {
    std::optional<double> number = ParseNumber(expected);
    if (!number) {
      error = "wants a number, got \"" + std::string(expected) + "\"";
      return false;
    }
    // Integers compare exactly, however large; a fractional value compares as a double.
    int64_t whole = 0;
    // The bound keeps the cast within int64_t, which ends near 9.22e18. A word such as "3.5" fails
    // the trunc test, so 3 < 3.5 is compared as doubles and holds, where a cast would make it 3 <
    // 3.
    if (actual.Get(whole) && std::abs(*number) < 9.0e18 && *number == std::trunc(*number))
      return Holds(whole, op, static_cast<int64_t>(*number));
    return Holds(actual.AsDouble(), op, *number);
  }
  if (op != CompareOp::Equal && op != CompareOp::NotEqual) {
    error = std::string(CompareOpText(op)) + " orders numbers only";
    return false;
  }
  return Holds(ValueText(actual), op, std::string(expected));
}

}  // namespace dusk::dev
