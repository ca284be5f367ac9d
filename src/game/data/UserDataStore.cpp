// Where the profile lives (store and clock) and the text forms of its dates and its one double.

#include "game/data/UserDataStore.h"

#include <charconv>
#include <cmath>
#include <memory>

#include "engine/base/Log.h"
#include "engine/platform/Host.h"
#include "engine/runtime/Engine.h"
#include "game/data/UserData.h"

namespace duskline::UserData {

namespace {

// Borrowed through UseStore and not freed here, so the caller must keep it alive; ownStore below
// is the one opened and owned here.
dusk::PreferenceStore* usedStore = nullptr;
std::unique_ptr<dusk::PreferenceStore> ownStore;
const dusk::Clock* usedClock = nullptr;

// True only when the whole text is one number that fits an int: from_chars stops at the first
// foreign character, so "7x" ends short of the end and is refused, as is empty text.
bool ReadNumber(std::string_view text, int& value) {
  auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

}  // namespace

void UseStore(dusk::PreferenceStore* store) { usedStore = store; }

// A store handed in wins over the own one, which opens on first use. Null means no engine, no data
// folder or a failed open, and the next call tries again.
dusk::PreferenceStore* Store() {
  if (usedStore) return usedStore;
  if (!ownStore) {
    dusk::Engine* engine = dusk::Engine::Current();
    if (!engine || engine->DataFolder().empty()) return nullptr;
    std::string error;
    ownStore = dusk::PreferenceStore::Open(engine->DataFolder(), &error);
    if (!ownStore) dusk::log::Error("Profile: the preference store does not open: {}", error);
  }
  return ownStore.get();
}

void CloseStore() {
  // The save has to run while the store is still open. With only a borrowed store there is nothing
  // to save or close here.
  if (ownStore) SaveIfDue();
  ownStore.reset();
}

void UseClock(const dusk::Clock* clock) { usedClock = clock; }

// The clock from UseClock comes first, then the engine's, then the system clock, which is static
// so that the returned reference stays valid.
const dusk::Clock& Clock() {
  static const dusk::SystemClock systemClock;
  if (usedClock) return *usedClock;
  dusk::Engine* engine = dusk::Engine::Current();
  return engine ? engine->GetClock() : static_cast<const dusk::Clock&>(systemClock);
}

namespace detail {

std::string DateText(const dusk::DateTime& time) { return time.Text(); }

std::optional<dusk::DateTime> ParseDateText(std::string_view text) {
  // Exactly "YYYY-MM-DD HH:MM:SS".
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' || text[16] != ':')
    return std::nullopt;
  dusk::CivilTime civil;
  int second = 0;
  if (!ReadNumber(text.substr(0, 4), civil.year) || !ReadNumber(text.substr(5, 2), civil.month) ||
      !ReadNumber(text.substr(8, 2), civil.day) || !ReadNumber(text.substr(11, 2), civil.hour) ||
      !ReadNumber(text.substr(14, 2), civil.minute) || !ReadNumber(text.substr(17, 2), second))
    return std::nullopt;
  if (civil.year < 1 || civil.month < 1 || civil.month > 12 || civil.day < 1 || civil.hour > 23 || civil.minute > 59 ||
      second > 59)
    return std::nullopt;
  int year = 0, month = 0, day = 0;
  // The range check sets no upper limit for the day; this round trip does. 2026-02-30 counts on to
  // 2 March, so day and month differ. Two digits of day cannot carry a full year, so the year
  // needs no comparison.
  dusk::CivilFromDays(dusk::DaysFromCivil(civil.year, civil.month, civil.day), year, month, day);
  if (day != civil.day || month != civil.month) return std::nullopt;  // 31 April and the like
  civil.second = second;
  return dusk::DateTime::FromCivil(civil);
}

std::string DoubleText(double value) {
  // The longest double takes 24 characters, such as -1.7976931348623157e+308, so the buffer cannot
  // run out. to_chars writes no terminating zero, hence the length from result.ptr.
  char text[32];
  auto result = std::to_chars(text, text + sizeof(text), value);
  return std::string(text, result.ptr);
}

std::optional<double> ParseDoubleText(std::string_view text) {
  double value = 0;
  auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars also reads "inf" and "nan", hence the test for a finite value.
  if (result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

dusk::DateTime Now() {
  double seconds = Clock().Now().SecondsSinceYearOne();
  return dusk::DateTime::FromSecondsSinceYearOne(std::floor(seconds));
}

}  // namespace detail

}  // namespace duskline::UserData
