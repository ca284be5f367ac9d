// Rays, sphere sweeps and sphere overlaps against the registered colliders.

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RayShapes.h"
#include "engine/physics/Simulation.h"
#include "engine/scene/SceneObject.h"

namespace dusk::physics_detail {
namespace {

// Beyond this a ray is cut short: Bullet needs a finite segment, metres.
constexpr float kLongestRay = 100000.0f;

bool CanHit(const btCollisionObject* o) {
  if (o->getUserIndex() == kBodyObject) {
    const auto* b = static_cast<const BodyRecord*>(o->getUserPointer());
    return !b->children.empty() && b->component->DetectCollisions();
  }
  return o->getUserIndex() == kColliderObject;
}

Vec3 ClosestOnTriangle(Vec3 p, Vec3 a, Vec3 b, Vec3 c) {
  Vec3 ab = b - a, ac = c - a, ap = p - a;
  float d1 = Dot(ab, ap), d2 = Dot(ac, ap);
  if (d1 <= 0 && d2 <= 0) return a;
  Vec3 bp = p - b;
  float d3 = Dot(ab, bp), d4 = Dot(ac, bp);
  if (d3 >= 0 && d4 <= d3) return b;
  float vc = d1 * d4 - d3 * d2;
  if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
  Vec3 cp = p - c;
  float d5 = Dot(ab, cp), d6 = Dot(ac, cp);
  if (d6 >= 0 && d5 <= d6) return c;
  float vb = d5 * d2 - d1 * d6;
  if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
  float va = d3 * d6 - d5 * d4;
  if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
  float denominator = 1.0f / (va + vb + vc);
  return a + ab * (vb * denominator) + ac * (vc * denominator);
}

struct TriangleSearch final : btTriangleCallback {
  Vec3 point{0.0f};
  float best = kInfinity;  // Squared distance.
  Vec3 found{0.0f};
  void processTriangle(btVector3* t, int, int) override {
    Vec3 q = ClosestOnTriangle(point, FromBt(t[0]), FromBt(t[1]), FromBt(t[2]));
    float d = LengthSq(q - point);
    if (d < best) best = d, found = q;
  }
};

/// Where a collider stands in the order the colliders were enabled.
uint64_t Serial(const RaycastHit& h) { return h.collider && h.collider->Record() ? h.collider->Record()->serial : 0; }

/// Whether `a` comes before `b`: the nearer, and of two struck at one distance (a body's capsule and a hit box on
/// its surface, two floors meeting in one plane) the one enabled first, not the one a tree happened to visit first.
bool Before(const RaycastHit& a, const RaycastHit& b) {
  return a.distance != b.distance ? a.distance < b.distance : Serial(a) < Serial(b);
}

void Keep(std::vector<RaycastHit>& hits, const RaycastHit& hit, bool nearestOnly) {
  if (nearestOnly) {
    if (hits.empty())
      hits.push_back(hit);
    else if (Before(hit, hits[0]))
      hits[0] = hit;
    return;
  }
  for (RaycastHit& h : hits)
    if (h.collider == hit.collider) {
      if (hit.distance < h.distance) h = hit;
      return;
    }
  hits.push_back(hit);
}

/// Copies the nearest of `hits` into `out`; returns the count.
size_t Nearest(std::vector<RaycastHit>& hits, std::span<RaycastHit> out) {
  size_t n = std::min(hits.size(), out.size());
  std::partial_sort(hits.begin(), hits.begin() + static_cast<std::ptrdiff_t>(n), hits.end(), Before);
  std::copy_n(hits.begin(), n, out.begin());
  return n;
}

/// The fraction a nearest-hit cast goes on to: only what is nearer is reported after a hit, so a collider struck at
/// the same fraction must still pass for `Keep` to choose between the two.
btScalar JustPast(float fraction) { return std::nextafter(fraction, 2.0f); }

/// What a ray and a sphere cast share: where they go, what they may hit, and what they found.
struct CastQuery {
  const Simulation* sim = nullptr;
  Vec3 from{0.0f}, to{0.0f};
  float length = 0;
  uint32_t mask = kAllLayers;
  bool triggers = true;
  bool nearestOnly = true;
  std::vector<RaycastHit> hits;

  /// Whether the narrow phase may find something of use in this object: a collider the query sees, or a body with
  /// one. What it cannot see is left out before the shapes are tested, which is most of a sweep's cost.
  bool Admits(const btBroadphaseProxy* proxy) const {
    const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (!CanHit(o)) return false;
    if (o->getUserIndex() == kColliderObject)
      return sim->Visible(*static_cast<const ColliderRecord*>(o->getUserPointer()), mask, triggers);
    const auto* b = static_cast<const BodyRecord*>(o->getUserPointer());
    return std::any_of(b->children.begin(), b->children.end(),
                       [&](const ColliderRecord* c) { return sim->Visible(*c, mask, triggers); });
  }

  void Aim(const Simulation* simulation, Vec3 origin, Vec3 direction, float maxDistance, uint32_t layers,
           bool withTriggers, bool nearest) {
    sim = simulation;
    from = origin;
    length = std::min(maxDistance, kLongestRay);
    to = origin + Normalize(direction) * length;
    mask = layers;
    triggers = withTriggers;
    nearestOnly = nearest;
  }

  /// The collider a ray's hit is on, when the query sees it: a ray does not see a collider it starts in.
  ColliderRecord* Sees(const btCollisionWorld::LocalRayResult& r) const {
    int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    ColliderRecord* c = sim->ColliderOf(r.m_collisionObject, child);
    if (!c || !sim->Visible(*c, mask, triggers)) return nullptr;
    if (c->built.kind != ShapeKind::Mesh && c->collider->ClosestPoint(from) == from) return nullptr;
    return c;
  }
};

struct RayCollector final : btCollisionWorld::RayResultCallback, CastQuery {
  bool needsCollision(btBroadphaseProxy* proxy) const override { return Admits(proxy); }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    ColliderRecord* c = Sees(r);
    if (!c) return m_closestHitFraction;
    btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                     : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    float f = r.m_hitFraction;
    Keep(hits, {c->collider, c->Body(), from + (to - from) * f, Normalize(FromBt(n)), f * length}, nearestOnly);
    if (!nearestOnly) return m_closestHitFraction;
    m_collisionObject = r.m_collisionObject;
    return m_closestHitFraction = JustPast(f);
  }
};

/// Asks each collider the ray meets whether it fits, until one does; the search then ends.
struct AnyCollector final : btCollisionWorld::RayResultCallback, CastQuery {
  const std::function<bool(Collider&)>* fits = nullptr;
  bool found = false;

  bool needsCollision(btBroadphaseProxy* proxy) const override { return Admits(proxy); }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool) override {
    ColliderRecord* c = Sees(r);
    if (!c || !(*fits)(*c->collider)) return m_closestHitFraction;
    found = true;
    m_collisionObject = r.m_collisionObject;
    // Nothing is taken after a hit at fraction 0, and the broad phase stops at the next object it offers.
    return m_closestHitFraction = 0;
  }
};

struct SweepCollector final : btCollisionWorld::ConvexResultCallback, CastQuery {
  float radius = 0;
  const std::vector<ColliderRecord*>* startingInside = nullptr;  ///< Colliders the sphere starts in.

  bool needsCollision(btBroadphaseProxy* proxy) const override { return Admits(proxy); }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    ColliderRecord* c = sim->ColliderOf(r.m_hitCollisionObject, child);
    if (!c || !sim->Visible(*c, mask, triggers)) return m_closestHitFraction;
    if (startingInside && std::find(startingInside->begin(), startingInside->end(), c) != startingInside->end())
      return m_closestHitFraction;
    btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                     : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    float f = r.m_hitFraction;
    Keep(hits, {c->collider, c->Body(), FromBt(r.m_hitPointLocal), Normalize(FromBt(n)), f * length}, nearestOnly);
    if (!nearestOnly) return m_closestHitFraction;
    return m_closestHitFraction = JustPast(f);
  }
};

struct BroadphaseCollector final : btBroadphaseAabbCallback {
  explicit BroadphaseCollector(std::vector<const btCollisionObject*>& into) : objects(into) { objects.clear(); }
  std::vector<const btCollisionObject*>& objects;
  bool process(const btBroadphaseProxy* proxy) override {
    auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (CanHit(o)) objects.push_back(o);
    return true;
  }
};

/// Keeps the broad phase's search to what the query can see while it lives.
class QueryScope {
 public:
  QueryScope(btBroadphaseInterface& broadphase, uint32_t mask, bool triggers, bool posed, bool pairingTrees)
      : broadphase_(static_cast<Broadphase&>(broadphase)) {
    broadphase_.BeginQuery(mask, triggers, posed, pairingTrees);
  }
  ~QueryScope() { broadphase_.EndQuery(); }
  QueryScope(const QueryScope&) = delete;
  QueryScope& operator=(const QueryScope&) = delete;

 private:
  Broadphase& broadphase_;
};

bool SameHit(const RaycastHit& a, const RaycastHit& b) {
  return a.collider == b.collider && a.body == b.body && a.point == b.point && a.normal == b.normal &&
         a.distance == b.distance;
}

/// Counts a query searched both ways, and whether the two found other hits, or answered otherwise.
void Check(const std::vector<RaycastHit>& found, const std::vector<RaycastHit>& again, size_t count) {
  PhysicsWorld::QueryCheck& check = PhysicsWorld::CheckQueries();
  ++check.compared;
  bool same = found.size() == again.size() && std::all_of(found.begin(), found.end(), [&](const RaycastHit& h) {
                return std::any_of(again.begin(), again.end(), [&](const RaycastHit& a) { return SameHit(h, a); });
              });
  std::vector<RaycastHit> a = found, b = again, first(count), second(count);
  const size_t n = Nearest(a, first);
  same = same && n == Nearest(b, second) && std::equal(first.begin(), first.begin() + n, second.begin(), SameHit);
  if (!same) ++check.differing;
}

/// Casts through the query trees and, while queries are checked, again through the pairing trees; copies the nearest
/// hits into `out` and returns the count.
template <typename Collector, typename Cast>
size_t CastChecked(const Cast& cast, std::span<RaycastHit> out) {
  Collector found;
  cast(found, false);
  if (PhysicsWorld::CheckQueries().on) {
    Collector again;
    cast(again, true);
    Check(found.hits, again.hits, out.size());
  }
  return Nearest(found.hits, out);
}

bool Usable(Vec3 direction, float maxDistance) { return maxDistance > 0 && LengthSq(Normalize(direction)) > 0; }

}  // namespace

bool Simulation::MeshClosestPoint(const ColliderRecord& c, Vec3 point, float maxDistance, Vec3& out) const {
  if (!c.object || c.built.kind != ShapeKind::Mesh) return false;
  const auto* mesh = dynamic_cast<const btBvhTriangleMeshShape*>(c.shape.get());
  if (!mesh) return false;
  const btTransform& t = c.object->getWorldTransform();
  TriangleSearch search;
  search.point = FromBt(t.invXform(ToBt(point)));
  btVector3 lo, hi;
  if (std::isfinite(maxDistance)) {
    lo = ToBt(search.point - Vec3(maxDistance));
    hi = ToBt(search.point + Vec3(maxDistance));
  } else {
    mesh->getAabb(btTransform::getIdentity(), lo, hi);
  }
  mesh->processAllTriangles(&search, lo, hi);
  if (search.best > maxDistance * maxDistance) return false;
  out = FromBt(t * ToBt(search.found));
  return true;
}

bool Simulation::Raycast(Vec3 from, Vec3 direction, float maxDistance, RaycastHit* hit, uint32_t mask, bool triggers) {
  RaycastHit one;
  return RaycastAll(from, direction, maxDistance, std::span<RaycastHit>(&one, 1), mask, triggers) > 0 &&
         (!hit || (*hit = one, true));
}

size_t Simulation::RaycastAll(Vec3 from, Vec3 direction, float maxDistance, std::span<RaycastHit> out, uint32_t mask,
                              bool triggers, bool posed) {
  if (!Usable(direction, maxDistance) || out.empty()) return 0;
  Sync(mask, posed);
  auto cast = [&](RayCollector& ray, bool pairingTrees) {
    ray.Aim(this, from, direction, maxDistance, mask, triggers, out.size() == 1);
    ray.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    QueryScope scope(*broadphase_, mask, triggers, posed, pairingTrees);
    RayShapes shapes(ToBt(ray.from), ToBt(ray.to), ray);
    broadphase_->rayTest(ToBt(ray.from), ToBt(ray.to), shapes);
  };
  return CastChecked<RayCollector>(cast, out);
}

bool Simulation::RaycastAny(Vec3 from, Vec3 direction, float maxDistance, const std::function<bool(Collider&)>& fits,
                            uint32_t mask, bool triggers) {
  if (!Usable(direction, maxDistance)) return false;
  Sync(mask);
  auto cast = [&](bool pairingTrees) {
    AnyCollector ray;
    ray.Aim(this, from, direction, maxDistance, mask, triggers, false);
    ray.fits = &fits;
    ray.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    QueryScope scope(*broadphase_, mask, triggers, true, pairingTrees);
    RayShapes shapes(ToBt(ray.from), ToBt(ray.to), ray);
    broadphase_->rayTest(ToBt(ray.from), ToBt(ray.to), shapes);
    return ray.found;
  };
  const bool found = cast(false);
  if (PhysicsWorld::QueryCheck& check = PhysicsWorld::CheckQueries(); check.on) {
    ++check.compared;
    if (cast(true) != found) ++check.differing;
  }
  return found;
}

size_t Simulation::SphereCast(Vec3 from, Vec3 direction, float radius, float maxDistance, std::span<RaycastHit> out,
                              uint32_t mask, bool triggers, bool nearestOnly) {
  if (!Usable(direction, maxDistance) || out.empty() || radius <= 0) return 0;
  Sync(mask);
  // Colliders the sphere starts in: left out of a nearest-hit cast, reported at distance 0 by the all-hits one.
  // The list stays whole through the sweep: nothing in it tests overlaps.
  const std::vector<ColliderRecord*>& startingInside = Overlapping(from, radius, mask, triggers);
  btSphereShape sphere(radius);
  auto cast = [&](SweepCollector& sweep, bool pairingTrees) {
    sweep.Aim(this, from, direction, maxDistance, mask, triggers, nearestOnly);
    sweep.radius = radius;
    sweep.startingInside = &startingInside;
    if (!nearestOnly)
      for (ColliderRecord* c : startingInside)
        sweep.hits.push_back({c->collider, c->Body(), Vec3(0.0f), -Normalize(direction), 0.0f});
    QueryScope scope(*broadphase_, mask, triggers, true, pairingTrees);
    world_->convexSweepTest(&sphere, ToBt(from, kIdentity), ToBt(sweep.to, kIdentity), sweep, 0);
  };
  return CastChecked<SweepCollector>(cast, out);
}

const std::vector<ColliderRecord*>& Simulation::Overlapping(Vec3 centre, float radius, uint32_t mask, bool triggers,
                                                            bool posed) {
  Sync(mask, posed);
  auto search = [&](std::vector<ColliderRecord*>& found, bool pairingTrees) {
    BroadphaseCollector candidates(candidates_);
    {
      QueryScope scope(*broadphase_, mask, triggers, posed, pairingTrees);
      broadphase_->aabbTest(ToBt(centre - Vec3(radius)), ToBt(centre + Vec3(radius)), candidates);
    }
    found.clear();
    auto test = [&](ColliderRecord* c) {
      if (!c || !Visible(*c, mask, triggers)) return;
      Vec3 closest;
      bool touches = c->built.kind == ShapeKind::Mesh
                         ? MeshClosestPoint(*c, centre, radius, closest)
                         : LengthSq(c->collider->ClosestPoint(c->built, centre) - centre) <= radius * radius;
      if (touches) found.push_back(c);
    };
    for (const btCollisionObject* o : candidates.objects) {
      if (o->getUserIndex() == kBodyObject)
        for (ColliderRecord* c : static_cast<const BodyRecord*>(o->getUserPointer())->children) test(c);
      else
        test(static_cast<ColliderRecord*>(o->getUserPointer()));
    }
    std::sort(found.begin(), found.end(), [](auto* a, auto* b) { return a->serial < b->serial; });
  };
  search(overlapping_, false);
  if (PhysicsWorld::QueryCheck& check = PhysicsWorld::CheckQueries(); check.on) {
    std::vector<ColliderRecord*> again;
    search(again, true);
    ++check.compared;
    if (again != overlapping_) ++check.differing;
  }
  return overlapping_;
}

size_t Simulation::Overlap(Vec3 centre, float radius, std::span<Collider*> out, uint32_t mask, bool triggers,
                           bool posed) {
  if (radius < 0 || out.empty()) return 0;
  const std::vector<ColliderRecord*>& found = Overlapping(centre, radius, mask, triggers, posed);
  size_t n = std::min(found.size(), out.size());
  for (size_t i = 0; i < n; ++i) out[i] = found[i]->collider;
  return n;
}

}  // namespace dusk::physics_detail
