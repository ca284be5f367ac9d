/*
 * Checks how a MotionSampler turns parameters into child weights, a shared length and a pose, and
 * how masks and mirrored states change the result. The Lean clips hold the spine at a fixed angle,
 * so the angle of a blended pose tells the weights. Sampler tests take a motion from a controller,
 * bind a skeleton and then pass parameters as a bare array in declaration order. The mirror test
 * runs a whole AnimatorRuntime instead, because it also checks root motion.
 */
#include <gtest/gtest.h>

#include "AnimationFixture.h"

using namespace dusk;
using namespace dusk::test;

namespace {

/// Clips that each turn the spine to one angle about x, so a blended pose reads back its weights.
class BlendTreeTest : public ::testing::Test {
 protected:
  // Each clip has one key, so its pose does not depend on the phase. Its length grows with the
  // angle, from 1 s for Lean0 to 5 s for Lean40, so lengths reveal the weights as well.
  void SetUp() override {
    for (int angle : {0, 10, 20, 30, 40}) {
      std::string name = "Lean" + std::to_string(angle);
      clips[name] = MakeClip(name, R"({"length": )" + std::to_string(1 + angle / 10) +
                                       R"(, "loop": true, "bones": {"Spine": [{"t": 0, "rot": [)" +
                                       std::to_string(angle) + R"(, 0, 0]}]}})");
    }
  }

  // The Lean clips turn the spine about x alone, so its angle from identity is the blended lean in
  // degrees.
  float SpineLean(const Pose& pose) const { return Angle(pose[skeleton->FindBone("Spine")].rotation, kIdentity); }

  std::shared_ptr<const Skeleton> skeleton = Humanoid();
  std::map<std::string, std::shared_ptr<const AnimationClip>> clips;
};

// The children are listed out of order, at 2, 0 and 4, so finding the right neighbours cannot
// depend on the order in the file.
TEST_F(BlendTreeTest, OneDimensionBlendsNeighboursAndSharesThePhase) {
  auto controller = MakeController(R"({"parameters": {"Speed": "float"}, "layers": [{"name": "Base", "states": [
      {"name": "Move", "blend": {"type": "1d", "x": "Speed", "children": [
        {"clip": "Lean20", "at": 2}, {"clip": "Lean0", "at": 0}, {"clip": "Lean40", "at": 4}]}}]}]})",
                                   clips);
  MotionSampler sampler;
  sampler.Bind(skeleton.get());
  const Motion& motion = controller->layers[0].states[0].motion;
  Pose pose;
  struct Case {
    float speed, lean, length;
  };
  // Lean0 lasts 1 s, Lean20 3 s, Lean40 5 s: the shared length follows the weights.
  for (Case c : {Case{-1, 0, 1}, Case{1, 10, 2}, Case{3, 30, 4}, Case{9, 40, 5}}) {
    float params[] = {c.speed};
    sampler.SamplePose(motion, 0.3f, params, pose);
    EXPECT_NEAR(SpineLean(pose), c.lean, 0.05f) << c.speed;
    EXPECT_NEAR(sampler.Length(motion, params), c.length, 1e-4f) << c.speed;
  }
}

TEST_F(BlendTreeTest, TwoDimensionsAndDirectWeigh) {
  auto controller = MakeController(R"({"parameters": {"X": "float", "Y": "float", "A": "float", "B": "float"},
    "layers": [{"name": "Base", "states": [
      {"name": "Aim", "blend": {"type": "2d", "x": "X", "y": "Y", "children": [
        {"clip": "Lean0", "at": [0, 0]}, {"clip": "Lean20", "at": [1, 0]}, {"clip": "Lean40", "at": [0, 1]}]}},
      {"name": "Mix", "blend": {"type": "direct", "children": [
        {"clip": "Lean0", "weight": "A"}, {"blend": {"type": "1d", "x": "X", "children": [
          {"clip": "Lean20", "at": 0}, {"clip": "Lean40", "at": 1}]}, "weight": "B"}]}}]}]})",
                                   clips);
  MotionSampler sampler;
  sampler.Bind(skeleton.get());
  std::vector<float> weights;
  const Motion& aim = controller->layers[0].states[0].motion;
  // The values are X, Y, A and B, so this point lies exactly on Lean20 at (1, 0).
  float atChild[] = {1, 0, 0, 0};
  sampler.Weights(aim, atChild, weights);
  EXPECT_EQ(weights, (std::vector<float>{0, 1, 0})) << "on a child, only that child";
  // Equally far from Lean20 and Lean40, so those two must weigh the same, while the exact share of
  // Lean0 is left open.
  float between[] = {0.5f, 0.5f, 0, 0};
  sampler.Weights(aim, between, weights);
  EXPECT_NEAR(weights[1], weights[2], 1e-6f);
  EXPECT_NEAR(weights[0] + weights[1] + weights[2], 1.0f, 1e-6f);

  const Motion& mix = controller->layers[0].states[1].motion;
  Pose pose;
  // X is 1, at the nested blend's second child. The result is (1 * 0 + 3 * 40) / 4 = 30 degrees,
  // so direct weights need not add up to 1.
  float nested[] = {1, 0, 1, 3};  // Lean0 weighs 1, the nested blend (all Lean40) 3.
  sampler.SamplePose(mix, 0, nested, pose);
  EXPECT_NEAR(SpineLean(pose), 30.0f, 0.2f) << "rotations blend along the chord, nearly by angle";
}

// Compares a masked sample with an unmasked one bone by bone: a bone let through must match the
// whole sample, and any other must stay at rest.
TEST_F(BlendTreeTest, AMaskSamplesOnlyTheBonesItLetsThrough) {
  clips["Reach"] = MakeClip("Reach", R"({"length": 1, "loop": true, "bones": {
      "Spine": [{"t": 0, "rot": [10, 0, 0]}, {"t": 1, "rot": [30, 0, 0]}],
      "RightUpperArm": [{"t": 0, "rot": [0, 0, 20]}, {"t": 1, "rot": [0, 0, 60]}],
      "RightLowerArm": [{"t": 0, "rot": [0, 10, 0]}, {"t": 1, "rot": [0, 50, 0]}]}})");
  auto controller = MakeController(R"({"parameters": {"Speed": "float"}, "layers": [{"name": "Base", "states": [
      {"name": "Move", "blend": {"type": "1d", "x": "Speed", "children": [
        {"clip": "Lean20", "at": 0}, {"clip": "Reach", "at": 1}]}}]}]})",
                                   clips);
  MotionSampler sampler;
  sampler.Bind(skeleton.get());
  const Motion& motion = controller->layers[0].states[0].motion;
  std::vector<uint8_t> mask(skeleton->BoneCount(), 0);
  const int upper = skeleton->FindBone("RightUpperArm"), lower = skeleton->FindBone("RightLowerArm");
  const int spine = skeleton->FindBone("Spine");
  // The mask is indexed by bone, and only these two entries let their bone through.
  mask[upper] = mask[lower] = 1;
  // Bones beyond the end of a mask count as shut out, so the lower arm is dropped here as well.
  std::vector<uint8_t> shortMask(mask.begin(), mask.begin() + upper + 1);  // Stops every bone after the upper arm.
  // Between the two children, so both are sampled and blended under the mask.
  float params[] = {0.4f};
  Pose whole, masked, cut;
  sampler.SamplePose(motion, 0.3f, params, whole);
  sampler.SamplePose(motion, 0.3f, params, masked, &mask);
  sampler.SamplePose(motion, 0.3f, params, cut, &shortMask);
  const Pose& rest = skeleton->RestPose();
  for (int bone = 0; bone < static_cast<int>(whole.size()); ++bone) {
    const bool let = bone == upper || bone == lower;
    // A bone that is shut out holds the rest pose, not whatever the pose contained before.
    const BoneTransform& expected = let ? whole[bone] : rest[bone];
    // Bit for bit: a masked layer must show what the whole sample showed on its bones.
    EXPECT_EQ(masked[bone].position, expected.position) << skeleton->GetBone(bone).name;
    EXPECT_EQ(masked[bone].rotation, expected.rotation) << skeleton->GetBone(bone).name;
    EXPECT_EQ(cut[bone].rotation, bone == upper ? whole[bone].rotation : rest[bone].rotation)
        << skeleton->GetBone(bone).name;
  }
  // Without real movement on these bones the comparison above would pass even if the mask were
  // ignored. The spine blends 20 degrees with Reach's 10 to 30, well over the limit.
  EXPECT_GT(Angle(whole[spine].rotation, rest[spine].rotation), 5.0f) << "the spine moves when all is sampled";
  EXPECT_GT(Angle(whole[lower].rotation, rest[lower].rotation), 5.0f);
}

TEST_F(BlendTreeTest, MirroredStatesSwapSidesAndRootMotion) {
  clips["Wave"] = MakeClip("Wave", R"({"length": 1, "rootMotion": true, "bones": {
      "Hips": [{"t": 0, "pos": [0, 1, 0], "rot": [0, 0, 0]}, {"t": 1, "pos": [0.5, 1, 1], "rot": [0, 30, 0]}],
      "LeftUpperArm": [{"t": 0, "rot": [0, 40, 20]}]}})");
  auto controller = MakeController(R"({"layers": [{"name": "Base", "states": [
      {"name": "Wave", "clip": "Wave", "mirror": true}]}]})",
                                   clips);
  AnimatorRuntime animator;
  animator.SetSkeleton(skeleton);
  animator.SetController(controller);
  // Enters the state at zero time, so the next step covers the whole clip and its deltas hold the
  // full root motion.
  animator.Update(0);
  animator.Update(1);
  const Pose& pose = animator.GetPose();
  Quat right = pose[skeleton->FindBone("RightUpperArm")].rotation;
  // Mirroring flips the signs of the turns about y and z, so (0, 40, 20) becomes (0, -40, -20).
  EXPECT_LT(Angle(right, Euler(0, -40, -20)), 0.01f) << "the left arm's keys move the right arm, reflected";
  // The left arm takes the right arm's keys, and as Wave has none it stays at identity.
  EXPECT_LT(Angle(pose[skeleton->FindBone("LeftUpperArm")].rotation, kIdentity), 0.01f);
  // The sideways 0.5 m and the 30 degrees of yaw both change sign.
  EXPECT_NEAR(animator.DeltaPosition().x, -0.5f, 1e-4f);
  EXPECT_NEAR(animator.DeltaYaw(), -30.0f, 1e-3f);

  // A masked layer that mirrors: its right arm comes from the left arm's keys, which lie outside its mask.
  auto masked = MakeController(R"({"layers": [{"name": "Base", "states": [{"name": "Rest"}]},
      {"name": "Arm", "weight": 1, "mask": ["RightUpperArm"], "states": [
        {"name": "Wave", "clip": "Wave", "mirror": true}]}]})",
                               clips);
  AnimatorRuntime layered;
  layered.SetSkeleton(skeleton);
  layered.SetController(masked);
  layered.Update(0);
  layered.Update(1);
  // Fails if the mask is applied to the bones that are read instead of the bones that are written.
  EXPECT_LT(Angle(layered.GetPose()[skeleton->FindBone("RightUpperArm")].rotation, Euler(0, -40, -20)), 0.01f);
  EXPECT_LT(Angle(layered.GetPose()[skeleton->FindBone("Hips")].rotation, kIdentity), 0.01f) << "outside the mask";
}

}  // namespace
