/*
 * Runs an Animator inside a stepping World and checks when it writes bones, what it leaves alone
 * and what it does when disabled or bound elsewhere. SetUp puts a one-state controller in the
 * asset cache and builds a body with one object for each skeleton bone. A Probe on the same body
 * reads the left thigh before and after the animator's turn in each step. Tests change bones by
 * hand between steps to see whether the animator writes over them.
 */
#include <gtest/gtest.h>

#include "AnimationFixture.h"
#include "engine/animation/Animator.h"
#include "engine/scene/World.h"

using namespace dusk;
using namespace dusk::test;

namespace {

/// Watches the left thigh around the animator's stage and takes the clip's events.
class Probe final : public Component {
 public:
  // Must be set before the first step, since both frame hooks use it unchecked.
  Transform* leg = nullptr;
  // The clip keeps the thigh between 10 and 30 degrees, so -1 shows that a hook has not run.
  float seenInFrame = -1, seenAfter = -1;
  Vec3 rootMotionAfter{0.0f};
  std::vector<int> hits;

  // The name registered here must match the "function" of the clip's event; the event's "arg"
  // arrives as the damage.
  static void Describe(Schema<Probe>& s) { s.Message("OnAttackHit", &Probe::OnAttackHit); }
  void OnAttackHit(const int& damage) { hits.push_back(damage); }

 private:
  void OnFrame() override { seenInFrame = leg->LocalEulerAngles().x; }
  void OnAfterFrame() override {
    seenAfter = leg->LocalEulerAngles().x;
    rootMotionAfter = GetComponent<Animator>()->Runtime().DeltaPosition();
  }
};

// The World owns the objects behind the raw pointers, so they are valid only until TearDown resets
// it.
class AnimatorComponentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto skeleton = Humanoid();
    clips["Walk"] = MakeClip("Walk", R"({"length": 1, "loop": true, "rootMotion": true, "bones": {
        "Hips": [{"t": 0, "pos": [0, 1, 0]}, {"t": 1, "pos": [0, 1, 0.9]}],
        "LeftUpperLeg": [{"t": 0, "rot": [10, 0, 0]}, {"t": 0.5, "rot": [30, 0, 0]}]},
        "events": [{"t": 0.5, "function": "OnAttackHit", "arg": 7}]})");
    auto controller =
        MakeController(R"({"layers": [{"name": "Base", "states": [{"name": "Walk", "clip": "Walk"}]}]})", clips);
    // Storing the controller under this key lets the Load below find it without a file. The cast
    // is sound because MakeController creates the object non-const.
    AssetCache::Put(typeid(AnimatorController), "Test/Walker", std::const_pointer_cast<AnimatorController>(controller));
    // A body whose bone objects carry the skeleton's names below an "avatar" child.
    body = &World::Get().Create("Zombie");
    std::vector<Transform*> made;
    Transform* avatar = &World::Get().Create("avatar", &body->GetTransform()).GetTransform();
    // Relies on the skeleton listing parents before children: made[b.parent] must exist when a
    // child is created. A negative parent marks a root, which goes under the avatar.
    for (int i = 0; i < skeleton->BoneCount(); ++i) {
      const Bone& b = skeleton->GetBone(i);
      made.push_back(&World::Get().Create(b.name, b.parent < 0 ? avatar : made[b.parent]).GetTransform());
    }
    probe = body->AddComponent<Probe>();
    probe->leg = made[skeleton->FindBone("LeftUpperLeg")];
    animator = body->AddComponent<Animator>();
    animator->SetController(AnimatorController::Load("Test/Walker"));
  }
  void TearDown() override { World::Reset(); }

  std::map<std::string, std::shared_ptr<const AnimationClip>> clips;
  SceneObject* body = nullptr;
  Probe* probe = nullptr;
  Animator* animator = nullptr;
};

TEST_F(AnimatorComponentTest, RunsBetweenFrameAndAfterFrameHooks) {
  // The thigh turns from 10 to 30 degrees in half a second, so 0.25 s gives 20. The hips move 0.9
  // along z in a second, so 0.25 s gives 0.225.
  World::Get().Step(0.25f);
  // Zero is the rotation the bone object was created with; the clip's own first key would give 10.
  EXPECT_NEAR(probe->seenInFrame, 0.0f, 1e-3f) << "frame hooks see the pose before this frame's animation";
  EXPECT_NEAR(probe->seenAfter, 20.0f, 1e-3f);
  EXPECT_NEAR(probe->rootMotionAfter.z, 0.225f, 1e-4f) << "root motion is ready for the after-frame hooks";
  EXPECT_EQ(body->GetTransform().Position(), Vec3(0.0f)) << "extracted, not applied";
  // Time goes from 0.25 to 0.55, crossing the event at 0.5 once.
  World::Get().Step(0.3f);
  EXPECT_EQ(probe->hits, std::vector<int>{7}) << "events reach components by name";
}

TEST_F(AnimatorComponentTest, RewritesBonesEveryFrameButLeavesCodeScaleAlone) {
  Transform* head = animator->Bone(HumanBone::Head);
  Transform* arm = animator->FindBone("RightLowerArm");
  ASSERT_TRUE(head && arm);
  // A human bone without an object gives null, so callers have to check.
  EXPECT_EQ(animator->Bone(HumanBone::LeftIndexProximal), nullptr);
  World::Get().Step(0.1f);
  head->SetLocalScale(Vec3(2.0f));
  arm->SetLocalRotation(Euler(0, 0, 45));
  // No game time passes in the next step, yet the animator still has to write the pose.
  World::Get().SetTimeScale(0);
  World::Get().Step(0.1f);
  EXPECT_EQ(head->LocalScale(), Vec3(2.0f)) << "no clip keys the head's scale";
  EXPECT_LT(Angle(arm->LocalRotation(), kIdentity), 1e-3f)
      << "a bone without a curve goes back to rest, at scale 0 too";
  EXPECT_EQ(arm->LocalPosition(),
            animator->GetSkeleton()->RestPose()[animator->GetSkeleton()->FindBone("RightLowerArm")].position);
}

TEST_F(AnimatorComponentTest, DisabledLeavesThePoseAndKeepsTheState) {
  World::Get().Step(0.2f);
  animator->SetEnabled(false);
  // A pose set by hand: if the disabled animator still wrote bones, the step would replace it.
  probe->leg->SetLocalRotation(kIdentity);
  World::Get().Step(0.2f);
  EXPECT_EQ(probe->leg->LocalRotation(), kIdentity);
  EXPECT_NEAR(animator->Runtime().CurrentState(0).normalizedTime, 0.2f, 1e-5f);
  animator->SetEnabled(true);
  // At 0.2 s the thigh is at 10 + 20 * 0.2 / 0.5 = 18 degrees. Had the disabled step counted, the
  // time would be 0.4 and the angle 26.
  animator->EvaluateNow();
  EXPECT_NEAR(probe->leg->LocalEulerAngles().x, 18.0f, 1e-3f);
  EXPECT_NEAR(animator->Runtime().CurrentState(0).normalizedTime, 0.2f, 1e-5f) << "evaluating takes no time";
}

TEST_F(AnimatorComponentTest, BindsAnotherHierarchyAndBack) {
  SceneObject& copy = World::Get().Create("RagdollCopy");
  Transform& copyLeg = World::Get().Create("LeftUpperLeg", &copy.GetTransform()).GetTransform();
  // Bones are matched by name below the given transform. The copy has only a thigh, so the other
  // bones have no object and the step must cope with that.
  animator->BindBones(&copy.GetTransform());
  EXPECT_EQ(animator->FindBone("LeftUpperLeg"), &copyLeg);
  EXPECT_EQ(animator->Bone(HumanBone::Head), nullptr);
  World::Get().Step(0.25f);
  EXPECT_NEAR(copyLeg.LocalEulerAngles().x, 20.0f, 1e-3f);
  // The copy was bound before any step, so the original thigh still has its creation rotation of
  // 0.
  EXPECT_NEAR(probe->leg->LocalEulerAngles().x, 0.0f, 1e-3f) << "the original is left to follow on its own";
  // Without an argument the animator goes back to the bones of its own body.
  animator->BindBones();
  EXPECT_EQ(animator->FindBone("LeftUpperLeg"), probe->leg);
}

}  // namespace
