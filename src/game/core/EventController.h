#pragma once
// The string-keyed event bus. Raising an event calls its listeners at once, in subscription order, on the main
// thread. The walk goes by index and reads the list's length before every step, so a listener added during a raise
// is called in it, and one that removes itself or an earlier listener makes the next one be skipped.
//
// A listener whose target was destroyed without unsubscribing stays in the list and is skipped in place. The running
// listener is copied out before its call, so the list may grow or shrink under it.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/core/EventException.h"
#include "game/core/EventListener.h"

namespace duskline {

class EventController {
 public:
  /// Appends a listener; the same listener added twice is called twice. EventException when the name's first
  /// listener has another signature, and then nothing changes.
  void AddEventListener(std::string_view name, const EventListener& listener);
  /// Replaces every listener of the name by this one (same check as AddEventListener).
  void SetEventListener(std::string_view name, const EventListener& listener);
  /// Removes the first listener equal to this one, if any; the name's entry stays.
  void RemoveEventListener(std::string_view name, const EventListener& listener);

  /// Calls every listener of the name with the payload. EventException at the first live listener of another
  /// signature (those before it have run); a listener that throws is logged and the next one runs.
  template <typename... P>
  void TriggerEvent(std::string_view name, const P&... payload) {
    Dispatch(name, detail::Normalise(payload)...);
  }

  bool ContainsEvent(std::string_view name) const;
  void MarkAsPermanent(std::string_view name);
  /// Drops the entry of every name that is not permanent.
  void Cleanup();

 private:
  using ListenerList = std::vector<EventListener>;
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
  };
  using PayloadDescriber = std::string (*)(const void*);

  template <typename... V>
  void Dispatch(std::string_view name, const V&... values) {
    const void* payload[] = {static_cast<const void*>(&values)..., nullptr};
    PayloadDescriber describe = nullptr;
    if constexpr (sizeof...(V) > 0) describe = &detail::PayloadText<std::tuple_element_t<0, std::tuple<V...>>>;
    Raise(name, detail::SignatureOf<V...>(), payload, sizeof...(V), describe);
  }
  void Raise(std::string_view name, const EventSignature& signature, const void* const* payload, size_t count,
             PayloadDescriber describe);
  ListenerList& Subscribe(std::string_view name, const EventListener& listener, bool adding);
  void LogFailure(std::string_view name, const EventListener& listener, const void* const* payload, size_t count,
                  PayloadDescriber describe, const std::string& error) const;

  /// Shared, so that a raise keeps walking its list when a listener drops the entry (Cleanup).
  std::unordered_map<std::string, std::shared_ptr<ListenerList>, NameHash, std::equal_to<>> m_listeners;
  std::vector<std::string> m_permanentEvents;
};

}  // namespace duskline
