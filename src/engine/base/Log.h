#pragma once
// Logging, callable from any thread. Formatting is fmt's; the sink lives behind one source file.

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace dusk {

enum class LogLevel { Info, Warning, Error, Exception };

namespace log {

void Write(LogLevel level, std::string_view message);

template <typename... Args>
void Info(fmt::format_string<Args...> f, Args&&... args) {
  Write(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...));
}
template <typename... Args>
void Warning(fmt::format_string<Args...> f, Args&&... args) {
  Write(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...));
}
template <typename... Args>
void Error(fmt::format_string<Args...> f, Args&&... args) {
  Write(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
}
template <typename... Args>
void Exception(fmt::format_string<Args...> f, Args&&... args) {
  Write(LogLevel::Exception, fmt::format(f, std::forward<Args>(args)...));
}

/// Also writes to this file (the data folder's log), from now on.
void OpenFile(const std::string& path);
/// Lowest level written to the console (tests quiet the info lines).
void SetConsoleLevel(LogLevel level);
/// Called for every message after it is written; tests and `drive` count errors through it. Empty to remove.
using Observer = std::function<void(LogLevel, std::string_view)>;
void SetObserver(Observer observer);
/// Errors and exceptions logged since the start of the process.
int ErrorCount();

}  // namespace log
}  // namespace dusk
