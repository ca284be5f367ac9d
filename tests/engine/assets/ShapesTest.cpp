/*
 * Checks generated solids by their geometry instead of against stored vertex lists. The faces'
 * points lie end to end in one array, with a list of counts saying how many belong to each face,
 * so a loop over faces must advance its running `first` by the count even for a face it skips.
 * Matched edges show closure, normals show direction and triangle counts pin the subdivision.
 * Concave shapes get weaker checks, and triangulated polygons are judged by signed area.
 */
#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "engine/assets/Shapes.h"

namespace dusk {
namespace {

using Key = std::tuple<long, long, long>;
Key KeyOf(Vec3 p) { return {std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)}; }

// Summing the cross products round the loop gives a normal twice the face's area in length,
// wherever the origin lies. It needs no particular corner to be convex, and a collapsed face gives
// nearly zero.
Vec3 FaceNormal(const ShapeFaces& faces, size_t first, uint32_t count) {
  Vec3 n(0.0f);
  for (uint32_t i = 0; i < count; ++i) n += Cross(faces.points[first + i], faces.points[first + (i + 1) % count]);
  return n;
}

/// Every edge is walked once each way: the surface is closed and wound one way throughout.
void ExpectClosed(const ShapeFaces& faces) {
  std::map<std::pair<Key, Key>, int> edges;
  size_t first = 0;
  for (uint32_t count : faces.counts) {
    for (uint32_t i = 0; i < count; ++i) {
      Key a = KeyOf(faces.points[first + i]), b = KeyOf(faces.points[first + (i + 1) % count]);
      // An edge whose ends share a key has no length and would count as its own reverse, so it is
      // left out.
      if (a != b) ++edges[{a, b}];
    }
    first += count;
  }
  for (const auto& [edge, uses] : edges) {
    EXPECT_EQ(uses, 1) << "an edge walked twice the same way";
    EXPECT_EQ(edges.count({edge.second, edge.first}), 1u) << "an open edge";
  }
}

/// For a convex shape around `inside`, each face looks away from it, and is flat.
void ExpectOutwardAndPlanar(const ShapeFaces& faces, Vec3 inside) {
  size_t first = 0;
  for (uint32_t count : faces.counts) {
    Vec3 n = FaceNormal(faces, first, count);
    Vec3 centre(0.0f);
    for (uint32_t i = 0; i < count; ++i) centre += faces.points[first + i] / static_cast<float>(count);
    // A face without area has no direction to test, and normalizing its normal would divide by
    // almost nothing.
    if (Length(n) > 1e-8f) {
      EXPECT_GT(Dot(n, centre - inside), 0.0f) << "face " << first << " looks inward";
      Vec3 unit = Normalize(n);
      for (uint32_t i = 0; i < count; ++i) EXPECT_NEAR(Dot(unit, faces.points[first + i] - centre), 0.0f, 1e-5f);
    }
    first += count;
  }
}

// `inside` must lie strictly within the shape, or the outward test means nothing. `triangles`
// counts a face of n corners as n - 2.
struct ShapeCase {
  const char* name;
  ShapeFaces faces;
  Vec3 inside;
  size_t triangles;
};

TEST(ShapesTest, ConvexShapesAreClosedOutwardAndWithinTheirCounts) {
  // The chamfered box shows how the counts add up: 6 sides of 2 triangles, 12 edge strips of 2 and
  // 8 corner triangles make 44.
  const ShapeCase cases[] = {
      {"plain box", BuildBox({{1, 2, 3}, 0, 1}), {0, 0, 0}, 12},
      {"chamfered box", BuildBox({{1, 2, 3}, 0.1f, 1}), {0, 0, 0}, 44},
      {"rounded box", BuildBox({{0.4f, 0.4f, 0.4f}, 0.1f, 2}), {0, 0, 0}, 92},
      {"cylinder", BuildCylinder({{0.5f, 0.5f}, 1, 8}), {0, 0, 0}, 28},
      {"cone", BuildCylinder({{0.5f, 0.0f}, 1, 6}), {0, -0.2f, 0}, 10},
      {"sphere", BuildSphere({0.5f, 4, 6}), {0, 0, 0}, 36},
      {"limb", BuildLimb({{0, 0, 0}, {0.3f, 0.1f, 0.2f}, {0.1f, 0.05f}, 6, 1}), {0.15f, 0.05f, 0.1f}, 24},
      {"flat-ended limb", BuildLimb({{0, 0, 0}, {0, 0, 1}, {0.1f, 0.05f}, 5, 0}), {0, 0, 0.5f}, 16},
      {"convex extrusion", BuildExtrude({{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 0.4f, 0.1f}), {0.5f, 0.5f, 0}, 28},
  };
  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.faces.TriangleCount(), c.triangles);
    ExpectClosed(c.faces);
    ExpectOutwardAndPlanar(c.faces, c.inside);
  }
}

TEST(ShapesTest, RoundedBoxStaysWithinItsSizeAndTouchesEachSide) {
  ShapeFaces faces = BuildBox({{0.6f, 0.2f, 1.0f}, 0.05f, 3});
  Vec3 lo(kInfinity), hi(-kInfinity);
  for (Vec3 p : faces.points) lo = glm::min(lo, p), hi = glm::max(hi, p);
  EXPECT_NEAR(hi.x, 0.3f, 1e-6f);
  EXPECT_NEAR(lo.y, -0.1f, 1e-6f);
  EXPECT_NEAR(hi.z, 0.5f, 1e-6f);
}

TEST(ShapesTest, ConcaveOutlinesAndProfilesStayClosedEitherWay) {
  const std::vector<Vec2> ell{{0, 0}, {0.4f, 0}, {0.4f, 0.1f}, {0.1f, 0.1f}, {0.1f, 0.4f}, {0, 0.4f}};
  std::vector<Vec2> reversed(ell.rbegin(), ell.rend());
  for (const auto& outline : {ell, reversed}) {
    ShapeFaces faces = BuildExtrude({outline, 0.2f, 0.03f});
    ExpectClosed(faces);
    // Each six-cornered cap gives 4 triangles, and three bands of six quads join them: 8 + 36 =
    // 44.
    EXPECT_EQ(faces.TriangleCount(), 2 * 4 + 3 * 6 * 2u);
  }
  // A vase: the waist is concave, so only closure and the side of each face against the axis can be checked.
  std::vector<Vec2> vase{{0, 0}, {0.2f, 0}, {0.25f, 0.1f}, {0.1f, 0.3f}, {0.15f, 0.5f}, {0, 0.5f}};
  for (bool flip : {false, true}) {
    std::vector<Vec2> profile = vase;
    if (flip) std::reverse(profile.begin(), profile.end());
    ShapeFaces faces = BuildLathe({profile, 7});
    ExpectClosed(faces);
    size_t first = 0;
    for (uint32_t count : faces.counts) {
      Vec3 n = FaceNormal(faces, first, count), p = faces.points[first];
      // The vase's flat ends have normals along the axis, which would give zero here, so only the
      // four-cornered side faces are tested.
      if (count == 4) {
        EXPECT_GT(Dot(n, Vec3(p.x, 0, p.z)), 0.0f) << "a side face looks at the axis";
      }
      first += count;
    }
  }
}

TEST(ShapesTest, EarClippingCoversAConcavePolygonInItsWinding) {
  const std::vector<Vec2> star{{0, 1},  {0.2f, 0.2f},   {1, 0},  {0.2f, -0.2f},
                               {0, -1}, {-0.2f, -0.2f}, {-1, 0}, {-0.2f, 0.2f}};
  for (bool flip : {false, true}) {
    std::vector<Vec2> polygon = star;
    if (flip) std::reverse(polygon.begin(), polygon.end());
    std::vector<uint32_t> tris = TriangulatePolygon(polygon);
    ASSERT_EQ(tris.size(), (polygon.size() - 2) * 3);
    float total = 0;
    for (size_t t = 0; t < tris.size(); t += 3) {
      float area = SignedArea2({polygon[tris[t]], polygon[tris[t + 1]], polygon[tris[t + 2]]});
      // The star is listed clockwise, so the sign is compared with the polygon's own and not with
      // plus.
      EXPECT_EQ(area > 0.0f, SignedArea2(polygon) > 0.0f) << "triangle " << t / 3 << " turns the other way";
      total += area;
    }
    EXPECT_NEAR(total, SignedArea2(polygon), 1e-5f);
  }
}

}  // namespace
}  // namespace dusk
