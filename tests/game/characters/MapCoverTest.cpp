// The covers of the maps keep the rules bodies rely on: thin volumes behind their obstacles, stand points that fit.

#include <algorithm>
#include <cmath>
#include <string>

#include "CoverFixture.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/SourceTree.h"
#include "game/characters/CoverSearch.h"

namespace duskline::test {
namespace {

using dusk::Vec3;

// Starting value for the minimum taken over the zone's boxes. If no box qualifies it survives, and
// the comparison with the volume's front face in the second half of the test fails.
constexpr float kNoObstacle = 1e9f;

// A key with the wrong number of elements counts as absent, so callers pick the fallback that
// leaves a transform unchanged: 0 for positions and rotations, 1 for sizes and scales.
Vec3 ReadVec(const dusk::Json& object, const char* key, Vec3 fallback) {
  const dusk::Json* v = object.Find(key);
  if (!v || v->Size() != 3) return fallback;
  return {(*v)[0].AsFloat(), (*v)[1].AsFloat(), (*v)[2].AsFloat()};
}

// Lets lookups be chained without a null check at each step. The empty value is static because the
// returned reference has to outlive the call.
const dusk::Json& At(const dusk::Json& object, const char* key) {
  static const dusk::Json none;
  const dusk::Json* v = object.Find(key);
  return v ? *v : none;
}

// Takes the first component of the type. The result points into the parsed document, so it is
// usable only while that document lives.
const dusk::Json* FindComponent(const dusk::Json& object, const char* type) {
  if (const dusk::Json* components = object.Find("components"))
    for (const dusk::Json& c : components->Items())
      if (const dusk::Json* t = c.Find("type"); t && t->AsString() == type) return &c;
  return nullptr;
}

// Pairs the cover built in the scene with two depths worked out from the file. Both are measured
// before the zone's position and yaw are applied, so they can be compared directly.
struct MapCover {
  std::string obstacle;
  Cover* cover = nullptr;
  float obstacleRearZ = 0;  ///< The obstacle box's rear face, in the obstacle's frame.
  float volumeFrontZ = 0;   ///< The cover volume's front face, in the same frame.
};

class MapCovers : public CoverFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(MapCovers, AreThinStandableAndSitBehindTheirObstacles) {
  std::optional<std::string> text =
      dusk::ReadFile(std::string(dusk::source_tree::AssetsDir()) + "/Maps/" + GetParam() + ".json");
  ASSERT_TRUE(text);
  dusk::Json map;
  ASSERT_TRUE(dusk::Json::Parse(*text, map));
  Ground();

  std::vector<MapCover> covers;
  for (const dusk::Json& object : At(map, "objects").Items()) {
    const dusk::Json* children = object.Find("children");
    if (!children) continue;
    for (const dusk::Json& child : children->Items()) {
      if (!FindComponent(child, "Cover")) continue;
      const dusk::Json* box = FindComponent(child, "BoxCollider");
      // An assert, not an expect, because the box is dereferenced right below.
      ASSERT_TRUE(box) << At(object, "name").AsString();
      EXPECT_TRUE(At(*box, "Trigger").AsBool());
      EXPECT_EQ(At(child, "layer").AsInt(), Layers::CoverLayer);
      // With a unit box the child's scale alone is the volume's width and depth, which is how
      // scale.x and scale.z are used from here on.
      Vec3 size = ReadVec(*box, "Size", Vec3(1));
      EXPECT_EQ(size.x, 1);
      EXPECT_EQ(size.z, 1);
      // Only rotation.y is passed on to the cover, so a tilt about another axis would be lost.
      Vec3 rotation = ReadVec(object, "rotation", Vec3(0));
      EXPECT_EQ(rotation.x, 0) << "yaw only";
      EXPECT_EQ(rotation.z, 0) << "yaw only";

      dusk::Quat yaw = dusk::Euler(0, rotation.y, 0);
      Vec3 local = ReadVec(child, "position", Vec3(0));
      Vec3 scale = ReadVec(child, "scale", Vec3(1));
      MapCover entry;
      entry.obstacle = At(object, "name").AsString();
      // The child's offset is turned by the zone's yaw before the zone's position is added. With
      // yaw 0, a zone at (10, 0, 5) and an offset of (0, 0.5, -1) give (10, 0.5, 4).
      entry.cover = &MakeCover(entry.obstacle.c_str(), ReadVec(object, "position", Vec3(0)) + yaw * local, rotation.y,
                               scale.x, scale.y, scale.z);
      // For example, a volume at z -0.6 with a depth of 0.2 ends at -0.5.
      entry.volumeFrontZ = local.z + scale.z / 2;
      // The obstacle is the nearest solid box of the zone straight ahead of the volume.
      entry.obstacleRearZ = kNoObstacle;
      for (const dusk::Json& sibling : children->Items()) {
        const dusk::Json* solid = FindComponent(sibling, "BoxCollider");
        // This also passes over the cover's own volume, which is among the siblings and is a
        // trigger.
        if (!solid || At(*solid, "Trigger").AsBool()) continue;
        Vec3 at = ReadVec(sibling, "position", Vec3(0)), size = ReadVec(*solid, "Size", Vec3(1));
        float turn = ReadVec(sibling, "rotation", Vec3(0)).y * 3.14159265f / 180;
        // Half sizes of the upright box around the turned one. A 4 by 1 box turned by 90 degrees
        // has c = 0 and n = 1, so halfWide is 0.5 and halfDeep is 2.
        float c = std::abs(std::cos(turn)), n = std::abs(std::sin(turn));
        float halfWide = (c * size.x + n * size.z) / 2, halfDeep = (c * size.z + n * size.x) / 2;
        // The overlap must exceed 1 cm, so a box that merely touches the volume's side edge is not
        // taken for its obstacle.
        bool across =
            at.x + halfWide > local.x - scale.x / 2 + 0.01f && at.x - halfWide < local.x + scale.x / 2 - 0.01f;
        if (!across || at.z <= local.z) continue;
        entry.obstacleRearZ = std::min(entry.obstacleRearZ, at.z + ReadVec(*solid, "Centre", Vec3(0)).z - halfDeep);
      }
      covers.push_back(entry);
    }
  }
  // Without a minimum, a map whose covers were not found would pass, since the loop below would
  // have nothing to check.
  ASSERT_GE(covers.size(), 4u);
  Frame();

  constexpr float kRadius = 0.35f;
  CoverSettings settings;
  for (const MapCover& entry : covers) {
    SCOPED_TRACE(entry.obstacle);
    Cover& cover = *entry.cover;
    EXPECT_GE(cover.Width(), 1);
    EXPECT_LE(cover.Depth(), 0.25f);
    EXPECT_LT(cover.Depth(), kRadius);
    // A depth of 0.2 gives 0.35 + 0.1 = 0.45, inside the range checked below.
    float radiusAndHalfDepth = kRadius + cover.Depth() / 2;
    EXPECT_GE(radiusAndHalfDepth, 0.35f);
    EXPECT_LE(radiusAndHalfDepth, 0.65f);
    float height = cover.Top() - cover.Bottom();
    EXPECT_GE(height, 0.5f);
    // A height of 1.05 or 1.3 passes, 1.15 does not.
    EXPECT_FALSE(height > 1.1f && height <= 1.2f) << "ambiguous beside a tall cover";
    EXPECT_NEAR(entry.volumeFrontZ, entry.obstacleRearZ, 0.01f) << "the obstacle starts at the volume's front face";

    // A body one radius behind the middle of the stand line takes this cover.
    Vec3 middle = (cover.LeftCorner(0, 0) + cover.RightCorner(0, 0)) * 0.5f - cover.Forward() * kRadius;
    // A new search for each cover, so no result carries over from the one before.
    CoverSearch search;
    search.Update({}, middle, middle, settings.EnterDistance + settings.CornerAimTriggerDistance,
                  settings.MaxCrouchDistance, 0, kRadius, settings);
    EXPECT_EQ(search.FindClosest(), &cover);
  }
}

// Every map that moves the player from cover to cover; the carrier map rides behind one cover, the sniper map none.
INSTANTIATE_TEST_SUITE_P(Maps, MapCovers,
                         ::testing::Values("MainStreet/MainStreet", "Harbour/Harbour", "DesertBase/DesertBase",
                                           "Laboratory/Laboratory"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           // GoogleTest does not accept a slash in a parameter name, so
                           // "Harbour/Harbour" becomes "Harbour".
                           std::string name = info.param;
                           return name.substr(0, name.find('/'));
                         });

}  // namespace
}  // namespace duskline::test
