/*
 * Keeps the process's component type records, found by C++ type or by registered name.
 */
#include "engine/scene/ComponentType.h"

#include <map>
#include <unordered_map>

namespace dusk {
namespace {
struct Registry {
  std::unordered_map<std::type_index, std::unique_ptr<ComponentType>> byId;
  std::map<std::string, const ComponentType*, std::less<>> byName;
};
Registry& Get() {
  static Registry registry;
  return registry;
}
}  // namespace

int detail::NextInterfaceSlot() {
  static int next = 0;
  // Slots run from 0 to 63, one per bit of notInterfaces; later callers get -1, which IsNot and
  // MarkNot ignore.
  return next < 64 ? next++ : -1;
}

ComponentType& ComponentTypes::Make(std::type_index id, const std::function<ComponentType()>& build) {
  auto& slot = Get().byId[id];
  // Built once and held by pointer, so references kept by Of stay valid as the map grows.
  if (!slot) slot = std::make_unique<ComponentType>(build());
  return *slot;
}

void ComponentTypes::Register(const ComponentType& type, std::string_view name, int order) {
  auto& t = const_cast<ComponentType&>(type);
  t.name = std::string(name);
  t.order = order;
  // A name registered again points to the newer type.
  Get().byName[t.name] = &t;
}

const ComponentType* ComponentTypes::Find(std::string_view name) {
  auto& r = Get().byName;
  auto it = r.find(name);
  return it == r.end() ? nullptr : it->second;
}

}  // namespace dusk
