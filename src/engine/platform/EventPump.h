#pragma once
// Reads the window system's events into Input: the mouse as the finger, keys, focus, minimising and closing.
// While the primary button is held the pointer is captured, so a drag goes on outside the window.

#include <memory>

#include "engine/platform/Input.h"
#include "engine/platform/Window.h"

namespace dusk {

class EventPump {
 public:
  /// Pumps the events of this window, which must outlive the pump.
  static std::unique_ptr<EventPump> Create(const platform::Window& window);
  virtual ~EventPump() = default;

  /// Feeds everything that arrived since the last call. Call after Input::BeginFrame, once a frame.
  virtual void Pump(Input& input) = 0;
};

}  // namespace dusk
