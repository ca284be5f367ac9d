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

/// The handle table as `Ref` reads it: where its entries are and how many there are. Kept up to date by the table's
/// owner whenever the table grows; constant-initialised, so a resolve before any object exists reads as none.
struct HandleTableView {
  const HandleEntry* entries = nullptr;
  uint32_t size = 0;
};
extern HandleTableView g_handleTable;

/// Slot 0 is never handed out (its entry holds no object), so a zero handle is none.
inline Object* ResolveHandle(uint32_t slot, uint32_t generation) {
  if (slot >= g_handleTable.size) return nullptr;
  const HandleEntry& e = g_handleTable.entries[slot];
  return e.generation == generation ? e.object : nullptr;
}

}  // namespace detail
}  // namespace dusk
