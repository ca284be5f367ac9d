// A body that starts its scene over when it dies: the delay, the reload from the scene's file, and a scene that
// has no file to come back from.

#include <filesystem>
#include <fstream>

#include "engine/assets/SceneLoader.h"
#include "engine/base/Files.h"
#include "engine/scene/SceneObject.h"
#include "game/characters/ResetOnDeath.h"
#include "game/core/CoreFixture.h"
#include "game/core/GameLoader.h"
#include "game/core/ScratchFolder.h"

namespace duskline::test {
namespace {

class ResetOnDeathTest : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    w.Create("Loader").AddComponent<GameLoader>();
    previousRoot_ = dusk::AssetRoot();
    folder_ = ScratchFolder("reset-on-death");
    std::filesystem::create_directories(folder_ / "Scenes");
    std::ofstream(folder_ / "Scenes/Yard.json") << R"({"objects": [{"name": "Crate"}]})";
    dusk::SetAssetRoot(folder_.string());
    logged.clear();  // the loader's start-up is not under test
  }
  void TearDown() override {
    CoreFixture::TearDown();
    dusk::SetAssetRoot(previousRoot_);
    std::filesystem::remove_all(folder_);
  }
  /// The yard made the active scene, with a body standing in it.
  ResetOnDeath& BodyInYard(float delay) {
    dusk::Scene* yard = dusk::SceneLoader::LoadNow("Scenes/Yard", true);
    EXPECT_NE(yard, nullptr);
    crate_ = yard ? yard->Roots().front() : nullptr;
    ResetOnDeath& reset = *w.Create("Body").AddComponent<ResetOnDeath>();
    reset.Delay = delay;
    return reset;
  }
  /// Engine frames: pending scene loads are built at the start of each.
  void EngineFrames(int n) {
    for (int i = 0; i < n; ++i) {
      dusk::SceneLoader::Update();
      Frames(1);
    }
  }
  /// The crate of a fresh load of the yard, not the one there was before.
  bool Reloaded() const {
    const dusk::SceneObject* crate = w.Find("Crate");
    return !crate_ && crate && w.ActiveScene().Name() == "Scenes/Yard";
  }

  dusk::Ref<dusk::SceneObject> crate_;

 private:
  std::filesystem::path folder_;
  std::string previousRoot_;
};

TEST_F(ResetOnDeathTest, TheSceneStartsOverAfterTheDelayEvenWhenTheBodyIsGone) {
  ResetOnDeath& reset = BodyInYard(0.5f);
  reset.OnDead();
  dusk::Destroy(reset.Owner());  // the battle removes dead bodies before the default delay is over
  EngineFrames(20);              // 0.4 s
  EXPECT_TRUE(crate_) << "too early";
  EngineFrames(10);
  EXPECT_TRUE(Reloaded());
  EXPECT_TRUE(logged.empty()) << logged.front();
}

TEST_F(ResetOnDeathTest, ANegativeDelayCountsAsNone) {
  BodyInYard(-2).OnDead();
  EngineFrames(3);
  EXPECT_TRUE(Reloaded());
}

TEST_F(ResetOnDeathTest, ASceneWithoutAFileIsLeftAsItIs) {
  const dusk::Ref<dusk::SceneObject> crate = &w.Create("Crate");
  ResetOnDeath& reset = *w.Create("Body").AddComponent<ResetOnDeath>();
  reset.Delay = 0;
  const dusk::Ref<ResetOnDeath> body = &reset;
  reset.OnDead();
  EngineFrames(3);
  EXPECT_TRUE(crate && body) << "nothing unloaded";
  EXPECT_TRUE(Logged("has no file"));
}

}  // namespace
}  // namespace duskline::test
