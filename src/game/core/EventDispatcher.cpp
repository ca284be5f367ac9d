/*
 * Holds the bus in a function-local static, so even static initialisers elsewhere find it built.
 */
#include "game/core/EventDispatcher.h"

namespace duskline::EventDispatcher {

EventController& Controller() {
  static EventController m_eventController;
  return m_eventController;
}

}  // namespace duskline::EventDispatcher
