#include <optional>
#include <string>

#include "RenderFixture.h"
#include "engine/assets/ModelLoader.h"
#include "engine/base/Json.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Ribbon.h"
#include "engine/render/StaticBatch.h"
#include "engine/render/Texture.h"

namespace dusk::test {
namespace {

using RenderWorldTest = RenderFixture;
using Materials = std::vector<std::shared_ptr<const Material>>;

std::shared_ptr<Material> UnlitColor(Color color, BlendMode blend = BlendMode::Opaque) {
  auto material = std::make_shared<Material>(ShaderId::Unlit, blend);
  material->SetColor("_Color", color);
  return material;
}

void LookAt(CameraView& camera, Vec3 from, Vec3 to) {
  camera.position = from;
  camera.rotation = LookRotation(to - from);
}

/// Looks at the origin over a black background with no fog, so that a pixel shows a material's colour alone.
void LookAtOriginOnBlack(CameraView& camera, Vec3 from) {
  LookAt(camera, from, kZero3);
  camera.clear = ClearFlags::Color;
  camera.background = {0, 0, 0, 1};
  camera.fog = false;
}

/// A sun low from the side, so that shadows fall clear of their casters, and the fog pushed out of sight.
void SunAslantWithoutFog(RenderWorld& world) {
  world.environment.sunDirection = Normalize(Vec3(-0.6f, 0.5f, 0.3f));
  world.environment.fogStart = 500.0f;
  world.environment.fogEnd = 600.0f;
}

/// A weapon camera drawn after `camera`, which is left to see `worldLayers` alone: it keeps the colour, clears the
/// depth and sees `weaponLayers`.
CameraView WeaponCameraOver(CameraView& camera, uint32_t worldLayers, uint32_t weaponLayers) {
  camera.cullingMask = worldLayers;
  CameraView weapon = camera;
  weapon.clear = ClearFlags::Depth;
  weapon.cullingMask = weaponLayers;
  weapon.depth = 1.0f;
  return weapon;
}

/// A green body with a magenta outline slot.
std::vector<std::shared_ptr<const Material>> OutlinedGreen() {
  auto outline = std::make_shared<Material>(ShaderId::Outline);
  outline->SetColor("_Color", {1, 0, 1, 1});
  outline->SetFloat("_Width", 0.15f);
  return {UnlitColor({0, 1, 0, 1}), outline};
}

TEST_F(RenderWorldTest, LitCubeCastsAShadowOnThePlane) {
  SunAslantWithoutFog(*world);
  Materials lit{std::make_shared<Material>()};
  const Mesh* plane = AddMesh(MakePlane(20.0f, {0.6f, 0.6f, 0.6f, 1.0f}, 4));
  const Mesh* cube = AddMesh(MakeBox(Vec3(1.0f), {0.8f, 0.3f, 0.2f, 1.0f}));
  LookAt(camera, {0, 6, -6}, kZero3);
  world->Submit({.mesh = plane, .materials = lit});
  world->Submit({.mesh = cube, .materials = lit, .matrix = TRS({0, 0.5f, 0}, kIdentity, kOne3)});
  Render();
  Save("shadow.png");
  // The shadow falls away from the sun: toward +x and -z of the cube.
  const Vec3 shadowed = AtWorld({1.4f, 0.0f, -0.6f});
  const Vec3 lit1 = AtWorld({-1.5f, 0.0f, -1.5f}), lit2 = AtWorld({1.4f, 0.0f, 1.5f});
  EXPECT_LT(Luma(shadowed), Luma(lit1) * 0.85f);
  EXPECT_LT(Luma(shadowed), Luma(lit2) * 0.85f);
  EXPECT_EQ(world->Stats().shadowDrawCalls, 2);
  EXPECT_EQ(world->Stats().drawCalls, 2 + 2 + 1 + 1);  // Shadows, the camera, the sky, the smoothing.
}

TEST_F(RenderWorldTest, RigidCopiesOfOneMeshDrawAndCastInOneCallAsEachWouldAlone) {
  SunAslantWithoutFog(*world);
  Materials lit{std::make_shared<Material>()};
  const Mesh* plane = AddMesh(MakePlane(20.0f, {0.6f, 0.6f, 0.6f, 1.0f}, 4));
  const Mesh* cube = AddMesh(MakeBox(Vec3(1.0f), {0.8f, 0.3f, 0.2f, 1.0f}));
  // Turned and squashed, the middle one shows whether its normals follow its own matrix.
  const Mat4 places[] = {TRS({-2.0f, 0.5f, 0}, kIdentity, kOne3),
                         TRS({0, 0.4f, 0}, AngleAxis(40.0f, Vec3(0, 1, 0)), Vec3(1.0f, 0.8f, 1.4f)),
                         TRS({2.0f, 0.5f, 0}, kIdentity, kOne3)};
  const Vec3 faces[] = {{-2.0f, 0.5f, -0.5f}, {0.15f, 0.4f, -0.6f}, {2.0f, 1.0f, 0.0f}};
  LookAt(camera, {0, 6, -6}, kZero3);
  world->Submit({.mesh = plane, .materials = lit});
  for (const Mat4& place : places) world->Submit({.mesh = cube, .materials = lit, .matrix = place});
  Render();
  EXPECT_EQ(world->Stats().shadowDrawCalls, 2) << "the plane, then the three cubes at once";
  EXPECT_EQ(world->Stats().drawCalls, 2 + 2 + 1 + 1);
  EXPECT_EQ(world->Stats().triangles, 2 * (32 + 3 * 12) + 1 + 1);
  std::vector<Vec3> together;
  for (const Vec3& face : faces) together.push_back(AtWorld(face));
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    world->Submit({.mesh = plane, .materials = lit});
    for (size_t j = 0; j < 3; ++j) {
      // The others cast alone, drawn apart from the one looked at.
      if (j != i)
        world->Submit({.mesh = cube, .materials = lit, .matrix = places[j], .shadows = ShadowMode::ShadowsOnly});
    }
    world->Submit({.mesh = cube, .materials = lit, .matrix = places[i]});
    Render();
    const Vec3 alone = AtWorld(faces[i]);
    EXPECT_NEAR(alone.r, together[i].r, 0.02f);
    EXPECT_NEAR(alone.g, together[i].g, 0.02f);
    EXPECT_NEAR(alone.b, together[i].b, 0.02f);
  }
}

TEST_F(RenderWorldTest, ShadowPassKeepsOnlyCastersWhoseShadowFallsInView) {
  SunAslantWithoutFog(*world);
  Materials lit{std::make_shared<Material>()};
  const Mesh* plane = AddMesh(MakePlane(40.0f, {0.6f, 0.6f, 0.6f, 1.0f}, 4));
  const Mesh* pillar = AddMesh(MakeBox({1.0f, 8.0f, 1.0f}));
  const Mesh* cube = AddMesh(MakeBox(Vec3(1.0f)));
  LookAt(camera, {0, 6, -6}, kZero3);
  world->Submit({.mesh = plane, .materials = lit});
  // Out of sight to the left, its shadow reaching across the middle of the view.
  world->Submit({.mesh = pillar, .materials = lit, .matrix = TRS({-9, 4, 2}, kIdentity, kOne3)});
  // Behind the camera, its shadow falling further behind.
  world->Submit({.mesh = cube, .materials = lit, .matrix = TRS({0, 0.5f, -14}, kIdentity, kOne3)});
  Render();
  EXPECT_EQ(world->Stats().shadowDrawCalls, 2);
  EXPECT_LT(Luma(AtWorld({0.1f, 0.0f, -2.5f})), Luma(AtWorld({1.5f, 0.0f, 1.5f})) * 0.85f);
}

TEST_F(RenderWorldTest, AReceiverKeepsItsShadowWhileAnyOfItLiesWithinTheShadowsDistance) {
  // Draws beyond the shadows' distance or off the shadow map look nothing up there: a receiver is judged by its
  // nearest point, not its centre.
  SunAslantWithoutFog(*world);
  world->environment.shadowDistance = 12.0f;
  Materials lit{std::make_shared<Material>()};
  const Mesh* plane = AddMesh(MakePlane(80.0f, {0.6f, 0.6f, 0.6f, 1.0f}, 4));
  const Mesh* cube = AddMesh(MakeBox(Vec3(1.0f), {0.8f, 0.3f, 0.2f, 1.0f}));
  LookAt(camera, {0, 6, -6}, kZero3);
  // The ground's centre is 30 m off, its near edge under the camera.
  world->Submit({.mesh = plane, .materials = lit, .matrix = TRS({0, 0, 34}, kIdentity, kOne3)});
  world->Submit({.mesh = cube, .materials = lit, .matrix = TRS({0, 0.5f, 0}, kIdentity, kOne3)});
  Render();
  const float shadowed = Luma(AtWorld({1.4f, 0.0f, -0.6f}));
  EXPECT_LT(shadowed, Luma(AtWorld({-1.5f, 0.0f, -1.5f})) * 0.85f);
  EXPECT_LT(shadowed, Luma(AtWorld({1.4f, 0.0f, 1.5f})) * 0.85f);
}

TEST_F(RenderWorldTest, ShadowPassJoinsFollowingCastingSubMeshes) {
  MeshData data = MakeBox(Vec3(1.0f));
  data.subMeshes = {{0, 12}, {12, 12}, {24, 12}};
  const Mesh* box = AddMesh(data);
  auto lit = std::make_shared<Material>();
  auto glass = UnlitColor({1, 1, 1, 0.5f}, BlendMode::Alpha);
  LookAt(camera, {0, 4, -4}, kZero3);
  struct Case {
    Materials materials;
    int calls, triangles;
  };
  // Of each slot's faces, those that face the sun: two of the first slot's four, all of the second's, none of the
  // third's.
  for (const Case& c : {Case{{lit, lit, lit}, 1, 6}, Case{{lit, glass, lit}, 2, 4}, Case{{glass, lit, lit}, 1, 4}}) {
    world->Submit({.mesh = box, .materials = c.materials});
    Render();
    EXPECT_EQ(world->Stats().shadowDrawCalls, c.calls);
    EXPECT_EQ(world->Stats().shadowTriangles, c.triangles);
  }
}

TEST_F(RenderWorldTest, MergedSceneryDrawsOnlyWhatFacesItsViewersAndLooksTheSame) {
  SunAslantWithoutFog(*world);
  const MeshData box = MakeBox(Vec3(1.0f), {0.8f, 0.3f, 0.2f, 1});
  Materials lit{std::make_shared<Material>()};
  const Mesh* plane = AddMesh(MakePlane(40.0f, {0.6f, 0.6f, 0.6f, 1.0f}, 4));
  // A row of boxes on the ground; the last, far to the right, is out of view.
  const BatchPart parts[] = {{&box, TRS({-1.5f, 0.5f, 0}, kIdentity, kOne3), lit},
                             {&box, TRS({1.5f, 0.5f, 1}, kIdentity, Vec3(1, 2, 1)), lit},
                             {&box, TRS({30, 0.5f, 0}, kIdentity, kOne3), lit}};
  const BatchViewers viewers{Bounds{{0, 4, -6}, {1, 1, 1}}, Normalize(world->environment.sunDirection)};
  const StaticBatch all = BuildStaticBatch(parts);
  const Mesh* whole = AddMesh(all.mesh);
  const Mesh* culled = AddMesh(BuildStaticBatch(parts, viewers).mesh);
  struct Frame {
    std::vector<uint8_t> pixels;
    RenderStats stats;
    int Seen() const { return stats.triangles - stats.shadowTriangles; }
  };
  const auto draw = [&](const Mesh* mesh, Vec3 from) {
    LookAt(camera, from, {0, 0.5f, 0});
    world->Submit({.mesh = plane, .materials = lit});
    world->Submit({.mesh = mesh, .materials = all.materials});
    Render();
    return Frame{pixels, world->Stats()};
  };
  const Frame before = draw(whole, {0, 4, -6}), after = draw(culled, {0, 4, -6});
  EXPECT_EQ(after.pixels, before.pixels);
  EXPECT_EQ(after.stats.drawCalls, before.stats.drawCalls);
  // Each box sends its front, its top and its inner side, the one out of view too unless its batch knows its
  // viewers; the shadow pass sends the sun's sides of all three.
  EXPECT_EQ(before.Seen(), 32 + 3 * 6 + 1 + 1);
  EXPECT_EQ(after.Seen(), 32 + 2 * 6 + 1 + 1);
  EXPECT_EQ(after.stats.shadowTriangles, 32 + 3 * 6);
  // From outside the area, or under another sun, what faces them is sent again.
  const Frame outside = draw(culled, {0, 4, 6});
  EXPECT_EQ(outside.Seen(), before.Seen());
  EXPECT_EQ(outside.pixels, draw(whole, {0, 4, 6}).pixels);
  world->environment.sunDirection = Normalize(Vec3(0.6f, 0.5f, 0.3f));
  const Frame moved = draw(culled, {0, 4, -6});
  EXPECT_EQ(moved.stats.shadowTriangles, 32 + 3 * 6);
  EXPECT_EQ(moved.pixels, draw(whole, {0, 4, -6}).pixels);
}

TEST_F(RenderWorldTest, ShadowsOnlyCastsButIsNotSeen) {
  world->environment.sunDirection = Normalize(Vec3(0.0f, 1.0f, -0.2f));
  Materials lit{std::make_shared<Material>()};
  const Mesh* plane = AddMesh(MakePlane(20.0f, {0.6f, 0.6f, 0.6f, 1.0f}));
  const Mesh* cube = AddMesh(MakeBox(Vec3(1.0f), {1.0f, 0.0f, 0.0f, 1.0f}));
  LookAt(camera, {0, 8, -3}, kZero3);
  world->Submit({.mesh = plane, .materials = lit});
  world->Submit({.mesh = cube,
                 .materials = lit,
                 .matrix = TRS({0, 0.5f, 0}, kIdentity, kOne3),
                 .shadows = ShadowMode::ShadowsOnly});
  Render();
  const Vec3 under = AtWorld({0.0f, 0.0f, 0.0f}), away = AtWorld({2.5f, 0.0f, 0.0f});
  EXPECT_LT(Luma(under), Luma(away) * 0.85f);
  EXPECT_NEAR(under.r, under.g, 0.1f) << "the red cube itself is not drawn";
  EXPECT_EQ(world->Stats().drawCalls, world->Stats().shadowDrawCalls + 1 + 1 + 1);
}

TEST_F(RenderWorldTest, FogFadesWithDistanceTowardItsColour) {
  Environment& env = world->environment;
  env.fog = {0.9f, 0.6f, 0.45f, 1.0f};
  env.fogStart = 5.0f;
  env.fogEnd = 60.0f;
  Materials lit{std::make_shared<Material>()};
  const Mesh* box = AddMesh(MakeBox(Vec3(2.0f), {0.1f, 0.3f, 0.1f, 1.0f}));
  LookAt(camera, {0, 1, 0}, {0, 1, 10});
  camera.clear = ClearFlags::Color;
  const Vec3 fog{env.fog.r, env.fog.g, env.fog.b};
  float previous = 10.0f;
  for (float distance : {4.0f, 25.0f, 45.0f, 80.0f}) {
    world->Submit({.mesh = box, .materials = lit, .matrix = TRS({0, 1, distance + 1.0f}, kIdentity, kOne3)});
    Render();
    const float away = Length(AtWorld({0, 1, distance}) - fog);
    EXPECT_LT(away, previous) << distance << " m";
    previous = away;
  }
  EXPECT_LT(previous, 0.02f) << "past the fog's end only the fog is left";
}

TEST_F(RenderWorldTest, TransparentQuadBlendsOverWhatIsBehind) {
  const Mesh* quad = AddMesh(MakeQuad({4.0f, 4.0f}));
  Materials red{UnlitColor({1, 0, 0, 1})}, blue{UnlitColor({0, 0, 1, 0.5f}, BlendMode::Alpha)};
  LookAt(camera, {0, 0, -5}, kZero3);
  camera.fog = false;
  // Submitted first, the transparent quad still draws after the opaque one behind it.
  world->Submit({.mesh = quad, .materials = blue, .matrix = TRS({0, 0, -1}, kIdentity, kOne3)});
  world->Submit({.mesh = quad, .materials = red});
  Render();
  const Vec3 c = AtWorld(kZero3);
  EXPECT_NEAR(c.r, 0.5f, 0.02f);
  EXPECT_NEAR(c.b, 0.5f, 0.02f);
}

// Of two opaque faces at one depth, the one submitted later shows, whichever material lies lower in memory: what
// the process allocated before (other tests, an earlier battle) must not change the picture.
TEST_F(RenderWorldTest, OfCoplanarOpaqueFacesTheLaterSubmittedShowsWhereverItsMaterialLies) {
  const Mesh* quad = AddMesh(MakeQuad({4.0f, 4.0f}));
  const std::shared_ptr<const Material> red = UnlitColor({1, 0, 0, 1}), blue = UnlitColor({0, 0, 1, 1});
  LookAtOriginOnBlack(camera, {0, 0, -5});
  for (const bool lowerFirst : {true, false}) {
    const bool redLower = red.get() < blue.get();
    const std::shared_ptr<const Material>& first = redLower == lowerFirst ? red : blue;
    const std::shared_ptr<const Material>& second = first == red ? blue : red;
    world->Submit({.mesh = quad, .materials = Materials{first}});
    world->Submit({.mesh = quad, .materials = Materials{second}});
    Render();
    const Vec3 c = AtWorld(kZero3);
    EXPECT_EQ(c.r > 0.5f, second == red) << (lowerFirst ? "lower address first" : "higher address first");
    EXPECT_EQ(c.b > 0.5f, second == blue) << (lowerFirst ? "lower address first" : "higher address first");
  }
}

TEST_F(RenderWorldTest, WhatALaterDepthCameraCoversLooksAsIfDrawnUnderIt) {
  // The world camera leaves out the pixels that the weapon camera's opaque draws will cover; what shows where the
  // cover does not land (blended, dissolved, turned away) must still be the world's.
  const Mesh* quad = AddMesh(MakeQuad({4.0f, 4.0f}));
  const Mesh* small = AddMesh(MakeQuad({1.0f, 1.0f}, {1, 1, 1, 1}));
  Materials red{UnlitColor({1, 0, 0, 1})};
  auto glass = std::make_shared<Material>(ShaderId::Lit, BlendMode::Alpha);
  glass->SetColor("_Color", {1, 1, 1, 0.5f});
  auto burnt = std::make_shared<Material>(ShaderId::Lit);
  burnt->SetFloat("_Dissolve", 0.99f);  // All but gone.
  const Materials opaque{std::make_shared<Material>(ShaderId::Lit)}, blended{glass}, dissolved{burnt};
  LookAtOriginOnBlack(camera, {0, 0, -5});
  CameraView weapon = WeaponCameraOver(camera, 1u, 2u);
  world->environment.shadows = false;
  const Quat away = glm::angleAxis(glm::radians(180.0f), Vec3(0, 1, 0));
  const struct {
    const char* name;
    const Materials* materials;
    Quat rotation;
  } covers[] = {{"opaque", &opaque, kIdentity},
                {"blended", &blended, kIdentity},
                {"dissolved", &dissolved, kIdentity},
                {"turned away", &opaque, away}};
  for (const auto& cover : covers) {
    Vec3 seen[3];  // The world and the cover, the cover alone, the world alone.
    for (int shot = 0; shot < 3; ++shot) {
      if (shot != 1) world->Submit({.mesh = quad, .materials = red});
      if (shot != 2)
        world->Submit({.mesh = small,
                       .materials = *cover.materials,
                       .matrix = TRS({0, 0, -2}, cover.rotation, kOne3),
                       .layer = 1});
      Render({&camera, &weapon});
      seen[shot] = AtWorld(kZero3);
    }
    if (cover.materials == &opaque && cover.rotation == kIdentity) {
      EXPECT_EQ(seen[0], seen[1]) << cover.name << ": the cover is all that shows";
    } else if (cover.materials == &blended) {
      EXPECT_GT(seen[0].r, seen[1].r + 0.2f) << cover.name << ": the world shows through";
    } else {
      EXPECT_EQ(seen[0], seen[2]) << cover.name << ": the world shows as it is";
    }
    EXPECT_GT(Luma(AtWorld({1.5f, 0, 0})), 0.2f) << cover.name << ": the world beside the cover";
  }
}

TEST_F(RenderWorldTest, CoveredPixelsAreMarkedWhereTheCoverLandsBesideSideBars) {
  // A screen narrower than the window, drawn smoothed through its picture: the marks go where the cover lands in
  // the picture, so the world leaves no hole beside it.
  const Mesh* quad = AddMesh(MakeQuad({4.0f, 4.0f}));
  const Mesh* small = AddMesh(MakeQuad({1.0f, 1.0f}, {1, 1, 1, 1}));
  Materials red{UnlitColor({1, 0, 0, 1})}, opaque{std::make_shared<Material>(ShaderId::Lit)};
  LookAtOriginOnBlack(camera, {0, 0, -5});
  CameraView weapon = WeaponCameraOver(camera, 1u, 2u);
  world->environment.shadows = false;
  world->screenOrigin = {20, 0};
  const auto shot = [&](bool withCover) {
    world->Submit({.mesh = quad, .materials = red});
    if (withCover)
      world->Submit({.mesh = small, .materials = opaque, .matrix = TRS({0, 0, -2}, kIdentity, kOne3), .layer = 1});
    CameraView* cameras[] = {&camera, &weapon};
    world->Render(cameras, {kSize.x - 40, kSize.y});
    std::vector<uint8_t> rgba;
    IVec2 size;
    EXPECT_TRUE(WindowTarget::ReadPixels(*window, rgba, size));
    return rgba;
  };
  const std::vector<uint8_t> covered = shot(true), bare = shot(false);
  ASSERT_EQ(covered.size(), bare.size());
  int holes = 0, world = 0;
  for (size_t i = 0; i < covered.size(); i += 4) {
    if (bare[i] < 200) continue;
    ++world;
    if (covered[i] + covered[i + 1] + covered[i + 2] < 30) ++holes;
  }
  EXPECT_GT(world, 1000);
  EXPECT_EQ(holes, 0) << "pixels of the world left black";
}

TEST_F(RenderWorldTest, SlotBeyondTheSubMeshesDrawsTheMeshAgainOver) {
  const Mesh* quad = AddMesh(MakeQuad({4.0f, 4.0f}));
  Materials materials{UnlitColor({0.2f, 0.2f, 0.2f, 1}), UnlitColor({0.3f, 0.0f, 0.0f, 1}, BlendMode::Additive)};
  LookAt(camera, {0, 0, -5}, kZero3);
  camera.fog = false;
  world->environment.shadows = false;
  world->antialiasing = false;
  world->Submit({.mesh = quad, .materials = materials});
  Render();
  EXPECT_EQ(world->Stats().drawCalls, 3);  // Base, overlay, sky.
  EXPECT_EQ(world->Stats().triangles, 2 + 2 + 1);
  const Vec3 c = AtWorld(kZero3);
  EXPECT_NEAR(c.r, 0.5f, 0.02f);
  EXPECT_NEAR(c.g, 0.2f, 0.02f);
}

TEST_F(RenderWorldTest, AHiddenPartIsLeftOutOfItsSlotsAndOfTheOverlay) {
  // A quad on the left with one on the right merged in as the part "Right".
  MeshData left = MakeQuad({1.0f, 1.0f}), right = MakeQuad({1.0f, 1.0f});
  for (MeshVertex& v : left.vertices) v.position.x -= 1.0f;
  for (MeshVertex& v : right.vertices) v.position.x += 1.0f;
  const MeshData* pieces[] = {&right};
  const std::string names[] = {"Right"};
  const Mesh* mesh = AddMesh(MergePieces(left, pieces, names));
  Materials materials{UnlitColor({0.6f, 0.6f, 0.6f, 1}), UnlitColor({0.3f, 0.0f, 0.0f, 1}, BlendMode::Additive)};
  LookAtOriginOnBlack(camera, {0, 0, -5});
  world->environment.shadows = false;
  world->antialiasing = false;
  struct Case {
    uint32_t hidden;
    int triangles;
    bool rightDrawn;
  };
  for (const Case& c : {Case{0, 4 + 4, true}, Case{1, 2 + 2, false}}) {
    SCOPED_TRACE(c.hidden);
    world->Submit({.mesh = mesh, .materials = materials, .hiddenParts = c.hidden});
    Render();
    EXPECT_EQ(world->Stats().drawCalls, 2) << "each slot in one call";
    EXPECT_EQ(world->Stats().triangles, c.triangles);
    EXPECT_NEAR(AtWorld({-1, 0, 0}).r, 0.9f, 0.02f);
    EXPECT_NEAR(AtWorld({1, 0, 0}).r, c.rightDrawn ? 0.9f : 0.0f, 0.02f);
  }
}

TEST_F(RenderWorldTest, OutlineSlotRingsTheSilhouette) {
  const Mesh* box = AddMesh(MakeBox(Vec3(2.0f)));
  const Materials materials = OutlinedGreen();
  LookAtOriginOnBlack(camera, {0, 0, -6});
  world->Submit({.mesh = box, .materials = materials});
  Render();
  EXPECT_NEAR(AtWorld({0, 0, -1}).g, 1.0f, 0.02f) << "the box itself";
  const Vec3 rim = AtWorld({1.07f, 0, -1});
  EXPECT_GT(rim.r, 0.9f) << "just outside its edge";
  EXPECT_LT(rim.g, 0.1f);
  EXPECT_LT(AtWorld({1.4f, 0, -1}).r, 0.1f) << "and no farther";
}

TEST_F(RenderWorldTest, OutlineStaysOffTheBodyWherePiecesStandOutOfIt) {
  // A head with a smaller piece standing out in front of it, merged into one mesh like a helmet or a jaw.
  MeshData head = MakeBox(Vec3(2.0f)), piece = MakeBox(Vec3(0.6f));
  for (MeshVertex& v : piece.vertices) v.position.z -= 1.3f;
  const MeshData* pieces[] = {&piece};
  const std::string names[] = {"Piece"};
  const Mesh* mesh = AddMesh(MergePieces(head, pieces, names));
  const Materials materials = OutlinedGreen();
  LookAtOriginOnBlack(camera, {0, 0, -6});
  world->antialiasing = false;
  world->Submit({.mesh = mesh, .materials = materials});
  Render();
  // Seen past the piece's edge, the piece's grown side stands in front of the head's face.
  const Vec3 face = AtWorld({0.49f, 0, -1});
  EXPECT_GT(face.g, 0.9f) << "the head's face beside the piece";
  EXPECT_LT(face.r, 0.1f);
  EXPECT_GT(AtWorld({1.07f, 0, -1}).r, 0.9f) << "the ring outside the silhouette stays";
}

TEST_F(RenderWorldTest, UnlitPartsShowTheirAuthoredColourInTheDarkAndDrawWithTheirSlot) {
  // A model's body with its eyes unlit beside it, both in the one slot, both of a mid grey that shows far darker
  // taken as linear: the model keeps its colours linear for lighting.
  ModelLoader loader([](std::string_view, Json& out, std::string& error) {
    return Json::Parse(R"({"parts": [
      {"shape": "box", "size": [1, 1, 0.1], "position": [-1, 0, 0], "color": "#7f786d"},
      {"shape": "box", "size": [1, 1, 0.1], "position": [1, 0, 0], "color": "#7f786d", "unlit": true, "shade": false}]})",
                       out, &error);
  });
  std::string error;
  std::optional<Model> model = loader.Load("Models/Eyes", error);
  ASSERT_TRUE(model) << error;
  const Mesh* mesh = AddMesh(*model->Find());
  LookAtOriginOnBlack(camera, {0, 0, -5});
  world->antialiasing = false;
  world->environment.sunEnabled = false;
  world->environment.skyLight = world->environment.groundLight = world->environment.rimColor = {0, 0, 0, 1};
  // Drawn lit, the eyes keep their colour in the dark; drawn with the unlit shader (glass, flashes), so does all of
  // it. The display's curve, a square root, lies within 0.04 of the 2.2 power the colours are authored in.
  const Vec3 authored = Vec3(0x7f, 0x78, 0x6d) / 255.0f;
  for (ShaderId shader : {ShaderId::Lit, ShaderId::Unlit}) {
    world->Submit({.mesh = mesh, .materials = Materials{std::make_shared<Material>(shader)}});
    Render();
    EXPECT_EQ(world->Stats().drawCalls, 1);
    if (shader == ShaderId::Lit) {
      EXPECT_LT(Luma(AtWorld({-1, 0, -0.05f})), 0.02f) << "with no light the body is black";
    }
    const Vec3 eye = AtWorld({1, 0, -0.05f});
    for (int c = 0; c < 3; ++c)
      EXPECT_NEAR(eye[c], authored[c], 0.04f)
          << "the unlit part in its own colour, channel " << c << " of shader " << static_cast<int>(shader);
  }
}

TEST_F(RenderWorldTest, PointLightsLightWhatIsInTheirReachAsManyAsAreSet) {
  // A wide quad in the dark, a light in front of each end: within its range each lights its end, the middle is out
  // of reach of both, and a light past the count is not shown.
  const Mesh* mesh = AddMesh(MakeQuad({4.0f, 1.0f}, {1, 1, 1, 1}));
  Materials materials{std::make_shared<Material>(ShaderId::Lit)};
  LookAtOriginOnBlack(camera, {0, 0, -5});
  world->antialiasing = false;
  world->environment.shadows = false;
  world->environment.sunEnabled = false;
  world->environment.skyLight = world->environment.groundLight = world->environment.rimColor = {0, 0, 0, 1};
  world->environment.pointLights[0] = {{-1.5f, 0.0f, -0.5f}, {1, 1, 1, 1}, 1.0f};
  world->environment.pointLights[1] = {{1.5f, 0.0f, -0.5f}, {1, 1, 1, 1}, 1.0f};
  for (int count : {2, 1, 0}) {
    world->environment.pointLightCount = count;
    world->Submit({.mesh = mesh, .materials = materials});
    Render();
    EXPECT_EQ(Luma(AtWorld({-1.5f, 0, 0})) > 0.2f, count >= 1) << count << " lights, the left end";
    EXPECT_EQ(Luma(AtWorld({1.5f, 0, 0})) > 0.2f, count >= 2) << count << " lights, the right end";
    EXPECT_LT(Luma(AtWorld({0, 0, 0})), 0.02f) << count << " lights, the middle";
  }
}

TEST_F(RenderWorldTest, CullingDropsWhatIsBehindTheCameraAndCountsIt) {
  const Mesh* box = AddMesh(MakeBox(Vec3(1.0f)));
  Materials lit{std::make_shared<Material>()};
  LookAt(camera, kZero3, {0, 0, 10});
  camera.clear = ClearFlags::Color;
  world->environment.shadows = false;
  world->antialiasing = false;
  world->Submit({.mesh = box, .materials = lit, .matrix = TRS({0, 0, 5}, kIdentity, kOne3)});
  world->Submit({.mesh = box, .materials = lit, .matrix = TRS({0, 0, -5}, kIdentity, kOne3)});
  Render();
  EXPECT_EQ(world->Stats().culled, 1);
  EXPECT_EQ(world->Stats().visible, 1);
  EXPECT_EQ(world->Stats().drawCalls, 1);
  EXPECT_EQ(world->Stats().triangles, 2) << "the side that faces the camera";
}

TEST_F(RenderWorldTest, CoarseMeshDrawsFarOffUnlessAScopeMagnifiesIt) {
  // The side toward the camera and the sun, two triangles, stands for the far form.
  MeshData far = MakeBox(Vec3(1.0f));
  far.indices.erase(far.indices.begin(), far.indices.begin() + 6);
  far.indices.resize(6);
  far.subMeshes = {{0, 6}};
  const Mesh* fine = AddMesh(MakeBox(Vec3(1.0f)));
  const Mesh* coarse = AddMesh(far);
  // Culling nothing, the fine form sends all its triangles to the camera.
  auto twoSided = std::make_shared<Material>();
  twoSided->cull = CullMode::None;
  Materials lit{twoSided};
  camera.clear = ClearFlags::Color;
  world->antialiasing = false;
  world->environment.sunDirection = Normalize(Vec3(0.2f, 1.0f, -0.3f));
  struct Case {
    float metres, fieldOfView;
    int triangles;
  };
  for (const Case& c : {Case{10, 60, 12}, Case{20, 60, 2}, Case{20, 15, 12}, Case{80, 15, 2}}) {
    camera.fieldOfView = c.fieldOfView;
    LookAt(camera, kZero3, {0, 0, 10});
    world->Submit(
        {.mesh = fine, .coarseMesh = coarse, .materials = lit, .matrix = TRS({0, 0, c.metres}, kIdentity, kOne3)});
    Render();
    EXPECT_EQ(world->Stats().triangles - world->Stats().shadowTriangles, c.triangles)
        << c.metres << " m, " << c.fieldOfView;
    // Its shadow is cast by the far form at every distance, when it falls within the shadowed distance.
    if (c.metres < world->environment.shadowDistance) {
      EXPECT_EQ(world->Stats().shadowTriangles, 2) << c.metres << " m, " << c.fieldOfView;
    }
  }
}

TEST_F(RenderWorldTest, SmallPropsWhollyInTheFogAreLeftOut) {
  const Mesh* box = AddMesh(MakeBox(Vec3(1.0f)));
  Materials lit{std::make_shared<Material>()};
  LookAt(camera, kZero3, {0, 0, 10});
  world->environment.shadows = false;
  world->environment.fogStart = 10.0f;
  world->environment.fogEnd = 50.0f;
  struct Case {
    float distance, size;
    bool fog;
    ClearFlags clear;
    int culled;
  };
  for (const Case& c : {Case{60, 1, true, ClearFlags::Sky, 1}, Case{49, 1, true, ClearFlags::Sky, 0},
                        Case{60, 8, true, ClearFlags::Sky, 0}, Case{60, 1, false, ClearFlags::Sky, 0},
                        Case{60, 1, true, ClearFlags::Color, 0}}) {
    camera.fog = c.fog;
    camera.clear = c.clear;
    world->Submit({.mesh = box, .materials = lit, .matrix = TRS({0, 0, c.distance}, kIdentity, Vec3(c.size))});
    Render();
    EXPECT_EQ(world->Stats().culled, c.culled) << c.distance << " m, " << c.size << " m";
  }
}

TEST_F(RenderWorldTest, WeaponCameraDrawsItsLayerOverTheBattleCamera) {
  const Mesh* quad = AddMesh(MakeQuad({6.0f, 6.0f}));
  Materials wall{UnlitColor({0, 1, 0, 1})}, gun{UnlitColor({1, 0, 1, 1})};
  LookAt(camera, {0, 0, -5}, kZero3);
  camera.fog = false;
  CameraView weapon = WeaponCameraOver(camera, ~(1u << 8), 1u << 8);
  weapon.fieldOfView = 30.0f;  // Narrower: the gun looks bigger.
  world->Submit({.mesh = quad, .materials = wall, .matrix = TRS({0, 0, -2}, kIdentity, kOne3)});
  // Behind the wall, yet drawn over it, and smaller than the battle camera would show it.
  world->Submit({.mesh = quad, .materials = gun, .matrix = TRS({0, 0, 3}, kIdentity, Vec3(0.3f)), .layer = 8});
  Render({&weapon, &camera});
  const Vec3 center = At(kSize.x / 2, kSize.y / 2);
  EXPECT_NEAR(center.r, 1.0f, 0.02f);
  EXPECT_NEAR(center.g, 0.0f, 0.02f);
  // At 8 m a 1.8 m quad spans 1.8 / (2 tan 15° x 8) of the height under 30°, not 1.8 / (2 tan 30° x 8) under 60°.
  const int halfHeight = static_cast<int>(0.5f * 1.8f / (2.0f * std::tan(15.0f * kDegToRad) * 8.0f) * kSize.y);
  EXPECT_NEAR(At(kSize.x / 2, kSize.y / 2 - halfHeight + 2).r, 1.0f, 0.02f);
  EXPECT_NEAR(At(kSize.x / 2, kSize.y / 2 - halfHeight - 2).g, 1.0f, 0.02f);
}

TEST_F(RenderWorldTest, ScopeCameraDrawsIntoATextureShownOnALens) {
  RenderTexture scope({64, 64});
  const Mesh* quad = AddMesh(MakeQuad({2.0f, 2.0f}));
  Materials target{UnlitColor({1, 0.5f, 0, 1})};
  auto lensMaterial = std::make_shared<Material>(ShaderId::Unlit);
  lensMaterial->SetTexture("_MainTex", scope.Color());
  Materials lens{lensMaterial};
  CameraView scopeCamera;
  LookAt(scopeCamera, {0, 0, 95}, {0, 0, 100});
  scopeCamera.fieldOfView = 10.0f;
  scopeCamera.fog = false;
  scopeCamera.target = &scope;
  scopeCamera.depth = -1.0f;
  scopeCamera.cullingMask = 1u << 2;
  LookAt(camera, {0, 0, -5}, kZero3);
  camera.fog = false;
  camera.cullingMask = 1u;
  world->Submit({.mesh = quad, .materials = target, .matrix = TRS({0, 0, 100}, kIdentity, kOne3), .layer = 2});
  world->Submit({.mesh = quad, .materials = lens});
  Render({&camera, &scopeCamera});
  std::vector<uint8_t> texels;
  ASSERT_TRUE(scope.ReadPixels(texels));
  EXPECT_NEAR(texels[(32 * 64 + 32) * 4 + 1], 128, 2);
  const Vec3 c = AtWorld(kZero3);
  EXPECT_NEAR(c.r, 1.0f, 0.02f);
  EXPECT_NEAR(c.g, 0.5f, 0.02f);
}

TEST_F(RenderWorldTest, SkinnedMeshFollowsItsBonePalette) {
  // Two quads side by side, each bound to its own bone.
  MeshData data = MakeQuad({1.0f, 1.0f});
  MeshData right = MakeQuad({1.0f, 1.0f});
  for (MeshVertex& v : data.vertices) v.position.x -= 1.0f;
  for (MeshVertex& v : right.vertices) {
    v.position.x += 1.0f;
    v.bones[0] = 1;
  }
  const auto base = static_cast<uint32_t>(data.vertices.size());
  data.vertices.insert(data.vertices.end(), right.vertices.begin(), right.vertices.end());
  for (uint32_t i : right.indices) data.indices.push_back(base + i);
  data.subMeshes = {{0, static_cast<uint32_t>(data.indices.size())}};
  data.boneNames = {"Left", "Right"};
  data.bindPoses = {Mat4(1.0f), Mat4(1.0f)};
  data.RecomputeBounds();
  const Mesh* mesh = AddMesh(data);
  Materials white{UnlitColor({1, 1, 1, 1})};
  LookAtOriginOnBlack(camera, {0, 0, -5});
  // The right bone lifts its quad by 1.5 m.
  const Mat4 bones[2] = {Mat4(1.0f), TRS({0, 1.5f, 0}, kIdentity, kOne3)};
  world->Submit({.mesh = mesh, .materials = white, .bones = bones});
  Render();
  EXPECT_GT(AtWorld({-1, 0, 0}).r, 0.9f);
  EXPECT_LT(AtWorld({1, 0, 0}).r, 0.1f);
  EXPECT_GT(AtWorld({1, 1.5f, 0}).r, 0.9f);
}

TEST_F(RenderWorldTest, PosedBodiesSendWhatFacesTheCameraAndTheSunAndCastInOneCall) {
  SunAslantWithoutFog(*world);
  Materials lit{std::make_shared<Material>()};
  const Mesh* plane = AddMesh(MakePlane(20.0f, {0.6f, 0.6f, 0.6f, 1.0f}));
  // Two boxes of one colour, each on its own bone; the same box drawn rigidly where the bones put them is the
  // picture to match, every triangle of it sent.
  const MeshData box = MakeBox(Vec3(1.0f), {0.8f, 0.3f, 0.2f, 1});
  MeshData body = box;
  for (MeshVertex v : box.vertices) {
    v.bones[0] = 1;
    body.vertices.push_back(v);
  }
  for (uint32_t i : box.indices) body.indices.push_back(static_cast<uint32_t>(box.vertices.size()) + i);
  body.subMeshes = {{0, static_cast<uint32_t>(body.indices.size())}};
  body.boneNames = {"Left", "Right"};
  body.bindPoses = {Mat4(1.0f), Mat4(1.0f)};
  body.RecomputeBounds();
  const Mesh* posed = AddMesh(body);
  const Mesh* rigid = AddMesh(box);
  Materials alone{std::make_shared<Material>()};  // Of its own: drawn apart from the plane.
  LookAt(camera, {0, 4, -6}, {0, 0.5f, 0});
  struct Frame {
    std::vector<uint8_t> pixels;
    RenderStats stats;
    int Seen() const { return stats.triangles - stats.shadowTriangles; }
  };
  const auto draw = [&](std::span<const Mat4> bones, bool skinned) {
    world->Submit({.mesh = plane, .materials = lit});
    if (skinned) {
      world->Submit({.mesh = posed, .materials = lit, .bones = bones});
    } else {
      for (const Mat4& bone : bones) world->Submit({.mesh = rigid, .materials = alone, .matrix = bone});
    }
    Render();
    return Frame{pixels, world->Stats()};
  };
  const auto expectSamePicture = [](const Frame& a, const Frame& b) {
    ASSERT_EQ(a.pixels.size(), b.pixels.size());
    int differing = 0;  // By more than rounding: the two paths move the vertices by other matrices.
    for (size_t i = 0; i < a.pixels.size(); ++i) differing += std::abs(a.pixels[i] - b.pixels[i]) > 2 ? 1 : 0;
    EXPECT_EQ(differing, 0);
  };
  const Mat4 turned[2] = {TRS({-1.5f, 0.5f, 0}, kIdentity, kOne3), TRS({1.5f, 0.5f, 0}, Euler({0, 90, 0}), kOne3)};
  const Frame whole = draw(turned, false), sent = draw(turned, true);
  expectSamePicture(sent, whole);
  // Each box shows the camera its front, its top and its inner side, and the sun three sides.
  EXPECT_EQ(sent.Seen(), whole.Seen() - 12);
  EXPECT_EQ(sent.stats.shadowTriangles, whole.stats.shadowTriangles - 12);
  // A bone that mirrors its box turns the box inside out: all of it is sent.
  const Mat4 mirrored[2] = {turned[0], TRS({1.5f, 0.5f, 0}, kIdentity, Vec3(-1, 1, 1))};
  const Frame mirroredWhole = draw(mirrored, false), mirroredSent = draw(mirrored, true);
  expectSamePicture(mirroredSent, mirroredWhole);
  EXPECT_EQ(mirroredSent.Seen(), mirroredWhole.Seen() - 6);
  EXPECT_EQ(mirroredSent.stats.shadowTriangles, mirroredWhole.stats.shadowTriangles - 6);
  // Posed bodies cast together in one call, the plane in its own; one that a bone mirrors casts alone.
  const auto castingCalls = [&](std::initializer_list<std::span<const Mat4>> bodies) {
    world->Submit({.mesh = plane, .materials = lit});
    for (std::span<const Mat4> bones : bodies) world->Submit({.mesh = posed, .materials = lit, .bones = bones});
    Render();
    return world->Stats().shadowDrawCalls;
  };
  const Mat4 behind[2] = {TRS({-1.5f, 0.5f, 3}, kIdentity, kOne3), TRS({1.5f, 0.5f, 3}, kIdentity, kOne3)};
  EXPECT_EQ(castingCalls({turned, behind}), 1 + 1);
  EXPECT_EQ(castingCalls({turned, behind, mirrored}), 1 + 1 + 1);
}

TEST_F(RenderWorldTest, ParticlesAndLinesFaceEveryCamera) {
  Mesh sparks, beam;
  ParticleSettings settings;
  settings.speed = {0.0f, 0.0f};
  settings.size = {1.0f, 1.0f};
  settings.startColor = settings.endColor = {1.0f, 0.5f, 0.0f, 1.0f};
  ParticleEmitter emitter(settings);
  emitter.Emit(1, TRS({-1.5f, 0, 0}, kIdentity, kOne3));
  emitter.Upload(sparks);
  UploadRibbon(beam, {{1.0f, -2.0f, 1.5f}, {1.0f, 2.0f, 1.5f}}, {.startWidth = 0.4f, .endWidth = 0.4f});
  Materials glow{std::make_shared<Material>(ShaderId::Billboard, BlendMode::Additive)};
  Materials white{std::make_shared<Material>(ShaderId::Billboard)};
  world->environment.shadows = false;
  for (Vec3 eye : {Vec3(0, 0, -6), Vec3(-6, 0, 0.01f), Vec3(0, 6, 0.01f)}) {
    LookAtOriginOnBlack(camera, eye);
    world->Submit({.mesh = &sparks, .materials = glow});
    world->Submit({.mesh = &beam, .materials = white});
    Render();
    const Vec3 spark = AtWorld({-1.5f, 0, 0});
    EXPECT_NEAR(spark.r, 1.0f, 0.02f) << "from " << eye.x << "," << eye.y << "," << eye.z;
    EXPECT_NEAR(spark.g, 0.5f, 0.02f);
    if (eye.x == 0.0f && eye.y == 0.0f) {
      EXPECT_GT(AtWorld({1.0f, 1.0f, 1.5f}).b, 0.9f) << "the line is seen across";
    }
  }
}

TEST_F(RenderWorldTest, BillboardsOfOneMaterialDrawInOneCall) {
  // Three effects, each with one spark at its own origin, two of them sharing a material and one moved by its matrix.
  ParticleSettings settings;
  settings.speed = {0.0f, 0.0f};
  settings.size = {0.8f, 0.8f};
  settings.startColor = settings.endColor = {1.0f, 0.5f, 0.0f, 1.0f};
  ParticleEmitter emitter(settings);
  emitter.Emit(1, TRS(kZero3, kIdentity, kOne3));
  Mesh sparks[3];
  for (Mesh& mesh : sparks) emitter.Upload(mesh);
  Materials shared{std::make_shared<Material>(ShaderId::Billboard, BlendMode::Additive)};
  auto dim = std::make_shared<Material>(ShaderId::Billboard, BlendMode::Additive);
  dim->SetColor("_Color", {0.5f, 1, 1, 1});
  Materials own{dim};
  LookAtOriginOnBlack(camera, {0, 0, -6});
  world->environment.shadows = false;
  world->antialiasing = false;
  world->Submit({.mesh = &sparks[0], .materials = shared, .matrix = TRS({-1.5f, 0, 0}, kIdentity, kOne3)});
  world->Submit({.mesh = &sparks[1], .materials = own, .matrix = TRS({0, 1.5f, 0}, kIdentity, kOne3)});
  world->Submit({.mesh = &sparks[2], .materials = shared, .matrix = TRS({1.5f, 0, 0}, kIdentity, Vec3(3.0f))});
  Render();
  EXPECT_EQ(world->Stats().drawCalls, 2) << "the two that share a material in one call, the other apart";
  EXPECT_EQ(world->Stats().triangles, 2 * 3);
  for (Vec3 at : {Vec3(-1.5f, 0, 0), Vec3(1.5f, 0, 0)}) {
    const Vec3 c = AtWorld(at);
    EXPECT_NEAR(c.r, 1.0f, 0.02f) << at.x;
    EXPECT_NEAR(c.g, 0.5f, 0.02f) << at.x;
  }
  EXPECT_NEAR(AtWorld({0, 1.5f, 0}).r, 0.5f, 0.02f) << "the other in its own colour";
  EXPECT_LT(AtWorld({1.5f, 0.6f, 0}).r, 0.1f) << "a scaled effect's sparks keep their own size";
  EXPECT_LT(AtWorld({0, 0, 0}).r, 0.1f);
}

}  // namespace
}  // namespace dusk::test
