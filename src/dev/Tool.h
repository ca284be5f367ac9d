#pragma once
// The tool's four commands, each returning the process's exit code: 0 when all went well.

#include <string>
#include <vector>

#include "dev/Driver.h"

namespace dusk::dev {

/// Runs a script file ("-": standard input).
int RunDrive(const DriverOptions& options, const std::string& scriptPath);
/// Loads every asset under a folder (empty: the project's assets) and reports each error.
int RunCheck(const std::string& assetsDir);
/// Pictures a template or scene file, or a clip of it as a strip of frames.
int RunView(const std::string& path, const std::string& clip, const std::string& out);
/// Measures the named benches (none: all), one JSON line each.
int RunBench(const std::vector<std::string>& names);
/// The child process of the `start` bench: starts, draws one frame and prints the steady clock's nanoseconds then.
int RunFirstFrame();

}  // namespace dusk::dev
