// Paths toward targets no path reaches end where the library's full search would have them end: its search through
// every reachable polygon, then the corridor to the one nearest the target, is run here beside the mesh's own.

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourNode.h>
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

#include "engine/math/Random.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshImpl.h"
#include "engine/navigation/NavTestMaps.h"

namespace dusk {

struct NavMeshTestAccess {
  static const dtNavMeshQuery& Query(const NavMesh& mesh) { return *mesh.impl_->query; }
};

namespace {

constexpr int kMaxPolys = 256;

struct Snapped {
  dtPolyRef ref = 0;
  Vec3 point{0.0f};
};

Snapped Snap(const dtNavMeshQuery& query, Vec3 point, float across, float upDown) {
  const float extents[3] = {across, upDown, across};
  const dtQueryFilter filter;
  Snapped s;
  if (dtStatusFailed(query.findNearestPoly(&point.x, extents, &filter, &s.ref, &s.point.x))) s.ref = 0;
  return s;
}

// The whole search and the corridor to the reached polygon nearest the target; false where the target is reached
// or lies off the mesh, which take the same way as before.
bool FullSearch(const NavMesh& mesh, Vec3 from, Vec3 to, std::vector<Vec3>& corners) {
  const dtNavMeshQuery& query = NavMeshTestAccess::Query(mesh);
  const NavMeshSettings& settings = mesh.Settings();
  const Snapped start = Snap(query, from, settings.startSnap, settings.agentHeight);
  const Snapped end = Snap(query, to, settings.endSnap, std::max(settings.endSnap, settings.agentHeight));
  if (start.ref == 0 || end.ref == 0 || Length(Vec2(end.point.x - to.x, end.point.z - to.z)) > settings.arriveDistance)
    return false;
  const dtQueryFilter filter;
  dtPolyRef polys[kMaxPolys];
  int count = 0;
  if (dtStatusFailed(
          query.findPath(start.ref, end.ref, &start.point.x, &end.point.x, &filter, polys, &count, kMaxPolys)) ||
      count == 0 || polys[count - 1] == end.ref)
    return false;
  const dtNodePool& pool = *query.getNodePool();
  const dtNode* best = nullptr;
  float bestDistance = kInfinity;
  Vec3 last{0.0f};
  for (int i = 0; i < pool.getNodeCount(); ++i) {
    const dtNode* node = pool.getNodeAtIdx(static_cast<unsigned>(i + 1));
    Vec3 p;
    if (dtStatusFailed(query.closestPointOnPoly(node->id, &to.x, &p.x, nullptr))) continue;
    if (LengthSq(p - to) < bestDistance) {
      bestDistance = LengthSq(p - to);
      best = node;
      last = p;
    }
  }
  std::vector<dtPolyRef> corridor;
  for (const dtNode* n = best; n; n = pool.getNodeAtIdx(n->pidx)) corridor.insert(corridor.begin(), n->id);
  if (corridor.size() > kMaxPolys) return false;
  float points[kMaxPolys * 3];
  int cornerCount = 0;
  query.findStraightPath(&start.point.x, &last.x, corridor.data(), static_cast<int>(corridor.size()), points, nullptr,
                         nullptr, &cornerCount, kMaxPolys, 0);
  corners.clear();
  for (int i = 0; i < cornerCount; ++i) corners.emplace_back(points[i * 3], points[i * 3 + 1], points[i * 3 + 2]);
  return true;
}

bool SameBits(const std::vector<Vec3>& a, const std::vector<Vec3>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    for (int k = 0; k < 3; ++k)
      if (std::bit_cast<uint32_t>(a[i][k]) != std::bit_cast<uint32_t>(b[i][k])) return false;
  return true;
}

// Carved rings round seeded points leave islands inside them; the cars' roofs are islands too. Starts and targets
// fall anywhere on the street, several searches to one target in a row, as a crowd makes them.
TEST(NavFarTarget, PathsEndWhereTheFullSearchEndsThem) {
  const auto mesh = NavMesh::Build(navtest::Street());
  Random random(5);
  auto anywhere = [&](float y) {
    Vec3 at;
    while (!mesh->FindNearestPoint({random.Range(-19.0f, 19.0f), y, random.Range(-59.0f, 59.0f)}, 2.0f, at)) {
    }
    return at;
  };
  int compared = 0;
  NavPath path;
  std::vector<Vec3> expected;
  for (int round = 0; round < 8; ++round) {
    std::vector<NavObstacleId> rings;
    for (int i = 0; i < 8; ++i) {
      const Vec3 at = anywhere(0.0f);
      NavObstacleShape ring;
      ring.center = at + Vec3(0, 1, 0);
      ring.radius = random.Range(0.3f, 1.5f);
      rings.push_back(mesh->AddObstacle(ring));
    }
    mesh->Update();
    for (int target = 0; target < 40; ++target) {
      const Vec3 to = anywhere(random.Range(0.0f, 2.0f));
      for (int search = 0; search < 8; ++search) {
        const Vec3 from = anywhere(0.0f);
        mesh->CalculatePath(from, to, path);
        if (!FullSearch(*mesh, from, to, expected)) continue;
        ++compared;
        ASSERT_EQ(path.status, NavPathStatus::Partial);
        ASSERT_TRUE(SameBits(path.corners, expected))
            << "round " << round << " target " << target << " search " << search << ": " << path.corners.size()
            << " corners, the full search " << expected.size();
      }
    }
    for (NavObstacleId id : rings) mesh->RemoveObstacle(id);
    mesh->Update();
  }
  std::printf("[ figure   ] unreachable targets compared: %d\n", compared);
  EXPECT_GT(compared, 200) << "too few targets lay beyond reach to show anything";
}

}  // namespace
}  // namespace dusk
