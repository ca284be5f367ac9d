#pragma once
// The physics system of the world: layers, gravity, the step and the queries. It joins the frame on first use:
// the solver runs at Stage::PhysicsStep, after the physics-step hooks, and contact events go out at
// Stage::AfterPhysicsStep. It starts over with the world (World::Reset).
//
// Queries see every transform written before them, also earlier in the same frame. Colliders of inactive objects,
// disabled colliders and bodies that do not detect collisions are invisible to them. Layer masks test the
// collider's own object's layer. A query brings up to date only the poses it can see: a body placed by its pose
// that pushes nothing (a standing rig's bone, placed several times a frame as its character moves) waits for a query
// that sees its layers and posed bodies, or for the step.

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/physics/PhysicsTypes.h"

namespace dusk {

namespace physics_detail {
class Simulation;
}

class PhysicsWorld {
 public:
  ~PhysicsWorld();
  /// The physics of the current world; made, and hooked into the frame, on first use.
  static PhysicsWorld& Get();

  // ---- Layers: 32, by number; names are for content and tools.
  void SetLayerName(int layer, std::string name);
  const std::string& LayerName(int layer) const;
  /// -1 when no layer has this name.
  int LayerFromName(std::string_view name) const;
  /// The bits of the named layers; unknown names add nothing.
  uint32_t LayerMask(std::initializer_list<std::string_view> names) const;
  /// Whether bodies and triggers on the two layers touch; all pairs do by default.
  void SetLayerCollision(int a, int b, bool collide);
  bool LayersCollide(int a, int b) const;
  /// The layers that layer `layer` touches.
  uint32_t CollisionMask(int layer) const;

  Vec3 Gravity() const;
  void SetGravity(Vec3 metresPerSecondSquared);
  /// The two colliders never touch (or touch again).
  void IgnoreCollision(const Collider& a, const Collider& b, bool ignore = true);
  /// Off: while kinematic, the body passes through simulated bodies instead of shoving them aside with no limit
  /// (a body placed by its pose each frame); queries and triggers still find it. Every body pushes by default.
  void SetKinematicPushes(RigidBody& body, bool pushes);
  bool IsIgnoring(const Collider& a, const Collider& b) const;

  // ---- Queries. A zero direction or a distance of zero or less finds nothing.
  /// The nearest hit; a collider containing the origin is not hit.
  bool Raycast(const Ray& ray, float maxDistance, RaycastHit* hit = nullptr, uint32_t layerMask = kAllLayers,
               QueryTriggers triggers = QueryTriggers::Collide);
  /// The nearest hit on the segment from `from` to `to`.
  bool Linecast(Vec3 from, Vec3 to, RaycastHit* hit = nullptr, uint32_t layerMask = kAllLayers,
                QueryTriggers triggers = QueryTriggers::Collide);
  /// One hit per collider, at most `hits.size()` (the nearest ones), in no promised order. Returns the count.
  size_t RaycastAll(const Ray& ray, float maxDistance, std::span<RaycastHit> hits, uint32_t layerMask = kAllLayers,
                    QueryTriggers triggers = QueryTriggers::Collide, QueryPosed posed = QueryPosed::Collide);
  /// Whether the ray meets a collider that `fits`, which is asked of the colliders met in no promised order (one may
  /// be asked more than once) until one fits: a question answered by any one hit ends the search there, where
  /// RaycastAll would find every hit first. A collider containing the origin is not met.
  bool RaycastAny(const Ray& ray, float maxDistance, const std::function<bool(Collider&)>& fits,
                  uint32_t layerMask = kAllLayers, QueryTriggers triggers = QueryTriggers::Collide);
  /// The nearest collider a sphere meets moving along the ray; colliders it starts in are not reported.
  bool SphereCast(const Ray& ray, float radius, float maxDistance, RaycastHit* hit = nullptr,
                  uint32_t layerMask = kAllLayers, QueryTriggers triggers = QueryTriggers::Collide);
  /// Every collider the moving sphere meets, one hit each, nearest first kept. Colliders it starts in are
  /// reported with distance 0, point zero and the normal against the direction.
  size_t SphereCastAll(const Ray& ray, float radius, float maxDistance, std::span<RaycastHit> hits,
                       uint32_t layerMask = kAllLayers, QueryTriggers triggers = QueryTriggers::Collide);
  /// Colliders touching or inside the sphere, one result each, in the order the colliders were enabled; at most
  /// `out.size()`, the first in that order. Returns the count.
  size_t OverlapSphere(Vec3 centre, float radius, std::span<Collider*> out, uint32_t layerMask = kAllLayers,
                       QueryTriggers triggers = QueryTriggers::Collide, QueryPosed posed = QueryPosed::Collide);

  /// Brings the solver's poses up to date with transform writes; steps and queries call it themselves.
  void SyncTransforms();
  /// Builds the joints enabled (or given another body) since the last sync whose bodies are in the physics, their
  /// frames from the transforms as they stand now, and nothing else: the poses wait for the next sync.
  void BuildJoints();
  /// Runs one step of the given length outside the frame (tools and measurements).
  void Step(float seconds);

  /// A check of the queries' own search: while on, each query searches again through the trees that pair bodies
  /// in the step, and the two answers are compared. The counts are the process's, over every world.
  struct QueryCheck {
    bool on = false;
    uint64_t compared = 0;   ///< Queries searched both ways.
    uint64_t differing = 0;  ///< Of them, those that found other hits or answered otherwise.
  };
  static QueryCheck& CheckQueries();

  physics_detail::Simulation& Internal() { return *simulation_; }

 private:
  PhysicsWorld();
  std::unique_ptr<physics_detail::Simulation> simulation_;
};

}  // namespace dusk
