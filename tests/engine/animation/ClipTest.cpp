/*
 * Checks the animation data that players are built on: skeletons, key interpolation, bone
 * sampling, root motion, events and property curves. Clips are parsed from short JSON texts and
 * tracks are mostly built by hand, then both are sampled at times whose values can be worked out
 * on paper. Times are handled in two ways: sampling a bone takes a time inside the clip, which
 * LocalTime gives, while RootDelta and EventsBetween take running times and deal with loop wraps
 * themselves. Bad input must make a parse return false with an error that names the place.
 */
#include <gtest/gtest.h>

#include "AnimationFixture.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Skeleton.h"

using namespace dusk;
using namespace dusk::test;

TEST(Skeleton, LoadsTheHumanoidWithSlotsAndMirrors) {
  auto skeleton = Humanoid();
  ASSERT_TRUE(skeleton);
  EXPECT_TRUE(skeleton->IsHumanoid());
  int head = skeleton->FindBone("Head");
  EXPECT_EQ(skeleton->HumanBoneIndex(HumanBone::Head), head);
  EXPECT_EQ(skeleton->HumanBoneIndex(HumanBone::LeftIndexProximal), -1) << "no finger bones: none";
  EXPECT_EQ(skeleton->FindBone("Tail"), -1);
  EXPECT_EQ(skeleton->MirrorOf(skeleton->FindBone("LeftHand")), skeleton->FindBone("RightHand"));
  // A bone without a left or right partner mirrors to itself, not to -1, so the result can still
  // be used as an index.
  EXPECT_EQ(skeleton->MirrorOf(head), head);
  // Compares pointers, not contents: a second load has to hand out the same object.
  EXPECT_EQ(Skeleton::Load("Skeletons/Humanoid").Get(), skeleton.get()) << "loaded once";
}

TEST(Skeleton, RejectsBadHierarchies) {
  // In order: a parent listed after its child, a repeated name, a position with two numbers, and
  // an unknown member. A parent therefore has to come before its children in the list.
  const char* cases[] = {
      R"({"bones": [{"name": "A", "parent": "B"}, {"name": "B"}]})",
      R"({"bones": [{"name": "A"}, {"name": "A"}]})",
      R"({"bones": [{"name": "A", "position": [1, 2]}]})",
      R"({"bones": [{"name": "A", "colour": 1}]})",
  };
  for (const char* text : cases) {
    Skeleton s;
    std::string error;
    EXPECT_FALSE(Skeleton::Parse(ParseJson(text), s, &error)) << text;
    EXPECT_NE(error.find("bones["), std::string::npos) << error;
  }
}

TEST(Track, KeyEasesShapeTheWayToTheNextKey) {
  struct Case {
    const char* ease;
    float atQuarter;  // Value a quarter of the way from 0 to 1, or a bound on it.
    int compare;      // -1: below, 0: equal, 1: above.
  };
  // "inOut" starts slowly, so it is still below 0.25 a quarter of the way along. "step" holds the
  // first value until the next key, and "anticipate" first moves backwards, below the starting 0.
  const Case cases[] = {{"linear", 0.25f, 0}, {"in", 0.25f, -1}, {"out", 0.25f, 1},
                        {"inOut", 0.25f, -1}, {"step", 0.0f, 0}, {"anticipate", 0.0f, -1}};
  for (const Case& c : cases) {
    Track track;
    Key a, b;
    // The ease belongs to the earlier key and shapes the stretch up to the next one, so b needs
    // only a time and a value.
    ASSERT_TRUE(ParseKeyEase(c.ease, a)) << c.ease;
    b.time = 1;
    b.value = Vec4(1.0f);
    track.keys = {a, b};
    float v = track.Sample(0.25f).x;
    if (c.compare == 0) {
      EXPECT_NEAR(v, c.atQuarter, 1e-5f) << c.ease;
    } else if (c.compare < 0) {
      EXPECT_LT(v, c.atQuarter) << c.ease;
    } else {
      EXPECT_GT(v, c.atQuarter) << c.ease;
    }
    // Whatever happens on the way, the next key's value is met at its time.
    EXPECT_FLOAT_EQ(track.Sample(1.0f).x, 1.0f) << c.ease;
  }
  Track overshoot;
  Key a, b;
  ASSERT_TRUE(ParseKeyEase("overshoot", a));
  b.time = 1;
  b.value = Vec4(1.0f);
  overshoot.keys = {a, b};
  EXPECT_GT(overshoot.Sample(0.7f).x, 1.0f) << "follow-through passes the target";
  Key unknown;
  EXPECT_FALSE(ParseKeyEase("bouncy", unknown));
}

TEST(Track, PreparedSlopesGiveTheSameValuesBitForBit) {
  // Uneven key times, a drifting cycle, and an eased key among smooth ones: every branch of a slope.
  auto key = [](float time, Vec4 value, const char* ease) {
    Key k;
    k.time = time;
    k.value = value;
    EXPECT_TRUE(ParseKeyEase(ease, k));
    return k;
  };
  Track cycle;
  cycle.cyclic = true;
  // The first and last keys differ by 1.0 in x and 0.5 in z, which is the drift over one cycle,
  // while y comes back to -2.
  cycle.keys = {key(0.0f, Vec4(0.1f, -2.0f, 3.0f, 0.0f), "smooth"), key(0.13f, Vec4(0.7f, 1.5f, -0.2f, 0.0f), "smooth"),
                key(0.5f, Vec4(-0.4f, 0.25f, 9.0f, 0.0f), "inOut"), key(0.61f, Vec4(0.3f, 0.3f, 0.3f, 0.0f), "smooth"),
                key(1.0f, Vec4(1.1f, -2.0f, 3.5f, 0.0f), "smooth")};
  Track open = cycle;
  open.cyclic = false;
  // Still cyclic, with only the keys at 0 and 0.13 left: the shortest track that has a slope to
  // work out.
  Track twoKeys = cycle;
  twoKeys.keys.resize(2);
  for (const Track* track : {&cycle, &open, &twoKeys}) {
    // Prepare() runs on a copy, so the original still works its slopes out while sampling and
    // serves as the reference.
    Track prepared = *track;
    prepared.Prepare();
    // There is one slope for each key, the "inOut" one included, so slopes and keys share an
    // index.
    ASSERT_EQ(prepared.slopes.size(), track->keys.size());
    // Starts before the first key and runs past the last, so times outside the keys are compared
    // too. The odd step keeps most samples off the key times.
    for (float t = -0.1f; t <= 1.1f; t += 0.0137f) {
      const Vec4 a = track->Sample(t), b = prepared.Sample(t);
      // Compared without a tolerance: slopes computed in another order of operations could differ
      // in the last bits and fail here.
      for (int c = 0; c < 4; ++c) EXPECT_EQ(a[c], b[c]) << "at " << t;
    }
  }
  Track eased;
  eased.keys = {key(0.0f, Vec4(0.0f), "linear"), key(1.0f, Vec4(1.0f), "linear")};
  eased.Prepare();
  EXPECT_TRUE(eased.slopes.empty()) << "no smooth key, nothing kept";
}

TEST(Clip, LoopsCloseOnTheFirstKeyAndSmoothKeysPassThrough) {
  // The last key is at 0.5 s but the loop lasts 1 s, so the second half has to lead back to the
  // first key, which no key at t = 1 repeats.
  auto clip = MakeClip("Sway", R"({"length": 1, "loop": true, "ease": "smooth", "bones": {
      "Spine": [{"t": 0, "rot": [0, 0, 10]}, {"t": 0.5, "rot": [0, 0, -10]}]}})");
  const BoneTransform rest;
  // SampleBone expects a time inside the clip, so running times go through LocalTime first: 2.25
  // becomes 0.25. Index 0 is the clip's only bone, "Spine".
  auto roll = [&](float t) { return clip->SampleBone(0, clip->LocalTime(t), rest).rotation; };
  EXPECT_LT(Angle(roll(0.0f), roll(1.0f)), 1e-3f);
  EXPECT_LT(Angle(roll(0.999f), roll(0.0f)), 0.1f) << "no jump at the seam";
  EXPECT_LT(Angle(roll(0.5f), Euler(0, 0, -10)), 1e-3f) << "keys are met exactly";
  EXPECT_LT(Angle(roll(2.25f), roll(0.25f)), 1e-3f);
}

TEST(Clip, RootMotionComesOutOfTheHipsAndSumsAcrossLoopWraps) {
  // One stride of 0.9 m per second, with a bob and a sideways sway that return each cycle.
  auto clip = MakeClip("Walk", R"({"length": 1, "loop": true, "rootMotion": true, "bones": {
      "Hips": [{"t": 0, "pos": [0, 1, 0]}, {"t": 0.25, "pos": [0.05, 0.95, 0.2], "ease": "inOut"},
               {"t": 0.5, "pos": [0, 1, 0.45]}, {"t": 0.75, "pos": [-0.05, 0.95, 0.7]}, {"t": 1, "pos": [0, 1, 0.9]}]}})");
  BoneTransform rest;
  // The key at 0.25 s is (0.05, 0.95, 0.2). Its x and z go to the root motion and only the height
  // of 0.95 stays in the pose; otherwise the movement would count twice.
  BoneTransform hips = clip->SampleBone(0, 0.25f, rest);
  EXPECT_FLOAT_EQ(hips.position.x, 0.0f) << "horizontal movement leaves the pose";
  EXPECT_FLOAT_EQ(hips.position.z, 0.0f);
  EXPECT_FLOAT_EQ(hips.position.y, 0.95f) << "the bob stays";

  // Frames of uneven length from 0.3 s to 1.3 s: across one wrap, the sum is one cycle's displacement.
  const float frames[] = {0.017f, 0.033f, 0.2f, 0.25f, 0.05f, 0.15f, 0.3f};
  float t = 0.3f;
  RootMotion sum;
  for (float dt : frames) {
    sum = sum.Then(clip->RootDelta(t, t + dt));
    t += dt;
  }
  ASSERT_NEAR(t, 1.3f, 1e-5f);
  EXPECT_NEAR(sum.position.z, 0.9f, 1e-4f);
  EXPECT_NEAR(sum.position.x, 0.0f, 1e-4f);
  // 0.1 to 3.1 s covers three whole cycles, 3 * 0.9 = 2.7 m. Swapping the two times must give the
  // exact opposite.
  RootMotion three = clip->RootDelta(0.1f, 3.1f);
  EXPECT_NEAR(three.position.z, 2.7f, 1e-4f) << "whole cycles in one step";
  RootMotion back = clip->RootDelta(3.1f, 0.1f);
  EXPECT_NEAR(back.position.z, -2.7f, 1e-4f);
}

TEST(Clip, RootYawTurnsTheLaterMovement) {
  // Walks 1 m along the start frame's +z while turning 90 degrees: split in two or whole, the path is the same.
  auto clip = MakeClip("Turn", R"({"length": 1, "rootMotion": true, "bones": {
      "Hips": [{"t": 0, "pos": [0, 1, 0], "rot": [0, 0, 0]}, {"t": 1, "pos": [0, 1, 1], "rot": [0, 90, 0]}]}})");
  RootMotion whole = clip->RootDelta(0, 1);
  // Each delta is measured in the frame where it starts. By the second half the body has already
  // turned part of the way, so Then has to turn that movement before adding it; a plain sum of
  // positions would miss the whole path's end.
  RootMotion halves = clip->RootDelta(0, 0.5f).Then(clip->RootDelta(0.5f, 1));
  EXPECT_NEAR(whole.yaw, 90.0f, 1e-4f);
  EXPECT_NEAR(halves.yaw, 90.0f, 1e-4f);
  EXPECT_NEAR(halves.position.z, whole.position.z, 1e-4f);
  EXPECT_NEAR(halves.position.x, whole.position.x, 1e-4f);
  // The key's yaw is on its way to 90 degrees here, yet the sampled hips stay unturned, as the
  // turn is part of the root motion.
  EXPECT_LT(Angle(clip->SampleBone(0, 0.5f, {}).rotation, kIdentity), 1e-3f) << "the yaw left the hips";
  // Both times lie past the one-second end, where the clip stands still.
  EXPECT_NEAR(clip->RootDelta(2, 5).position.z, 0.0f, 1e-6f) << "past the end of a clip that does not loop";
}

TEST(Clip, EventsFireOnceEachAcrossWraps) {
  auto clip = MakeClip("Step", R"({"length": 1, "loop": true, "events": [
      {"t": 0, "function": "Start"}, {"t": 0.5, "function": "Foot", "arg": "left"}]})");
  std::vector<std::string> fired;
  auto record = [&](const AnimationEvent& e) { fired.push_back(e.function + e.argument.AsString()); };
  // The flag makes the start of the interval count, without which the event at t = 0 would be
  // missed. Later calls pass false: 0.5 belongs to the second interval as its end, and must not
  // fire again as the start of the third.
  clip->EventsBetween(0, 0.2f, true, record);
  clip->EventsBetween(0.2f, 0.5f, false, record);
  // Passes "Start" at 1.0 and "Foot" at 1.5, the second cycle's times for events at 0 and 0.5.
  clip->EventsBetween(0.5f, 1.7f, false, record);
  EXPECT_EQ(fired, (std::vector<std::string>{"Start", "Footleft", "Start", "Footleft"}));
}

TEST(Clip, ParseErrorsNameThePlace) {
  struct Case {
    const char* text;
    const char* where;
  };
  // The second text is only a part of the message to look for. Keys out of order are blamed on the
  // later key, bones.Hips[1], and a curve name without a colon between target and property is
  // refused.
  const Case cases[] = {
      {R"({"loop": true})", "length"},
      {R"({"length": 0})", "length"},
      {R"({"length": 1, "bones": {"Hips": [{"t": 0, "rot": [1, 2, 3], "ease": "bouncy"}]}})", "bones.Hips[0]"},
      {R"({"length": 1, "bones": {"Hips": [{"t": 0.5, "rot": [0, 0, 0]}, {"t": 0.2, "rot": [0, 0, 0]}]}})",
       "bones.Hips[1]"},
      {R"({"length": 1, "bones": {"Hips": [{"t": 0, "rotation": [0, 0, 0]}]}})", "bones.Hips[0]"},
      {R"({"length": 1, "events": [{"t": 2, "function": "Late"}]})", "events[0]"},
      {R"({"length": 1, "curves": {"Slide.position": [{"t": 0, "v": 1}]}})", "curves.Slide.position"},
      {R"({"length": 1, "rootMotion": true, "bones": {"Spine": [{"t": 0, "rot": [0, 0, 0]}]}})", "rootMotion"},
      {R"({"length": 1, "speed": 2})", "speed"},
  };
  for (const Case& c : cases) {
    AnimationClip clip;
    std::string error;
    EXPECT_FALSE(AnimationClip::Parse(ParseJson(c.text), "Bad", clip, &error)) << c.text;
    EXPECT_NE(error.find(c.where), std::string::npos) << error;
  }
}

TEST(Clip, PropertyCurvesKeepTheirSizeAndActiveSteps) {
  auto clip = MakeClip("Panel", R"({"length": 0.5, "curves": {
      "Slide:position.z": [{"t": 0, "v": 0}, {"t": 0.5, "v": 2}],
      "Badge:color": [{"t": 0, "v": [1, 0, 0, 1]}, {"t": 0.5, "v": [0, 1, 0, 0]}],
      "Badge:active": [{"t": 0, "v": 0}, {"t": 0.4, "v": 1}]}})");
  // Curves keep the order of the text, so the fixed indices below are reliable. The colon splits
  // "Slide:position.z" into target and property.
  ASSERT_EQ(clip->curves.size(), 3u);
  EXPECT_EQ(clip->curves[0].target, "Slide");
  EXPECT_EQ(clip->curves[0].property, "position.z");
  EXPECT_FLOAT_EQ(clip->curves[0].track.Sample(0.25f).x, 1.0f);
  EXPECT_EQ(clip->curves[1].dimension, 4);
  // A linear curve would read 0.975 at 0.39 s. The text asks for no ease, so it is the "active"
  // property that makes the curve step.
  EXPECT_FLOAT_EQ(clip->curves[2].track.Sample(0.39f).x, 0.0f) << "active flags step";
  EXPECT_FLOAT_EQ(clip->curves[2].track.Sample(0.41f).x, 1.0f);
}
