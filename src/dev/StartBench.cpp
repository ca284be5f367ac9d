// The `start` bench: from before the process is started to its first frame that shows the menu, drawn and
// finished, read from a child's report.

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <ctime>
#include <iostream>

#include "dev/Benches.h"
#include "dev/Driver.h"
#include "dev/Tool.h"
#include "engine/platform/Window.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Engine.h"

namespace dusk::dev {
namespace {

constexpr double kBudgetMs = 1000;

// CLOCK_MONOTONIC is shared by the processes of one machine, so StartBench can subtract its own
// reading from the one its child prints.
int64_t SteadyNanoseconds() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

std::string OwnPath() {
  char path[4096];
  // readlink adds no terminator, so the string is built from the returned length; a failure gives
  // an empty path, which StartBench reports.
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  return n > 0 ? std::string(path, static_cast<size_t>(n)) : std::string();
}

}  // namespace

bool StartBench(const BenchOptions& options, Json& figures, std::string& error) {
  const std::string self = options.tool.empty() ? OwnPath() : options.tool;
  if (self.empty()) {
    error = "cannot find this program";
    return false;
  }
  // Taken before popen, so the shell and the loading of the process count towards the figure.
  const int64_t before = SteadyNanoseconds();
  FILE* child = popen(("'" + self + "' first-frame").c_str(), "r");
  if (!child) {
    error = "cannot start a child process";
    return false;
  }
  long long drawn = 0;
  int frames = 0;
  char rest[4096] = {};
  // Matches the line RunFirstFrame prints: stamp, frame count, then JSON up to the line's end. The
  // width 4095 leaves room in `rest` for the terminator.
  const bool read = std::fscanf(child, "%lld %d %4095[^\n]", &drawn, &frames, rest) == 3;
  const int status = pclose(child);
  Json errors;
  if (!read || status != 0 || !Json::Parse(rest, errors)) {
    error = "the child process did not draw the menu";
    return false;
  }
  // Dividing nanoseconds by 1e4 gives hundredths of a millisecond, rounded before scaling:
  // 1234567890 ns becomes 123457, then 1234.57 ms.
  figures["ms"] = std::round(static_cast<double>(drawn - before) / 1e4) / 100.0;
  figures["frames"] = frames;
  figures["budget_ms"] = kBudgetMs;
  for (auto& [key, value] : errors.Members()) figures[key] = std::move(value);
  return true;
}

int RunFirstFrame() {
  BenchGame game;
  std::string error;
  int frames = 0;
  if (!game.Start(error, true) || !game.ShowMenu(error, frames)) {
    std::cerr << "the menu was not drawn: " << error << '\n';
    return 1;
  }
  // Reading the picture back waits until the frame is really drawn.
  std::vector<uint8_t> pixels;
  IVec2 size;
  if (!WindowTarget::ReadPixels(game.GetDriver().GetEngine().GetWindow(), pixels, size)) return 1;
  Json errors = Json::MakeObject();
  game.ReportErrors(errors);
  // The stamp goes first, in the order StartBench scans, and is taken after ReadPixels has
  // returned.
  std::cout << SteadyNanoseconds() << ' ' << frames << ' ' << errors.Dump() << std::endl;
  return 0;
}

}  // namespace dusk::dev
