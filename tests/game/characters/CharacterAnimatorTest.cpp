// The characters' shared animator graph and its clips as shipped: every name the motor and the weapon hooks rely on
// exists, every hooked state is entered and left (so no action is left unfinished), and the clips keep their feet on
// the ground and move at the speeds the graph's blends assume.

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/AnimationFixture.h"
#include "engine/animation/AnimatorRuntime.h"
#include "engine/animation/MotionSampler.h"
#include "engine/animation/Pose.h"
#include "engine/animation/Register.h"
#include "engine/animation/StateHook.h"
#include "engine/base/Files.h"
#include "engine/math/Math.h"

using namespace dusk;

namespace {

// Path below the asset root, without an extension. SetUp hands it to AnimatorController::Load, so
// the cases run on the shipped graph and not on one built for the test.
constexpr const char* kController = "Animations/Characters/Character";

using dusk::test::Humanoid;

/// Stands in for the game's hooks: counts entries and exits by hook name and keeps the time each exit saw.
struct Calls {
  // Goes up by one for each OnEnter under this hook name. While a hooked state is active it stands
  // one ahead of exits; once the state has been left the two are equal again, which is what
  // Balanced looks for.
  int enters = 0;
  int exits = 0;
  float exitTime = 0;  ///< Normalised time of the last exit.
};
// Global because the hooks are made by registered factories, out of the tests' reach. Reading a
// name that was never recorded through operator[] adds a zeroed entry, so such a hook counts as 0
// enters and 0 exits.
std::map<std::string, Calls> g_calls;

// Counts go by hook name, not by state: states that share a hook add to the same entry. StepOut
// and StepBack both carry CoverOffsetAnimation, so one trip out to the corner and back counts as 2
// enters and 2 exits.
class RecordingHook final : public StateHook {
 public:
  explicit RecordingHook(std::string name) : name_(std::move(name)) {}
  void OnEnter(AnimatorRuntime&, const StateInfo&, int) override { ++g_calls[name_].enters; }
  void OnExit(AnimatorRuntime&, const StateInfo& state, int) override {
    Calls& c = g_calls[name_];
    ++c.exits;
    // Each exit overwrites the last one's time, so a test that checks it must look before another
    // state with the same hook is left, or know that there was a single exit.
    c.exitTime = state.normalizedTime;
  }

 private:
  std::string name_;
};

// Every name here gets a RecordingHook in SetUp, and the random test walks the list to check the
// counts. A hook left out of it would record nothing, and Balanced would then pass for it without
// having tested anything.
const std::vector<std::string> kHooks = {
    "WalkAnimation",    "CoverAnimation", "CoverOffsetAnimation", "RollAnimation",     "JumpAnimation",
    "ClimbStart",       "ClimbAnimation", "EquipAnimation",       "UnequipAnimation",  "ReloadAnimation",
    "GrenadeAnimation", "ThrowAnimation", "MeleeAnimation",       "WeaponUseAnimation"};

// Plays the graph with the test in the motor's place: a test writes parameters, Run lets time
// pass, Base, Gun and Heading tell which state a layer is in, and g_calls tells what the hooks
// saw. gtest runs SetUp once before each test; tests that loop over cases call it again in each
// pass, so every case starts from a new runtime in its spawn state with no counts.
class CharacterGraph : public ::testing::Test {
 protected:
  void SetUp() override {
    skeleton = Humanoid();
    // The recording factories are registered before the controller is loaded and a runtime is made
    // from it. Each factory keeps its own copy of the name and ignores the settings it is passed.
    for (const std::string& hook : kHooks)
      RegisterStateHook(hook, [hook](const Json&) { return std::make_unique<RecordingHook>(hook); });
    runtime.reset();  // its states' exits are not this case's
    // Must follow the reset above: exits reported while the old runtime is torn down land in
    // g_calls, and clearing first would carry them into the new case's counts.
    g_calls.clear();
    std::string error;
    controller = AnimatorController::Load(kController, &error).Shared();
    ASSERT_TRUE(controller) << error;
    runtime = std::make_unique<AnimatorRuntime>();
    runtime->SetSkeleton(skeleton);
    runtime->SetController(controller);
  }

  // Steps at 30 updates a second, rounding a part step up: Run(0.1f) makes 3 updates, Run(0.05f)
  // makes 2 and Run(0) none. The 1e-4 slack keeps rounding in the summed float from adding a step
  // when the time is a whole number of steps.
  void Run(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += 1.0f / 30) runtime->Update(1.0f / 30);
  }
  /// Writes the body values as the motor does once the weapon is known.
  void Body(int value) {
    runtime->SetInteger("Body", value);
    runtime->SetFloat("BodyValue", static_cast<float>(value));
    // One weight per body value, with a single one at 1: Body(2) sets BodyValue2 to 1 and the
    // other eight to 0. The range is 0 to 8; a value outside it would leave all nine at 0.
    for (int i = 0; i < 9; ++i) runtime->SetFloat("BodyValue" + std::to_string(i), i == value ? 1.0f : 0.0f);
  }
  // Reports the state still being left while a fade is running; use Heading where the test may
  // look before the fade is over.
  std::string Base() const { return std::string(runtime->CurrentState(0).Path()); }
  std::string Gun() const { return std::string(runtime->CurrentState(gun).Path()); }
  /// The state a layer plays or is fading into.
  std::string Heading(int layer) const {
    return std::string(
        (runtime->IsInTransition(layer) ? runtime->NextState(layer) : runtime->CurrentState(layer)).Path());
  }
  // Looks up with find so that asking adds no entry. A hook that was never entered counts as
  // balanced, and so does the empty name that a case without a hook passes. Ask only after the
  // state should have been left, since an active state is one enter ahead.
  bool Balanced(const std::string& hook) const {
    auto it = g_calls.find(hook);
    return it == g_calls.end() || it->second.enters == it->second.exits;
  }

  std::shared_ptr<const Skeleton> skeleton;
  std::shared_ptr<const AnimatorController> controller;
  // Declared after the skeleton and the controller, so it is destroyed before them.
  std::unique_ptr<AnimatorRuntime> runtime;
  // Index of the gun layer. The name test below checks that FindLayer("Gun") gives the same
  // number.
  int gun = 1;
};

// Compares the graph with two tables: parameters with their types, then states with their tags and
// hooks. Renaming something in the graph without changing the code that uses it shows up here by
// name, and not as an action that quietly fails to start.
TEST_F(CharacterGraph, NamesEverythingTheMotorAndTheHooksUse) {
  struct Param {
    const char* name;
    ParameterType type;
  };
  const ParameterType F = ParameterType::Float, I = ParameterType::Int, B = ParameterType::Bool,
                      T = ParameterType::Trigger;
  // BodyValue0 and BodyValue8 stand for the two ends of the numbered row that Body writes; the
  // ones between are not listed. IsFiring is a trigger despite its name.
  const std::vector<Param> params = {{"SpawnType", F},
                                     {"IdleValue", F},
                                     {"MoveValue", F},
                                     {"BodyValue", F},
                                     {"BodyValue0", F},
                                     {"BodyValue8", F},
                                     {"Tool", F},
                                     {"GunVariant", F},
                                     {"ShootType", F},
                                     {"GetHitAngle", F},
                                     {"GetHitType", F},
                                     {"GetHitMove", F},
                                     {"Speed", F},
                                     {"AimSpeed", F},
                                     {"AimRotation", F},
                                     {"Rotation", F},
                                     {"SmoothRotation", F},
                                     {"MovementSpeed", F},
                                     {"MovementX", F},
                                     {"MovementZ", F},
                                     {"CrouchToStand", F},
                                     {"IdleToAim", F},
                                     {"CoverDirection", F},
                                     {"CoverHeight", F},
                                     {"CoverOffsetDirection", F},
                                     {"ThrowAngle", F},
                                     {"ClimbHeight", F},
                                     {"JumpSpeed", F},
                                     {"JumpLeg", F},
                                     {"ReloadSpeed", F},
                                     {"Body", I},
                                     {"GunType", I},
                                     {"MeleeType", I},
                                     {"WeaponType", I},
                                     {"WeaponSubId", I},
                                     {"IsDead", B},
                                     {"IsMirrored", B},
                                     {"IsFalling", B},
                                     {"IsGrounded", B},
                                     {"IsWeaponReady", B},
                                     {"IsTool", B},
                                     {"IsBlocking", B},
                                     {"IsUsingWeapon", B},
                                     {"IsAlternateUse", B},
                                     {"IsInCover", B},
                                     {"IsInLowCover", B},
                                     {"IsInTallLeftCover", B},
                                     {"IsInTallCoverBack", B},
                                     {"IsVault", B},
                                     {"HasGrenade", B},
                                     {"Shutdown", B},
                                     {"Equip", T},
                                     {"Unequip", T},
                                     {"LoadMagazine", T},
                                     {"LoadBullet", T},
                                     {"InterruptLoad", T},
                                     {"Pump", T},
                                     {"GetHit", T},
                                     {"CancelGetHit", T},
                                     {"Hit", T},
                                     {"ComboHit", T},
                                     {"EndMelee", T},
                                     {"SuccessfulBlock", T},
                                     {"TakeGrenade", T},
                                     {"ThrowGrenade", T},
                                     {"Resurrect", T},
                                     {"IsFiring", T},
                                     {"ImmediateIdle", T},
                                     {"ImmediateAim", T},
                                     {"CornerAim", T},
                                     {"Jump", T},
                                     {"Fall", T},
                                     {"Roll", T},
                                     {"Climb", T}};
  for (const Param& p : params) {
    int i = controller->FindParameter(p.name);
    // An assert, because the index is used on the next line and a missing name gives a negative
    // one. A wrong type is merely an expectation, so the remaining parameters still get checked.
    ASSERT_GE(i, 0) << p.name;
    EXPECT_EQ(controller->parameters[i].type, p.type) << p.name;
  }
  // The hidden player's body gets no "Speed" each frame, so it must start at 1.
  EXPECT_EQ(controller->parameters[controller->FindParameter("Speed")].defaultValue, 1.0f);
  EXPECT_EQ(controller->parameters[controller->FindParameter("CrouchToStand")].defaultValue, 1.0f);

  // An assert, because the checks below index layers 0 and 1 directly.
  ASSERT_EQ(controller->layers.size(), 2u);
  EXPECT_EQ(controller->FindLayer("Gun"), 1);
  EXPECT_FALSE(controller->layers[1].mask.empty()) << "the gun layer leaves the legs to the base layer";
  // An empty hook means that none is asked for, but an empty tag is still compared: Walking and
  // Cover must carry no tag at all.
  struct Hooked {
    int layer;
    const char* state;
    const char* hook;
    const char* tag;
  };
  for (const Hooked& h : std::vector<Hooked>{{0, "Walking", "WalkAnimation", ""},
                                             {0, "Cover", "CoverAnimation", ""},
                                             {0, "StepOut", "CoverOffsetAnimation", "MoveCoverOffset"},
                                             {0, "StepBack", "CoverOffsetAnimation", "MoveCoverOffset"},
                                             {0, "Spawn", "", "Spawn"},
                                             {0, "GetHit", "", "GetHit"},
                                             {0, "GetUp.GetUpFromBack", "", "GetUp"},
                                             {0, "GetUp.GetUpFromBelly", "", "GetUp"},
                                             {0, "Roll", "RollAnimation", "Roll"},
                                             {0, "Jump", "JumpAnimation", "Jump"},
                                             {0, "Climb", "ClimbAnimation", "Climb"},
                                             {0, "Vault", "ClimbAnimation", "Climb"},
                                             {1, "Aim", "", "Aim"},
                                             {1, "Fire", "", "Aim"},
                                             {1, "Load Bullet", "ReloadAnimation", "Reload"},
                                             {1, "Reload", "ReloadAnimation", "Reload"},
                                             {1, "Pump", "ReloadAnimation", "Reload"},
                                             {1, "Equip", "EquipAnimation", "Equip"},
                                             {1, "Unequip", "UnequipAnimation", "Equip"},
                                             {1, "Grenade", "GrenadeAnimation", "Grenade"},
                                             {1, "Throw", "ThrowAnimation", "Grenade"},
                                             {1, "Melee", "MeleeAnimation", "Melee"},
                                             {1, "Use Tool", "WeaponUseAnimation", "Tool"}}) {
    const LayerDef& layer = controller->layers[h.layer];
    int s = layer.FindState(h.state);
    ASSERT_GE(s, 0) << h.state;
    const StateDef& state = layer.states[s];
    EXPECT_EQ(state.tag, h.tag) << h.state;
    if (*h.hook == '\0') continue;
    bool found = false;
    // The hook may stand anywhere in the state's list, and other hooks beside it are allowed.
    for (const StateHookDef& hook : state.hooks) found = found || hook.type == h.hook;
    EXPECT_TRUE(found) << h.state << " lacks " << h.hook;
  }
}

TEST_F(CharacterGraph, SpawnsOnBothLayersAndWalksOff) {
  for (float spawnType : {0.0f, 1.0f}) {
    // Each spawn type needs a new runtime, since the first pass ends with both layers already out
    // of Spawn.
    SetUp();
    runtime->SetFloat("SpawnType", spawnType);
    Run(0.1f);
    EXPECT_EQ(Base(), "Spawn");
    EXPECT_EQ(Gun(), "Spawn");
    Run(3);
    EXPECT_EQ(Base(), "Walking") << "spawn type " << spawnType;
    EXPECT_EQ(Gun(), "Idle");
  }
}

/// An immediate idle puts the body into its walking state in the update that reads it, at the start of its cycle,
/// whatever it was doing; a dead body stays dead. (The walking state is where a rifle's support hand holds its grip.)
TEST_F(CharacterGraph, AnImmediateIdleWalksAtOnceFromTheStartOfTheCycle) {
  // The bools are set for the case's state and turned to their opposites just before the immediate
  // idle, so each one lists the value that holds the body in that state.
  struct Case {
    const char* state;  ///< what the body does before the immediate idle
    std::vector<const char*> triggers;
    std::vector<std::pair<const char*, bool>> bools;
    float seconds;
  };
  const std::vector<Case> cases = {
      {"Walking", {}, {}, 0.7f},         {"Cover", {}, {{"IsInCover", true}}, 0.5f},
      {"Roll", {"Roll"}, {}, 0.2f},      {"Fall", {"Fall"}, {{"IsFalling", true}, {"IsGrounded", false}}, 0.4f},
      {"GetHit", {"GetHit"}, {}, 0.05f},
  };
  for (const Case& c : cases) {
    SetUp();
    // Long enough for the spawn to end, so that each case starts from Walking with the gun layer
    // in Idle.
    Run(3);
    Body(2);
    for (const auto& [name, value] : c.bools) runtime->SetBool(name, value);
    for (const char* t : c.triggers) runtime->SetTrigger(t);
    Run(c.seconds);
    // Asks for the heading because a short case may still be fading: GetHit is given 0.05 s, which
    // is two updates.
    ASSERT_EQ(Heading(0), c.state);
    const float before = runtime->CurrentState(0).normalizedTime;
    // Takes away what held the body in its state before the trigger is read; a fall, for example,
    // gets IsFalling false and IsGrounded true. Left as they were, these could pull the body out
    // of Walking again during the two seconds that follow.
    for (const auto& [name, value] : c.bools) runtime->SetBool(name, !value);
    runtime->SetTrigger("ImmediateIdle");
    // A single update: the state must change in it with no fade, which the next two checks
    // confirm.
    runtime->Update(1.0f / 30);
    EXPECT_EQ(Base(), "Walking") << c.state;
    EXPECT_FALSE(runtime->IsInTransition(0)) << c.state;
    const float after = runtime->CurrentState(0).normalizedTime;
    // The state's name proves nothing for the Walking case, which was there already. Its time
    // going back to near 0 is what shows that the state was entered anew.
    EXPECT_LT(after, 0.05f) << c.state << ": the cycle starts again, from " << before;
    Run(2);
    EXPECT_EQ(Base(), "Walking") << c.state;
  }

  SetUp();
  Run(3);
  runtime->SetBool("IsDead", true);
  Run(0.5f);
  runtime->SetTrigger("ImmediateIdle");
  Run(0.5f);
  EXPECT_EQ(Base(), "Death");
}

/// Each action the motor starts by a trigger plays its hooked state and ends by itself, past the hook's end, with
/// the hands back in their hold. A lost exit would leave the body equipping, reloading or throwing for ever.
TEST_F(CharacterGraph, EveryWeaponActionEndsOnItsOwn) {
  struct Case {
    const char* name;
    int body;
    std::vector<const char*> triggers;
    const char* state;
    const char* hook;
    float end;  ///< The hook's own end: the exit must come at or after it, or the action counts as cancelled.
  };
  const std::vector<Case> cases = {
      {"equip a rifle", 2, {"Equip"}, "Equip", "EquipAnimation", 0.9f},
      {"ready the claws", 4, {"Equip"}, "Equip", "EquipAnimation", 0.9f},
      {"unequip with empty hands", 0, {"Unequip"}, "Unequip", "UnequipAnimation", 0.5f},
      {"magazine reload", 2, {"LoadMagazine"}, "Reload", "ReloadAnimation", 0.9f},
      {"pistol reload", 1, {"LoadMagazine"}, "Reload", "ReloadAnimation", 0.9f},
      {"one shell", 2, {"LoadBullet"}, "Load Bullet", "ReloadAnimation", 0.8f},
      {"pump", 2, {"Pump"}, "Pump", "ReloadAnimation", 0.85f},
      {"zombie claws", 4, {"Hit"}, "Melee", "MeleeAnimation", 0.9f},
      {"throw", 0, {"TakeGrenade", "ThrowGrenade"}, "Throw", "ThrowAnimation", 0.5f},
  };
  for (const Case& c : cases) {
    SetUp();
    Run(3);
    Body(c.body);
    // Each trigger gets 0.3 s, nine updates, before the next. The throw needs this: TakeGrenade
    // has to bring the hand to the grenade before ThrowGrenade can send it off. The state is
    // checked after the last trigger's 0.3 s, so it must still be playing then.
    for (const char* trigger : c.triggers) {
      runtime->SetTrigger(trigger);
      Run(0.3f);
    }
    EXPECT_EQ(Gun(), c.state) << c.name;
    Run(3);
    EXPECT_EQ(Gun(), "Idle") << c.name;
    // Exactly one enter shows that the action did not start over, and with exactly one exit the
    // recorded time belongs to this action.
    EXPECT_EQ(g_calls[c.hook].enters, 1) << c.name;
    EXPECT_EQ(g_calls[c.hook].exits, 1) << c.name;
    EXPECT_GE(g_calls[c.hook].exitTime, c.end) << c.name;
    EXPECT_EQ(Base(), "Walking") << c.name << ": the legs are not held up";
  }
}

// One runtime runs through all the steps, so counts add up from block to block. The check for a
// single ReloadAnimation exit has to come before LoadBullet, whose state shares that hook.
TEST_F(CharacterGraph, InterruptionsAndDeathEndActionsToo) {
  Run(3);
  Body(2);
  runtime->SetTrigger("LoadMagazine");
  Run(0.4f);
  runtime->SetTrigger("InterruptLoad");
  Run(0.5f);
  EXPECT_EQ(Gun(), "Idle");
  EXPECT_EQ(g_calls["ReloadAnimation"].exits, 1);
  // 0.9 is the end that the magazine reload has to reach in the test above; an exit before it is
  // how a cancelled load differs from a finished one.
  EXPECT_LT(g_calls["ReloadAnimation"].exitTime, 0.9f) << "left early, so the load is cancelled";

  runtime->SetTrigger("Equip");
  Run(0.2f);
  runtime->SetTrigger("Unequip");  // switched away in mid-draw
  Run(1.5f);
  EXPECT_EQ(Gun(), "Idle");
  EXPECT_TRUE(Balanced("EquipAnimation") && Balanced("UnequipAnimation"));

  runtime->SetTrigger("TakeGrenade");
  runtime->SetBool("HasGrenade", true);
  Run(0.5f);
  EXPECT_EQ(Gun(), "Grenade");
  runtime->SetBool("HasGrenade", false);  // cancelled
  Run(0.5f);
  EXPECT_EQ(Gun(), "Idle");
  EXPECT_TRUE(Balanced("GrenadeAnimation"));

  runtime->SetTrigger("LoadBullet");
  Run(0.2f);
  runtime->SetBool("IsDead", true);
  Run(2.5f);
  EXPECT_EQ(Base(), "Death");
  EXPECT_EQ(Gun(), "Dead");
  // Walking has been left for Death, so here WalkAnimation is balanced too. In the tests that end
  // in Walking it has one enter more than exits.
  EXPECT_TRUE(Balanced("ReloadAnimation") && Balanced("WalkAnimation"));
  Pose model;
  // The pose is relative to parent bones; heights above the ground can be read only after it is
  // turned into model space.
  ToModelSpace(*skeleton, runtime->GetPose(), model);
  EXPECT_LT(model[skeleton->FindBone("Head")].position.y, 0.4f) << "lying on the ground";
  EXPECT_LT(model[skeleton->FindBone("RightHand")].position.y, 0.5f) << "the arms fall with the body";

  runtime->SetTrigger("Equip");  // nothing starts on a dead body
  Run(0.3f);
  EXPECT_EQ(Gun(), "Dead");
  // The dead body did not use up this trigger. Left set, it could start an equip as soon as the
  // body is back up, and the gun layer is expected in Idle below.
  runtime->ResetTrigger("Equip");
  runtime->SetBool("IsDead", false);
  runtime->SetTrigger("Resurrect");
  Run(0.5f);
  EXPECT_EQ(Base(), "GetUp.GetUpFromBack");
  Run(2.5f);
  EXPECT_EQ(Base(), "Walking");
  EXPECT_EQ(Gun(), "Idle");
}

TEST_F(CharacterGraph, BodyActionsReturnToWalkingOrCover) {
  struct Case {
    const char* name;
    std::vector<const char*> triggers;
    std::vector<const char*> bools;
    const char* state;
    const char* hook;
  };
  // Climb and vault start from the same trigger and share a hook; IsVault alone decides which
  // state plays.
  const std::vector<Case> cases = {
      {"hit", {"GetHit"}, {}, "GetHit", ""},
      {"roll", {"Roll"}, {}, "Roll", "RollAnimation"},
      {"jump", {"Jump"}, {}, "Jump", "JumpAnimation"},
      {"climb", {"Climb"}, {}, "Climb", "ClimbAnimation"},
      {"vault", {"Climb"}, {"IsVault"}, "Vault", "ClimbAnimation"},
  };
  for (const Case& c : cases) {
    SetUp();
    Run(3);
    for (const char* b : c.bools) runtime->SetBool(b, true);
    for (const char* t : c.triggers) runtime->SetTrigger(t);
    Run(0.2f);
    EXPECT_EQ(Heading(0), c.state) << c.name;
    Run(3);
    EXPECT_EQ(Base(), "Walking") << c.name;
    EXPECT_TRUE(Balanced(c.hook)) << c.name;
    // The body is walking at this point, so its last enter has no exit yet: one more enter than
    // exits is the settled count.
    EXPECT_EQ(g_calls["WalkAnimation"].enters, g_calls["WalkAnimation"].exits + 1) << c.name;
  }

  // Into cover, out at the corner to aim, back behind it, and out of cover.
  SetUp();
  Run(3);
  Body(2);
  runtime->SetBool("IsInCover", true);
  runtime->SetFloat("CoverHeight", 1);
  Run(0.5f);
  EXPECT_EQ(Base(), "Cover");
  // The sign picks the side of the move: 1 leads to StepOut, and -1 further down leads to
  // StepBack.
  runtime->SetFloat("CoverOffsetDirection", 1);
  runtime->SetTrigger("CornerAim");
  Run(0.1f);
  EXPECT_EQ(Base(), "StepOut");
  EXPECT_TRUE(runtime->CurrentState(0).IsTag("MoveCoverOffset"));
  runtime->SetBool("IsInCover", false);  // aiming at the corner: not in an animated cover
  runtime->SetBool("IsUsingWeapon", true);
  Run(0.6f);
  EXPECT_EQ(Base(), "Walking");
  EXPECT_EQ(Gun(), "Aim");
  EXPECT_TRUE(runtime->CurrentState(gun).IsTag("Aim"));
  runtime->SetBool("IsUsingWeapon", false);
  // Set before the step back so that it ends in Cover. On the way out the same bool was cleared
  // during StepOut, and that step ended in Walking.
  runtime->SetBool("IsInCover", true);
  runtime->SetFloat("CoverOffsetDirection", -1);
  runtime->SetTrigger("CornerAim");
  Run(0.1f);
  EXPECT_EQ(Base(), "StepBack");
  Run(0.6f);
  EXPECT_EQ(Base(), "Cover");
  // One enter for StepOut and one for StepBack, as both states use this hook.
  EXPECT_EQ(g_calls["CoverOffsetAnimation"].enters, 2);
  EXPECT_EQ(g_calls["CoverOffsetAnimation"].exits, 2);
  runtime->SetBool("IsInCover", false);
  Run(0.5f);
  EXPECT_EQ(Base(), "Walking");
  EXPECT_TRUE(Balanced("CoverAnimation"));
}

/// Whatever the motor asks in whatever order, once it stops asking the body settles back to walking with its hands
/// in their hold, and every hooked state it went through was left again.
TEST_F(CharacterGraph, NoSequenceOfRequestsLeavesTheBodyStuck) {
  // IsDead is kept out of both lists, because a dead body stays in Death and would not settle back
  // to walking.
  const std::vector<const char*> triggers = {
      "Equip",         "Unequip",      "LoadMagazine", "LoadBullet", "InterruptLoad", "Pump",         "GetHit",
      "CancelGetHit",  "Hit",          "ComboHit",     "EndMelee",   "TakeGrenade",   "ThrowGrenade", "IsFiring",
      "ImmediateIdle", "ImmediateAim", "CornerAim",    "Jump",       "Fall",          "Roll",         "Climb"};
  const std::vector<const char*> bools = {"IsUsingWeapon", "IsInCover", "HasGrenade", "IsVault", "IsFalling"};
  // Fixed seeds make each of the 24 runs repeatable, and the trace names the seed that failed, so
  // a failure can be replayed by itself.
  for (unsigned seed = 1; seed <= 24; ++seed) {
    SCOPED_TRACE(seed);
    SetUp();
    std::mt19937 random(seed);
    Run(3);
    for (int step = 0; step < 120; ++step) {
      Body(static_cast<int>(random() % 9));
      runtime->SetFloat("CoverOffsetDirection", random() % 2 ? 1.0f : -1.0f);
      runtime->SetFloat("CoverHeight", static_cast<float>(random() % 2));
      runtime->SetFloat("MovementSpeed", static_cast<float>(random() % 3) * 0.5f);
      runtime->SetTrigger(triggers[random() % triggers.size()]);
      runtime->SetBool(bools[random() % bools.size()], random() % 2);
      // Waits 0 to 9 updates. With 0 the next step's requests pile onto these before the graph
      // reads any of them, so several triggers can be pending in the same update.
      Run(static_cast<float>(random() % 10) / 30);
    }
    // Triggers that no state has used would still be pending and start new actions after the
    // requests have stopped. The bools are lowered for the same reason: a raised one can hold a
    // state such as Cover or Aim.
    for (const char* trigger : triggers) runtime->ResetTrigger(trigger);
    for (const char* b : bools) runtime->SetBool(b, false);
    runtime->SetFloat("MovementSpeed", 0);
    Run(6);
    EXPECT_EQ(Base(), "Walking");
    EXPECT_EQ(Gun(), "Idle");
    for (const std::string& hook : kHooks) {
      // The body ends in Walking, so this hook is still entered; it gets its own check after the
      // loop.
      if (hook == "WalkAnimation") continue;
      EXPECT_TRUE(Balanced(hook)) << hook << ": entered " << g_calls[hook].enters << ", left " << g_calls[hook].exits;
    }
    EXPECT_EQ(g_calls["WalkAnimation"].enters, g_calls["WalkAnimation"].exits + 1);
  }
}

TEST_F(CharacterGraph, FiringKicksTheGunLayerAndReturnsToTheAim) {
  Run(3);
  Body(2);
  runtime->SetBool("IsUsingWeapon", true);
  Run(0.3f);
  Pose model;
  ToModelSpace(*skeleton, runtime->GetPose(), model);
  // A copy, since model is filled again after the shot. The 0.3 s before it let the hands come up,
  // so that the later distance measures the kick and not the raising of the gun.
  const Vec3 aimed = model[skeleton->FindBone("RightHand")].position;
  runtime->SetTrigger("IsFiring");
  Run(0.1f);
  EXPECT_EQ(Gun(), "Fire");
  ToModelSpace(*skeleton, runtime->GetPose(), model);
  EXPECT_GT(Length(model[skeleton->FindBone("RightHand")].position - aimed), 0.01f) << "the shot kicks the hands";
  runtime->SetBool("IsFiring", false);
  Run(0.6f);
  EXPECT_EQ(Gun(), "Aim");
}

// ---- Clips ----------------------------------------------------------------------------------------------------

std::shared_ptr<const AnimationClip> Clip(std::string_view name) {
  std::string error;
  auto clip = AnimationClip::Load("Animations/Characters/" + std::string(name), &error).Shared();
  // An expectation, as gtest's fatal asserts work only in functions that return void. A failed
  // load is recorded here and the caller gets null.
  EXPECT_TRUE(clip) << error;
  return clip;
}

/// Heights over a clip, metres: footsteps are heard when a foot bone drops below 0.14 and rises above 0.19.
struct Feet {
  // Starts at infinity so that the first sample replaces it, whatever its height.
  float lowest = kInfinity;                                                      ///< Of any foot or toe bone.
  // The highs start at 0, so a foot that stays below the ground all through would read 0 here and
  // show up in lowest instead.
  float leftLow = kInfinity, leftHigh = 0, rightLow = kInfinity, rightHigh = 0;  ///< Of each foot bone.
};

// Samples the clip at 101 even points, both ends included, and keeps the extremes of the bone
// heights in model space. A dip that falls between two samples, 1% of the clip apart, goes unseen.
Feet MeasureFeet(const AnimationClip& clip, const Skeleton& skeleton) {
  MotionSampler sampler;
  sampler.Bind(&skeleton);
  Motion motion;
  // Motion takes a shared pointer but the clip comes by reference, so the deleter does nothing and
  // the caller keeps ownership. The clip must outlive motion, which ends with this function.
  motion.clip = std::shared_ptr<const AnimationClip>(&clip, [](const AnimationClip*) {});
  Pose local, model;
  Feet feet;
  for (int i = 0; i <= 100; ++i) {
    sampler.SamplePose(motion, i / 100.0f, {}, local);
    ToModelSpace(skeleton, local, model);
    float left = model[skeleton.FindBone("LeftFoot")].position.y;
    float right = model[skeleton.FindBone("RightFoot")].position.y;
    // The toes count towards the lowest point only; the ranges used for footsteps are those of the
    // foot bones.
    for (const char* bone : {"LeftFoot", "RightFoot", "LeftToes", "RightToes"})
      feet.lowest = std::min(feet.lowest, model[skeleton.FindBone(bone)].position.y);
    feet.leftLow = std::min(feet.leftLow, left);
    feet.leftHigh = std::max(feet.leftHigh, left);
    feet.rightLow = std::min(feet.rightLow, right);
    feet.rightHigh = std::max(feet.rightHigh, right);
  }
  return feet;
}

TEST(CharacterClips, StandOnTheGroundAndStepHighEnoughForFootsteps) {
  auto skeleton = Humanoid();
  for (const char* name : {"Idle",
                           "Walk",
                           "WalkBack",
                           "StrafeLeft",
                           "StrafeRight",
                           "Run",
                           "Sprint",
                           "CrouchIdle",
                           "CrouchWalk",
                           "CoverLowRight",
                           "CoverLowLeft",
                           "CoverTallRight",
                           "CoverTallWalkLeft",
                           "StepOutLow",
                           "StepOutTallRight",
                           "HitBack",
                           "HitLeft",
                           "TurnLeft90",
                           "DeathForward",
                           "GetUpFromBack",
                           "GetUpFromBelly",
                           "SpawnStand",
                           "ZombieCrawl"}) {
    auto clip = Clip(name);
    ASSERT_TRUE(clip) << name;
    Feet feet = MeasureFeet(*clip, *skeleton);
    // Allows 2 cm of sinking for any foot or toe bone at any sample.
    EXPECT_GT(feet.lowest, -0.02f) << name << " pushes a foot into the ground";
  }
  for (const char* name : {"Idle", "CoverTallRight"}) {
    // The clip returned by Clip lives until the end of this statement, long enough for the
    // measuring, and feet holds plain numbers.
    Feet feet = MeasureFeet(*Clip(name), *skeleton);
    EXPECT_LT(std::max(feet.leftHigh, feet.rightHigh), 0.14f) << name << " lifts a foot while standing";
  }
  for (const char* name : {"Walk", "Run", "Sprint", "WalkBack"}) {
    Feet feet = MeasureFeet(*Clip(name), *skeleton);
    // Takes the worse foot: lows of 0.10 and 0.16 give 0.16 and fail, as the second foot would
    // never be heard landing. The next check does the same for lifting, with the smaller of the
    // two highs.
    EXPECT_LT(std::max(feet.leftLow, feet.rightLow), 0.14f) << name << ": each foot is planted";
    EXPECT_GT(std::min(feet.leftHigh, feet.rightHigh), 0.19f) << name << ": each foot is lifted";
  }
}

TEST(CharacterClips, LocomotionLoopsAtItsSpeed) {
  Humanoid();
  struct Case {
    const char* name;
    Vec3 metresPerSecond;
  };
  // In these velocities z is forward and x is to the right, so walking back and strafing left are
  // negative.
  for (const Case& c :
       {Case{"Walk", {0, 0, 1.5f}}, Case{"WalkBack", {0, 0, -1.1f}}, Case{"Run", {0, 0, 3.6f}},
        Case{"Sprint", {0, 0, 5.4f}}, Case{"StrafeLeft", {-1.2f, 0, 0}}, Case{"StrafeRight", {1.2f, 0, 0}},
        Case{"CrouchWalk", {0, 0, 0.9f}}, Case{"CoverLowWalkRight", {1.0f, 0, 0}},
        Case{"CoverTallWalkLeft", {-1.1f, 0, 0}}, Case{"ZombieCrawl", {0, 0, 0.6f}}}) {
    auto clip = Clip(c.name);
    ASSERT_TRUE(clip) << c.name;
    EXPECT_TRUE(clip->loop) << c.name;
    EXPECT_TRUE(clip->rootMotion) << c.name;
    // The root's travel over one whole cycle, divided by the length, gives the mean speed: 3 m in
    // a 2 s clip would be 1.5 m/s. Changes of speed within the cycle do not show.
    RootMotion cycle = clip->RootDelta(0, clip->length);
    EXPECT_NEAR(cycle.position.x / clip->length, c.metresPerSecond.x, 0.02f) << c.name;
    EXPECT_NEAR(cycle.position.z / clip->length, c.metresPerSecond.z, 0.02f) << c.name;
    EXPECT_NEAR(cycle.yaw, 0.0f, 1e-3f) << c.name << " turns the body";
  }
  for (const char* name : {"TurnLeft90", "TurnRight90"}) {
    RootMotion turn = Clip(name)->RootDelta(0, Clip(name)->length);
    // Yaw is in degrees. The sign is dropped so that one bound serves both turns, which leaves the
    // direction of each turn unchecked.
    EXPECT_NEAR(std::abs(turn.yaw), 90.0f, 0.5f) << name;
  }
}

}  // namespace
