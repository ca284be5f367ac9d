#pragma once
// Target finding for the behaviour-tree tasks: which actor to target, whether one is inside a view cone and
// unobstructed, how many stand within a radius, and overlap searches by tag, group, cone, box and sphere. Every
// search fills one shared collider buffer (256 entries) and one result list: main thread only.

#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace duskline {

class Actor;

enum class FindType { Player = 0, Enemy = 1, Friend = 2, PlayerAndFriend = 3, ForcePlayer = 4 };

namespace ActorUtils {

inline constexpr float AngleToRad = 0.017453292f;

/// Who the agent should target. `angle` is the largest allowed angle off `forward`, degrees.
Actor* FindTargetByAngleDistance(FindType findType, dusk::Vec3 position, dusk::Vec3 forward, float angle,
                                 float distance, bool checkRayCast);
/// Whether the actor's head lies strictly inside `angle` of `forward`, within `distance`, and (with the ray check)
/// in clear view; `lessAngle` is then its angle, else the given angle.
bool CheckTargetInAngleDistance(const Actor* actor, dusk::Vec3 position, dusk::Vec3 forward, float distance,
                                float angle, bool checkRayCast, float& lessAngle);
/// How many targets of the kind stand within the distance (by feet position).
int FindTargetAmountByDistance(FindType findType, dusk::Vec3 position, float distance);

// ---- General searches. `tags` lists the scene-object tags that count; a negative `ignoreGroupId` excludes nothing.
/// Actors inside the cone (full opening `angle`); empty when nothing overlaps.
std::vector<Actor*> FindTargetsWithinSight(dusk::Vec3 forward, dusk::Vec3 position, float angle, float dist,
                                           uint32_t layerMasks, const std::vector<std::string>& tags,
                                           float entityRadius, int ignoreGroupId);
std::vector<Actor*> FindTargetsWithinBox(dusk::Vec3 forward, dusk::Vec3 right, dusk::Vec3 position, float width,
                                         float height, float front, float back, uint32_t layerMasks,
                                         const std::vector<std::string>& tags, int ignoreGroupId);
std::vector<Actor*> FindTargetsWithinSphere(dusk::Vec3 position, float dist, uint32_t layerMasks,
                                            const std::vector<std::string>& tags, int ignoreGroupId);
Actor* FindClosestTargetWithinSight(dusk::Vec3 forward, dusk::Vec3 position, float angle, float dist,
                                    float entityRadius, uint32_t layerMasks, const std::vector<std::string>& tags,
                                    int ignoreGroupId);
/// Any tag counts when `tags` is null; every actor of group `ignoreGroupId` is excluded.
Actor* FindClosestetTarget(dusk::Vec3 position, float maxDist, uint32_t layerMasks,
                           const std::vector<std::string>* tags, int ignoreGroupId);

// ---- Tests on the agent's aim actor
bool IsTargetInvaild(const Actor& agent, float range);
bool IsTargetRange(const Actor& agent, float range);
float GetTargetAngle(const Actor& agent, const Actor& target);
float GetTargetRealDistance(const Actor& agent, const Actor& target);

// A survivor still in its cage is approached and reached at the cage: its solid colliders hold every body off the
// captive inside and stand in for its skin: a blow that lands on them lands on it.
// Anyone else is approached and reached at `point`, the point of the target the caller measures to (its position,
// its head).
/// Where a body at `from` makes for to reach `target`: the cage's point nearest it, or `point`.
dusk::Vec3 ReachPoint(const Actor& target, dusk::Vec3 from, dusk::Vec3 point);
/// How far a body at `from` stands from `target`, as its reach counts: from `point`, or for a caged captive from the
/// cage's nearest point plus the captive's body radius, so a blow reaches it as far as it reaches a free body.
float ReachDistance(const Actor& target, dusk::Vec3 from, dusk::Vec3 point);

}  // namespace ActorUtils

}  // namespace duskline
