// Queries. Points are snapped onto the mesh within a box around them, searched across by the snap distance and up
// and down by the agent's height.

#include "engine/navigation/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourNode.h>

#include <algorithm>
#include <bit>
#include <optional>

#include "engine/navigation/NavMeshImpl.h"

namespace dusk {
namespace {

constexpr int kMaxPolys = 256;  // Polygons a path or a ray may cross.

const float* F(const Vec3& v) { return &v.x; }

struct Snapped {
  dtPolyRef ref = 0;
  Vec3 point{0.0f};
};

bool Same(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }
bool Same(Vec3 a, Vec3 b) { return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.z, b.z); }

Snapped Snap(const dtNavMeshQuery& query, NavMemo& memo, Vec3 point, float across, float upDown) {
  if (const NavMemo::Snap* known = memo.FindSnap(point, across, upDown))
    return {static_cast<dtPolyRef>(known->ref), known->found};
  const float extents[3] = {across, upDown, across};
  const dtQueryFilter filter;
  Snapped s;
  if (dtStatusFailed(query.findNearestPoly(F(point), extents, &filter, &s.ref, &s.point.x))) s.ref = 0;
  memo.KeepSnap({point, across, upDown, static_cast<uint64_t>(s.ref), s.point});
  return s;
}

float AcrossDistance(Vec3 a, Vec3 b) { return Length(Vec2(a.x - b.x, a.z - b.z)); }

// For a target off the mesh, such as a carved player, every point of the rim round it is about as near. Points
// within `slack` of the nearest count as equally near, and of those the one nearest the start is taken, so that an
// agent stops on its own side.
// The rim's polygons depend on the target alone and are kept for the next agent making for it.
Snapped NearSide(const dtNavMeshQuery& query, NavMemo& memo, Vec3 target, Vec3 start, const Snapped& nearest,
                 float slack) {
  const float reach = Distance(nearest.point, target) + slack;
  const NavMemo::Rim* rim = memo.FindRim(target, reach);
  if (!rim) {
    NavMemo::Rim& made = memo.NewRim(target, reach);
    const float extents[3] = {reach, reach, reach};
    const dtQueryFilter filter;
    dtPolyRef polys[kMaxPolys];
    int count = 0;
    query.queryPolygons(F(target), extents, &filter, polys, &count, kMaxPolys);
    for (int i = 0; i < count; ++i) {
      Vec3 p;
      if (dtStatusFailed(query.closestPointOnPoly(polys[i], F(target), &p.x, nullptr))) continue;
      if (Distance(p, target) <= reach) made.polys.emplace_back(static_cast<uint64_t>(polys[i]), p);
    }
    rim = &made;
  }
  Snapped best = nearest;
  float bestToStart = Distance(nearest.point, start);
  for (const auto& [ref, p] : rim->polys) {
    if (Distance(p, start) < bestToStart) {
      best = {static_cast<dtPolyRef>(ref), p};
      bestToStart = Distance(p, start);
    }
  }
  return best;
}

// A polygon's point nearest the target, kept for the next search that asks.
const std::optional<Vec3>& PointNearest(const dtNavMeshQuery& query, NavMemo::Closest& known, uint64_t ref) {
  auto [it, added] = known.points.try_emplace(ref);
  if (added) {
    Vec3 point;
    if (!dtStatusFailed(query.closestPointOnPoly(static_cast<dtPolyRef>(ref), F(known.target), &point.x, nullptr)))
      it->second = point;
  }
  return it->second;
}

bool LinksTo(const dtMeshTile& tile, const dtPoly& poly, dtPolyRef ref) {
  for (unsigned i = poly.firstLink; i != DT_NULL_LINK; i = tile.links[i].next)
    if (tile.links[i].ref == ref) return true;
  return false;
}

// The region holding `ref`, walked from it the first time a polygon of it is asked for. A region with a one-way
// link is not trusted (none): from its polygons a search may reach different sets.
std::optional<uint32_t> RegionOf(const dtNavMesh& mesh, NavMemo& memo, dtPolyRef ref, uint8_t& entries) {
  if (auto known = memo.regionOf.find(ref); known != memo.regionOf.end()) {
    entries = known->second.entries;
    const uint32_t id = known->second.region;
    return memo.regions[id].nodes > 0 ? std::optional(id) : std::nullopt;
  }
  const auto id = static_cast<uint32_t>(memo.regions.size());
  NavMemo::Region& region = memo.regions.emplace_back();
  const dtQueryFilter filter;
  bool twoWay = true;
  memo.regionOf[ref] = {id, 0};
  region.polys.push_back(ref);
  for (size_t next = 0; next < region.polys.size(); ++next) {
    const dtPolyRef from = static_cast<dtPolyRef>(region.polys[next]);
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    mesh.getTileAndPolyByRefUnsafe(from, &tile, &poly);
    for (unsigned i = poly->firstLink; i != DT_NULL_LINK; i = tile->links[i].next) {
      const dtLink& link = tile->links[i];
      if (!link.ref) continue;
      const dtMeshTile* toTile = nullptr;
      const dtPoly* toPoly = nullptr;
      mesh.getTileAndPolyByRefUnsafe(link.ref, &toTile, &toPoly);
      // The default filter's test, as the search makes it.
      if (!(toPoly->flags & filter.getIncludeFlags()) || (toPoly->flags & filter.getExcludeFlags())) continue;
      twoWay = twoWay && LinksTo(*toTile, *toPoly, from);
      auto [to, added] = memo.regionOf.try_emplace(static_cast<uint64_t>(link.ref), NavMemo::RegionOf{id, 0});
      if (added) region.polys.push_back(static_cast<uint64_t>(link.ref));
      twoWay = twoWay && to->second.region == id;  // Met another region: one of them leads one way only.
      to->second.entries |= static_cast<uint8_t>(link.side == 0xff ? 1 : 2 << (link.side >> 1));
    }
  }
  // Every polygon may also be a search's start, a node from within its tile.
  if (twoWay)
    for (uint64_t p : region.polys) region.nodes += static_cast<size_t>(std::popcount(memo.regionOf[p].entries | 1u));
  entries = memo.regionOf[ref].entries;
  return twoWay ? std::optional(id) : std::nullopt;
}

// Where the end lies beyond the start's region, a search visits every polygon it can reach, and the path leads to
// the one whose point is nearest the target (NearestReached). Knowing that polygon, the search is sent to it, still
// guided toward the end, and stops on arriving: the polygons it has closed by then have their final costs and
// parents, as no later node is cheaper by way of them. Not known (none) where the search could run out of nodes,
// two polygons are equally near, or the nearest can be entered as more than one node.
std::optional<NavMemo::Nearest> NearestBeyondReach(const dtNavMeshQuery& query, NavMemo& memo, dtPolyRef start,
                                                   dtPolyRef end, Vec3 target) {
  uint8_t entries = 0;
  const std::optional<uint32_t> id = RegionOf(*query.getAttachedNavMesh(), memo, start, entries);
  if (!id || RegionOf(*query.getAttachedNavMesh(), memo, end, entries) == id) return std::nullopt;
  const NavMemo::Region& region = memo.regions[*id];
  if (region.nodes > static_cast<size_t>(query.getNodePool()->getMaxNodes())) return std::nullopt;
  NavMemo::Closest& known = memo.ClosestTo(target);
  auto [kept, added] = known.inRegion.try_emplace(*id);
  if (added) {
    float best = kInfinity;
    for (uint64_t ref : region.polys) {
      const std::optional<Vec3>& point = PointNearest(query, known, ref);
      if (!point) continue;
      const float d = LengthSq(*point - target);
      if (d < best)
        kept->second = {ref, *point};
      else if (d == best)
        kept->second.ref = 0;
      best = std::min(best, d);
    }
  }
  const NavMemo::Nearest nearest = kept->second;
  if (nearest.ref == 0) return std::nullopt;
  RegionOf(*query.getAttachedNavMesh(), memo, static_cast<dtPolyRef>(nearest.ref), entries);
  if (nearest.ref != start && std::popcount(entries) != 1) return std::nullopt;
  return nearest;
}

// After a search that could not reach the target, the polygon reached whose closest point lies nearest it, and the
// corridor to that polygon. Every node the search made is reachable, and unless it ran out of nodes it made one for
// every reachable polygon, so this is the nearest reachable point. A crowd making for one target searches round the
// same polygons: their points nearest it are kept.
int NearestReached(const dtNavMeshQuery& query, NavMemo& memo, Vec3 target, dtPolyRef* polys, Vec3& nearest) {
  const dtNodePool& pool = *query.getNodePool();
  NavMemo::Closest& known = memo.ClosestTo(target);
  const dtNode* best = nullptr;
  float bestDistance = kInfinity;
  for (int i = 0; i < pool.getNodeCount(); ++i) {
    const dtNode* node = pool.getNodeAtIdx(static_cast<unsigned>(i + 1));
    const std::optional<Vec3>& point = PointNearest(query, known, static_cast<uint64_t>(node->id));
    if (!point) continue;
    const Vec3 closest = *point;
    const float d = LengthSq(closest - target);
    if (d < bestDistance) {
      bestDistance = d;
      best = node;
      nearest = closest;
    }
  }
  if (!best) return 0;
  auto parent = [&](const dtNode* n) { return pool.getNodeAtIdx(n->pidx); };
  int count = 0;
  for (const dtNode* n = best; n; n = parent(n)) ++count;
  const dtNode* last = best;
  for (; count > kMaxPolys; --count) last = parent(last);  // Too long: keep the part from the start.
  if (last != best) query.closestPointOnPoly(last->id, F(target), &nearest.x, nullptr);
  int i = count;
  for (const dtNode* n = last; n; n = parent(n)) polys[--i] = n->id;
  return count;
}

}  // namespace

const NavMemo::Snap* NavMemo::FindSnap(Vec3 point, float across, float upDown) const {
  for (size_t i = 0; i < snapCount; ++i) {
    const Snap& s = snaps[i];
    if (Same(s.point, point) && Same(s.across, across) && Same(s.upDown, upDown)) return &s;
  }
  return nullptr;
}

void NavMemo::KeepSnap(const Snap& snap) {
  snaps[nextSnap] = snap;
  nextSnap = (nextSnap + 1) % kSnaps;
  snapCount = std::min(snapCount + 1, kSnaps);
}

const NavMemo::Rim* NavMemo::FindRim(Vec3 target, float reach) const {
  for (size_t i = 0; i < rimCount; ++i)
    if (Same(rims[i].target, target) && Same(rims[i].reach, reach)) return &rims[i];
  return nullptr;
}

NavMemo::Rim& NavMemo::NewRim(Vec3 target, float reach) {
  Rim& rim = rims[nextRim];
  nextRim = (nextRim + 1) % kRims;
  rimCount = std::min(rimCount + 1, kRims);
  rim.target = target;
  rim.reach = reach;
  rim.polys.clear();
  return rim;
}

NavMemo::Closest& NavMemo::ClosestTo(Vec3 target) {
  if (!closest.valid || !Same(closest.target, target)) {
    closest.target = target;
    closest.valid = true;
    closest.points.clear();
    closest.inRegion.clear();
  }
  return closest;
}

float NavPath::Length() const {
  float length = 0.0f;
  for (size_t i = 1; i < corners.size(); ++i) length += Distance(corners[i - 1], corners[i]);
  return length;
}

const NavMeshSettings& NavMesh::Settings() const { return impl_->settings; }

int NavMesh::PolygonCount() const {
  const dtNavMesh& mesh = *impl_->mesh;
  int count = 0;
  for (int i = 0; i < mesh.getMaxTiles(); ++i) {
    const dtMeshTile* tile = mesh.getTile(i);
    if (tile->header) count += tile->header->polyCount;
  }
  return count;
}

bool NavMesh::FindNearestPoint(Vec3 point, float maxDistance, Vec3& nearest) const {
  if (!(maxDistance >= 0.0f)) return false;
  const Snapped s = Snap(*impl_->query, impl_->memo, point, maxDistance, maxDistance);
  if (s.ref == 0 || Distance(s.point, point) > maxDistance) return false;
  nearest = s.point;
  return true;
}

NavRayHit NavMesh::Raycast(Vec3 from, Vec3 to) const {
  const dtNavMeshQuery& query = *impl_->query;
  const NavMeshSettings& settings = impl_->settings;
  NavRayHit result;
  const Snapped start = Snap(query, impl_->memo, from, settings.startSnap, settings.agentHeight);
  if (start.ref == 0) {
    result.hit = true;
    result.position = from;
    return result;
  }
  const dtQueryFilter filter;
  float t = 0.0f;
  Vec3 normal{0.0f};
  dtPolyRef polys[kMaxPolys];
  int polyCount = 0;
  query.raycast(start.ref, F(start.point), F(to), &filter, &t, &normal.x, polys, &polyCount, kMaxPolys);
  result.hit = t <= 1.0f;
  Vec3 end = result.hit ? start.point + (to - start.point) * t : to;
  // The ray runs in the ground plane; the height is the mesh's under the point it stopped at.
  end.y = Lerp(start.point.y, to.y, result.hit ? t : 1.0f);
  if (polyCount > 0) query.getPolyHeight(polys[polyCount - 1], F(end), &end.y);
  result.position = end;
  result.normal = result.hit ? normal : Vec3(0.0f);
  result.distance = AcrossDistance(start.point, end);
  return result;
}

NavPathStatus NavMesh::CalculatePath(Vec3 from, Vec3 to, NavPath& path) const {
  const dtNavMeshQuery& query = *impl_->query;
  const NavMeshSettings& settings = impl_->settings;
  path.corners.clear();
  path.status = NavPathStatus::Invalid;
  const Snapped start = Snap(query, impl_->memo, from, settings.startSnap, settings.agentHeight);
  Snapped end = Snap(query, impl_->memo, to, settings.endSnap, std::max(settings.endSnap, settings.agentHeight));
  if (start.ref == 0 || end.ref == 0) return path.status;
  if (AcrossDistance(end.point, to) > settings.arriveDistance) {
    end = NearSide(query, impl_->memo, to, start.point, end, settings.arriveDistance);
  }

  const dtQueryFilter filter;
  dtPolyRef polys[kMaxPolys];
  int polyCount = 0;
  Vec3 last = end.point;
  bool reached = false;
  const std::optional<NavMemo::Nearest> nearest = NearestBeyondReach(query, impl_->memo, start.ref, end.ref, to);
  const auto goal = nearest ? static_cast<dtPolyRef>(nearest->ref) : end.ref;
  const dtStatus found =
      query.findPath(start.ref, goal, F(start.point), F(end.point), &filter, polys, &polyCount, kMaxPolys);
  if (dtStatusFailed(found) || polyCount == 0) return path.status;
  if (nearest && polys[polyCount - 1] == goal && !dtStatusDetail(found, DT_BUFFER_TOO_SMALL)) {
    last = nearest->point;
  } else {
    // A corridor too long to hold is cut where the full search would cut it.
    if (nearest && dtStatusFailed(query.findPath(start.ref, end.ref, F(start.point), F(end.point), &filter, polys,
                                                 &polyCount, kMaxPolys)))
      return path.status;
    reached = polys[polyCount - 1] == end.ref;
    if (!reached) {
      polyCount = NearestReached(query, impl_->memo, to, polys, last);
      if (polyCount == 0) return path.status;
    }
  }

  float corners[kMaxPolys * 3];
  int cornerCount = 0;
  if (dtStatusFailed(query.findStraightPath(F(start.point), F(last), polys, polyCount, corners, nullptr, nullptr,
                                            &cornerCount, kMaxPolys, 0))) {
    return path.status;
  }
  path.corners.reserve(static_cast<size_t>(cornerCount));
  for (int i = 0; i < cornerCount; ++i)
    path.corners.emplace_back(corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]);
  const bool arrived = reached && AcrossDistance(last, to) <= settings.arriveDistance &&
                       std::fabs(last.y - to.y) <= settings.agentHeight;
  path.status = arrived ? NavPathStatus::Complete : NavPathStatus::Partial;
  return path.status;
}

}  // namespace dusk
