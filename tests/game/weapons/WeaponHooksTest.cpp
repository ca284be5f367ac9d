// The weapon state hooks in a small animator graph on a character: what they tell the character, and that they do
// nothing on an animator without one.

#include <gtest/gtest.h>

#include "WeaponsFixture.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/Register.h"
#include "engine/scene/Asset.h"
#include "engine/scene/SceneObject.h"
#include "game/characters/Actor.h"
#include "game/characters/CharacterMotor.h"
#include "game/core/EventDispatcher.h"
#include "game/data/Texts.h"
#include "game/weapons/WeaponAnimationHooks.h"

namespace duskline::test {
namespace {

// SetUp and TearDown each build an EventListener from this one function's address, so its count
// lives outside the fixture and SetUp zeroes it for each test.
int reloadStarts = 0;
void CountReloadStart() { ++reloadStarts; }

const char* kGraph = R"({"layers": [{"name": "Base", "default": "Idle", "states": [
    {"name": "Idle", "clip": "Second"},
    {"name": "Reload", "clip": "Second", "hooks": [{"type": "ReloadAnimation", "settings": {"Type": 0, "End": 0.8}}]},
    {"name": "Grenade", "clip": "Second", "hooks": [{"type": "GrenadeAnimation"}]}]}]})";

class WeaponHooks : public WeaponsFixture {
 protected:
  void SetUp() override {
    WeaponsFixture::SetUp();
    dusk::RegisterAnimation();
    RegisterWeaponAnimationHooks();
    // The clip is one second long and moves no bones, so seconds played and the played fraction of
    // a state are the same number, which the reload test relies on.
    auto clip = std::make_shared<dusk::AnimationClip>();
    dusk::Json clipJson;
    ASSERT_TRUE(dusk::Json::Parse(R"({"length": 1, "bones": {}})", clipJson));
    ASSERT_TRUE(dusk::AnimationClip::Parse(clipJson, "Second", *clip, nullptr));
    dusk::Json graph;
    ASSERT_TRUE(dusk::Json::Parse(kGraph, graph));
    auto controller = std::make_shared<dusk::AnimatorController>();
    std::string error;
    // The resolver ignores the name it is asked for and hands back the one clip, so the states
    // need no clip files.
    ASSERT_TRUE(dusk::AnimatorController::Parse(
        graph, "WeaponHooks", [&](std::string_view, std::string*) { return clip; }, *controller, &error))
        << error;
    // Stored under the path that Body later loads, so the controller comes from the cache; this
    // has to run before a test calls Body.
    dusk::AssetCache::Put(typeid(dusk::AnimatorController), "Test/WeaponHooks", controller);
    reloadStarts = 0;
    EventDispatcher::AddEventListener(Texts::EventStartReloadBulllet, EventListener(&CountReloadStart));
  }
  void TearDown() override {
    EventDispatcher::RemoveEventListener(Texts::EventStartReloadBulllet, EventListener(&CountReloadStart));
    WeaponsFixture::TearDown();
  }
  /// A body whose animator runs the graph; with a motor when asked.
  dusk::Animator& Body(bool withMotor) {
    dusk::SceneObject& o = Make(withMotor ? "body" : "prop");
    auto& animator = *o.AddComponent<dusk::Animator>();
    animator.SetController(dusk::AnimatorController::Load("Test/WeaponHooks"));
    // Without a motor the member stays null, so a test that calls Body(false) must not read
    // through it.
    if (withMotor) {
      o.AddComponent<Actor>();
      motor = o.AddComponent<CharacterMotor>();
    }
    return animator;
  }
  CharacterMotor* motor = nullptr;
};

TEST_F(WeaponHooks, ReloadStateReportsItsProgressAndGrenadeStateItsSpan) {
  dusk::Animator& animator = Body(true);
  Frames(1);
  animator.Runtime().Play("Reload");
  // The two steps add up to 0.1 + 0.2 = 0.3 of the one-second clip, the progress expected below
  // within 0.02. Both frames run in Reload, yet the start event is counted once. The end time is
  // the 0.8 set on the graph's hook.
  Frames(1, 0.1f);
  Frames(1, 0.2f);
  EXPECT_EQ(reloadStarts, 1);
  EXPECT_FLOAT_EQ(motor->AnimatorReloadEndTime, 0.8f);
  EXPECT_NEAR(motor->AnimatorReloadTime, 0.3f, 0.02f);

  animator.Runtime().Play("Grenade");
  Frames(1);
  EXPECT_TRUE(motor->internalIsGrenadeAnimation);
  // Leaving the Grenade state is what drops the flag, so another state has to be played before it
  // is checked again.
  animator.Runtime().Play("Idle");
  Frames(1);
  EXPECT_FALSE(motor->internalIsGrenadeAnimation);
}

TEST_F(WeaponHooks, AnimatorWithoutACharacterIsLeftAlone) {
  dusk::Animator& animator = Body(false);
  Frames(1);
  animator.Runtime().Play("Reload");
  // Ten steps of 0.1 run the whole second, past the hook's End of 0.8, so both its start and its
  // end are covered.
  Frames(10, 0.1f);
  animator.Runtime().Play("Grenade");
  Frames(2);
  EXPECT_EQ(reloadStarts, 0);
  EXPECT_TRUE(logged.empty()) << logged.front();
}

}  // namespace
}  // namespace duskline::test
