/*
 * Asks the system afresh on each call for memory, CPU time and context switches, and gives zeros
 * when a read fails.
 */
#include "dev/Process.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cmath>
#include <ctime>
#include <fstream>

namespace dusk::dev {

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long long pages = 0, resident = 0;
  // The first field is read only to reach the second, the resident page count: 25600 pages of 4096
  // bytes give 100.0.
  if (!(statm >> pages >> resident)) return 0;
  const double bytes = static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
  return std::round(bytes / (1024.0 * 1024.0) * 10.0) / 10.0;
}

namespace {

double CpuMs(clockid_t clock) {
  timespec t{};
  if (clock_gettime(clock, &t) != 0) return 0;
  // 2 s and 500000000 ns make 2500 ms.
  return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

}  // namespace

double ProcessCpuMs() { return CpuMs(CLOCK_PROCESS_CPUTIME_ID); }

double ThreadCpuMs() { return CpuMs(CLOCK_THREAD_CPUTIME_ID); }

ThreadSwitches CountThreadSwitches() {
  rusage usage{};
  if (getrusage(RUSAGE_THREAD, &usage) != 0) return {};
  return {usage.ru_nvcsw, usage.ru_nivcsw};
}

}  // namespace dusk::dev
