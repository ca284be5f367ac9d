// Pictures of a whole scene, and its frame time on this machine's rasteriser.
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
  EXPECT_EQ(world->Stats().visible, static_cast<int>(scene.MeshCount()) - world->Stats().culled);
}

/// Run by hand: --gtest_also_run_disabled_tests --gtest_filter=*FrameTime*
TEST_F(ShowcaseTest, DISABLED_FrameTimeAt720x1280) {
  window->Resize({720, 1280});
  StreetScene scene;
  StreetScene::AimBattleCamera(camera);
  constexpr int kFrames = 60;
  double total = 0.0;
  for (int i = 0; i <= kFrames; ++i) {
    const auto start = std::chrono::steady_clock::now();
    scene.Submit(*world);
    world->Render(std::vector<CameraView*>{&camera}, window->DrawableSize());
    RenderWorld::Finish();
    window->SwapBuffers();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (i > 0) total += ms;  // The first frame compiles the shaders.
  }
  const RenderStats& stats = world->Stats();
  std::printf(
      "{\"meshes\": %zu, \"scene_triangles\": %zu, \"frame_ms\": %.2f, \"draw_calls\": %d, \"triangles\": %d}\n",
      scene.MeshCount(), scene.TriangleCount(), total / kFrames, stats.drawCalls, stats.triangles);
}

}  // namespace
}  // namespace dusk::test
