#pragma once
// The profile's value encodings in the preference store, shared by its load and its save.

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/DateTime.h"

namespace duskline::UserData::detail {

/// "2026-12-29 02:50:36": local, whole seconds, independent of the regional settings.
std::string DateText(const dusk::DateTime& time);
/// The moment of a DateText; none for any other text.
std::optional<dusk::DateTime> ParseDateText(std::string_view text);
/// Shortest text that reads back as the same value.
std::string DoubleText(double value);
std::optional<double> ParseDoubleText(std::string_view text);
/// Now on the profile's clock, to the whole second.
dusk::DateTime Now();

}  // namespace duskline::UserData::detail
