/*
 * Turns one word into a number with std::from_chars, which ignores the locale, and accepts it only
 * when every character was used, so "12px" is refused.
 */
#include "dev/Words.h"

#include <charconv>
#include <cmath>

namespace dusk::dev {

std::optional<double> ParseNumber(std::string_view word) {
  // from_chars takes a minus sign but no plus, so "+5" is read as "5".
  if (!word.empty() && word.front() == '+') word.remove_prefix(1);
  double value = 0;
  const char* end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(word.data(), end, value);
  if (word.empty() || ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<long long> ParseCount(std::string_view word, long long least) {
  long long value = 0;
  const char* end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(word.data(), end, value);
  if (word.empty() || ec != std::errc() || ptr != end || value < least) return std::nullopt;
  return value;
}

}  // namespace dusk::dev
