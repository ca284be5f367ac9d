#pragma once
// The one process-wide event bus; all game code raises and hears events through it. Event names are the constants
// of Texts. Main thread only.
//
//   EventDispatcher::AddEventListener(Texts::EventUpdateHP, EventListener(*this, &BattleHUDPanel::OnUpdateHP));
//   EventDispatcher::TriggerEvent(Texts::EventUpdateHP, 40, 100);

#include "game/core/EventController.h"

namespace duskline::EventDispatcher {

/// The bus, made on first use and kept for the process.
EventController& Controller();

inline void AddEventListener(std::string_view name, const EventListener& listener) {
  Controller().AddEventListener(name, listener);
}
inline void SetEventListener(std::string_view name, const EventListener& listener) {
  Controller().SetEventListener(name, listener);
}
inline void RemoveEventListener(std::string_view name, const EventListener& listener) {
  Controller().RemoveEventListener(name, listener);
}
template <typename... P>
void TriggerEvent(std::string_view name, const P&... payload) {
  Controller().TriggerEvent(name, payload...);
}
inline bool ContainsEvent(std::string_view name) { return Controller().ContainsEvent(name); }
inline void MarkAsPermanent(std::string_view name) { Controller().MarkAsPermanent(name); }
inline void Cleanup() { Controller().Cleanup(); }

}  // namespace duskline::EventDispatcher
