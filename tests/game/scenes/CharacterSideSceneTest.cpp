// The side components added at run time or carried by the real templates: outlines and the buffs that mark a
// body, sleep far from the player, alerts for the AI's hearing and the state hooks of the body's own phases.

#include "SceneFixture.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Template.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/components/SkinnedMeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/ai/Alerts.h"
#include "game/characters/BodyStateHooks.h"
#include "game/characters/CharacterAlerts.h"
#include "game/characters/CharacterName.h"
#include "game/characters/CharacterOutline.h"
#include "game/characters/CharacterSleep.h"
#include "game/characters/Characters.h"
#include "game/characters/SideBuffs.h"

namespace duskline::test {
namespace {

/// Hears every alert in range and keeps it.
class Ear final : public dusk::Component, public IAlertListener {
 public:
  // Copies are kept in the order they arrive, so a test can check both how many alerts were heard
  // and which one came at a given index.
  std::vector<GeneratedAlert> Heard;
  static void Describe(dusk::Schema<Ear>&) {}
  void OnAlert(const GeneratedAlert& alert) override { Heard.push_back(alert); }
};

// The helpers read the materials the renderers hold rather than asking the outline component or
// the buffs, so the tests judge what would be drawn and not what a component believes it has set.
class CharacterSide : public SceneFixture {
 protected:
  /// The outline colour each skinned renderer of the body draws now; empty for one without an outline.
  static std::vector<dusk::Color> OutlineColors(Actor& actor) {
    std::vector<dusk::SkinnedMeshRenderer*> renderers;
    actor.Owner().GetComponentsInChildren(renderers);
    std::vector<dusk::Color> colors;
    // Walks renderer by renderer and adds one entry per outline material. A renderer carrying two
    // outlines would add two entries, which is why tests compare the size of the result with
    // SkinnedCount.
    for (const dusk::SkinnedMeshRenderer* renderer : renderers)
      for (const auto& material : renderer->SharedMaterials())
        if (material && material->Shader() == dusk::ShaderId::Outline) colors.push_back(material->GetColor("_Color"));
    return colors;
  }
  static size_t SkinnedCount(Actor& actor) {
    std::vector<dusk::SkinnedMeshRenderer*> renderers;
    actor.Owner().GetComponentsInChildren(renderers);
    return renderers.size();
  }
  // Exact float comparison is enough here: the colours are expected back as they were pushed, with
  // no arithmetic in between.
  static bool Same(dusk::Color a, dusk::Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
};

TEST_F(CharacterSide, TheLastColourPushedIsShownUntilItsPusherPopsIt) {
  Actor& zombie = SpawnEnemy(201, {0, 0, 4});
  Frames(1);
  ASSERT_GT(SkinnedCount(zombie), 0u);
  // Counted before the outline component exists, so the comparison after the last pop is against
  // the untouched body.
  const size_t slots = zombie.Owner().GetComponentInChildren<dusk::SkinnedMeshRenderer>()->MaterialCount();
  CharacterOutline& outline = *zombie.Owner().AddComponent<CharacterOutline>();
  EXPECT_TRUE(OutlineColors(zombie).empty()) << "nothing pushed, no default: no outline";

  dusk::SceneObject& aim = w.Create("Aim");
  dusk::SceneObject& buff = w.Create("Buff");
  const dusk::Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
  outline.PushColor(aim, red);
  outline.PushColor(buff, blue);
  std::vector<dusk::Color> shown = OutlineColors(zombie);
  ASSERT_EQ(shown.size(), SkinnedCount(zombie)) << "one outline per skinned renderer";
  EXPECT_TRUE(Same(shown[0], blue));
  EXPECT_FLOAT_EQ(outline.Width, 0.03f);

  // Colours stack per pusher. With red from aim below blue from buff, popping aim removes the
  // lower entry and blue stays. Pushing aim again puts red on top, so popping buff then leaves
  // red, and the last pop empties the stack.
  outline.PopColor(aim);  // not the top one: the top stays
  EXPECT_TRUE(Same(OutlineColors(zombie)[0], blue));
  outline.PushColor(aim, red);
  outline.PopColor(buff);
  EXPECT_TRUE(Same(OutlineColors(zombie)[0], red));
  outline.PopColor(aim);
  EXPECT_TRUE(OutlineColors(zombie).empty());
  EXPECT_EQ(zombie.Owner().GetComponentInChildren<dusk::SkinnedMeshRenderer>()->MaterialCount(), slots)
      << "the body's own materials are left as they were";

  // The flag is set while the stack is empty. The push and pop that follow bring the stack back to
  // empty, and this time the default colour takes over instead of the outline vanishing.
  outline.DisplayDefault = true;
  outline.PushColor(aim, red);
  outline.PopColor(aim);
  shown = OutlineColors(zombie);
  ASSERT_FALSE(shown.empty());
  EXPECT_TRUE(Same(shown[0], outline.DefaultColor));
  outline.SetEnabled(false);
  EXPECT_TRUE(OutlineColors(zombie).empty()) << "disabling removes the copies";
  // No colour is on the stack at this point, so it is the default outline that must return, once
  // for each skinned renderer.
  outline.SetEnabled(true);
  EXPECT_EQ(OutlineColors(zombie).size(), SkinnedCount(zombie));
}

TEST_F(CharacterSide, ArmorAndDamageBuffsScaleForTheirDurationAndShowTheirColour) {
  Actor& zombie = SpawnEnemy(201, {0, 0, 4});
  Frames(1);
  CharacterHealth& health = HealthOf(zombie);
  CharacterMotor& motor = MotorOf(zombie);
  // Starting values other than 1 show that a buff scales what it finds and later gives that back.
  // Armour halves 0.8 to 0.4, and a second scaling would show as 0.2. The damage buff doubles 1.5
  // to 3.0.
  health.DamageMultiplier = 0.8f;
  motor.DamageMultiplier = 1.5f;

  ArmorBuff& armor = *zombie.Owner().AddComponent<ArmorBuff>();
  armor.Duration = 1;
  armor.Outline = true;
  armor.Launch();
  armor.Launch();  // already running: no second scaling
  EXPECT_FLOAT_EQ(health.DamageMultiplier, 0.4f);
  ASSERT_FALSE(OutlineColors(zombie).empty()) << "the buff adds an outline to show its colour";
  EXPECT_TRUE(Same(OutlineColors(zombie)[0], armor.OutlineColor));

  DamageBuff& damage = *zombie.Owner().AddComponent<DamageBuff>();
  damage.Duration = 2;
  damage.Launch();
  EXPECT_FLOAT_EQ(motor.DamageMultiplier, 3.0f);
  EXPECT_TRUE(Same(OutlineColors(zombie)[0], armor.OutlineColor)) << "no outline asked of the damage buff";

  // The durations differ so that each buff is seen to end alone: at 1.1 s the armour (1 s) is over
  // while damage (2 s) still runs, and one second later, at 2.1 s, damage is over too.
  Seconds(1.1f);
  EXPECT_FALSE(armor.IsRunning());
  EXPECT_FALSE(armor.Enabled()) << "a spent buff disables itself";
  EXPECT_FLOAT_EQ(health.DamageMultiplier, 0.8f);
  EXPECT_TRUE(OutlineColors(zombie).empty()) << "its colour is popped";
  EXPECT_FLOAT_EQ(motor.DamageMultiplier, 3.0f);
  Seconds(1);
  EXPECT_FLOAT_EQ(motor.DamageMultiplier, 1.5f);

  // A multiplier of 0 cannot be divided back: the saved value returns.
  armor.Multiplier = 0;
  // Dividing the scaled value by the multiplier would be 0 / 0 here, so getting 0.8 back depends
  // on the value remembered at launch.
  armor.Launch();
  EXPECT_TRUE(armor.Enabled()) << "launching a spent buff enables it again";
  EXPECT_FLOAT_EQ(health.DamageMultiplier, 0.0f);
  // No time has passed since the launch, so the restored multiplier comes from disabling the buff
  // and not from its duration running out.
  armor.SetEnabled(false);  // ended early
  EXPECT_FLOAT_EQ(health.DamageMultiplier, 0.8f);
}

TEST_F(CharacterSide, ATemporaryOutlineMarksTheBodyAndThenRemovesItself) {
  Actor& zombie = SpawnEnemy(201, {0, 0, 4});
  Frames(1);
  TempOutline& mark = *zombie.Owner().AddComponent<TempOutline>();
  mark.Duration = 0.5f;
  mark.OutlineColor = {0, 1, 0, 1};
  mark.Launch();
  ASSERT_FALSE(OutlineColors(zombie).empty());
  EXPECT_TRUE(Same(OutlineColors(zombie)[0], mark.OutlineColor));
  // The component removes itself during this wait, so the reference to it must not be used
  // afterwards. The check below looks it up by type instead.
  Seconds(0.7f);
  EXPECT_TRUE(OutlineColors(zombie).empty());
  EXPECT_EQ(zombie.Owner().GetComponent<TempOutline>(), nullptr);

  // Launched by itself when enabled with AutoLaunch.
  TempOutline& self = *zombie.Owner().AddComponent<TempOutline>();
  // Disabled first so that AutoLaunch is already set when the component is next enabled, as
  // enabling is the moment that launches it.
  self.SetEnabled(false);
  self.AutoLaunch = true;
  self.SetEnabled(true);
  EXPECT_TRUE(self.IsRunning());
}

TEST_F(CharacterSide, FarBodiesSleepAndNearOnesWake) {
  Actor& player = SpawnPlayer({1023});
  Actor& zombie = SpawnEnemy(201, {0, 0, 59});
  Frames(2);
  ASSERT_EQ(Characters::MainPlayer.Actor.Get(), &player);
  CharacterSleep& sleep = *zombie.Owner().AddComponent<CharacterSleep>();
  dusk::RigidBody& body = *zombie.Owner().GetComponent<dusk::RigidBody>();
  // Read before the body first sleeps. Sleep makes the body kinematic, and waking has to bring
  // back this earlier value, not simply clear the flag.
  const bool kinematic = body.IsKinematic();
  Frames(1);
  EXPECT_FALSE(sleep.IsAsleep()) << "59 m is within the sleep distance";
  EXPECT_TRUE(MotorOf(zombie).Enabled());

  zombie.GetTransform().SetPosition({0, 0, 61});
  Frames(1);
  EXPECT_TRUE(sleep.IsAsleep());
  EXPECT_FALSE(MotorOf(zombie).Enabled());
  EXPECT_FALSE(zombie.Owner().GetComponent<dusk::Animator>()->Enabled());
  EXPECT_TRUE(body.IsKinematic());

  // Falling asleep and waking use different distances: sleep starts between 59 and 61 m, waking
  // between 30 and 15 m. In the gap the body keeps its state, so one hovering near a single limit
  // would not flip every frame.
  zombie.GetTransform().SetPosition({0, 0, 30});
  Frames(1);
  EXPECT_TRUE(sleep.IsAsleep()) << "between the distances nothing changes";
  zombie.GetTransform().SetPosition({0, 0, 15});
  Frames(1);
  EXPECT_FALSE(sleep.IsAsleep()) << "wakes in the next frame";
  EXPECT_TRUE(MotorOf(zombie).Enabled());
  EXPECT_TRUE(zombie.Owner().GetComponent<dusk::Animator>()->Enabled());
  EXPECT_EQ(body.IsKinematic(), kinematic);
}

TEST_F(CharacterSide, BodiesAndStruckObjectsRaiseAlertsWithTheirRanges) {
  Actor& player = SpawnPlayer({1023});
  Actor& zombie = SpawnEnemy(201, {0, 0, 4});
  Frames(2);
  dusk::SceneObject& listener = w.Create("Ear");
  listener.GetTransform().SetPosition({0, 0, 10});
  Ear& ear = *listener.AddComponent<Ear>();
  Alerts::AddListener(ear);

  CharacterAlerts* carried = zombie.Owner().GetComponent<CharacterAlerts>();
  ASSERT_NE(carried, nullptr) << "every zombie template carries its alerts";
  CharacterAlerts& alerts = *carried;
  alerts.Land = 3;  // too short to reach the ear 6 m away
  // The ear is 6 m from the zombie, so a range of 8 reaches it where the landing range of 3 did
  // not.
  alerts.Hurt = 8;
  alerts.OnLand();
  EXPECT_TRUE(ear.Heard.empty());
  Hit hit;
  hit.Attacker = &player.Owner();
  hit.Position = zombie.GetTransform().Position();
  // The hit names the player as attacker, yet the alert must name the zombie. The struck crate
  // further down takes the same hit and gives the opposite credit.
  zombie.Owner().SendMessage("OnHit", hit);
  ASSERT_EQ(ear.Heard.size(), 1u);
  EXPECT_EQ(ear.Heard[0].Actor.Get(), &zombie) << "a body's own noises are credited to it";
  EXPECT_FLOAT_EQ(ear.Heard[0].Range, 8.0f);
  alerts.OnDead();
  EXPECT_EQ(ear.Heard.size(), 2u);

  // Footsteps are quiet in cover or crouching; the motor's crouch is read through its state.
  alerts.OnFootstep(zombie.GetTransform().Position());
  EXPECT_EQ(ear.Heard.size(), 3u);

  dusk::SceneObject& crate = w.Create("Crate");
  HitAlerts& struck = *crate.AddComponent<HitAlerts>();
  crate.SendMessage("OnHit", hit);
  EXPECT_EQ(ear.Heard.size(), 3u) << "no range, no alert";
  // The same hit is sent again, so the range alone makes the difference. 20 m covers the 6 m
  // between the hit position and the ear.
  struck.Range = 20;
  crate.SendMessage("OnHit", hit);
  ASSERT_EQ(ear.Heard.size(), 4u);
  EXPECT_EQ(ear.Heard[3].Actor.Get(), &player) << "credited to the attacker";
  EXPECT_TRUE(ear.Heard[3].IsHostile);
  Alerts::RemoveListener(ear);
}

TEST_F(CharacterSide, StateHooksReportTheBodysPhasesAndIgnoreAnimatorsWithoutAMotor) {
  Actor& zombie = SpawnEnemy(201, {0, 0, 4});
  Frames(2);
  CharacterMotor& motor = MotorOf(zombie);
  dusk::AnimatorRuntime& runtime = zombie.Owner().GetComponent<dusk::Animator>()->Runtime();
  const dusk::StateInfo state;
  SpawnAnimation spawn;
  GetUpAnimation getUp;
  GetHitAnimation getHit;
  // The hooks are called directly, without playing a state, and find the motor through the
  // animator runtime. All three are entered before one is left, which shows that the phases are
  // separate flags that can hold together.
  spawn.OnEnter(runtime, state, 0);
  getUp.OnEnter(runtime, state, 0);
  getHit.OnEnter(runtime, state, 0);
  EXPECT_TRUE(motor.IsSpawning());
  EXPECT_TRUE(motor.IsGettingUp());
  EXPECT_TRUE(motor.IsGettingHit());
  spawn.OnExit(runtime, state, 0);
  getUp.OnExit(runtime, state, 0);
  getHit.OnExit(runtime, state, 0);
  EXPECT_FALSE(motor.IsSpawning());
  EXPECT_FALSE(motor.IsGettingUp());
  EXPECT_FALSE(motor.IsGettingHit());

  // A body destroyed leaves its animator without a motor: the hooks do nothing.
  dusk::Animator& other = *w.Create("Prop").AddComponent<dusk::Animator>();
  // These hook objects served the zombie a moment ago. Its flag staying false shows that the motor
  // is looked up from the runtime passed in, not remembered from an earlier call.
  spawn.OnEnter(other.Runtime(), state, 0);
  getHit.OnExit(other.Runtime(), state, 0);
  EXPECT_FALSE(motor.IsSpawning());
}

TEST_F(CharacterSide, ASurvivorShowsItsNameOverItsHeadWhileItLives) {
  std::string error;
  const dusk::Asset<dusk::Template> nurse = dusk::Asset<dusk::Template>::Load("Avatars/Survivor_Nurse", &error);
  ASSERT_TRUE(nurse) << error;
  dusk::SceneObject& body = nurse->Instantiate(dusk::Vec3(0, 0, 6), dusk::kIdentity);
  CharacterName* name = body.GetComponent<CharacterName>();
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->Name, "Nurse");
  Frames(1);
  dusk::SceneObject* label = name->LabelObject();
  ASSERT_NE(label, nullptr);
  dusk::SceneObject* text = label->FindChild("Face/Canvas/Text");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->GetComponent<dusk::Text>()->GetText(), "Nurse");
  // The body stands at y = 0, so the label's world height equals Height itself.
  EXPECT_NEAR(label->GetTransform().Position().y, name->Height, 1e-4f);
  // Death deactivates the label but does not destroy it, so the same object is shown again on
  // resurrection and the pointer taken above stays usable.
  name->OnDead();
  EXPECT_FALSE(label->ActiveSelf());
  name->OnResurrect();
  EXPECT_TRUE(label->ActiveSelf());
}

}  // namespace
}  // namespace duskline::test
