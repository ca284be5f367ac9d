#include <iostream>

#include "dev/Tool.h"

namespace dusk::dev {

int RunView(const std::string& path, const std::string&, const std::string&) {
  std::cerr << path << ": view needs the render components, which this build does not have yet\n";
  return 1;
}

}  // namespace dusk::dev
