// The battle world's target searches: for homing projectiles and hits, over the enemies and the friends.

#include <limits>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/GameWorld.h"
#include "game/characters/Actor.h"

namespace duskline {

namespace {

// Picks a living actor from the world's tables in one pass that keeps the best candidate so far,
// by angle or by distance. Eligible drops empty references, dead actors and, on request, the actor
// whose own transform is the origin, so that a searcher does not find itself. A search in which
// nobody qualifies returns null.
bool Eligible(const Actor* actor, const dusk::Transform& origin, bool withoutOrigin) {
  return actor && actor->IsAlive() && !(withoutOrigin && &actor->GetTransform() == &origin);
}

/// The living actor of the table nearest to `origin`, nearer than `maxDistance` metres; the first on a tie.
Actor* Closest(const dusk::OrderedMap<int, dusk::Ref<Actor>>& table, const dusk::Transform& origin, bool withoutOrigin,
               float maxDistance) {
  Actor* best = nullptr;
  // Squared lengths are compared, which spares the root: a limit of 10 starts at 100, and an actor
  // 6 away (36) beats one 8 away (64).
  float bestSq = maxDistance * maxDistance;
  for (const auto& [id, ref] : table) {
    Actor* actor = ref.Get();
    if (!Eligible(actor, origin, withoutOrigin)) continue;
    const float sq = dusk::LengthSq(actor->GetTransform().Position() - origin.Position());
    if (sq < bestSq) {
      bestSq = sq;
      best = actor;
    }
  }
  return best;
}

}  // namespace

Actor* GameWorld::FindAngleClosestEnemy(const dusk::Transform& origin, bool withoutOrigin) const {
  Actor* best = nullptr;
  // Starting at the largest float lets the first eligible enemy in at whatever angle; on equal
  // angles the earlier one stays.
  float bestAngle = std::numeric_limits<float>::max();
  dusk::Vec3 forward = GetTransform().Forward();
  for (const auto& [id, ref] : currentEnemies) {
    Actor* actor = ref.Get();
    if (!Eligible(actor, origin, withoutOrigin)) continue;
    float angle = dusk::Angle(forward, actor->GetTransform().Position() - origin.Position());
    if (angle < bestAngle) {
      bestAngle = angle;
      best = actor;
    }
  }
  return best;
}

Actor* GameWorld::FindDistanceClosestEnemy(const dusk::Transform& origin, bool withoutOrigin, float maxDistance) const {
  return Closest(currentEnemies, origin, withoutOrigin, maxDistance);
}

Actor* GameWorld::FindDistanceClosestFriend(const dusk::Transform& origin, bool withoutOrigin,
                                            float maxDistance) const {
  return Closest(currentFriends, origin, withoutOrigin, maxDistance);
}

// The table may still hold dead or vanished actors, so its size would count too many.
int GameWorld::LivingEnemyCount() const {
  int count = 0;
  for (const auto& [id, ref] : currentEnemies)
    if (const Actor* actor = ref.Get(); actor && actor->IsAlive()) ++count;
  return count;
}

}  // namespace duskline
