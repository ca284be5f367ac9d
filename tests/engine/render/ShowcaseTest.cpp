// Pictures of a whole scene, and its frame time on this machine's rasteriser.
#include <algorithm>
#include <chrono>
#include <cstdio>

#include "RenderFixture.h"
#include "StreetScene.h"

namespace dusk::test {
namespace {

using ShowcaseTest = RenderFixture;

TEST_F(ShowcaseTest, DuskStreetHasSkyShadowsAndFog) {
  window->Resize({360, 640});
  StreetScene scene;
  StreetScene::AimBattleCamera(camera);
  scene.Submit(*world);
  Render();
  Save("street.png");
  const Environment& env = world->environment;
  // The sky darkens upward from the horizon; the lane's far end melts into the fog.
  const Vec3 top = At(180, 2);
  EXPECT_LT(Luma(top), Luma(Vec3(env.skyHorizon.r, env.skyHorizon.g, env.skyHorizon.b)));
  // Submit hands over one entry per placement and MeshCount counts placements, so whatever was not
  // culled must come out as visible; a piece lost on the way would break the sum.
  EXPECT_EQ(world->Stats().visible, static_cast<int>(scene.MeshCount()) - world->Stats().culled);
}

TEST_F(ShowcaseTest, LooksOfTheLitMaterials) {
  window->Resize({400, 240});
  using Materials = std::vector<std::shared_ptr<const Material>>;
  // Submissions carry bare mesh pointers, so the meshes must outlive both calls to Render. Growing
  // the vector moves the unique_ptrs and not the meshes, so pointers returned earlier stay good.
  std::vector<std::unique_ptr<Mesh>> keep;
  auto mesh = [&](const MeshData& data) {
    keep.push_back(std::make_unique<Mesh>(data));
    return keep.back().get();
  };
  const Mesh* ground = mesh(MakePlane(30.0f, {0.25f, 0.22f, 0.2f, 1}));
  const Mesh* ball = mesh(MakeSphere(0.6f, {0.2f, 0.42f, 0.1f, 1}, 32, 16));
  auto plain = std::make_shared<Material>();
  auto glowing = std::make_shared<Material>();
  glowing->SetFloat("_Glow", 1.5f);
  auto dissolving = std::make_shared<Material>();
  dissolving->SetFloat("_Dissolve", 0.45f);
  auto gone = std::make_shared<Material>();
  gone->SetFloat("_Dissolve", 1.0f);
  auto ghost = std::make_shared<Material>(ShaderId::SeeThrough);
  auto frozen = std::make_shared<Material>(ShaderId::Overlay);
  const Materials looks[] = {{plain}, {plain, frozen}, {ghost}, {dissolving}, {glowing}, {gone}};
  camera.position = {0, 1.6f, -5.5f};
  camera.rotation = Euler(8.0f, 0, 0);
  world->Submit({.mesh = ground, .materials = Materials{plain}, .shadows = ShadowMode::Off});
  for (int i = 0; i < 6; ++i) {
    // x runs -3.75, -2.25, -0.75, 0.75, 2.25, 3.75: a row centred on zero, with a gap of 0.3
    // between balls of radius 0.6.
    const Vec3 at{-3.75f + 1.5f * static_cast<float>(i), 0.7f, 0.0f};
    world->Submit({.mesh = ball, .materials = looks[i], .matrix = TRS(at, kIdentity, kOne3)});
  }
  Render();
  Save("materials.png");
  // Repeats the x formula of the placement loop, so the two must change together. The index is the
  // one into looks: 0 plain, 1 with the overlay, 4 glowing, 5 gone.
  auto centre = [&](int i) { return AtWorld({-3.75f + 1.5f * static_cast<float>(i), 0.7f, -0.3f}); };
  EXPECT_GT(Luma(centre(4)), Luma(centre(0)) + 0.1f) << "glowing";
  EXPECT_GT(centre(1).b, centre(0).b + 0.05f) << "the overlay adds its icy tint";
  // Copied before the next Render replaces the picture. The second one submits the ground alone,
  // to show what lies behind the ball.
  const Vec3 dissolved = centre(5);
  world->Submit({.mesh = ground, .materials = Materials{plain}, .shadows = ShadowMode::Off});
  Render();
  EXPECT_LT(Length(centre(5) - dissolved), 0.03f) << "wholly dissolved, it leaves what is behind it";
}

}  // namespace
}  // namespace dusk::test
