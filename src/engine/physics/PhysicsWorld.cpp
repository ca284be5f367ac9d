/*
 * Forwards layers, ignored pairs, queries and stepping to one Simulation, turning the query enums
 * into the flags it takes. Layer numbers are range-checked here, before they index the
 * simulation's tables. The instance is made on first use and hooks three callbacks into the World:
 * one steps the solver, one sends contacts, one shows interpolated poses. Each callback finds its
 * target through Get again rather than holding a pointer.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/RigidBody.h"
#include "engine/physics/Simulation.h"
#include "engine/scene/World.h"

namespace dusk {

using physics_detail::Simulation;

PhysicsWorld::PhysicsWorld() : simulation_(std::make_unique<Simulation>()) {}
// Defined here, where Simulation is a complete type: the header only declares it, and unique_ptr
// needs the full type to delete it.
PhysicsWorld::~PhysicsWorld() = default;

// Function-local state, not a member, so the counts outlive a replaced instance.
PhysicsWorld::QueryCheck& PhysicsWorld::CheckQueries() {
  static QueryCheck check;
  return check;
}

PhysicsWorld& PhysicsWorld::Get() {
  static std::unique_ptr<PhysicsWorld> instance;
  // The stages hold a token; when the world that runs them goes, the token goes with it and so does this physics.
  if (!instance || instance->simulation_->frameToken.expired()) {
    // Destroys the old simulation before the new one is constructed; the next line alone would
    // have both alive for a moment.
    instance.reset();
    instance.reset(new PhysicsWorld());
    auto token = std::make_shared<int>(0);
    Simulation& sim = *instance->simulation_;
    // The simulation only observes the token. The callbacks' copies are the sole owners once this
    // function returns, so dropping them is what makes expired() true.
    sim.frameToken = token;
    World& world = World::Get();
    world.AddPhysicsStage(
        Stage::PhysicsStep, [token](float dt) { PhysicsWorld::Get().Internal().Step(dt); }, 0);
    world.AddPhysicsStage(
        Stage::AfterPhysicsStep, [token](float) { PhysicsWorld::Get().Internal().SendContacts(); }, -1000);
    world.AddStage(Stage::AfterPhysics,
                   [token] { PhysicsWorld::Get().Internal().ShowInterpolated(GameTime().physicsAlpha); });
  }
  return *instance;
}

void PhysicsWorld::SetLayerName(int layer, std::string name) {
  if (layer >= 0 && layer < kLayerCount) simulation_->layerNames[layer] = std::move(name);
}

// Returns a reference, so an out-of-range layer needs a string that outlives the call.
const std::string& PhysicsWorld::LayerName(int layer) const {
  static const std::string none;
  return layer >= 0 && layer < kLayerCount ? simulation_->layerNames[layer] : none;
}

int PhysicsWorld::LayerFromName(std::string_view name) const {
  // The empty name is refused, or it would match the first unnamed layer. Where layers share a
  // name, the lowest number wins.
  for (int i = 0; i < kLayerCount; ++i)
    if (!name.empty() && simulation_->layerNames[i] == name) return i;
  return -1;
}

// Names on layers 3 and 5 give 8 | 32 = 40.
uint32_t PhysicsWorld::LayerMask(std::initializer_list<std::string_view> names) const {
  uint32_t mask = 0;
  for (std::string_view n : names)
    if (int layer = LayerFromName(n); layer >= 0) mask |= 1u << layer;
  return mask;
}

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
  if (a < 0 || b < 0 || a >= kLayerCount || b >= kLayerCount) return;
  // Both rows are written to keep the table symmetric, so the order of the layers never matters:
  // parting 2 and 5 clears bit 5 of masks[2] and bit 2 of masks[5].
  uint32_t* masks = simulation_->layerMasks;
  if (collide) {
    masks[a] |= 1u << b;
    masks[b] |= 1u << a;
  } else {
    masks[a] &= ~(1u << b);
    masks[b] &= ~(1u << a);
  }
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
  if (a < 0 || b < 0 || a >= kLayerCount || b >= kLayerCount) return false;
  return (simulation_->layerMasks[a] >> b) & 1u;
}

uint32_t PhysicsWorld::CollisionMask(int layer) const {
  return layer >= 0 && layer < kLayerCount ? simulation_->layerMasks[layer] : 0;
}

Vec3 PhysicsWorld::Gravity() const { return simulation_->Gravity(); }
void PhysicsWorld::SetGravity(Vec3 g) { simulation_->SetGravity(g); }
void PhysicsWorld::IgnoreCollision(const Collider& a, const Collider& b, bool ignore) {
  simulation_->Ignore(a, b, ignore);
}

// The record is dereferenced unchecked, so the body must have one by now.
void PhysicsWorld::SetKinematicPushes(RigidBody& body, bool pushes) { simulation_->SetPushes(*body.Record(), pushes); }

bool PhysicsWorld::IsIgnoring(const Collider& a, const Collider& b) const { return simulation_->Ignored(a, b); }

bool PhysicsWorld::Raycast(const Ray& ray, float maxDistance, RaycastHit* hit, uint32_t layerMask,
                           QueryTriggers triggers) {
  return simulation_->Raycast(ray.origin, ray.direction, maxDistance, hit, layerMask,
                              triggers == QueryTriggers::Collide);
}

bool PhysicsWorld::Linecast(Vec3 from, Vec3 to, RaycastHit* hit, uint32_t layerMask, QueryTriggers triggers) {
  // The cast normalizes the direction, so the length comes from the distance: from (0,0,0) to
  // (0,0,4), a hit halfway reports distance 2. Equal points give distance 0 and find nothing.
  return Raycast(Ray{from, to - from}, Distance(from, to), hit, layerMask, triggers);
}

size_t PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, std::span<RaycastHit> hits, uint32_t layerMask,
                                QueryTriggers triggers, QueryPosed posed) {
  return simulation_->RaycastAll(ray.origin, ray.direction, maxDistance, hits, layerMask,
                                 triggers == QueryTriggers::Collide, posed == QueryPosed::Collide);
}

bool PhysicsWorld::RaycastAny(const Ray& ray, float maxDistance, const std::function<bool(Collider&)>& fits,
                              uint32_t layerMask, QueryTriggers triggers) {
  return simulation_->RaycastAny(ray.origin, ray.direction, maxDistance, fits, layerMask,
                                 triggers == QueryTriggers::Collide);
}

bool PhysicsWorld::SphereCast(const Ray& ray, float radius, float maxDistance, RaycastHit* hit, uint32_t layerMask,
                              QueryTriggers triggers) {
  // The simulation finds nothing for an empty span, so a local slot lets callers pass no `hit` and
  // still get the answer. On a miss `*hit` stays untouched.
  RaycastHit one;
  size_t n = simulation_->SphereCast(ray.origin, ray.direction, radius, maxDistance, std::span<RaycastHit>(&one, 1),
                                     layerMask, triggers == QueryTriggers::Collide, true);
  if (n && hit) *hit = one;
  return n > 0;
}

size_t PhysicsWorld::SphereCastAll(const Ray& ray, float radius, float maxDistance, std::span<RaycastHit> hits,
                                   uint32_t layerMask, QueryTriggers triggers) {
  // Colliders the sphere starts in count at distance 0 and so take slots first: with room for two,
  // one of those and others at 3 and 7 yield 0 and 3.
  return simulation_->SphereCast(ray.origin, ray.direction, radius, maxDistance, hits, layerMask,
                                 triggers == QueryTriggers::Collide, false);
}

size_t PhysicsWorld::OverlapSphere(Vec3 centre, float radius, std::span<Collider*> out, uint32_t layerMask,
                                   QueryTriggers triggers, QueryPosed posed) {
  // A radius of 0 still tests the point itself, unlike a sphere cast, which needs a positive one;
  // a negative radius finds nothing.
  return simulation_->Overlap(centre, radius, out, layerMask, triggers == QueryTriggers::Collide,
                              posed == QueryPosed::Collide);
}

void PhysicsWorld::SyncTransforms() { simulation_->Sync(); }

void PhysicsWorld::BuildJoints() { simulation_->BuildWaitingJoints(); }

void PhysicsWorld::Step(float seconds) {
  simulation_->Step(seconds);
  // In the frame a later stage sends the contacts; outside it they must be sent here.
  simulation_->SendContacts();
}

}  // namespace dusk
