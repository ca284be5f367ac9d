// The free-way tests of the character system and the AI: whether a body may move or see along a line.

#include <array>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/ai/Util.h"
#include "game/characters/Actor.h"
#include "game/characters/Cover.h"
#include "game/characters/CoverSearch.h"
#include "game/core/Layers.h"

namespace duskline::Util {

std::array<dusk::Collider*, 256>& Colliders() {
  static std::array<dusk::Collider*, 256> colliders{};
  return colliders;
}

std::array<dusk::Collider*, 512>& CollidersBigLength() {
  static std::array<dusk::Collider*, 512> colliders{};
  return colliders;
}

std::array<dusk::RaycastHit, 256>& Hits() {
  static std::array<dusk::RaycastHit, 256> hits{};
  return hits;
}

bool InHiearchyOf(const dusk::Transform& target, const dusk::Transform& parent) {
  return &const_cast<dusk::Transform&>(target).Root() == &parent || target.IsChildOf(parent);
}

bool IsFree(const dusk::SceneObject& object, dusk::Vec3 origin, dusk::Vec3 direction, float distance,
            bool coverMeansFree, bool actorMeansFree) {
  // A cover volume or another actor in the way frees the whole way at once, whatever else was hit: a body may walk
  // into its cover and push through a crowd. The search ends at the first such; a solid collider of neither kind
  // outside the body's own hierarchy blocks the way unless one turns up.
  bool blocked = false;
  auto frees = [&](dusk::Collider& collider) {
    dusk::SceneObject& owner = collider.Owner();
    if (collider.IsTrigger()) return coverMeansFree && CoverSearch::GetCover(owner) != nullptr;
    if (actorMeansFree && owner.GetComponentInParent<Actor>()) return true;
    if (!InHiearchyOf(collider.GetTransform(), object.GetTransform())) blocked = true;
    return false;
  };
  return dusk::PhysicsWorld::Get().RaycastAny({origin, direction}, distance, frees,
                                              Layers::ObstacleLayerMasks | Layers::CoverLayerMasks,
                                              dusk::QueryTriggers::Collide) ||
         !blocked;
}

namespace {

/// A sphere of the actor's body radius, raised by that radius, cast against `layerMask`: free when every hit
/// belongs to the actor's hierarchy.
bool IsBodySphereFree(const Actor& actor, dusk::Vec3 origin, dusk::Vec3 direction, float distance, uint32_t layerMask) {
  float radius = actor.BodyRadius();
  auto& hits = Hits();
  size_t count = dusk::PhysicsWorld::Get().SphereCastAll({origin + dusk::kUp * radius, direction}, radius, distance,
                                                         hits, layerMask, dusk::QueryTriggers::Ignore);
  for (size_t i = 0; i < count; ++i)
    if (hits[i].collider && !InHiearchyOf(hits[i].collider->GetTransform(), actor.GetTransform())) return false;
  return true;
}

}  // namespace

bool IsFreeActorMove(const Actor& actor, dusk::Vec3 origin, dusk::Vec3 direction, float distance) {
  return IsBodySphereFree(actor, origin, direction, distance, Layers::CharacterLayerMasks);
}

bool IsSphereFree(const Actor& actor, dusk::Vec3 origin, dusk::Vec3 direction, float distance) {
  return IsBodySphereFree(actor, origin, direction, distance, Layers::SceneLayerMasks | Layers::CharacterLayerMasks);
}

}  // namespace duskline::Util
