#include "engine/scene/Object.h"

namespace dusk {
namespace {
std::vector<uint32_t>& FreeSlots() {
  static std::vector<uint32_t> slots;
  return slots;
}
}  // namespace

namespace detail {
std::vector<HandleEntry>& Handles() {
  static std::vector<HandleEntry> table(1);
  return table;
}
}  // namespace detail

Object::Object() {
  auto& table = detail::Handles();
  auto& free = FreeSlots();
  if (!free.empty()) {
    slot_ = free.back();
    free.pop_back();
  } else {
    slot_ = static_cast<uint32_t>(table.size());
    table.emplace_back();
  }
  table[slot_].object = this;
  generation_ = table[slot_].generation;
}

Object::~Object() {
  auto& e = detail::Handles()[slot_];
  e.object = nullptr;
  // Generation 0 is never handed out, so a default handle cannot match a recycled slot.
  if (++e.generation == 0) e.generation = 1;
  FreeSlots().push_back(slot_);
}

}  // namespace dusk
