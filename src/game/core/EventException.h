#pragma once

#include <stdexcept>
#include <string>

namespace duskline {

/// Raised by the event bus when a listener's payload types do not fit the event's.
class EventException : public std::runtime_error {
 public:
  explicit EventException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace duskline
