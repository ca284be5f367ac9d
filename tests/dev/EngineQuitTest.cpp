// The world hears of the application's end once, however the engine stops.

#include <gtest/gtest.h>

#include "TempAssets.h"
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

}  // namespace
}  // namespace dusk::dev
