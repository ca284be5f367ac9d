/*
 * Works out calendar seconds, distinct random indices and short texts for large numbers.
 * GetSpecialUnitNumber takes the decimal exponent from GetNumberDigit, picks a suffix from
 * UnitString with it and leaves the rounding to OneDecimal. The table is filled once, during
 * static initialisation.
 */
#include "game/core/MathUtils.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/base/Format.h"
#include "engine/platform/Clock.h"
#include "engine/runtime/Engine.h"
#include "game/core/GameRandom.h"

namespace duskline::MathUtils {
namespace {

// Five fixed suffixes and three runs of 26 fill the 83 places: 5 to 30, 31 to 56 and 57 to 82.
std::array<std::string, 83> MakeUnits() {
  std::array<std::string, 83> units = {"", "K", "M", "B", "T"};
  for (int i = 0; i < 26; ++i) {
    char lower = static_cast<char>('a' + i), upper = static_cast<char>('A' + i);
    units[5 + i] = std::string{lower, lower};
    units[31 + i] = std::string{upper, lower};
    units[57 + i] = std::string{upper, upper};
  }
  return units;
}

/// Seconds from 0001-01-01 to 1970-01-01.
constexpr double kEpochFromYearOne = 62135596800.0;

std::string OneDecimal(double value) {
  std::string text = dusk::DoubleToText(std::round(value * 10.0) / 10.0);
  for (size_t at; (at = text.find(".0")) != std::string::npos;) text.erase(at, 2);
  return text;
}

}  // namespace

const std::array<std::string, 83> UnitString = MakeUnits();

// The running engine's clock is used when there is one, else the system's. The zone offset is
// asked for at that very moment, so it can follow daylight saving.
double GetCurrentTimeSecond() {
  static const dusk::SystemClock systemClock;
  dusk::Engine* engine = dusk::Engine::Current();
  const dusk::Clock& clock = engine ? engine->GetClock() : static_cast<const dusk::Clock&>(systemClock);
  double epoch = clock.EpochSeconds();
  return epoch + clock.ZoneOffset(epoch) + kEpochFromYearOne;
}

// Repeated values are drawn again, so the number of draws taken from `random` varies. Capping the
// count at `max` is what lets the loop end; a negative count gives an empty list.
std::vector<int> GetRandomIndexs(int max, int count, dusk::Random& random) {
  std::vector<int> drawn;
  int wanted = max > 0 ? std::min(count, max) : 0;
  while (static_cast<int>(drawn.size()) < wanted) {
    int value = random.Range(0, max);
    if (std::find(drawn.begin(), drawn.end(), value) == drawn.end()) drawn.push_back(value);
  }
  return drawn;
}

std::vector<int> GetRandomIndexs(int max, int count) { return GetRandomIndexs(max, count, GameRandom()); }

// Reads the exponent from the scientific text instead of taking a logarithm, whose rounding could
// miss at exact powers: 1000 is written "1e+03" and gives 3.
int GetNumberDigit(double number) {
  double magnitude = std::fabs(number);
  if (!std::isfinite(magnitude) || magnitude < 1.0) return 0;
  char text[32];
  auto result = std::to_chars(text, text + sizeof(text), magnitude, std::chars_format::scientific);
  std::string_view written(text, static_cast<size_t>(result.ptr - text));
  int exponent = 0;
  std::string_view digits = written.substr(written.find('e') + 1);
  // from_chars accepts no leading plus sign.
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
  return exponent;
}

// 2500000 has exponent 6, so unit 2, and 2500000 / 1000² gives "2.5M". Beyond the last suffix the
// unit stays at 82 and the number before it grows.
std::string GetSpecialUnitNumber(double number) {
  int unit = std::min(GetNumberDigit(number) / 3, static_cast<int>(UnitString.size()) - 1);
  if (unit < 1) return OneDecimal(number);
  return OneDecimal(number / std::pow(1000.0, unit)) + UnitString[static_cast<size_t>(unit)];
}

}  // namespace duskline::MathUtils
