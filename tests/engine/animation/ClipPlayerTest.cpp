/*
 * Exercises clip playback at two levels: a bare ClipPlayer that is stepped by hand, then a
 * ClipAnimation component stepped by the world. In the bare tests Update moves time, and Value()
 * then evaluates the player and picks one property out of the result. That order matters, because
 * a clip that has just ended is not idle yet: its last value still has to be read. The fixture
 * gives each of these tests a fresh player with the same three clips, while the component test
 * works in the shared World and resets it when done.
 */
#include <gtest/gtest.h>

#include "AnimationFixture.h"
#include "engine/animation/ClipAnimation.h"
#include "engine/base/SourceTree.h"
#include "engine/scene/World.h"

using namespace dusk;
using namespace dusk::test;

namespace {

class ClipPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // This is the clip an unnamed Play() starts. Its value equals its time in seconds, so an
    // expected value of 0.6 simply means 0.6 s into the clip. The event sits on the very end, at t
    // = 1.
    player.AddClip(
        MakeClip("Open", R"({"length": 1, "curves": {"Slide:position.z": [{"t": 0, "v": 0}, {"t": 1, "v": 1}]},
        "events": [{"t": 1, "function": "Opened"}]})"));
    // Holds 4 throughout, so a reading of 4 shows that this clip is in effect whatever its time,
    // well apart from the 0 to 1 of "Open".
    player.AddClip(MakeClip(
        "Close", R"({"length": 0.5, "curves": {"Slide:position.z": [{"t": 0, "v": 4}, {"t": 0.5, "v": 4}]}})"));
    player.AddClip(MakeClip(
        "Spin",
        R"({"length": 1, "loop": true, "curves": {"Fan:rotation.y": [{"t": 0, "v": 0}, {"t": 1, "v": 360}]}})"));
    player.SetEventCallback([this](const AnimationEvent& e) { events.push_back(e.function); });
  }

  // Matches on the property alone, not on the target, and gives the x component of the first
  // match. A result of -1 means that no playing clip produced the property.
  float Value(std::string_view property = "position.z") {
    player.Evaluate(values);
    for (const PropertyValue& v : values)
      if (v.curve->property == property) return v.value.x;
    return -1;
  }

  ClipPlayer player;
  std::vector<PropertyValue> values;
  std::vector<std::string> events;
};

TEST_F(ClipPlayerTest, PlaysTheDefaultAndRestartsByName) {
  EXPECT_TRUE(player.Play());
  EXPECT_TRUE(player.IsPlaying("Open"));
  player.Update(0.5f);
  EXPECT_NEAR(Value(), 0.5f, 1e-5f);
  // Without the restart the clip would go on from 0.5 s and read 0.6 after the next update, not
  // 0.1.
  EXPECT_TRUE(player.Play("Open"));
  player.Update(0.1f);
  EXPECT_NEAR(Value(), 0.1f, 1e-5f) << "a play restarts";
  EXPECT_FALSE(player.Play("Missing"));
  EXPECT_TRUE(player.IsPlaying("Open"));
  EXPECT_FLOAT_EQ(player.Length("Close"), 0.5f);
}

TEST_F(ClipPlayerTest, EndsHoldingTheLastValueThenPlaysTheQueue) {
  EXPECT_TRUE(player.IsIdle());
  player.Play("Open");
  EXPECT_TRUE(player.PlayQueued("Close"));
  // Oversteps the one-second clip by 0.2 s. The value stays at the end, the event at t = 1 still
  // fires, and the queued clip waits for the next update, so the end value gets its turn.
  player.Update(1.2f);
  EXPECT_NEAR(Value(), 1.0f, 1e-5f) << "the end is sampled";
  EXPECT_FALSE(player.IsPlaying("Open"));
  EXPECT_FALSE(player.IsIdle()) << "a clip waits in the queue";
  EXPECT_EQ(events, std::vector<std::string>{"Opened"});
  player.Update(0.1f);
  EXPECT_TRUE(player.IsPlaying("Close"));
  EXPECT_NEAR(Value(), 4.0f, 1e-5f);
  player.Stop();
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_TRUE(player.IsIdle());
  player.Update(1);
  EXPECT_FALSE(player.IsPlaying()) << "the queue went with the stop";
}

TEST_F(ClipPlayerTest, IdleOnceAnEndedClipHasBeenSampledLast) {
  player.Play("Close");
  player.Update(0.6f);
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_FALSE(player.IsIdle()) << "its end is still to be applied";
  EXPECT_NEAR(Value(), 4.0f, 1e-5f);
  player.Update(0.1f);
  EXPECT_TRUE(player.IsIdle());
}

TEST_F(ClipPlayerTest, CrossFadesBlendValuesBySharedWeight) {
  player.Play("Open");
  player.Update(0.5f);
  // "Open" keeps running while it fades: 0.1 s later it reads 0.6, and half of the 0.2 s fade has
  // passed, so the blend is 0.3 + 2.0 = 2.3.
  player.CrossFade("Close", 0.2f);
  player.Update(0.1f);
  EXPECT_NEAR(Value(), 0.6f * 0.5f + 4.0f * 0.5f, 1e-4f);
  // Now 0.25 s after the fade began, past its 0.2 s, so only the constant 4 is left.
  player.Update(0.15f);
  EXPECT_NEAR(Value(), 4.0f, 1e-4f);
  player.Update(0.01f);
  EXPECT_FALSE(player.IsPlaying("Open")) << "faded out and dropped";
}

TEST_F(ClipPlayerTest, SetTimeSamplesAnyClip) {
  // 2.25 s wraps to 0.25 s in the one-second loop, and a quarter of 360 is 90. No Play() is needed
  // first.
  EXPECT_TRUE(player.SetTime("Spin", 2.25f));
  EXPECT_NEAR(Value("rotation.y"), 90.0f, 1e-3f) << "loops wrap";
  EXPECT_TRUE(player.IsPlaying("Spin"));
}

/// Takes colours from clips, as the UI's images will.
class Tint final : public Component, public AnimatedProperties {
 public:
  Color color;
  static void Describe(Schema<Tint>&) {}
  bool SetAnimatedProperty(std::string_view property, const float* v, int count) override {
    // The count is checked before v is read, since the four reads below need four floats. False
    // tells the caller that the property was not taken.
    if (property != "color" || count != 4) return false;
    color = {v[0], v[1], v[2], v[3]};
    return true;
  }
};

class Listener final : public Component {
 public:
  std::vector<std::string> heard;
  // The message name equals the function of the clip's event, and the event's "arg" arrives as the
  // string.
  static void Describe(Schema<Listener>& s) { s.Message("AnimEventChangeValueStart", &Listener::Heard); }
  void Heard(const std::string& arg) { heard.push_back(arg); }
};

TEST(ClipAnimation, DrivesChildrenTransformsFlagsAndProperties) {
  SetAssetRoot(dusk::source_tree::AssetsDir());
  RegisterAnimation();
  auto clip = MakeClip("Show", R"({"length": 0.5, "curves": {
      "Slide:position.z": [{"t": 0, "v": 0}, {"t": 0.5, "v": 2}],
      "Badge:color": [{"t": 0, "v": [1, 0, 0, 1]}, {"t": 0.5, "v": [0, 1, 0, 1]}],
      "Badge:active": [{"t": 0, "v": 0}, {"t": 0.2, "v": 1}],
      ":scale": [{"t": 0, "v": [1, 1, 1]}, {"t": 0.5, "v": [2, 2, 2]}]},
      "events": [{"t": 0.1, "function": "AnimEventChangeValueStart", "arg": "coins"}]})");
  // Stored under a name so that the Load below finds this clip without an asset file.
  AssetCache::Put(typeid(AnimationClip), "Test/Show", std::const_pointer_cast<AnimationClip>(clip));
  World& w = World::Get();
  SceneObject& panel = w.Create("Panel");
  // Kept inactive while the component gets its clips and settings. Nothing calls Play() later: the
  // clip runs once the panel is switched on.
  panel.SetActive(false);
  Transform& slide = w.Create("Slide", &panel.GetTransform()).GetTransform();
  SceneObject& badge = w.Create("Badge", &slide);
  Tint* tint = badge.AddComponent<Tint>();
  Listener* listener = panel.AddComponent<Listener>();
  ClipAnimation* animation = panel.AddComponent<ClipAnimation>();
  animation->Clips.push_back(AnimationClip::Load("Test/Show"));
  animation->UnscaledTime = false;
  panel.SetActive(true);

  w.Step(0.1f);
  // 0.1 s is a fifth of the clip, so z is 0.4. The active flag only steps on at 0.2 s, while the
  // event at 0.1 s is already due.
  EXPECT_NEAR(slide.LocalPosition().z, 0.4f, 1e-4f);
  EXPECT_FALSE(badge.ActiveSelf());
  EXPECT_EQ(listener->heard, std::vector<std::string>{"coins"});
  w.Step(0.15f);
  EXPECT_TRUE(badge.ActiveSelf());
  // At 0.25 s the clip is halfway: green is 0.5 and the scale 1.5.
  EXPECT_NEAR(tint->color.g, 0.5f, 1e-4f);
  EXPECT_NEAR(panel.GetTransform().LocalScale().x, 1.5f, 1e-4f);
  animation->Player().PlayQueued("Show");
  w.Step(0.3f);
  EXPECT_NEAR(slide.LocalPosition().z, 2.0f, 1e-4f) << "ended on its last value";
  w.Step(0.1f);
  EXPECT_NEAR(slide.LocalPosition().z, 0.4f, 1e-4f) << "then the queued clip started";
  panel.SetActive(false);
  // Had the clip gone on while hidden, z would be 0.8 here.
  w.Step(0.1f);
  EXPECT_NEAR(slide.LocalPosition().z, 0.4f, 1e-4f) << "hidden: left alone";
  World::Reset();
}

}  // namespace
