#pragma once
// Checked handles. A Ref reads as none once its target is freed (at the end of the frame it was destroyed in, or
// later); using an empty Ref throws `NullRefError`, which the frame loop catches and logs.

#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/scene/Object.h"

namespace dusk {

class NullRefError : public std::runtime_error {
 public:
  explicit NullRefError(const char* type) : std::runtime_error(std::string("empty reference to ") + type) {}
};

template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) {
    if (target) {
      const Object* o = target;
      slot_ = o->HandleSlot();
      generation_ = o->HandleGeneration();
    }
  }
  Ref(T& target) : Ref(&target) {}
  template <typename U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
      : slot_(other.slot_), generation_(other.generation_) {}

  /// The target, or nullptr once it is gone.
  T* Get() const { return static_cast<T*>(detail::ResolveHandle(slot_, generation_)); }
  T* operator->() const { return Checked(); }
  T& operator*() const { return *Checked(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool Alive() const { return Get() != nullptr; }
  void Reset() { slot_ = generation_ = 0; }

  /// Same target (two empty handles are equal, and so are two handles to one freed target).
  template <typename U>
  bool operator==(const Ref<U>& o) const {
    return slot_ == o.slot_ && generation_ == o.generation_;
  }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }
  bool operator==(const T* p) const { return Get() == p; }

  uint64_t Key() const { return (static_cast<uint64_t>(generation_) << 32) | slot_; }

 private:
  template <typename U>
  friend class Ref;

  T* Checked() const {
    T* p = Get();
    if (!p) throw NullRefError(typeid(T).name());
    return p;
  }

  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace dusk

template <typename T>
struct std::hash<dusk::Ref<T>> {
  size_t operator()(const dusk::Ref<T>& r) const noexcept { return std::hash<uint64_t>()(r.Key()); }
};
