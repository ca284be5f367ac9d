/*
 * Keeps a process-wide map from scene objects to their enabled shields and answers shot queries
 * from it. A physics hit is resolved through its collider's owner to a shield, then tested for
 * direction, and the ray search runs that same test on the hits it gathers. Since lookups go
 * through the map, a disabled shield stops nothing although its collider may still be hit.
 */
#include "game/weapons/BulletShield.h"

#include <array>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"
#include "game/core/Layers.h"

namespace duskline {

namespace {

constexpr float kFacing = -0.2f;    ///< The least dot product of a stopped shot's hit normal and the shield's forward.
constexpr size_t kMostShields = 8;  ///< Shields one cast looks through.

}  // namespace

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

const BulletShield* BulletShield::Facing(const dusk::RaycastHit& hit) {
  const BulletShield* shield = hit.collider ? Get(&hit.collider->Owner()) : nullptr;
  // A head-on hit gives a dot of 1 and an edge-on one 0, so both stop; the limit lets the normal
  // lean about 101 degrees from forward, while a hit on the back, near -1, passes.
  if (!shield || dusk::Dot(shield->GetTransform().Forward(), hit.normal) < kFacing) return nullptr;
  return shield;
}

bool BulletShield::Cast(const dusk::Ray& ray, float length, const dusk::Transform* own, dusk::RaycastHit& hit) {
  std::array<dusk::RaycastHit, kMostShields> hits{};
  const size_t count = dusk::PhysicsWorld::Get().RaycastAll(
      ray, length, hits, static_cast<uint32_t>(Layers::ShieldLayerMask), dusk::QueryTriggers::Collide);
  bool found = false;
  for (size_t i = 0; i < count; ++i) {
    const dusk::RaycastHit& h = hits[i];
    // The nearest face is kept by comparison, so the order of the hits does not matter.
    if (!Facing(h) || (found && h.distance >= hit.distance)) continue;
    const dusk::Transform& t = h.collider->GetTransform();
    if (own && (&t == own || t.IsChildOf(*own))) continue;
    hit = h;
    found = true;
  }
  return found;
}

void BulletShield::OnEnabled() { _map()[&Owner()] = this; }

void BulletShield::OnDisabled() {
  auto it = _map().find(&Owner());
  // Another shield on the same object may have taken the entry since; only this one's own is
  // removed.
  if (it != _map().end() && it->second == this) _map().erase(it);
}

}  // namespace duskline
