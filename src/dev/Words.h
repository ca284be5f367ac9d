#pragma once
// Reading the words of a script line.

#include <optional>
#include <string>
#include <string_view>

namespace dusk::dev {

/// A finite number written in full ("0.5", "-3", "1e3"); nothing otherwise.
std::optional<double> ParseNumber(std::string_view word);
/// A whole number of at least `least`; nothing otherwise.
std::optional<long long> ParseCount(std::string_view word, long long least = 0);

}  // namespace dusk::dev
