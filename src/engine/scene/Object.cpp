#include "engine/scene/Object.h"

#include <vector>

namespace dusk {
namespace {
std::vector<uint32_t>& FreeSlots() {
  static std::vector<uint32_t> slots;
  return slots;
}

// Never freed: objects destroyed during exit still give back their slots, and `g_handleTable` never dangles.
std::vector<detail::HandleEntry>& Table() {
  static auto* table = new std::vector<detail::HandleEntry>(1);
  return *table;
}
}  // namespace

namespace detail {
HandleTableView g_handleTable;
}  // namespace detail

Object::Object() {
  auto& table = Table();
  auto& free = FreeSlots();
  if (!free.empty()) {
    slot_ = free.back();
    free.pop_back();
  } else {
    slot_ = static_cast<uint32_t>(table.size());
    table.emplace_back();
    detail::g_handleTable = {table.data(), static_cast<uint32_t>(table.size())};
  }
  table[slot_].object = this;
  generation_ = table[slot_].generation;
}

Object::~Object() {
  auto& e = Table()[slot_];
  e.object = nullptr;
  // Generation 0 is never handed out, so a default handle cannot match a recycled slot.
  if (++e.generation == 0) e.generation = 1;
  FreeSlots().push_back(slot_);
}

}  // namespace dusk
