/*
 * Steps an AnimatorRuntime by hand with chosen time deltas and checks which states it plays, how
 * poses and root motion blend, and what it calls back. The fixture builds clips and a two-layer
 * controller from JSON, and its Record hook writes to one shared log that the tests read through
 * Changes(). A state is entered in Update, not when a controller is set or Play is called, so
 * tests call Update(0) to get a state running at zero time. Later tests build their own
 * controllers, after registering the hooks those name.
 */
#include <gtest/gtest.h>

#include "AnimationFixture.h"

using namespace dusk;
using namespace dusk::test;

namespace {

// The tests lean on details here. Attack sits in a group, so it answers to both "Attack" and
// "Combat.Attack". Rate defaults to 1, so Walk runs at clip speed until a test raises it. Gun
// starts at weight 0 and masks one bone, so its Fire state cannot disturb base-layer poses. Only
// Base turns "ik" on, which the IK test counts on.
const char* kController = R"({
  "parameters": {"Speed": "float", "Attack": "trigger", "Dead": "bool", "IsFiring": "trigger", "Rate": {"type": "float", "default": 1}},
  "layers": [{
    "name": "Base", "default": "Idle", "ik": true,
    "states": [
      {"name": "Idle", "clip": "Idle", "hooks": [{"type": "Record"}],
       "transitions": [{"to": "Walk", "when": ["Speed > 0.1"], "duration": 0.5},
                       {"to": "Attack", "when": ["Attack"], "duration": 0.2, "interrupt": "next"}]},
      {"name": "Walk", "clip": "Walk", "speedParam": "Rate", "hooks": [{"type": "Record"}],
       "transitions": [{"to": "Idle", "when": ["Speed < 0.1"], "duration": 0.5}]},
      {"group": "Combat", "states": [
        {"name": "Attack", "clip": "Attack", "tag": "Busy", "hooks": [{"type": "Record"}],
         "transitions": [{"to": "Idle", "exitTime": 0.9, "duration": 0.1},
                         {"to": "Walk", "when": ["Speed > 0.1"], "duration": 0.1}]}]},
      {"name": "Die", "clip": "Attack", "hooks": [{"type": "Record"}]}
    ],
    "any": [{"to": "Die", "when": ["Dead"], "duration": 0.1}]
  }, {
    "name": "Gun", "weight": 0, "mask": ["RightUpperArm"],
    "states": [{"name": "Hold", "clip": "Idle"}, {"name": "Fire", "clip": "Attack",
      "transitions": [{"to": "Hold", "exitTime": 1}]}],
    "any": [{"to": "Fire", "when": ["IsFiring"], "toSelf": true}]
  }]
})";

// Gives each test its own clips, controller, animator and log. The controller is already set, but
// nothing has been entered, so the first Update of a test logs "Enter Idle" unless Play chose
// another state.
class AnimatorRuntimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The factory captures this fixture, so it is registered anew for each test to make hooks that
    // write to that test's log. It comes before the controller whose states name it.
    RegisterStateHook("Record", [this](const Json&) { return std::make_unique<RecordingHook>(log); });
    clips["Idle"] = MakeClip("Idle", R"({"length": 1, "loop": true, "bones": {
        "Spine": [{"t": 0, "rot": [0, 0, 0]}, {"t": 0.5, "rot": [4, 0, 0]}]}})");
    // Covers 0.9 m along z per one-second cycle, and the left leg stands at 20 degrees at half
    // phase. The root motion and layer tests compute their expected numbers from these keys.
    clips["Walk"] = MakeClip("Walk", R"({"length": 1, "loop": true, "rootMotion": true, "bones": {
        "Hips": [{"t": 0, "pos": [0, 1, 0]}, {"t": 1, "pos": [0, 1, 0.9]}],
        "LeftUpperLeg": [{"t": 0, "rot": [-20, 0, 0]}, {"t": 0.5, "rot": [20, 0, 0]}]}})");
    // Does not loop. The arm turns 80 degrees in one second, so half way it shows 40, and the
    // event lies at that same half.
    clips["Attack"] = MakeClip("Attack", R"({"length": 1, "bones": {
        "RightUpperArm": [{"t": 0, "rot": [0, 0, 0]}, {"t": 1, "rot": [0, 0, 80]}]},
        "events": [{"t": 0.5, "function": "OnAttackHit", "arg": 3}]})");
    controller = MakeController(kController, clips);
    animator.SetSkeleton(Humanoid());
    animator.SetController(controller);
  }

  /// The log since the last call, without the per-frame updates.
  std::vector<std::string> Changes() {
    std::vector<std::string> out;
    // With a start position of 0, rfind can match only at the front of the line, so this is a
    // prefix test.
    for (const std::string& line : log)
      if (line.rfind("Update", 0) != 0) out.push_back(line);
    // Clearing makes each call report only what is new. Some tests call Changes() just to drop the
    // setup lines.
    log.clear();
    return out;
  }

  std::map<std::string, std::shared_ptr<const AnimationClip>> clips;
  std::shared_ptr<const AnimatorController> controller;
  AnimatorRuntime animator;
  // Filled by RecordingHook in call order, one line per event such as "Enter Idle", so the order
  // of entries can be compared too.
  std::vector<std::string> log;
};

using Lines = std::vector<std::string>;

// Follows one parameter-driven fade from start to end: the target is entered when the fade starts,
// the source is exited when it ends, and CurrentState switches to the target only then.
TEST_F(AnimatorRuntimeTest, CrossFadeEntersTheTargetFirstAndExitsTheSourceAtItsEnd) {
  animator.Update(0);
  EXPECT_EQ(Changes(), Lines{"Enter Idle"});
  animator.SetFloat("Speed", 1);
  animator.Update(0.1f);
  EXPECT_EQ(Changes(), Lines{"Enter Walk"});
  EXPECT_TRUE(animator.IsInTransition(0));
  EXPECT_TRUE(animator.CurrentState(0).IsName("Idle")) << "during a cross-fade the source is current";
  EXPECT_TRUE(animator.NextState(0).IsName("Walk"));

  // The step that took the transition adds nothing to the fade, so progress here is 0.25 s of the
  // 0.5 s duration, or 0.5, not 0.35 / 0.5.
  animator.Update(0.25f);
  EXPECT_NEAR(animator.TransitionProgress(0), 0.5f, 1e-5f);
  // Reads the log directly because Changes() would filter out the update lines, and so has to
  // clear it by hand.
  EXPECT_EQ(log, (Lines{"Update Idle", "Update Walk"})) << "both states get updates during the fade";
  log.clear();
  // Brings the fade to 0.55 s, past its 0.5 s, so Idle exits in this step.
  animator.Update(0.3f);
  EXPECT_EQ(Changes(), Lines{"Exit Idle"});
  EXPECT_FALSE(animator.IsInTransition(0));
  EXPECT_TRUE(animator.CurrentState(0).IsName("Walk"));
}

TEST_F(AnimatorRuntimeTest, InterruptedTransitionsStillExitEveryState) {
  animator.Update(0);
  // Speed is still 0 here, so Idle's other transition, to Walk, stays closed and the trigger alone
  // decides.
  animator.SetTrigger("Attack");
  animator.Update(0.05f);
  EXPECT_EQ(Changes(), (Lines{"Enter Idle", "Enter Attack"}));
  // Attack's own transition to Walk interrupts the fade into it (interrupt: next); Idle still shows more, so it
  // stays the source and the attack ends.
  animator.SetFloat("Speed", 1);
  // The fade into Attack lasts 0.2 s, so at 0.01 s it is only a twentieth done when it is
  // interrupted.
  animator.Update(0.01f);
  EXPECT_EQ(Changes(), (Lines{"Enter Walk", "Exit Attack"}));
  // Outlasts the 0.1 s fade to Walk, which lets Idle, the source of both fades, exit at last.
  animator.Update(1);
  EXPECT_EQ(Changes(), Lines{"Exit Idle"});
  // A bool any-state transition plays its state once, not every frame it holds.
  animator.SetBool("Dead", true);
  // The first step takes the transition and enters Die; the second outlasts its 0.1 s fade, so
  // Walk exits. Dead holds in both, yet Die is entered once.
  animator.Update(0.5f);
  animator.Update(0.5f);
  EXPECT_EQ(Changes(), (Lines{"Enter Die", "Exit Walk"}));
  EXPECT_TRUE(animator.CurrentState(0).IsName("Die"));
}

// Checks that Play cuts without a fade, that a restart is a full enter and exit, and that requests
// are held until the next Update.
TEST_F(AnimatorRuntimeTest, PlayRestartsTheCurrentStateAndTheLastPlayOfAFrameWins) {
  animator.Update(0);
  animator.Update(0.7f);
  Changes();
  EXPECT_TRUE(animator.Play("Idle"));
  animator.Update(0);
  // The new instance is entered before the old one leaves, the same order as in a fade, even
  // though both are the same state.
  EXPECT_EQ(Changes(), (Lines{"Enter Idle", "Exit Idle"}));
  EXPECT_FLOAT_EQ(animator.CurrentState(0).normalizedTime, 0.0f);

  // Walk is replaced by the next Play before any Update, so it never enters the log. The failed
  // Play returns false and leaves the pending Attack in place.
  EXPECT_TRUE(animator.Play("Walk"));
  EXPECT_TRUE(animator.Play("Combat.Attack", 0, 0.25f));
  EXPECT_FALSE(animator.Play("Missing"));
  animator.Update(0);
  EXPECT_EQ(Changes(), (Lines{"Enter Attack", "Exit Idle"}));
  StateInfo state = animator.CurrentState(0);
  EXPECT_TRUE(state.IsName("Attack"));
  EXPECT_TRUE(state.IsName("Combat.Attack"));
  EXPECT_TRUE(state.IsTag("Busy"));
  // The hash covers the full path with its group, not the short name that IsName also accepts.
  EXPECT_EQ(state.PathHash(), StateInfo::Hash("Combat.Attack"));
  EXPECT_FLOAT_EQ(state.normalizedTime, 0.25f);
}

// Source and target are the same state, so two instances run side by side, each with its own time
// and its own enter and exit.
TEST_F(AnimatorRuntimeTest, CrossFadeToThePlayingStateRestartsItWithBothInstancesHooked) {
  animator.Update(0);
  animator.Update(0.4f);
  Changes();
  animator.CrossFade("Idle", 0.1f);
  animator.Update(0.01f);
  EXPECT_EQ(Changes(), Lines{"Enter Idle"});
  EXPECT_TRUE(animator.IsInTransition(0));
  // The old instance goes on from 0.4 to 0.41 while the new one counts from zero. A requested fade
  // uses the step it starts in, unlike one taken by a condition.
  EXPECT_NEAR(animator.CurrentState(0).normalizedTime, 0.41f, 1e-5f);
  EXPECT_NEAR(animator.NextState(0).normalizedTime, 0.01f, 1e-6f) << "the restart runs from the fade's start";
  // The new instance reaches 0.01 + 0.2 = 0.21, well past the 0.1 s fade, and the single exit
  // belongs to the old one.
  animator.Update(0.2f);
  EXPECT_EQ(Changes(), Lines{"Exit Idle"});
  EXPECT_NEAR(animator.CurrentState(0).normalizedTime, 0.21f, 1e-5f);
}

TEST_F(AnimatorRuntimeTest, TriggersWaitForATransitionAndAreTakenOnce) {
  animator.Update(0);
  Changes();
  animator.SetTrigger("Attack");
  EXPECT_TRUE(animator.GetBool("Attack")) << "set until taken";
  // Takes the transition and with it the trigger, so the attack cannot start again when Idle comes
  // back.
  animator.Update(0.5f);
  EXPECT_FALSE(animator.GetBool("Attack"));
  // One second finishes the 0.2 s fade, so Idle exits, and carries Attack past its exit time of
  // 0.9, so the fade back enters Idle. The next 0.2 s outlasts that 0.1 s fade.
  animator.Update(1.0f);
  animator.Update(0.2f);
  EXPECT_EQ(Changes(), (Lines{"Enter Attack", "Exit Idle", "Enter Idle", "Exit Attack"})) << "one attack only";

  // The gun's trigger is also cleared as a bool: one storage.
  animator.SetTrigger("IsFiring");
  animator.SetBool("IsFiring", false);
  animator.Update(0.1f);
  EXPECT_TRUE(animator.CurrentState(1).IsName("Hold"));
  // The last call decides: the trigger set in between is cleared before an Update could take it,
  // so the base layer stays in Idle.
  animator.ResetTrigger("Attack");
  animator.SetTrigger("Attack");
  animator.ResetTrigger("Attack");
  animator.Update(0.1f);
  EXPECT_TRUE(animator.CurrentState(0).IsName("Idle"));

  // Unknown names and kinds that do not fit are ignored.
  animator.SetFloat("Nope", 3);
  animator.SetBool("Speed", true);
  EXPECT_EQ(animator.GetFloat("Nope"), 0.0f);
  EXPECT_EQ(animator.GetFloat("Speed"), 0.0f);
}

TEST_F(AnimatorRuntimeTest, NormalisedTimeKeepsGrowingOnLoopsAndFollowsTheSpeedParameter) {
  // Keeps Walk from fading back to Idle, which it does when Speed is below 0.1. Other tests that
  // play Walk set Speed for the same reason.
  animator.SetFloat("Speed", 1);
  animator.Play("Walk");
  animator.Update(0);
  // Adds up to 2.5 s of a one-second loop. The value stays 2.5 and does not wrap to 0.5, so whole
  // loops can be counted from it.
  for (int i = 0; i < 25; ++i) animator.Update(0.1f);
  EXPECT_NEAR(animator.CurrentState(0).normalizedTime, 2.5f, 1e-4f);
  animator.SetFloat("Rate", 2);
  // 0.1 s at a rate of 2 adds 0.2, not 0.1.
  animator.Update(0.1f);
  EXPECT_NEAR(animator.CurrentState(0).normalizedTime, 2.7f, 1e-4f);
  EXPECT_FLOAT_EQ(animator.CurrentState(0).speed, 2.0f);
}

// DeltaPosition covers only the latest Update and is given in world space, so the object's turn
// and scale are already in it.
TEST_F(AnimatorRuntimeTest, RootMotionScalesWithSpeedAndObjectAndBlendsAcrossFades) {
  animator.SetFloat("Speed", 1);
  animator.Play("Walk");
  animator.SetRootTransform({5, 0, 5}, Euler(0, 90, 0), {2, 2, 2});
  animator.Update(0);
  EXPECT_EQ(animator.DeltaPosition(), Vec3(0.0f)) << "zero time leaves the root";
  animator.Update(0.5f);
  Vec3 d = animator.DeltaPosition();
  EXPECT_NEAR(d.x, 0.9f, 1e-4f) << "0.45 m of clip, doubled by scale, turned to +x by the object";
  EXPECT_NEAR(d.z, 0.0f, 1e-4f);

  // Back to no turn and no scale, so the later deltas lie along z in plain clip metres.
  animator.SetRootTransform({}, kIdentity, kOne3);
  animator.SetFloat("Rate", 2);
  // 0.25 s at double rate covers 0.5 s of clip, and half of 0.9 m is 0.45 m.
  animator.Update(0.25f);
  EXPECT_NEAR(animator.DeltaPosition().z, 0.45f, 1e-4f) << "state speed";

  // Walking 0.9 m/s, fading to idle over 0.5 s: the motion falls off with the fade.
  animator.SetFloat("Rate", 1);
  animator.SetFloat("Speed", 0);
  // Starts the fade at zero time, so the five steps below cover exactly its 0.5 s.
  animator.Update(0);
  float total = 0;
  for (int i = 0; i < 5; ++i) {
    animator.Update(0.1f);
    total += animator.DeltaPosition().z;
  }
  EXPECT_GT(total, 0.1f);
  // Walking on at full speed would give 0.45 m. An even fall-off gives about half of that, and the
  // limit of 0.315 m leaves room for the steps.
  EXPECT_LT(total, 0.9f * 0.5f * 0.7f);
  animator.Update(0.1f);
  EXPECT_EQ(animator.DeltaPosition(), Vec3(0.0f));
}

TEST_F(AnimatorRuntimeTest, EventsReachTheCallbackByName) {
  std::vector<std::string> fired;
  animator.SetEventCallback(
      [&](const AnimationEvent& e) { fired.push_back(e.function + std::to_string(e.argument.AsInt())); });
  animator.Play("Attack");
  animator.Update(0);
  // Stops at 0.4, short of the event at 0.5; the next step passes it and must report it once.
  animator.Update(0.4f);
  EXPECT_TRUE(fired.empty());
  animator.Update(0.2f);
  EXPECT_EQ(fired, (std::vector<std::string>{"OnAttackHit3"}));
}

TEST_F(AnimatorRuntimeTest, ExitTimeLeavesAfterTheShare) {
  animator.Play("Attack");
  animator.Update(0);
  // 0.85 is still below the exit time of 0.9. The next step reaches 0.95 and starts the fade, so
  // Idle is then the next state, not yet the current one.
  animator.Update(0.85f);
  EXPECT_FALSE(animator.IsInTransition(0));
  animator.Update(0.1f);
  EXPECT_TRUE(animator.NextState(0).IsName("Idle"));
}

TEST_F(AnimatorRuntimeTest, FrozenHoldsStateAndPoseWhateverTheSpeed) {
  animator.SetFloat("Speed", 1);
  animator.Play("Walk");
  animator.Update(0);
  animator.Update(0.25f);
  // A copy, because the pose is compared with a later one at the end of the test.
  Pose held = animator.GetPose();
  log.clear();
  animator.frozen = true;
  animator.speed = 3;
  // Unfrozen, 0.3 s at speed 3 would advance the state by 0.9, so any leak past the freeze would
  // show clearly.
  animator.Update(0.3f);
  EXPECT_EQ(animator.DeltaPosition(), Vec3(0.0f));
  EXPECT_NEAR(animator.CurrentState(0).normalizedTime, 0.25f, 1e-5f);
  EXPECT_TRUE(log.empty()) << "no hooks while frozen";
  animator.frozen = false;
  animator.speed = 1;
  animator.Update(0.25f);
  EXPECT_NEAR(animator.CurrentState(0).normalizedTime, 0.5f, 1e-5f) << "resumes where it was";
  int leg = animator.GetSkeleton()->FindBone("LeftUpperLeg");
  // The leg swings from -20 to 20 degrees over the first half cycle, so it must move visibly
  // between 0.25 and 0.5.
  EXPECT_GT(Angle(held[leg].rotation, animator.GetPose()[leg].rotation), 10.0f);
}

TEST_F(AnimatorRuntimeTest, LayersBlendOnlyTheirMaskedBones) {
  animator.SetFloat("Speed", 1);
  // Starts Fire half way, where the arm key stands at 40 degrees. The base layer's Walk has no
  // keys for that arm, so what shows there comes from Gun.
  animator.Play("Fire", 1, 0.5f);
  animator.Play("Walk", 0, 0.5f);
  animator.Update(0);
  const Skeleton& s = *animator.GetSkeleton();
  int arm = s.FindBone("RightLowerArm"), upper = s.FindBone("RightUpperArm");
  EXPECT_LT(Angle(animator.GetPose()[upper].rotation, kIdentity), 1e-3f) << "a layer of weight 0 shows nothing";
  animator.SetLayerWeight(animator.LayerIndex("Gun"), 0.5f);
  // A step of zero time still rebuilds the pose, so the new weight shows at once.
  animator.Update(0);
  EXPECT_NEAR(Angle(animator.GetPose()[upper].rotation, kIdentity), 20.0f, 0.01f) << "half of 40 degrees";
  // Poses hold rotations relative to the parent, so the lower arm stays at identity though the
  // upper arm above it turns.
  EXPECT_LT(Angle(animator.GetPose()[arm].rotation, kIdentity), 1e-3f);
  int leg = s.FindBone("LeftUpperLeg");
  EXPECT_NEAR(Angle(animator.GetPose()[leg].rotation, kIdentity), 20.0f, 0.01f) << "outside the mask: base layer";
  EXPECT_EQ(animator.LayerIndex("Missing"), -1);
}

// The four-argument SetFloat moves the value part of the way to its target when called. Update
// never carries it further, so callers must repeat the call each frame.
TEST_F(AnimatorRuntimeTest, DampedWritesTakeOneStepPerCall) {
  animator.SetFloat("Speed", 1.0f, 0.2f, 0.1f);
  float first = animator.GetFloat("Speed");
  EXPECT_GT(first, 0.0f);
  EXPECT_LT(first, 1.0f);
  animator.Update(0.5f);
  EXPECT_EQ(animator.GetFloat("Speed"), first) << "nothing moves between calls";
  for (int i = 0; i < 50; ++i) animator.SetFloat("Speed", 1.0f, 0.2f, 0.1f);
  EXPECT_NEAR(animator.GetFloat("Speed"), 1.0f, 1e-3f);
  // The plain form sets the value at once, whatever damping went before.
  animator.SetFloat("Speed", 0.25f);
  EXPECT_EQ(animator.GetFloat("Speed"), 0.25f);
}

// A blend's length follows every parameter it reads, at any depth and however it was written: between updates, by a
// hook in the middle of a step (the hooks after it see the new length), and back to a value it had before.
TEST_F(AnimatorRuntimeTest, ABlendsLengthFollowsEachParameterItReads) {
  // Does nothing while Hook is 0, so the first part of the test can run with it attached and
  // switch it on later.
  struct SetX final : StateHook {
    void OnUpdate(AnimatorRuntime& a, const StateInfo&, int) override {
      if (a.GetFloat("Hook") != 0) a.SetFloat("X", a.GetFloat("Hook"));
    }
  };
  // Records the length handed to the hook itself, which may differ from what the step began with
  // if an earlier hook wrote a parameter.
  struct Length final : StateHook {
    explicit Length(std::vector<float>& seen) : seen(seen) {}
    void OnUpdate(AnimatorRuntime&, const StateInfo& s, int) override { seen.push_back(s.length); }
    std::vector<float>& seen;
  };
  std::vector<float> seen;
  RegisterStateHook("SetX", [](const Json&) { return std::make_unique<SetX>(); });
  RegisterStateHook("Length", [&seen](const Json&) { return std::make_unique<Length>(seen); });
  for (int length : {1, 2, 4}) {
    const std::string name = "L" + std::to_string(length);
    clips[name] = MakeClip(name, R"({"length": )" + std::to_string(length) + R"(, "loop": true, "bones": {
        "Spine": [{"t": 0, "rot": [0, 0, 0]}]}})");
  }
  // SetX is listed before Length, so its write falls between the step's advance and the second
  // hook. X is read one blend deeper than A and B.
  controller = MakeController(R"({"parameters": {"A": "float", "B": "float", "X": "float", "Other": "float",
      "Hook": "float"}, "layers": [{"name": "Base", "states": [
        {"name": "Mix", "hooks": [{"type": "SetX"}, {"type": "Length"}], "blend": {"type": "direct", "children": [
          {"clip": "L1", "weight": "A"}, {"blend": {"type": "1d", "x": "X", "children": [
            {"clip": "L2", "at": 0}, {"clip": "L4", "at": 1}]}, "weight": "B"}]}}]}]})",
                              clips);
  animator.SetController(controller);
  MotionSampler fresh;
  fresh.Bind(Humanoid().get());
  const Motion& mix = controller->layers[0].states[0].motion;
  auto expected = [&] {
    // Must follow the order in which the controller declares its parameters, because the sampler
    // reads them from a bare array by position.
    const float values[] = {animator.GetFloat("A"), animator.GetFloat("B"), animator.GetFloat("X"),
                            animator.GetFloat("Other"), animator.GetFloat("Hook")};
    return fresh.Length(mix, values);
  };
  struct Write {
    const char* name;
    float value;
  };
  animator.Update(0);
  // Other is not read by the blend and must change nothing. X and A return to earlier values,
  // which would expose a length kept from before the write.
  for (Write w : {Write{"A", 1}, Write{"B", 1}, Write{"X", 1}, Write{"Other", 5}, Write{"X", 0.5f}, Write{"A", 0},
                  Write{"X", 1}, Write{"X", 0.5f}, Write{"B", 3}, Write{"A", 1}}) {
    animator.SetFloat(w.name, w.value);
    SCOPED_TRACE(std::string(w.name) + " = " + std::to_string(w.value));
    // Checked before the Update: the reported length must follow the write at once, not from the
    // next step on.
    EXPECT_FLOAT_EQ(animator.CurrentState(0).length, expected());
    const float before = animator.CurrentState(0).normalizedTime;
    seen.clear();
    animator.Update(0.1f);
    EXPECT_NEAR(animator.CurrentState(0).normalizedTime - before, 0.1f / expected(), 1e-6f) << "advanced at its length";
    EXPECT_EQ(seen, std::vector<float>{expected()});
  }
  // X written by the first hook, between the step's advance and the second hook.
  animator.SetFloat("X", 0);
  animator.SetFloat("Hook", 1);
  seen.clear();
  animator.Update(0.1f);
  // Stops the test here if the hook did not run exactly once, since seen[0] is read below.
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(animator.GetFloat("X"), 1.0f);
  EXPECT_EQ(seen[0], expected()) << "the hook after the write sees the length at the new value";
}

// A kept parameter reaches the parameter of its name whichever runtime and controller it is used with, in turn: the
// index it found in one controller is not taken in another whose parameters lie in another order. What its name does
// not fit is ignored, as by name.
TEST_F(AnimatorRuntimeTest, AKeptParameterFollowsItsNameAcrossControllers) {
  // Speed and Dead swap places compared with the fixture's controller, and Rate is an int here but
  // a float there.
  auto other = MakeController(R"({"parameters": {"Dead": "bool", "Rate": "int", "Speed": "float"}, "layers": [
      {"name": "Base", "default": "Idle", "states": [{"name": "Idle", "clip": "Idle"}]}]})",
                              clips);
  AnimatorRuntime second;
  second.SetSkeleton(Humanoid());
  second.SetController(other);
  const AnimatorParameter speed("Speed"), rate("Rate"), dead("Dead"), nope("Nope");
  // The second round reuses each parameter after it has served the other runtime, when a
  // remembered index would be the wrong one.
  for (int round = 0; round < 2; ++round) {
    const float value = static_cast<float>(round) + 0.25f;
    animator.SetFloat(speed, value);
    second.SetFloat(speed, value + 1);
    animator.SetInteger(rate, 3 + round);
    // Writes 2.5 and then 3.5, which half-to-even rounding turns into 2 and 4.
    second.SetFloat(rate, 2.5f + static_cast<float>(round));
    animator.SetBool(dead, round == 0);
    second.SetBool(dead, round == 1);
    EXPECT_EQ(animator.GetFloat("Speed"), value) << round;
    EXPECT_EQ(second.GetFloat("Speed"), value + 1) << round;
    EXPECT_EQ(animator.GetFloat("Rate"), static_cast<float>(3 + round)) << round;
    EXPECT_EQ(second.GetInteger("Rate"), round == 0 ? 2 : 4) << "an int parameter rounds half to even";
    EXPECT_EQ(animator.GetBool("Dead"), round == 0) << round;
    EXPECT_EQ(second.GetBool("Dead"), round == 1) << round;
  }
  // Each of these writes would leave 0 or false if it got through, so the values from the second
  // round must still stand.
  animator.SetBool(speed, false);
  second.SetFloat(dead, 0);
  animator.SetFloat(nope, 3);
  EXPECT_EQ(animator.GetFloat("Speed"), 1.25f) << "a float is not set as a bool";
  EXPECT_TRUE(second.GetBool("Dead")) << "nor a bool as a float";
  EXPECT_EQ(animator.GetFloat("Nope"), 0.0f);

  // A damped write by a kept parameter takes the step one by name takes.
  animator.SetFloat("Speed", 2.25f);
  second.SetFloat(speed, 2.25f);
  for (int i = 0; i < 2; ++i) {
    // The kept parameter and the name trade places between the runtimes. Both start at 2.25, so
    // equal values after each of the two steps show that both ways damp alike.
    animator.SetFloat(speed, 4.0f, 0.2f, 0.1f);
    second.SetFloat("Speed", 4.0f, 0.2f, 0.1f);
    EXPECT_EQ(animator.GetFloat("Speed"), second.GetFloat("Speed")) << i;
  }
  EXPECT_GT(animator.GetFloat("Speed"), 2.25f);
}

TEST_F(AnimatorRuntimeTest, TheIKPassPlacesFeetAtWorldGoalsForOneUpdate) {
  const Vec3 goal(10.1f, 0.3f, 0.2f);  // Beside an animator standing at x = 10, turned to face -z.
  std::vector<int> passes;
  animator.SetIKCallback([&](int layer) {
    passes.push_back(layer);
    // Sets the goal in the first pass only, so the second Update shows whether it was kept.
    if (passes.size() == 1) animator.SetIKGoal(AvatarGoal::LeftFoot, {goal, kIdentity, 1, 0});
  });
  animator.SetRootTransform({10, 0, 0}, Euler(0, 180, 0), kOne3);
  animator.Update(0);
  EXPECT_EQ(passes, std::vector<int>{0}) << "only the layer with its IK pass on";
  const Skeleton& s = *animator.GetSkeleton();
  Pose model;
  ToModelSpace(s, animator.GetPose(), model);
  // The pose is local to the model, so the foot is turned and moved by the root transform before
  // it is compared with the world goal.
  Vec3 foot = Vec3(10, 0, 0) + Euler(0, 180, 0) * model[s.FindBone("LeftFoot")].position;
  EXPECT_LT(Distance(foot, goal), 1e-3f);
  animator.Update(0);
  ToModelSpace(s, animator.GetPose(), model);
  EXPECT_NEAR(model[s.FindBone("LeftFoot")].position.y, 0.1f, 1e-4f) << "the goal lasted one update";
}

/// A hook that acts on its animator from inside the update.
class MeddlingHook final : public StateHook {
 public:
  // Empty until a test assigns them. The methods check first, because calling an empty
  // std::function throws.
  std::function<void(AnimatorRuntime&)> onEnter, onExit;
  void OnEnter(AnimatorRuntime& a, const StateInfo&, int) override {
    if (onEnter) onEnter(a);
  }
  void OnExit(AnimatorRuntime& a, const StateInfo&, int) override {
    if (onExit) onExit(a);
  }
};

TEST_F(AnimatorRuntimeTest, HooksMaySwapTheControllerOrPlayFromInside) {
  MeddlingHook* meddler = nullptr;
  RegisterStateHook("Meddle", [&](const Json&) {
    auto hook = std::make_unique<MeddlingHook>();
    // The factory gives the hook away, so the test keeps a plain pointer to set its callbacks
    // after the controller is in place.
    meddler = hook.get();
    return hook;
  });
  // Meddle stands before Record, so an "Enter Stand" line proves that the rest of the state's
  // hooks ran after the swap was asked for.
  auto swapped = MakeController(R"({"layers": [{"name": "Base", "states": [
      {"name": "Stand", "clip": "Idle", "hooks": [{"type": "Meddle"}, {"type": "Record"}]},
      {"name": "Other", "clip": "Walk", "hooks": [{"type": "Record"}]}]}]})",
                                clips);
  animator.SetController(swapped);
  ASSERT_TRUE(meddler);
  int exits = 0;
  meddler->onEnter = [&](AnimatorRuntime& a) {
    a.Play("Other");
    a.SetController(controller);
  };
  meddler->onExit = [&](AnimatorRuntime&) { ++exits; };
  animator.Update(0);
  // The play and the swap wait for the update to end: the second hook of the state still ran.
  EXPECT_EQ(Changes(), (Lines{"Enter Stand", "Exit Stand"}));
  EXPECT_EQ(exits, 1) << "the swap ended the state";
  EXPECT_EQ(animator.Controller(), controller.get());
  animator.Update(0);
  // Other never shows up: the Play asked for before the swap does not carry over, and the new
  // controller starts in its default state.
  EXPECT_EQ(Changes(), Lines{"Enter Idle"});
}

}  // namespace
