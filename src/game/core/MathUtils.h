#pragma once
// Numeric helpers: local calendar seconds, distinct random indices, digit counts and unit-suffixed numbers.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Random.h"

namespace duskline::MathUtils {

/// Unit suffixes; index i stands for a factor of 1000^i: "", K, M, B, T, aa..zz, Aa..Zz, AA..ZZ.
extern const std::array<std::string, 83> UnitString;

/// The local date and time now, in seconds since the start of year 1.
double GetCurrentTimeSecond();
/// min(count, max) distinct integers from [0, max), uniformly, in drawing order; none when max ≤ 0.
std::vector<int> GetRandomIndexs(int max, int count, dusk::Random& random);
std::vector<int> GetRandomIndexs(int max, int count);  ///< From GameRandom().
/// The decimal exponent: digits of the integer part minus one (999 → 2, 1000 → 3, 0.5 → 0).
int GetNumberDigit(double number);
/// Shortened with a unit suffix and one decimal, halves away from zero, without ".0": 1500 → "1.5K", 999 → "999".
std::string GetSpecialUnitNumber(double number);

}  // namespace duskline::MathUtils
