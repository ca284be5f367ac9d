#include "dev/Process.h"

#include <unistd.h>

#include <cmath>
#include <fstream>

namespace dusk::dev {

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long long pages = 0, resident = 0;
  if (!(statm >> pages >> resident)) return 0;
  const double bytes = static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
  return std::round(bytes / (1024.0 * 1024.0) * 10.0) / 10.0;
}

}  // namespace dusk::dev
