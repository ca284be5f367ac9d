/*
 * Answers the spatial questions of the AI from physics queries and the current navigation mesh.
 * The mesh is looked up on each call, so a replaced surface counts from the next query on, and a
 * missing one gives the cautious answer: blocked, off the mesh, no path. The actor search first
 * fills a collider buffer and then filters it into a second shared array, so its result has to be
 * used before the next search.
 */
#include "game/ai/AIUtil.h"

#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"
#include "game/characters/Actor.h"
#include "game/characters/CharacterMotor.h"
#include "game/characters/Cover.h"
#include "game/core/Layers.h"

namespace duskline::AIUtil {

namespace {

std::array<dusk::Collider*, 512>& colliders() {
  static std::array<dusk::Collider*, 512> buffer{};
  return buffer;
}

dusk::NavMesh* currentMesh() {
  dusk::NavMeshSurface* surface = dusk::NavMeshSurface::Current();
  return surface ? surface->Mesh() : nullptr;
}

}  // namespace

std::array<Actor*, 128>& Actors() {
  static std::array<Actor*, 128> actors{};
  return actors;
}

// Entries from the returned count onwards are leftovers of earlier searches and must not be read.
int FindActors(dusk::Vec3 position, float radius, bool ignoreDead, const Actor* ignore) {
  auto& found = colliders();
  auto& actors = Actors();
  // Only a character's own object holds its actor: the bones of a standing rig inside its collider are left out.
  size_t count = dusk::PhysicsWorld::Get().OverlapSphere(position, radius, found,
                                                         Layers::CharacterLayerMasks | Layers::DroneLayerMasks,
                                                         dusk::QueryTriggers::Collide, dusk::QueryPosed::Ignore);
  int result = 0;
  for (size_t i = 0; i < count && result < static_cast<int>(actors.size()); ++i) {
    if (!found[i]) continue;
    dusk::SceneObject& object = found[i]->Owner();
    // Objects are compared rather than actors, which rejects the searcher before any component
    // lookup.
    if (ignore && &object == &ignore->Owner()) continue;
    Actor* actor = object.GetComponent<Actor>();
    if (!actor || !actor->IsActiveAndEnabled()) continue;
    if (ignoreDead && !actor->IsAlive()) continue;
    actors[static_cast<size_t>(result++)] = actor;
  }
  return result;
}

bool GetClosestStandablePosition(dusk::Vec3& position) {
  dusk::NavMesh* mesh = currentMesh();
  dusk::Vec3 nearest;
  // On failure the position stays unchanged; Path() relies on this when it ignores the result for
  // both ends.
  if (!mesh || !mesh->FindNearestPoint(position, StandableDistance, nearest)) return false;
  position = nearest;
  return true;
}

void Path(dusk::NavPath& path, dusk::Vec3 source, dusk::Vec3 target) {
  dusk::NavMesh* mesh = currentMesh();
  if (!mesh) {
    path.status = dusk::NavPathStatus::Invalid;
    path.corners.clear();
    return;
  }
  GetClosestStandablePosition(source);
  GetClosestStandablePosition(target);
  mesh->CalculatePath(source, target, path);
}

bool IsNavBlocked(dusk::Vec3 from, dusk::Vec3 vector) {
  dusk::NavMesh* mesh = currentMesh();
  // Without a mesh each direction counts as blocked, so callers that ask for a free way find none.
  return !mesh || mesh->Raycast(from, from + vector).hit;
}

bool IsOnNavMesh(dusk::Vec3 point, float distance) {
  dusk::NavMesh* mesh = currentMesh();
  dusk::Vec3 nearest;
  return mesh && mesh->FindNearestPoint(point, distance, nearest);
}

bool IsCoverPositionFree(const Cover& cover, dusk::Vec3 position, float threshold, const Actor* newcomer) {
  // The newcomer's own entry is passed over, so it does not block the place it already holds. A
  // user exactly at the threshold still blocks.
  for (const CoverUser& user : cover.Users())
    if (user.Actor.Get() != newcomer && dusk::Distance(user.Position, position) <= threshold) return false;
  return true;
}

bool IsObstructed(dusk::Vec3 origin, dusk::Vec3 target) {
  dusk::RaycastHit hit;
  if (!dusk::PhysicsWorld::Get().Linecast(origin, target, &hit, Layers::SceneLayerMasks, dusk::QueryTriggers::Ignore))
    return false;
  // A hit close to the target counts as reaching it: stopping 0.3 short leaves the view open, 0.5
  // or more blocks it.
  return dusk::Distance(hit.point, target) >= 0.5f;
}

// The cheap distance and angle tests come first, so the scene is only queried for targets that
// passed both.
bool IsInSight(const Actor& actor, dusk::Vec3 target, float maxDistance, float fieldOfView,
               float obstacleObstructionDistance, bool checkObstructed) {
  dusk::Vec3 top = actor.StandingTopPosition();
  dusk::Vec3 v = target - top;
  float distance = dusk::Length(v);
  if (distance > maxDistance) return false;
  const CharacterMotor* motor = actor.Motor();
  dusk::Vec3 forward = motor ? motor->AimForward() : actor.GetTransform().Forward();
  // The field of view is the full opening, so 90 accepts up to 45 degrees either side of the aim.
  if (dusk::Angle(v, forward) > fieldOfView * 0.5f) return false;
  // A target nearer than the obstruction distance counts as seen even through the scene.
  if (distance >= obstacleObstructionDistance && checkObstructed) return !IsObstructed(top, target);
  return true;
}

}  // namespace duskline::AIUtil
