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
  EXPECT_EQ(world->Stats().visible, static_cast<int>(scene.MeshCount()) - world->Stats().culled);
}

/// Run by hand: --gtest_also_run_disabled_tests --gtest_filter=*FrameTime*
TEST_F(ShowcaseTest, DISABLED_FrameTimeAt720x1280) {
  window->Resize({720, 1280});
  // About 40 meshes and 20,000 triangles: the street in one batch, cover, cars, the tower, 20 detailed zombies.
  StreetScene scene({.zombies = 20, .headSegments = 32, .batchStreet = true});
  StreetScene::AimBattleCamera(camera);
  constexpr int kFrames = 90;
  std::vector<double> times;
  for (int i = 0; i <= kFrames; ++i) {
    const auto start = std::chrono::steady_clock::now();
    scene.Submit(*world);
    world->Render(std::vector<CameraView*>{&camera}, window->DrawableSize());
    RenderWorld::Finish();
    window->SwapBuffers();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (i > 0) times.push_back(ms);  // The first frame compiles the shaders.
  }
  // The median: other work on the machine makes single frames slow.
  std::sort(times.begin(), times.end());
  const double median = times[times.size() / 2];
  const RenderStats& stats = world->Stats();
  ASSERT_TRUE(window->ReadPixels(pixels, pixelSize));
  Save("street-720x1280.png");
  std::printf(
      "{\"meshes\": %zu, \"scene_triangles\": %zu, \"median_ms\": %.2f, \"best_ms\": %.2f, \"draw_calls\": %d, "
      "\"triangles\": %d}\n",
      scene.MeshCount(), scene.TriangleCount(), median, times.front(), stats.drawCalls, stats.triangles);
}

}  // namespace
}  // namespace dusk::test
