#pragma once
// A bus listener: a method bound to a target object (held by checked handle), or a free function, with the ordered
// list of its payload types as its signature. Two listeners are equal when they have the same signature, target
// and method, so a freshly built listener removes an earlier one.
//
// Payload types are compared exactly after decay: a `const std::string&` parameter has the payload type
// std::string, and raising with a string literal or a string_view sends a std::string.

#include <fmt/format.h>

#include <concepts>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/scene/Ref.h"

namespace duskline {

/// The payload types of a listener or a raise.
struct EventSignature {
  const std::type_info* id = nullptr;
  std::string name;  ///< Printable, such as "void(int, bool)".
};

namespace detail {

template <typename T>
inline constexpr bool kIsText = std::is_convertible_v<const T&, std::string_view>;

/// The type a payload travels as: decayed, and every kind of text as std::string.
template <typename T>
using PayloadOf = std::conditional_t<kIsText<std::decay_t<T>>, std::string, std::decay_t<T>>;

/// A text payload as the std::string it travels as; any other payload as it is.
template <typename T>
decltype(auto) Normalise(const T& value) {
  if constexpr (kIsText<T> && !std::is_same_v<T, std::string>)
    return std::string(std::string_view(value));
  else
    return (value);
}

template <typename... A>
struct SignatureTag {};

std::string SignatureName(std::initializer_list<const std::type_info*> payloads);
std::string PayloadTypeName(const std::type_info& type);

template <typename... A>
const EventSignature& SignatureOf() {
  static const EventSignature signature{&typeid(SignatureTag<A...>), SignatureName({&typeid(A)...})};
  return signature;
}

/// The text form of one payload, for the log line of a failing listener.
template <typename T>
std::string PayloadText(const void* value) {
  if constexpr (fmt::is_formattable<T>::value)
    return fmt::format("{}", *static_cast<const T*>(value));
  else
    return PayloadTypeName(typeid(T));
}

}  // namespace detail

class EventListener {
 public:
  template <typename T, typename... A>
  requires std::derived_from<T, dusk::Object> EventListener(T& target, void (T::*method)(A...))
      : target_(static_cast<dusk::Object*>(&target)),
        hasTarget_(true),
        targetType_(&typeid(T)),
        signature_(&detail::SignatureOf<detail::PayloadOf<A>...>()),
        invoke_(&InvokeMethod<T, A...>) {
    Store(method);
  }

  template <typename... A>
  EventListener(void (*function)(A...))
      : signature_(&detail::SignatureOf<detail::PayloadOf<A>...>()), invoke_(&InvokeFunction<A...>) {
    Store(function);
  }

  const EventSignature& Signature() const { return *signature_; }
  bool operator==(const EventListener& other) const {
    return signature_->id == other.signature_->id && hasTarget_ == other.hasTarget_ && target_ == other.target_ &&
           targetType_ == other.targetType_ && std::memcmp(callable_, other.callable_, sizeof(callable_)) == 0;
  }
  /// A free function, or a target that exists and has not been asked to be destroyed.
  bool Alive() const;
  /// Calls with one pointer per payload value, in signature order; the caller has checked the signature.
  void Call(const void* const* payload) const { invoke_(*this, payload); }

 private:
  using Invoker = void (*)(const EventListener&, const void* const*);
  static constexpr size_t kCallableSize = 2 * sizeof(void*);  ///< A method pointer: address and adjustment.

  template <typename C>
  void Store(C callable) {
    static_assert(sizeof(C) <= kCallableSize && std::is_trivially_copyable_v<C>);
    std::memcpy(callable_, &callable, sizeof(C));
  }
  template <typename C>
  C Load() const {
    C callable;
    std::memcpy(&callable, callable_, sizeof(C));
    return callable;
  }

  template <typename T, typename... A>
  static void InvokeMethod(const EventListener& self, const void* const* payload) {
    auto method = self.Load<void (T::*)(A...)>();
    T* target = static_cast<T*>(self.target_.Get());
    [&]<size_t... I>(std::index_sequence<I...>) {
      (target->*method)(*static_cast<const detail::PayloadOf<A>*>(payload[I])...);
    }
    (std::index_sequence_for<A...>{});
  }
  template <typename... A>
  static void InvokeFunction(const EventListener& self, const void* const* payload) {
    auto function = self.Load<void (*)(A...)>();
    [&]<size_t... I>(std::index_sequence<I...>) { function(*static_cast<const detail::PayloadOf<A>*>(payload[I])...); }
    (std::index_sequence_for<A...>{});
  }

  dusk::Ref<dusk::Object> target_;
  bool hasTarget_ = false;
  const std::type_info* targetType_ = nullptr;  ///< The class of the method; none for a free function.
  alignas(void*) unsigned char callable_[kCallableSize] = {};
  const EventSignature* signature_ = nullptr;
  Invoker invoke_ = nullptr;
};

}  // namespace duskline
