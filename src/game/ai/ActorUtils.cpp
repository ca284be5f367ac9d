/*
 * Finds actors for targeting and measures how far apart they are. A search runs a sphere query
 * into one shared buffer, maps each collider to its actor, filters by tag, group or life, and then
 * tests a shape or keeps the best candidate. Searches that return several actors gather them in a
 * shared list and hand back a copy. The buffer belongs to the latest query, so a search must
 * finish with its hits before another begins. The distance helpers allow for body radii and for
 * the cage round a captive.
 */
#include "game/ai/ActorUtils.h"

#include <algorithm>
#include <array>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/ai/Util.h"
#include "game/battle/GameWorld.h"
#include "game/characters/Actor.h"
#include "game/characters/BodyPart.h"
#include "game/characters/CharacterMotor.h"
#include "game/core/GameHelper.h"
#include "game/core/Layers.h"

namespace duskline::ActorUtils {

namespace {

// Its size is the limit of a query: at most 256 colliders are looked at, before any filtering by
// tag or actor.
std::array<dusk::Collider*, 256>& _bufferHits() {
  static std::array<dusk::Collider*, 256> buffer{};
  return buffer;
}

// Reused between searches to save allocations. isListed() reads it too, so a search clears it
// before adding its first actor.
std::vector<Actor*>& cacheTargets() {
  static std::vector<Actor*> targets;
  return targets;
}

/// Non-trigger colliders in the sphere, active ones only (inactive objects are invisible to queries).
size_t overlap(dusk::Vec3 position, float radius, uint32_t layerMask) {
  return dusk::PhysicsWorld::Get().OverlapSphere(position, radius, _bufferHits(), layerMask,
                                                 dusk::QueryTriggers::Ignore);
}

/// The same for a search of whole characters: a standing rig's bones lie inside its character's collider, which
/// stands for it.
size_t overlapCharacters(dusk::Vec3 position, float radius) {
  return dusk::PhysicsWorld::Get().OverlapSphere(position, radius, _bufferHits(), Layers::CharacterLayerMasks,
                                                 dusk::QueryTriggers::Ignore, dusk::QueryPosed::Ignore);
}

// With the fallback, a hit on a body part leads to the actor that owns it; without it, only
// colliders on the actor's own object count. Callers must expect null for either.
Actor* actorOf(dusk::Collider* collider, bool bodyPartFallback) {
  if (!collider || !collider->Owner().ActiveInHierarchy()) return nullptr;
  dusk::SceneObject& object = collider->Owner();
  if (Actor* actor = object.GetComponent<Actor>()) return actor;
  if (!bodyPartFallback) return nullptr;
  const BodyPart* part = object.GetComponent<BodyPart>();
  return part ? part->Owner.Get() : nullptr;
}

// An empty tag list matches nothing, so a search given one finds nobody.
bool hasTag(const dusk::SceneObject& object, const std::vector<std::string>& tags) {
  return std::find(tags.begin(), tags.end(), object.Tag()) != tags.end();
}

// A negative id means that no group is ignored.
bool isIgnoredGroup(const Actor& actor, int ignoreGroupId) {
  return ignoreGroupId >= 0 && actor.GroupId == ignoreGroupId;
}

// One actor can be hit through several colliders; this check keeps it in the list once.
bool isListed(const Actor* actor) {
  const auto& list = cacheTargets();
  return std::find(list.begin(), list.end(), actor) != list.end();
}

bool cantBeTarget(const Actor& actor) { return actor.Info && actor.Info->CantBeTarget; }

// Unlike isFriend(), this looks neither at transparency nor at the record's CantBeTarget.
bool isEnemy(const Actor& actor) { return actor.IsAliving() && actor.GroupId == GameHelper::GroupEnemyId; }

bool isFriend(const Actor& actor, bool withPlayer) {
  if (!actor.IsAliving() || actor.GroupId != GameHelper::GroupFriendId) return false;
  if (!withPlayer && actor.IsPlayer()) return false;
  return !actor.IsTransparent && !cantBeTarget(actor);
}

Actor* currentPlayer() {
  GameWorld* world = GameWorld::Instance();
  return world ? world->CurrentPlayer.Get() : nullptr;
}

/// The point of a caged captive's solid cage colliders nearest `from`; false for anyone not in a cage.
bool nearestCagePoint(const Actor& target, dusk::Vec3 from, dusk::Vec3& out) {
  // A rescued captive no longer counts as caged, even if its cage reference is still set.
  const dusk::SceneObject* cage = target.IsSurvival && !target.IsRescued ? target.SurvivalCage.Get() : nullptr;
  if (!cage) return false;
  // Kept between calls to save allocations, hence the clear before each use.
  static std::vector<dusk::Collider*> bars;
  bars.clear();
  cage->GetComponentsInChildren(bars);
  bool found = false;
  float nearest = 0;
  for (const dusk::Collider* bar : bars) {
    // Disabled colliders and triggers hold nobody back, so they are not part of the solid cage.
    if (!bar->Enabled() || bar->IsTrigger()) continue;
    const dusk::Vec3 point = bar->ClosestPoint(from);
    const float distance = dusk::Distance(from, point);
    // The first bar is taken whatever its distance. Without a usable bar the output is left
    // unwritten, so callers must check the result.
    if (!found || distance < nearest) {
      found = true;
      nearest = distance;
      out = point;
    }
  }
  return found;
}

}  // namespace

// Passes only when the head lies strictly inside the angle, within the distance and, on request,
// in clear sight. lessAngle then receives the measured angle; on failure it equals the limit that
// was passed in. This lets a caller narrow its limit from one candidate to the next.
bool CheckTargetInAngleDistance(const Actor* actor, dusk::Vec3 position, dusk::Vec3 forward, float distance,
                                float angle, bool checkRayCast, float& lessAngle) {
  lessAngle = angle;
  if (!actor) return false;
  const CharacterMotor* motor = actor->Motor();
  dusk::Vec3 head = motor ? motor->HeadPosition() : actor->TopPosition();
  dusk::Vec3 toHead = head - position;
  float a = dusk::Angle(forward, toHead);
  if (!(a < angle) || dusk::LengthSq(toHead) > distance * distance) return false;
  if (checkRayCast) {
    dusk::RaycastHit hit;
    // A hit on the target's own hierarchy does not block the view, since the line ends inside its
    // body.
    if (dusk::PhysicsWorld::Get().Linecast(position, head, &hit, Layers::FireObjectsLayerMasks,
                                           dusk::QueryTriggers::Ignore) &&
        hit.collider && !Util::InHiearchyOf(hit.collider->GetTransform(), actor->GetTransform()))
      return false;
  }
  lessAngle = a;
  return true;
}

// For the two player types the angle, distance and sight line play no part. For the others the
// pick is the actor closest to the forward direction by angle, not the nearest one.
Actor* FindTargetByAngleDistance(FindType findType, dusk::Vec3 position, dusk::Vec3 forward, float angle,
                                 float distance, bool checkRayCast) {
  GameWorld* world = GameWorld::Instance();
  switch (findType) {
    case FindType::Player: {
      // Forced targets come before the player, and the first living one in the list wins.
      if (world)
        for (const auto& ref : world->EnemyForceTargets)
          if (Actor* target = ref.Get(); target && target->IsAliving()) return target;
      Actor* player = currentPlayer();
      // Transparency hides the player here, while ForcePlayer returns the player regardless.
      return player && !player->IsTransparent ? player : nullptr;
    }
    case FindType::ForcePlayer: return currentPlayer();
    case FindType::Enemy:
    case FindType::Friend:
    case FindType::PlayerAndFriend: break;
  }
  size_t count = overlapCharacters(position, distance);
  auto& hits = _bufferHits();
  Actor* pick = nullptr;
  // Shrinks with each match: from 30, an actor at 20 degrees lowers it to 20, and a later one at
  // 25 is rejected before its sight line is tested.
  float limit = angle;
  const Actor* previous = nullptr;
  for (size_t i = 0; i < count; ++i) {
    Actor* actor = actorOf(hits[i], true);
    // A lying body's bones follow one another: its angle and its sight line are looked at once.
    if (!actor || actor == previous) continue;
    previous = actor;
    bool kind = findType == FindType::Enemy ? isEnemy(*actor) : isFriend(*actor, findType == FindType::PlayerAndFriend);
    float found = limit;
    if (kind && CheckTargetInAngleDistance(actor, position, forward, distance, limit, checkRayCast, found)) {
      pick = actor;
      limit = found;
    }
  }
  return pick;
}

// Counts matches without regard to direction or sight; ForcePlayer has no count and gives 0.
int FindTargetAmountByDistance(FindType findType, dusk::Vec3 position, float distance) {
  GameWorld* world = GameWorld::Instance();
  if (findType == FindType::ForcePlayer) return 0;
  if (findType == FindType::Player) {
    // As soon as the list holds any entry it replaces the player, even if none of its actors is
    // alive and in range.
    if (world && !world->EnemyForceTargets.empty()) {
      int amount = 0;
      for (const auto& ref : world->EnemyForceTargets)
        if (Actor* target = ref.Get();
            target && target->IsAliving() && dusk::Distance(target->FeetPosition(), position) <= distance)
          ++amount;
      return amount;
    }
    Actor* player = currentPlayer();
    return player && dusk::Distance(player->FeetPosition(), position) <= distance ? 1 : 0;
  }
  size_t count = overlapCharacters(position, distance);
  auto& hits = _bufferHits();
  int amount = 0;
  for (size_t i = 0; i < count; ++i) {
    // Without the fallback, colliders on bones are dropped, so a lying body's parts do not raise
    // the count.
    const Actor* actor = actorOf(hits[i], false);
    if (!actor || !actor->IsAliving()) continue;
    bool friendGroup = actor->GroupId == GameHelper::GroupFriendId;
    // Friend leaves the player out, whereas PlayerAndFriend takes the player in but skips the
    // transparent.
    if ((findType == FindType::Enemy && actor->GroupId == GameHelper::GroupEnemyId) ||
        (findType == FindType::Friend && friendGroup && !actor->IsPlayer()) ||
        (findType == FindType::PlayerAndFriend && friendGroup && !actor->IsTransparent))
      ++amount;
  }
  return amount;
}

// The sphere query narrows the field and a cone test on the feet position decides. An actor whose
// body covers the position is taken in any direction.
std::vector<Actor*> FindTargetsWithinSight(dusk::Vec3 forward, dusk::Vec3 position, float angle, float dist,
                                           uint32_t layerMasks, const std::vector<std::string>& tags,
                                           float entityRadius, int ignoreGroupId) {
  size_t count = overlap(position, dist, layerMasks);
  if (count == 0) return {};
  auto& list = cacheTargets();
  list.clear();
  auto& hits = _bufferHits();
  const float half = angle * 0.5f;
  for (size_t i = 0; i < count; ++i) {
    if (!hits[i] || !hasTag(hits[i]->Owner(), tags)) continue;
    Actor* actor = actorOf(hits[i], true);
    if (!actor || isIgnoredGroup(*actor, ignoreGroupId) || isListed(actor)) continue;
    dusk::Vec3 f = actor->FeetPosition() - position;
    float r = actor->BodyRadius();
    float lengthSq = dusk::LengthSq(f);
    bool inside = lengthSq <= r * r;
    // Adding a stretch of forward to the offset acts like moving the cone's tip back, which is
    // kinder to close targets. With a unit forward and an entity radius of 1, a target 2 to the
    // side reads as 45 degrees instead of 90. The last test still takes one up to 0.5 behind.
    bool inCone = lengthSq <= (r + dist) * (r + dist) &&
                  dusk::Angle(forward, f + forward * (1 + entityRadius)) <= half &&
                  dusk::Dot(forward, f + forward * (entityRadius * 0.5f)) >= 0;
    if (inside || inCone) list.push_back(actor);
  }
  return list;
}

// Tests an oriented box by hand, with separate reaches to the front and back, and widens it by
// each actor's body.
std::vector<Actor*> FindTargetsWithinBox(dusk::Vec3 forward, dusk::Vec3 right, dusk::Vec3 position, float width,
                                         float height, float front, float back, uint32_t layerMasks,
                                         const std::vector<std::string>& tags, int ignoreGroupId) {
  // The sphere has to enclose the whole box. Its farthest corner is one reach and two half sides
  // away, at most about 1.23 times the largest size, so 1.5 leaves room.
  size_t count = overlap(position, 1.5f * std::max({height, width, front, back}), layerMasks);
  auto& list = cacheTargets();
  list.clear();
  auto& hits = _bufferHits();
  for (size_t i = 0; i < count; ++i) {
    if (!hits[i] || !hits[i]->Owner().ActiveInHierarchy() || !hasTag(hits[i]->Owner(), tags)) continue;
    Actor* actor = actorOf(hits[i], false);
    if (!actor || isIgnoredGroup(*actor, ignoreGroupId) || isListed(actor)) continue;
    // Heights overlap while the centres are no further apart than the two half heights: a box of 2
    // and a body of 1.8 allow 1.9.
    if (std::abs(actor->BodyPosition().y - position.y) > height * 0.5f + actor->BodyHeight * 0.5f) continue;
    dusk::Vec3 f = actor->FeetPosition() - position;
    float r = actor->BodyRadius();
    float along = dusk::Dot(f, forward);
    // With a front of 3, a back of 1 and a body radius of 0.4, the feet may lie between -1.4 and
    // 3.4 along forward.
    if (along >= -(r + back) && along <= r + front && std::abs(dusk::Dot(f, right)) <= width * 0.5f + r)
      list.push_back(actor);
  }
  return list;
}

// The collider overlap alone decides; the actor's own distance is not measured again.
std::vector<Actor*> FindTargetsWithinSphere(dusk::Vec3 position, float dist, uint32_t layerMasks,
                                            const std::vector<std::string>& tags, int ignoreGroupId) {
  size_t count = overlap(position, dist, layerMasks);
  if (count == 0) return {};
  auto& list = cacheTargets();
  list.clear();
  auto& hits = _bufferHits();
  for (size_t i = 0; i < count; ++i) {
    if (!hits[i] || !hasTag(hits[i]->Owner(), tags)) continue;
    Actor* actor = actorOf(hits[i], false);
    if (actor && !isIgnoredGroup(*actor, ignoreGroupId) && !isListed(actor)) list.push_back(actor);
  }
  return list;
}

// Keeps a single best actor by score instead of building a list, so an actor hit through several
// colliders needs no duplicate check. Living and dead actors are treated alike.
Actor* FindClosestTargetWithinSight(dusk::Vec3 forward, dusk::Vec3 position, float angle, float dist,
                                    float entityRadius, uint32_t layerMasks, const std::vector<std::string>& tags,
                                    int ignoreGroupId) {
  size_t count = overlap(position, dist, layerMasks);
  if (count == 0) return nullptr;
  auto& hits = _bufferHits();
  // An angle of 0 or less, or of 360 and more, switches the cone off, and the squared distance
  // alone is the score.
  const bool cone = angle > 0 && angle < 360;
  const float half = angle * 0.5f;
  float bestScore = 999;
  int bestLayer = 999;
  Actor* pick = nullptr;
  for (size_t i = 0; i < count; ++i) {
    if (!hits[i] || !hasTag(hits[i]->Owner(), tags)) continue;
    Actor* actor = actorOf(hits[i], false);
    if (!actor || isIgnoredGroup(*actor, ignoreGroupId)) continue;
    const int layer = actor->Owner().Layer();
    // A candidate on a higher layer number than the pick is passed over however near it is. One on
    // the same or a lower layer still needs the better score.
    if (layer > bestLayer) continue;
    dusk::Vec3 f = actor->FeetPosition() - position;
    float lengthSq = dusk::LengthSq(f);
    float score = lengthSq;
    if (cone) {
      float r = actor->BodyRadius();
      float h = dusk::Angle(forward, f + forward * (1 + entityRadius));
      // The angle is waived when the position lies within the actor's body radius, where the
      // direction to its feet means little.
      if (lengthSq > r * r && h > half) continue;
      // Being off centre makes a target count as farther: straight ahead the squared distance
      // stands, at one radian (about 57 degrees) it doubles. A target at squared distance 4 there
      // ties with one at 8 straight ahead.
      score = lengthSq * (1 + h * AngleToRad);
      if (dusk::Dot(forward, f + forward * (entityRadius * 0.5f)) < 0) continue;
    }
    if (score < bestScore) {
      pick = actor;
      bestScore = score;
      bestLayer = layer;
    }
  }
  return pick;
}

// Only living actors are considered. A null tag list accepts any tag, unlike an empty one, which
// accepts none.
Actor* FindClosestetTarget(dusk::Vec3 position, float maxDist, uint32_t layerMasks,
                           const std::vector<std::string>* tags, int ignoreGroupId) {
  size_t count = overlap(position, maxDist, layerMasks);
  auto& hits = _bufferHits();
  float best = 999;
  Actor* pick = nullptr;
  for (size_t i = 0; i < count; ++i) {
    if (!hits[i] || (tags && !hasTag(hits[i]->Owner(), *tags))) continue;
    Actor* actor = actorOf(hits[i], false);
    if (!actor || !actor->IsAliving() || actor->GroupId == ignoreGroupId) continue;
    // Squared distances keep the same order as real ones and save the root.
    float distanceSq = dusk::LengthSq(actor->BodyPosition() - position);
    if (distanceSq < best) {
      best = distanceSq;
      pick = actor;
    }
  }
  return pick;
}

// The exact opposite of IsTargetRange(), so a missing or dead target counts as invalid; change the
// two together.
bool IsTargetInvaild(const Actor& agent, float range) {
  const Actor* target = agent.CurrentAimActor.Get();
  if (!target || !target->IsAliving()) return true;
  return dusk::Distance(agent.BodyPosition(), target->BodyPosition()) > target->BodyRadius() + range;
}

// The range starts at the target's surface: with a range of 2 and a body radius of 0.5, the
// centres may be 2.5 apart. The agent's own radius is not allowed for.
bool IsTargetRange(const Actor& agent, float range) {
  const Actor* target = agent.CurrentAimActor.Get();
  return target && target->IsAliving() &&
         dusk::Distance(agent.BodyPosition(), target->BodyPosition()) <= target->BodyRadius() + range;
}

// The offset is not flattened, so a difference in height widens the angle.
float GetTargetAngle(const Actor& agent, const Actor& target) {
  return dusk::Angle(agent.GetTransform().Forward(),
                     target.GetTransform().Position() - agent.GetTransform().Position());
}

float GetTargetRealDistance(const Actor& agent, const Actor& target) {
  return dusk::Distance(agent.BodyPosition(), target.BodyPosition()) - agent.BodyRadius() - target.BodyRadius();
}

// For a caged captive the place to reach is the nearest point of the bars, since the body behind
// them cannot be got at; for anyone else the given point stands.
dusk::Vec3 ReachPoint(const Actor& target, dusk::Vec3 from, dusk::Vec3 point) {
  dusk::Vec3 onCage(0.0f);
  return nearestCagePoint(target, from, onCage) ? onCage : point;
}

float ReachDistance(const Actor& target, dusk::Vec3 from, dusk::Vec3 point) {
  const float direct = dusk::Distance(from, point);
  dusk::Vec3 onCage(0.0f);
  if (!nearestCagePoint(target, from, onCage)) return direct;
  // The body radius is added so that the bars stand in for the captive's surface when a range
  // allows for that radius. With bars 1 away, a radius of 0.5 and the point 2.5 away, the result
  // is 1.5. The minimum keeps the cage from ever making a target seem farther.
  return std::min(direct, dusk::Distance(from, onCage) + target.BodyRadius());
}

}  // namespace duskline::ActorUtils
