// How an engine stops: the world hears of the application's end once, and the next engine in the process starts
// under the default sky and sun, whatever lit the last one.

#include <gtest/gtest.h>

#include "TempAssets.h"
#include "engine/render/components/RenderSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/World.h"

namespace dusk::dev {
namespace {

int g_quits = 0;

class QuitCounter : public Component {
 public:
  static void Describe(Schema<QuitCounter>&) {}

 protected:
  void OnApplicationQuit() override { ++g_quits; }
};

TEST(EngineQuitTest, RunAndTheDestructorTellTheWorldOfTheQuitOnce) {
  test::TempAssets assets, data;
  ComponentTypes::Add<QuitCounter>("QuitCounter");
  g_quits = 0;
  {
    Engine engine(test::ScratchEngineOptions(assets, data));
    std::string error;
    ASSERT_TRUE(engine.Start(error)) << error;
    World::Get().Create("listener").AddComponent<QuitCounter>();
    engine.Step(0.016f);
    engine.GetInput().RequestQuit();
    EXPECT_EQ(engine.Run(), 0);
    EXPECT_EQ(g_quits, 1);
  }
  EXPECT_EQ(g_quits, 1);
}

TEST(EngineQuitTest, TheNextEngineStartsUnderTheDefaultSky) {
  test::TempAssets assets, data;
  const Environment plain;
  {
    Engine engine(test::ScratchEngineOptions(assets, data));
    std::string error;
    ASSERT_TRUE(engine.Start(error)) << error;
    // A viewer frames its picture by the lighting itself: the sun turned to the model, the fog pushed beyond it.
    Environment& light = RenderSystem::Get().environment;
    light.sunDirection = Vec3(-1, 0, 0);
    light.fogStart = 38.0f;
    light.skyHorizon = light.fog = {0.1f, 0.3f, 0.9f, 1.0f};
    engine.Step(0.016f);
  }
  Engine engine(test::ScratchEngineOptions(assets, data));
  std::string error;
  ASSERT_TRUE(engine.Start(error)) << error;
  const Environment& now = RenderSystem::Get().environment;
  EXPECT_EQ(now.skyHorizon, plain.skyHorizon);
  EXPECT_EQ(now.fog, plain.fog);
  EXPECT_EQ(now.fogStart, plain.fogStart);
  EXPECT_EQ(now.sunDirection, plain.sunDirection);
}

}  // namespace
}  // namespace dusk::dev
