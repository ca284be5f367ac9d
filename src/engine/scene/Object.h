#pragma once
// Everything a `Ref<T>` can point at: scene objects and components. Each object holds a slot in one handle table;
// the slot's generation changes when the object is freed, so every handle to it then reads as none.

#include <cstdint>
#include <vector>

namespace dusk {

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  uint32_t HandleSlot() const { return slot_; }
  uint32_t HandleGeneration() const { return generation_; }
  /// A number unique among living objects, stable for this object's life.
  uint64_t InstanceId() const { return (static_cast<uint64_t>(generation_) << 32) | slot_; }

 private:
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
};

namespace detail {

struct HandleEntry {
  Object* object = nullptr;
  uint32_t generation = 1;
};

/// The handle table; slot 0 is never used, so a zero handle is none.
std::vector<HandleEntry>& Handles();

inline Object* ResolveHandle(uint32_t slot, uint32_t generation) {
  std::vector<HandleEntry>& table = Handles();
  if (slot == 0 || slot >= table.size()) return nullptr;
  const HandleEntry& e = table[slot];
  return e.generation == generation ? e.object : nullptr;
}

}  // namespace detail
}  // namespace dusk
