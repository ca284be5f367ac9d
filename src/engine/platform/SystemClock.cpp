/*
 * Supplies steady time, wall-clock epoch seconds and the local zone's offset from UTC, each read
 * afresh on every call.
 */
#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/platform/Clock.h"

namespace dusk {

double SystemClock::Monotonic() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double SystemClock::EpochSeconds() const {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

int SystemClock::ZoneOffset(double epochSeconds) const {
  // Floor keeps times before 1970 in their own second: -0.5 becomes -1, where a bare cast would
  // give 0.
  std::time_t t = static_cast<std::time_t>(std::floor(epochSeconds));
  std::tm local{};
  if (!localtime_r(&t, &local)) return 0;
  return static_cast<int>(local.tm_gmtoff);
}

}  // namespace dusk
