// The free-way tests of the character system and the AI: whether a body may move or see along a line.

#include <array>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/ai/Util.h"
#include "game/characters/Actor.h"
#include "game/characters/CharacterMotor.h"
#include "game/characters/Cover.h"
#include "game/core/Layers.h"

namespace duskline::Util {

namespace {

/// The shared ray-cast results; each query reads its own before the next one runs.
std::array<dusk::RaycastHit, 256>& Hits() {
  static std::array<dusk::RaycastHit, 256> hits;
  return hits;
}

}  // namespace

bool IsFree(const dusk::SceneObject& object, dusk::Vec3 origin, dusk::Vec3 direction, float distance,
            bool coverMeansFree, bool actorMeansFree) {
  auto& hits = Hits();
  size_t count = dusk::PhysicsWorld::Get().RaycastAll({origin, direction}, distance, hits,
                                                      Layers::ObstacleLayerMasks | Layers::CoverLayerMasks);
  for (size_t i = 0; i < count; ++i) {
    dusk::Collider* collider = hits[i].collider;
    if (!collider || collider->GetTransform().IsChildOf(object.GetTransform())) continue;
    dusk::SceneObject& owner = collider->Owner();
    if (collider->IsTrigger()) {
      // Of the triggers only a cover volume can block, and only when covers count.
      if (!coverMeansFree && owner.GetComponent<Cover>()) return false;
      continue;
    }
    if (actorMeansFree && owner.GetComponentInParent<Actor>()) continue;
    return false;
  }
  return true;
}

bool IsFreeActorMove(const Actor& actor, dusk::Vec3 origin, dusk::Vec3 direction, float distance) {
  const CharacterMotor* motor = actor.Owner().GetComponent<CharacterMotor>();
  float radius = motor ? motor->BodyRadius() : 0.0f;
  float height = motor && motor->Capsule() ? motor->Capsule()->Height() * 0.5f : 1.0f;
  // Other bodies block the way; covers do not (a body moves inside its own cover volume).
  return IsFree(actor.Owner(), origin + dusk::kUp * height, direction, distance + radius, true, false);
}

}  // namespace duskline::Util
