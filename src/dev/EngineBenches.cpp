// The benches that need only the engine, and the names of those only the game can run.

#include <time.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <iostream>

#include "dev/Benches.h"
#include "dev/Driver.h"
#include "dev/Tool.h"
#include "engine/platform/Window.h"
#include "engine/runtime/Engine.h"

namespace dusk::dev {
namespace {

int64_t SteadyNanoseconds() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

std::string OwnPath() {
  char path[4096];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  return n > 0 ? std::string(path, static_cast<size_t>(n)) : std::string();
}

/// From before the process is started to its first frame drawn and finished, read from a child's report.
bool StartBench(Json& figures, std::string& error) {
  const std::string self = OwnPath();
  if (self.empty()) {
    error = "cannot find this program";
    return false;
  }
  const int64_t before = SteadyNanoseconds();
  FILE* child = popen(("'" + self + "' first-frame").c_str(), "r");
  if (!child) {
    error = "cannot start a child process";
    return false;
  }
  long long drawn = 0;
  const bool read = std::fscanf(child, "%lld", &drawn) == 1;
  const int status = pclose(child);
  if (!read || status != 0) {
    error = "the child process did not draw a frame";
    return false;
  }
  figures["ms"] = std::round(static_cast<double>(drawn - before) / 1e4) / 100.0;
  return true;
}

const bool kRegistered = [] {
  Benches& b = Benches::Get();
  b.Add({"start", StartBench});
  b.AddGameBench("map-load");
  b.AddGameBench("crowd-50");
  b.AddGameBench("crowd-200");
  b.AddGameBench("save");
  return true;
}();

}  // namespace

int RunFirstFrame() {
  Driver driver(DriverOptions{});
  std::string error;
  if (!driver.Start(error)) {
    std::cerr << "the engine did not start: " << error << '\n';
    return 1;
  }
  driver.Frame({}, true);
  // Reading the picture back waits until the frame is really drawn.
  std::vector<uint8_t> pixels;
  IVec2 size;
  if (!driver.GetEngine().GetWindow().ReadPixels(pixels, size)) return 1;
  std::cout << SteadyNanoseconds() << std::endl;
  return 0;
}

}  // namespace dusk::dev
