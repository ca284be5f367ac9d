/*
 * Keeps one shared listener list per event name and walks it synchronously when the name is
 * raised. Adding, replacing and removing all go through Subscribe, which finds or makes the list
 * and holds the new listener against its first entry, so a list never mixes signatures. Raise gets
 * the payload as untyped pointers and compares signatures before a call, because the listener's
 * invoker casts those pointers without a check of its own.
 */
#include "game/core/EventController.h"

#include <algorithm>
#include <tuple>

#include "engine/base/Log.h"

namespace duskline {
namespace {

// clang-format off
constexpr const char* kAddMismatch = "Attempting to add listener with inconsistent signature for event type {0}. Current listeners have type {1} and listener being added has type {2}";
constexpr const char* kRemoveMismatch = "Attempting to remove listener with inconsistent signature for event type {0}. Current listeners have type {1} and listener being removed has type {2}";
// clang-format on

}  // namespace

EventController::ListenerList& EventController::Subscribe(std::string_view name, const EventListener& listener,
                                                          bool adding) {
  auto it = m_listeners.find(name);
  if (it == m_listeners.end()) it = m_listeners.emplace(std::string(name), std::make_shared<ListenerList>()).first;
  ListenerList& list = *it->second;
  // An empty list accepts any signature, so a name whose last listener was removed can change its
  // payload types.
  if (!list.empty() && list.front().Signature().id != listener.Signature().id) {
    const std::string& current = list.front().Signature().name;
    const std::string& given = listener.Signature().name;
    throw EventException(adding ? fmt::format(fmt::runtime(kAddMismatch), name, current, given)
                                : fmt::format(fmt::runtime(kRemoveMismatch), name, current, given));
  }
  return list;
}

void EventController::AddEventListener(std::string_view name, const EventListener& listener) {
  Subscribe(name, listener, true).push_back(listener);
}

void EventController::SetEventListener(std::string_view name, const EventListener& listener) {
  ListenerList& list = Subscribe(name, listener, true);
  // When a running listener replaces the list, the raise in progress does not call the
  // replacement: it sits at index 0 and the walk goes on at 1 or later.
  list.clear();
  list.push_back(listener);
}

void EventController::RemoveEventListener(std::string_view name, const EventListener& listener) {
  ListenerList& list = Subscribe(name, listener, false);
  if (auto it = std::find(list.begin(), list.end(), listener); it != list.end()) list.erase(it);
}

void EventController::Raise(std::string_view name, const EventSignature& signature, const void* const* payload,
                            size_t count, PayloadDescriber describe) {
  auto it = m_listeners.find(name);
  if (it == m_listeners.end()) return;
  // After a Cleanup inside a listener this walk stays on the old list; listeners added to the
  // dropped name from then on go into a new list and are not reached by it.
  std::shared_ptr<ListenerList> list = it->second;
  // With A, B, C in the list, A removing itself at index 0 moves B there, and the walk goes on at
  // 1 with C.
  for (size_t i = 0; i < list->size(); ++i) {
    const EventListener listener = (*list)[i];
    if (!listener.Alive()) continue;
    // Thrown outside the try block, so it reaches the raiser. If that raiser is itself a listener
    // that lets it pass, the outer raise logs it as that listener's failure.
    if (listener.Signature().id != signature.id)
      throw EventException(fmt::format("Triggering event '{0}' but listeners have a different signature.", name));
    try {
      listener.Call(payload);
    } catch (const std::exception& e) {
      LogFailure(name, listener, payload, count, describe, e.what());
    } catch (...) {
      LogFailure(name, listener, payload, count, describe, "unknown exception");
    }
  }
}

void EventController::LogFailure(std::string_view name, const EventListener& listener, const void* const* payload,
                                 size_t count, PayloadDescriber describe, const std::string& error) const {
  // Exceptions carry no stack trace here: the event and the listener's signature say where it came from.
  std::string where = fmt::format("{} {}", name, listener.Signature().name);
  // The describer is null for an event without payload and must not be called then. It knows the
  // type of the first value only, so longer payloads are logged by signature.
  if (count == 0)
    dusk::log::Error("{}|{}", where, error);
  else if (count == 1)
    dusk::log::Error("Event:{0}, {1} ==> {2}", name, describe(payload[0]), error);
  else
    dusk::log::Error("{}\n{}", error, where);
}

// True also for a name whose list is empty: removal keeps the entry, and even makes one for an
// unknown name.
bool EventController::ContainsEvent(std::string_view name) const { return m_listeners.find(name) != m_listeners.end(); }

// The name needs no listeners yet; Cleanup looks it up by text.
void EventController::MarkAsPermanent(std::string_view name) { m_permanentEvents.emplace_back(name); }

void EventController::Cleanup() {
  std::erase_if(m_listeners, [&](const auto& entry) {
    return std::find(m_permanentEvents.begin(), m_permanentEvents.end(), entry.first) == m_permanentEvents.end();
  });
}

}  // namespace duskline
