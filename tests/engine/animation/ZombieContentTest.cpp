// The zombie's clips and graph as shipped: they load, keep their feet out of the ground, and move as promised.

#include <gtest/gtest.h>

#include "AnimationFixture.h"

using namespace dusk;
using namespace dusk::test;

namespace {

// The skeleton is set up before the clip is loaded, and its return value is not needed. A failed
// load is reported here but still returns null, so callers assert before they use the clip.
std::shared_ptr<const AnimationClip> Clip(std::string_view name) {
  Humanoid();
  std::string error;
  auto clip = AnimationClip::Load("Animations/Zombie/" + std::string(name), &error).Shared();
  EXPECT_TRUE(clip) << error;
  return clip;
}

struct Lowest {
  float height = kInfinity;  // Metres.
  float time = 0;            // Seconds into the clip.
  const char* bone = "";
};

/// Lowest point of the feet and toes over the clip, in the clip's own space (root motion left out).
Lowest LowestFoot(const AnimationClip& clip, const Skeleton& skeleton, float fromSeconds = 0) {
  MotionSampler sampler;
  sampler.Bind(&skeleton);
  Motion motion;
  // The deleter does nothing because the caller owns the clip; the pointer must not outlive the
  // reference.
  motion.clip = std::shared_ptr<const AnimationClip>(&clip, [](const AnimationClip*) {});
  Pose local, model;
  Lowest lowest;
  // Samples hundredths of the clip, both ends included. A start in seconds is rounded up to the
  // next sample: in a two-second clip, 1.4 s gives i = 70.
  for (int i = CeilToInt(fromSeconds / clip.length * 100); i <= 100; ++i) {
    // The sampler takes the time as a fraction of the clip, while the result below is reported in
    // seconds.
    sampler.SamplePose(motion, i / 100.0f, {}, local);
    ToModelSpace(skeleton, local, model);
    for (const char* bone : {"LeftFoot", "RightFoot", "LeftToes", "RightToes"}) {
      float y = model[skeleton.FindBone(bone)].position.y;
      // Strictly lower, so of equally low points the earliest is kept.
      if (y < lowest.height) lowest = {y, clip.length * i / 100.0f, bone};
    }
  }
  return lowest;
}

}  // namespace

TEST(ZombieContent, ClipsStayOnTheGround) {
  auto skeleton = Humanoid();
  for (const char* name : {"Idle", "Walk", "Run", "Attack", "Flinch", "Death"}) {
    auto clip = Clip(name);
    ASSERT_TRUE(clip);
    Lowest lowest = LowestFoot(*clip, *skeleton);
    // Allows the feet to sink up to 2 cm.
    EXPECT_GT(lowest.height, -0.02f) << name << " pushes " << lowest.bone << " into the ground at " << lowest.time
                                     << " s";
  }
  auto spawn = Clip("SpawnFromGround");
  ASSERT_TRUE(spawn);
  EXPECT_LT(LowestFoot(*spawn, *skeleton).height, -1.0f) << "it starts buried";
  // Looks only at the part from 1.4 s on, as the buried start would otherwise always be the lowest
  // point.
  Lowest out = LowestFoot(*spawn, *skeleton, 1.4f);
  EXPECT_GT(out.height, -0.02f) << "once out, " << out.bone << " dips back in at " << out.time << " s";
}

TEST(ZombieContent, WalkAndRunMoveAtTheirSpeedsAndLoop) {
  struct Case {
    const char* name;
    float metresPerSecond;
  };
  for (Case c : {Case{"Walk", 0.9f}, Case{"Run", 3.2f}}) {
    auto clip = Clip(c.name);
    ASSERT_TRUE(clip);
    EXPECT_TRUE(clip->loop);
    // Covers exactly one cycle, so dividing its distance by the length gives the average speed,
    // and any sideways drift or turn left over would add up with each loop.
    RootMotion cycle = clip->RootDelta(0, clip->length);
    EXPECT_NEAR(cycle.position.z / clip->length, c.metresPerSecond, 0.01f) << c.name;
    EXPECT_NEAR(cycle.position.x, 0.0f, 1e-4f) << c.name;
    EXPECT_NEAR(cycle.yaw, 0.0f, 1e-4f) << c.name;
    // Never backwards within the cycle.
    for (int i = 0; i < 50; ++i) {
      // Fifty equal slices cover the cycle. The average above could hide a short slide backwards;
      // a single slice cannot.
      float t = clip->length * i / 50.0f;
      EXPECT_GE(clip->RootDelta(t, t + clip->length / 50.0f).position.z, 0.0f) << c.name << " at " << t;
    }
  }
}

TEST(ZombieContent, TheGraphWalksAttacksFlinchesAndDies) {
  auto skeleton = Humanoid();
  std::string error;
  auto controller = AnimatorController::Load("Animations/Zombie/Controller", &error).Shared();
  ASSERT_TRUE(controller) << error;
  AnimatorRuntime zombie;
  zombie.SetSkeleton(skeleton);
  zombie.SetController(controller);
  std::vector<std::string> events;
  zombie.SetEventCallback([&](const AnimationEvent& e) { events.push_back(e.function); });
  auto run = [&](float seconds) {
    float moved = 0;
    // The small margin keeps rounding in the summed t from adding a frame: 2.4 s should be 72
    // updates. DeltaPosition covers one update, so it is summed after each to give the distance
    // walked.
    for (float t = 0; t < seconds - 1e-4f; t += 1.0f / 30) {
      zombie.Update(1.0f / 30);
      moved += zombie.DeltaPosition().z;
    }
    return moved;
  };

  zombie.SetFloat("Speed", 0.9f);
  // Leaves a second for the graph to reach "Walk", so the distance measured next is at full speed:
  // 0.9 * 2.4 = 2.16 m.
  run(1);
  EXPECT_TRUE(zombie.CurrentState(0).IsName("Walk"));
  EXPECT_NEAR(run(2.4f), 2.16f, 0.05f) << "0.9 m/s from root motion";
  zombie.SetTrigger("Attack");
  run(1.3f);
  // The list has been filling since the start, so this also shows that walking fired no events and
  // that the attack hit once.
  EXPECT_EQ(events, std::vector<std::string>{"OnAttackHit"});
  zombie.SetTrigger("Hit");
  run(0.3f);
  EXPECT_TRUE(zombie.CurrentState(0).IsTag("Hit"));
  zombie.SetBool("Dead", true);
  // A hit arrives together with death, and the zombie must still end in "Death" rather than
  // flinch.
  zombie.SetTrigger("Hit");
  run(2);
  EXPECT_TRUE(zombie.CurrentState(0).IsName("Death"));
  Pose model;
  // GetPose gives bones relative to their parents, so the head's height is only known after
  // conversion to model space.
  ToModelSpace(*skeleton, zombie.GetPose(), model);
  EXPECT_LT(model[skeleton->FindBone("Head")].position.y, 0.3f) << "lying on the ground";
  // Playing a state by name has to work even from "Death".
  EXPECT_TRUE(zombie.Play("SpawnFromGround"));
}
