#pragma once
// The per-user folder that holds the preference store, the cached configuration and the logs.

#include <optional>
#include <string>

namespace dusk {

/// `given` when not empty, else $XDG_DATA_HOME/duskline, else ~/.local/share/duskline; created with its parents.
/// Nothing, and why, when it cannot be made.
std::optional<std::string> PrepareDataFolder(const std::string& given, std::string* error = nullptr);

}  // namespace dusk
