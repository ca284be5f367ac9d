#include "engine/base/Log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <memory>
#include <mutex>

namespace dusk::log {
namespace {

struct State {
  std::mutex mutex;
  std::shared_ptr<spdlog::logger> console;
  std::shared_ptr<spdlog::logger> file;
  Observer observer;
  std::atomic<int> errors{0};

  State() {
    // Not in spdlog's registry: the registry is a static that ends at exit, before the last lines are written.
    console = std::make_shared<spdlog::logger>("duskline", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    console->set_pattern("%^[%L]%$ %v");
    console->set_level(spdlog::level::info);
  }
};

/// Never destroyed: objects that end at exit (a store closed by its static owner) still write their last lines,
/// whichever of them was made first.
State& Get() {
  static State* state = new State;
  return *state;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return spdlog::level::info;
    case LogLevel::Warning: return spdlog::level::warn;
    case LogLevel::Error: return spdlog::level::err;
    case LogLevel::Exception: return spdlog::level::critical;
  }
  return spdlog::level::info;
}

}  // namespace

void Write(LogLevel level, std::string_view message) {
  State& s = Get();
  if (level == LogLevel::Error || level == LogLevel::Exception) ++s.errors;
  Observer observer;
  {
    std::lock_guard lock(s.mutex);
    s.console->log(ToSpd(level), message);
    if (s.file) s.file->log(ToSpd(level), message);
    observer = s.observer;
  }
  if (observer) observer(level, message);
}

void OpenFile(const std::string& path) {
  State& s = Get();
  std::lock_guard lock(s.mutex);
  try {
    auto sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(path, true);
    s.file = std::make_shared<spdlog::logger>("file", sink);
    s.file->set_pattern("%Y-%m-%d %H:%M:%S.%e [%L] %v");
    s.file->flush_on(spdlog::level::warn);
  } catch (const spdlog::spdlog_ex& e) {
    s.console->warn("cannot open the log file {}: {}", path, e.what());
  }
}

void SetConsoleLevel(LogLevel level) {
  State& s = Get();
  std::lock_guard lock(s.mutex);
  s.console->set_level(ToSpd(level));
}

void SetObserver(Observer observer) {
  State& s = Get();
  std::lock_guard lock(s.mutex);
  s.observer = std::move(observer);
}

int ErrorCount() { return Get().errors.load(); }

}  // namespace dusk::log
