#include "game/weapons/BulletShield.h"

#include "engine/scene/SceneObject.h"

namespace duskline {

std::unordered_map<const dusk::SceneObject*, dusk::Ref<BulletShield>>& BulletShield::_map() {
  static std::unordered_map<const dusk::SceneObject*, dusk::Ref<BulletShield>> shields;
  return shields;
}

BulletShield* BulletShield::Get(const dusk::SceneObject* object) {
  auto it = _map().find(object);
  if (it == _map().end()) return nullptr;
  // An object freed and its address reused reads as none through the handle.
  BulletShield* shield = it->second.Get();
  if (!shield || &shield->Owner() != object) return nullptr;
  return shield;
}

void BulletShield::OnEnabled() { _map()[&Owner()] = this; }

void BulletShield::OnDisabled() {
  auto it = _map().find(&Owner());
  if (it != _map().end() && it->second == this) _map().erase(it);
}

}  // namespace duskline
