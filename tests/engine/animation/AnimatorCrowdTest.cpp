// Many animators at once: their poses are sampled side by side on the worker pool, and neither the thread count nor
// the batching shows in what the bones hold or in what events see.

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "AnimationFixture.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipAnimation.h"
#include "engine/animation/StateHook.h"
#include "engine/base/WorkerPool.h"
#include "engine/scene/World.h"

using namespace dusk;
using namespace dusk::test;

namespace {

/// On the later body: reads the earlier body's thigh when its own clip's event fires.
class Watcher final : public Component {
 public:
  Transform* otherLeg = nullptr;
  std::vector<float> seen;

  static void Describe(Schema<Watcher>& s) { s.Message("OnLook", &Watcher::OnLook); }
  void OnLook(const int&) { seen.push_back(otherLeg->LocalEulerAngles().x); }
};

/// Looks at another body's thigh in its updates, which act only from half-way through its state.
class GlanceHook final : public StateHook {
 public:
  static inline Transform* otherLeg = nullptr;
  static inline std::vector<std::pair<float, float>> seen;  ///< Normalised time, the thigh's angle.

  void OnUpdate(AnimatorRuntime&, const StateInfo& state, int) override {
    seen.emplace_back(state.normalizedTime, otherLeg->LocalEulerAngles().x);
  }

 protected:
  float UpdatesActFrom() const override { return 0.5f; }
};

class AnimatorCrowdTest : public ::testing::Test {
 protected:
  void SetUp() override {
    skeleton = Humanoid();
    clips["Walk"] = MakeClip("Walk", R"({"length": 1, "loop": true, "bones": {
        "Hips": [{"t": 0, "pos": [0, 1, 0]}, {"t": 1, "pos": [0, 1.2, 0.4]}],
        "LeftUpperLeg": [{"t": 0, "rot": [0, 0, 0]}, {"t": 1, "rot": [40, 0, 0]}],
        "Spine": [{"t": 0, "rot": [0, 10, 0]}, {"t": 0.5, "rot": [5, -10, 0]}]}})");
    clips["Run"] = MakeClip("Run", R"({"length": 0.6, "loop": true, "bones": {
        "LeftUpperLeg": [{"t": 0, "rot": [-20, 0, 0]}, {"t": 0.6, "rot": [60, 5, 0]}],
        "RightUpperLeg": [{"t": 0, "rot": [30, 0, 0]}, {"t": 0.3, "rot": [-30, 0, 0]}]}})");
    clips["Wave"] = MakeClip("Wave", R"({"length": 0.8, "loop": true, "bones": {
        "RightUpperArm": [{"t": 0, "rot": [0, 0, 70]}, {"t": 0.4, "rot": [0, 30, 90]}]},
        "events": [{"t": 0.4, "function": "OnLook", "arg": 1}]})");
    // A blend tree on the base layer and a masked upper layer, so the pose takes every path of the sampler.
    auto controller = MakeController(R"({"parameters": {"Speed": "float"}, "layers": [
        {"name": "Base", "states": [{"name": "Move", "blend": {"type": "1d", "x": "Speed", "children": [
          {"clip": "Walk", "at": 0}, {"clip": "Run", "at": 1}]}}]},
        {"name": "Arms", "weight": 0.7, "mask": ["RightUpperArm"], "states": [{"name": "Wave", "clip": "Wave"}]}]})",
                                     clips);
    AssetCache::Put(typeid(AnimatorController), "Test/Crowd", std::const_pointer_cast<AnimatorController>(controller));
  }
  void TearDown() override {
    World::Reset();
    WorkerPool::SetCurrent(nullptr);
  }

  struct Body {
    Animator* animator = nullptr;
    std::vector<Transform*> bones;
  };

  Body MakeBody(int i) {
    SceneObject& object = World::Get().Create("Zombie" + std::to_string(i));
    Body body;
    for (int b = 0; b < skeleton->BoneCount(); ++b) {
      const Bone& bone = skeleton->GetBone(b);
      Transform* parent = bone.parent < 0 ? &object.GetTransform() : body.bones[bone.parent];
      body.bones.push_back(&World::Get().Create(bone.name, parent).GetTransform());
    }
    body.animator = object.AddComponent<Animator>();
    body.animator->SetController(AnimatorController::Load("Test/Crowd"));
    body.animator->Speed = 0.5f + 0.05f * static_cast<float>(i);
    body.animator->Runtime().SetFloat("Speed", static_cast<float>(i % 7) / 6.0f);
    return body;
  }

  /// Every bone of a crowd after some frames, as raw numbers.
  std::vector<float> RunCrowd(std::optional<int> threads) {
    std::unique_ptr<WorkerPool> pool;
    if (threads) pool = std::make_unique<WorkerPool>(*threads);
    WorkerPool::SetCurrent(pool.get());
    std::vector<Body> bodies;
    for (int i = 0; i < 40; ++i) bodies.push_back(MakeBody(i));
    for (int frame = 0; frame < 12; ++frame) {
      // Parameters change between frames, as the motor does it.
      for (size_t i = 0; i < bodies.size(); ++i)
        bodies[i].animator->Runtime().SetFloat("Speed", static_cast<float>((i + frame) % 5) / 4.0f);
      World::Get().Step(1.0f / 30.0f);
    }
    std::vector<float> numbers;
    for (const Body& body : bodies) {
      for (const Transform* t : body.bones) {
        const Vec3 p = t->LocalPosition();
        const Quat q = t->LocalRotation();
        numbers.insert(numbers.end(), {p.x, p.y, p.z, q.w, q.x, q.y, q.z});
      }
    }
    World::Reset();
    WorkerPool::SetCurrent(nullptr);
    return numbers;
  }

  std::shared_ptr<const Skeleton> skeleton;
  std::map<std::string, std::shared_ptr<const AnimationClip>> clips;
};

TEST_F(AnimatorCrowdTest, BonesDoNotDependOnTheThreadCount) {
  const std::vector<float> alone = RunCrowd(std::nullopt);
  ASSERT_FALSE(alone.empty());
  for (int threads : {1, 3, 8}) {
    const std::vector<float> pooled = RunCrowd(threads);
    ASSERT_EQ(pooled.size(), alone.size());
    size_t differing = 0;
    for (size_t i = 0; i < alone.size(); ++i) differing += pooled[i] != alone[i];
    EXPECT_EQ(differing, 0u) << threads << " threads";
  }
  // The crowd did move: the comparison is of real poses.
  const std::vector<float> rest = [&] {
    std::vector<float> numbers;
    for (int b = 0; b < skeleton->BoneCount(); ++b) numbers.push_back(skeleton->RestPose()[b].rotation.x);
    return numbers;
  }();
  EXPECT_NE(alone[7 * skeleton->FindBone("LeftUpperLeg") + 4], rest[skeleton->FindBone("LeftUpperLeg")]);
}

// An event handler looks at a body that animated before it in the same frame: it sees that body's bones of this
// frame, as it would had each animator updated whole in turn.
TEST_F(AnimatorCrowdTest, EventsSeeEarlierAnimatorsFinished) {
  WorkerPool pool(4);
  WorkerPool::SetCurrent(&pool);
  Body first = MakeBody(0);
  for (int i = 1; i < 6; ++i) MakeBody(i);  // Poses waiting alongside.
  Body later = MakeBody(6);
  Watcher* watcher = later.animator->Owner().AddComponent<Watcher>();
  Transform* leg = first.bones[skeleton->FindBone("LeftUpperLeg")];
  watcher->otherLeg = leg;
  later.animator->Speed = 1;
  std::vector<float> afterFrame;
  for (int frame = 0; frame < 40; ++frame) {
    const size_t before = watcher->seen.size();
    World::Get().Step(1.0f / 20.0f);
    if (watcher->seen.size() > before) afterFrame.push_back(leg->LocalEulerAngles().x);
  }
  ASSERT_GE(watcher->seen.size(), 2u) << "the wave's event fired";
  ASSERT_EQ(watcher->seen.size(), afterFrame.size());
  for (size_t i = 0; i < afterFrame.size(); ++i) EXPECT_FLOAT_EQ(watcher->seen[i], afterFrame[i]) << "event " << i;
}

// A clip animation that plays between the animators sees those before it finished, as an animator's event does;
// an idle one changes nothing and leaves them to be sampled with the rest.
TEST_F(AnimatorCrowdTest, APlayingClipAnimationSeesEarlierAnimatorsFinished) {
  WorkerPool pool(4);
  WorkerPool::SetCurrent(&pool);
  AssetCache::Put(typeid(AnimationClip), "Test/Blink",
                  std::const_pointer_cast<AnimationClip>(MakeClip("Blink", R"({"length": 0.3, "loop": true,
                      "events": [{"t": 0.1, "function": "OnLook", "arg": 1}]})")));
  Body first = MakeBody(0);
  for (int i = 1; i < 6; ++i) MakeBody(i);
  SceneObject& panel = World::Get().Create("Panel");
  panel.SetActive(false);
  auto* clip = panel.AddComponent<ClipAnimation>();
  clip->Clips = {AnimationClip::Load("Test/Blink")};
  clip->UnscaledTime = false;
  Watcher* watcher = panel.AddComponent<Watcher>();
  panel.SetActive(true);                     // Plays the clip.
  for (int i = 6; i < 10; ++i) MakeBody(i);  // Stepping after the clip, in the same frame.
  Transform* leg = first.bones[skeleton->FindBone("LeftUpperLeg")];
  watcher->otherLeg = leg;
  std::vector<float> afterFrame, bonesWhileIdle;
  for (int frame = 0; frame < 30; ++frame) {
    if (frame == 20) clip->Player().Stop();
    const size_t before = watcher->seen.size();
    World::Get().Step(1.0f / 20.0f);
    if (watcher->seen.size() > before) afterFrame.push_back(leg->LocalEulerAngles().x);
    if (frame >= 20) bonesWhileIdle.push_back(leg->LocalEulerAngles().x);
  }
  ASSERT_GE(watcher->seen.size(), 3u) << "the clip's event fired";
  ASSERT_EQ(watcher->seen.size(), afterFrame.size());
  for (size_t i = 0; i < afterFrame.size(); ++i) EXPECT_FLOAT_EQ(watcher->seen[i], afterFrame[i]) << "event " << i;
  EXPECT_NE(bonesWhileIdle.front(), bonesWhileIdle.back()) << "the crowd still animates beside the idle clip";
}

// A hook's update from its moment on sees the bodies that animated before it finished; before the moment, where
// it does nothing, they are left to finish with the rest of the crowd.
TEST_F(AnimatorCrowdTest, AHookSeesEarlierAnimatorsFinishedFromItsMomentOn) {
  WorkerPool pool(4);
  WorkerPool::SetCurrent(&pool);
  RegisterStateHook("Glance", [](const Json&) { return std::make_unique<GlanceHook>(); });
  auto watching = MakeController(R"({"layers": [{"name": "Base", "states": [
      {"name": "Look", "clip": "Walk", "hooks": [{"type": "Glance"}]}]}]})",
                                 clips);
  AssetCache::Put(typeid(AnimatorController), "Test/Watching", std::const_pointer_cast<AnimatorController>(watching));
  Body first = MakeBody(0);
  for (int i = 1; i < 6; ++i) MakeBody(i);
  Body later = MakeBody(6);
  later.animator->SetController(AnimatorController::Load("Test/Watching"));
  later.animator->Speed = 1;
  GlanceHook::otherLeg = first.bones[skeleton->FindBone("LeftUpperLeg")];
  GlanceHook::seen.clear();
  std::vector<float> afterFrame{GlanceHook::otherLeg->LocalEulerAngles().x};
  for (int frame = 0; frame < 16; ++frame) {
    World::Get().Step(1.0f / 20.0f);
    afterFrame.push_back(GlanceHook::otherLeg->LocalEulerAngles().x);
  }
  ASSERT_EQ(GlanceHook::seen.size(), 16u);
  int early = 0;
  // The first frame enters the state, and the hook's empty entry, not known to be empty before it has run, finishes
  // the earlier bodies then.
  for (size_t i = 1; i < GlanceHook::seen.size(); ++i) {
    const auto [time, angle] = GlanceHook::seen[i];
    if (time >= 0.5f) {
      EXPECT_FLOAT_EQ(angle, afterFrame[i + 1]) << "frame " << i << " at " << time;
    } else {
      ++early;
      EXPECT_FLOAT_EQ(angle, afterFrame[i]) << "frame " << i << " at " << time << ": still last frame's pose";
    }
  }
  EXPECT_GE(early, 5);
  EXPECT_NE(afterFrame[1], afterFrame[2]) << "the first body moves from frame to frame";
}

}  // namespace
