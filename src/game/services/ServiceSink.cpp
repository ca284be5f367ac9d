#include "game/services/ServiceSink.h"

namespace duskline {

ServiceHost& Services() {
  static ServiceHost host;
  return host;
}

}  // namespace duskline
