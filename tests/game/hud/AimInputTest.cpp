#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/platform/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "game/ai/AIMovement.h"
#include "game/characters/Cover.h"
#include "game/hud/HudFixture.h"
#include "game/hud/TouchPads.h"

namespace duskline::test {
namespace {

class AimInputTest : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    MakeCamera()->GetTransform().SetPosition(dusk::Vec3(0, 1.2f, 0));
    player = MakePlayer(dusk::Vec3(0, 0, -0.5f));
    probe = w.Create("Probe").AddComponent<AimEventProbe>();
    pad = w.Create("AimPad").AddComponent<TouchAim>();
  }
  /// A finger down at `from`, dragged to `to`, held for `frames` frames.
  void Drag(dusk::Vec2 from, dusk::Vec2 to, int frames) {
    dusk::UiSystem::Get().ProcessPointer({from, true, true, false});
    dusk::PointerEvent down;
    down.position = from;
    pad->OnPointerDown(down);
    dusk::UiSystem::Get().ProcessPointer({to, false, true, false});
    Frames(frames);
  }
  void Lift(dusk::Vec2 at) {
    dusk::PointerEvent up;
    up.position = at;
    pad->OnPointerUp(up);
  }
  /// A sniper as its template and table row make it, in the player's hand: fired on the finger's release, not
  /// waiting for an enemy under the crosshair (the finger has left it by then), looking through a scope.
  Gun* EquipSniper() {
    Gun* sniper = MakeGun("Sniper", 10);
    sniper->WeaponId = 1024;
    sniper->Type = WeaponType::Sniper;
    sniper->Rate = 0.9f;
    sniper->FireOnKeyUp = sniper->IsAimOutOfCover = true;
    sniper->SetScopeId(8);
    sniper->GetTransform().SetParent(&player.object->GetTransform(), false);
    inventory->WeaponDic[1] = SlotOf(*sniper);
    inventory->SetCurrentSlotId(1);
    player.motor->SetEquipWeapon(SlotOf(*sniper));
    Frames(80);
    return sniper;
  }
  Body player;
  AimEventProbe* probe = nullptr;
  TouchAim* pad = nullptr;
};

TEST_F(AimInputTest, ADragTurnsTheAimAndAnEnemyUnderTheCrosshairIsShot) {
  Body enemy = MakeEnemy("Zombie", dusk::Vec3(3, 0, 10));
  // 376 px to the right at sensitivity 80 and a 60° view on a 1080 px wide screen: about 16.7° of yaw.
  Drag({300, 800}, {676, 800}, 1);
  EXPECT_TRUE(input->IsFireReady);
  EXPECT_NEAR(input->FireAngles.y, 376 * 0.8f * 60.0f / 1080, 0.05f);
  EXPECT_EQ(input->FireAngles.x, 0);
  const int loaded = gun->LoadedBullets;
  Frames(20);
  EXPECT_EQ(probe->enters, 1) << "the same enemy under the crosshair is entered once";
  EXPECT_EQ(probe->last, enemy.motor);
  EXPECT_EQ(controller->CurrentAimMotor(), enemy.motor);
  EXPECT_LT(gun->LoadedBullets, loaded);

  dusk::PointerEvent up;
  up.position = {676, 800};
  pad->OnPointerUp(up);
  Frames(2);
  EXPECT_FALSE(input->IsFireReady);
  EXPECT_EQ(controller->CurrentAimMotor(), nullptr);
  EXPECT_GE(probe->exits, 1);
  EXPECT_TRUE(faults.empty()) << faults.front();
}

TEST_F(AimInputTest, AFirstPersonGunWithAScopeZoomsWhileItFiresWithTheScopeSwitchOn) {
  // The player sees the battle through its eyes: its body runs no animator, so nothing times an aim pose there.
  player.actor->IsShowAvatar = false;
  MakeEnemy("Zombie", dusk::Vec3(0, 0, 10));
  struct Case {
    int scopeId;
    bool scopeSwitch, zooms;
  };
  for (const Case& c : {Case{3, true, true}, Case{6, true, true}, Case{3, false, false}, Case{0, true, false}}) {
    gun->SetScopeId(c.scopeId);
    UserData::IsAutoScope = c.scopeSwitch;
    Drag({540, 800}, {540, 800}, 20);
    EXPECT_TRUE(controller->FireInput) << c.scopeId << " " << c.scopeSwitch;
    EXPECT_EQ(controller->ZoomInput, c.zooms) << c.scopeId << " " << c.scopeSwitch;
    EXPECT_EQ(player.motor->IsZooming(), c.zooms) << c.scopeId << " " << c.scopeSwitch;
    dusk::PointerEvent up;
    up.position = {540, 800};
    pad->OnPointerUp(up);
    Frames(30);
    EXPECT_FALSE(controller->ZoomInput) << "the zoom ends with the fire";
  }
  UserData::IsAutoScope = true;
  EXPECT_TRUE(faults.empty()) << faults.front();
}

TEST_F(AimInputTest, ASniperFiresOneRoundWhenTheFingerLiftsAndNoneWhileItIsHeld) {
  player.actor->IsShowAvatar = false;
  MakeEnemy("Zombie", dusk::Vec3(0, 0, 10));
  Gun* sniper = EquipSniper();
  ASSERT_TRUE(sniper->WeaponInfo());
  ASSERT_FALSE(sniper->WeaponInfo()->IsAimFire);
  ASSERT_EQ(player.motor->EquippedWeapon().Gun(), sniper);

  for (int round = 1; round <= 2; ++round) {
    Drag({540, 800}, {540, 800}, 60);
    EXPECT_EQ(sniper->LoadedBullets, 11 - round) << "held, round " << round;
    EXPECT_TRUE(controller->IsScoping()) << round;
    Lift({540, 800});
    Frames(90);
    EXPECT_EQ(sniper->LoadedBullets, 10 - round) << "lifted, round " << round;
  }
  EXPECT_TRUE(faults.empty()) << faults.front();
}

// Held up, a sniper's scope overlay closes in round the eyepiece over a short lift, whether an enemy is under the
// crosshair or not: waiting for one, the raised eyepiece filled the screen with the scope's dark tube. Lifted, the
// overlay opens from where it had got to, never darker, and is gone.
TEST_F(AimInputTest, ASnipersScopeOverlayClosesInOverAShortLiftWithOrWithoutATargetAndOpensAfter) {
  player.actor->IsShowAvatar = false;
  dusk::Image* overlay = w.Create("Scope").AddComponent<dusk::Image>();
  controller->Scope = overlay;
  EquipSniper();
  const auto alpha = [overlay] {
    const float* a = overlay->Material().Floats.Find("_Alpha");
    return a ? *a : 0.0f;
  };
  for (const bool target : {false, true}) {
    SCOPED_TRACE(target ? "on an enemy" : "on nothing");
    if (target) MakeEnemy("Zombie", dusk::Vec3(0, 0, 10));
    Drag({540, 800}, {540, 800}, 2);
    EXPECT_TRUE(overlay->Owner().ActiveSelf());
    EXPECT_GT(alpha(), 0);
    EXPECT_LT(alpha(), 1) << "it comes in, not at once";
    Frames(12);
    EXPECT_EQ(alpha(), 1) << "in a fifth of a second";
    Lift({540, 800});
    float last = alpha();
    int frames = 0;
    for (; overlay->Owner().ActiveSelf() && frames < 60; ++frames) {
      Frames(1);
      EXPECT_LE(alpha(), last);
      last = alpha();
    }
    EXPECT_FALSE(overlay->Owner().ActiveSelf()) << "gone within a second";
    EXPECT_GT(frames, 5) << "it fades";
    Frames(60);
  }
  EXPECT_TRUE(faults.empty()) << faults.front();
}

// A gun that fires without an enemy under the crosshair (a sniper; any gun with auto-fire on) still lets go of the
// enemy once the crosshair has left it: the crosshair is no longer shown on it, and nothing names it as aimed at.
TEST_F(AimInputTest, TheCrosshairLetsGoOfAnEnemyItHasLeftThoughTheGunFiresWithoutOne) {
  player.actor->IsShowAvatar = false;
  Body enemy = MakeEnemy("Zombie", dusk::Vec3(0, 0, 10));
  struct Case {
    const char* name;
    bool sniper, autoFire;
  };
  for (const Case& c : {Case{"auto-fire", false, true}, Case{"sniper", true, false}}) {
    SCOPED_TRACE(c.name);
    if (c.sniper) {
      ASSERT_FALSE(EquipSniper()->WeaponInfo()->IsAimFire);
    }
    UserData::IsAUTOFire = c.autoFire;
    probe->enters = probe->exits = 0;
    Drag({540, 800}, {540, 800}, 30);
    ASSERT_EQ(controller->CurrentAimMotor(), enemy.motor) << "on the enemy";
    EXPECT_EQ(probe->enters, 1);
    EXPECT_EQ(probe->exits, 0);
    // The finger still down, dragged some 17° aside: the enemy 10 m off is 3 m beside the crosshair.
    dusk::UiSystem::Get().ProcessPointer({{916, 800}, false, true, false});
    Frames(10);
    EXPECT_TRUE(input->IsFireReady);
    EXPECT_EQ(controller->CurrentAimMotor(), nullptr) << "off the enemy";
    EXPECT_EQ(controller->CurrentAimSceneObject.Get(), nullptr);
    EXPECT_EQ(probe->exits, 1) << "left once";
    Lift({916, 800});
    Frames(90);
    input->FireAngles = dusk::Vec3(0);
    Frames(30);
  }
  UserData::IsAUTOFire = false;
  EXPECT_TRUE(faults.empty()) << faults.front();
}

TEST_F(AimInputTest, TheAimStopsAtTheCameraLimitsAndOutsidePlayingNothingMoves) {
  Drag({100, 800}, {1080, 800}, 1);
  Drag({100, 800}, {1080, 800}, 1);
  Drag({100, 800}, {1080, 800}, 1);
  EXPECT_EQ(input->FireAngles.y, camera->MaxAngle.y);
  // Back off the limit at once.
  Drag({600, 800}, {500, 800}, 1);
  EXPECT_LT(input->FireAngles.y, camera->MaxAngle.y);

  const dusk::Vec3 before = input->FireAngles;
  menu->state = GameState::Ready;
  Drag({500, 800}, {900, 400}, 2);
  EXPECT_EQ(input->FireAngles, before);
  EXPECT_FALSE(pad->isPressed);
}

TEST_F(AimInputTest, ACoverIndexOutsideTheBattlesCoversChangesNothing) {
  for (int index : {-1, 0, 3}) {
    input->SwitchCover(index);
    EXPECT_FALSE(input->IsCoverSwitching) << index;
  }
  EXPECT_TRUE(faults.empty()) << faults.front();
}

TEST_F(AimInputTest, ACoverSwitchRunsToTheCoverPointAndNotToTheCoverStandingBesideIt) {
  AIMovement* movement = player.object->AddComponent<AIMovement>();
  dusk::SceneObject& point = w.Create("A1");
  point.GetTransform().SetPosition(dusk::Vec3(0, 0, 8));
  dusk::SceneObject& wall = w.Create("Wall");
  wall.SetLayer(Layers::CoverLayer);
  wall.GetTransform().SetPosition(dusk::Vec3(2.5f, 0, 8.5f));
  wall.AddComponent<dusk::BoxCollider>()->SetTrigger(true);
  world->PlayerCovers = {&point.GetTransform()};
  world->PlayerCoversDict[dusk::Ref<dusk::Transform>(&point.GetTransform()).Key()] = wall.AddComponent<Cover>();
  Frames(1);

  input->SwitchCover(0);
  EXPECT_TRUE(input->IsCoverSwitching);
  const dusk::Vec3 destination = movement->Destination();
  EXPECT_NEAR(destination.x, 0.0f, 1e-3f);
  EXPECT_NEAR(destination.z, 8.0f, 1e-3f);
  EXPECT_TRUE(faults.empty()) << faults.front();
}

// Running to a zone's first cover, the view turns with the run while the cover is far, and toward the way the cover
// faces over the last metres: a short step to a cover off to one side swung the view onto the wall beside the lane.
TEST_F(AimInputTest, RunningToAZonesFirstCoverTheViewFollowsTheRunOnlyWhileTheCoverIsFar) {
  AIMovement* movement = player.object->AddComponent<AIMovement>();
  struct Case {
    float x, z;       // m: the cover point, from the player
    float leastTurn;  // degrees the view turns toward the run at its widest, at least
    float mostTurn;   // and at most
  };
  // The run's way is 53 degrees right of the cover's facing in both.
  for (const Case c : {Case{3.2f, 2.4f, 0.0f, 12.0f}, Case{16.0f, 12.0f, 30.0f, 60.0f}}) {
    dusk::SceneObject& point = w.Create("A1");
    const dusk::Vec3 start = player.object->GetTransform().Position();
    point.GetTransform().SetPosition(start + dusk::Vec3(c.x, 0, c.z));
    world->PlayerCovers = {&point.GetTransform()};
    world->NextAreaTarget = &point.GetTransform();
    world->NextAreaTargetPos = point.GetTransform().Position();
    world->NextAreaTargetUsed = false;
    camera->Horizontal = camera->HorizontalTarget = 0;
    Frames(1);
    input->SwitchCover(0);
    // The fixture's body has no walk to carry it, so it is carried along the way at a run's pace.
    const dusk::Vec3 step = dusk::Normalize(dusk::Vec3(c.x, 0, c.z)) * 0.05f;
    float widest = 0;
    for (int frame = 0; frame < 600 && !world->NextAreaTargetUsed; ++frame) {
      dusk::Transform& body = player.object->GetTransform();
      body.SetPosition(body.Position() + step);
      Frames(1);
      widest = std::max(widest, camera->HorizontalTarget);
    }
    EXPECT_TRUE(world->NextAreaTargetUsed) << c.x << ": the player reached the cover";
    EXPECT_NEAR(camera->HorizontalTarget, 0.0f, 1.0f) << c.x << ": at the cover the view looks the way it faces";
    EXPECT_GE(widest, c.leastTurn) << c.x;
    EXPECT_LE(widest, c.mostTurn) << c.x;
    movement->ToStopMoving();
    Frames(30);
    dusk::Destroy(point);
  }
  EXPECT_TRUE(faults.empty()) << faults.front();
}

TEST_F(AimInputTest, ThePlayerGoesBackToItsCoverAfterOneUnbrokenSecondOutOfItAndNeverWhileRiding) {
  dusk::SceneObject& point = w.Create("A1");
  point.GetTransform().SetPosition(player.object->GetTransform().Position());
  world->PlayerCovers = {&point.GetTransform()};
  player.actor->CurrentCoverIndex = 0;
  // The player has stood out of cover since it was made; a ride breaks that stretch.
  player.actor->IsRunElevator = true;
  Frames(50);
  EXPECT_FALSE(input->IsCoverSwitching) << "no return while riding";
  player.actor->IsRunElevator = false;
  Frames(30);
  EXPECT_FALSE(input->IsCoverSwitching) << "0.6 s out of cover is not enough";
  player.actor->IsRunElevator = true;
  Frames(1);
  player.actor->IsRunElevator = false;
  Frames(30);
  EXPECT_FALSE(input->IsCoverSwitching) << "two stretches of 0.6 s do not add up";
  Frames(25);
  EXPECT_TRUE(input->IsCoverSwitching) << "1.1 s in one stretch sends the player back";
  EXPECT_EQ(player.actor->CurrentCoverIndex, 0);
  EXPECT_TRUE(faults.empty()) << faults.front();
}

// A switch whose player is put off the cover point is over: the player, stepped aside at the point for a passing
// survivor, stood there for good, its gun lowered against the cover in front, while the switch waited for a cover it
// never took. On the point the switch holds, though no cover is taken there: sending the player again each second
// would cancel its fire.
TEST_F(AimInputTest, ACoverSwitchEndsWhenThePlayerIsPutOffThePointAndThePlayerGoesBackAfterASecond) {
  AIMovement* movement = player.object->AddComponent<AIMovement>();
  dusk::SceneObject& point = w.Create("A1");
  const dusk::Vec3 at = player.object->GetTransform().Position() + dusk::Vec3(0, 0, 0.05f);
  point.GetTransform().SetPosition(at);
  world->PlayerCovers = {&point.GetTransform()};
  player.actor->CurrentCoverIndex = 0;
  Frames(1);
  input->SwitchCover(0);
  Frames(5);
  ASSERT_EQ(movement->CurrentMode(), AIMovement::Mode::none) << "the player is on the point";
  Frames(60);
  EXPECT_TRUE(input->IsCoverSwitching) << "on the point the switch holds";
  EXPECT_EQ(movement->CurrentMode(), AIMovement::Mode::none) << "and the player is not sent again";

  // The side step off the point, then a second standing there.
  player.object->GetTransform().SetPosition(at + dusk::Vec3(0.5f, 0, -0.5f));
  Frames(1);
  EXPECT_FALSE(input->IsCoverSwitching) << "at rest off the point, the switch is over";
  Frames(40);
  EXPECT_EQ(movement->CurrentMode(), AIMovement::Mode::none) << "0.8 s is not yet enough";
  Frames(20);
  EXPECT_TRUE(input->IsCoverSwitching);
  EXPECT_EQ(movement->CurrentMode(), AIMovement::Mode::toPosition) << "the player runs back to the point";
  EXPECT_NEAR(dusk::Distance(movement->Destination(), at), 0.0f, 1e-3f);

  // A switch to a far point holds while the way is still to go, though the body stands (nothing walks it here).
  point.GetTransform().SetPosition(at + dusk::Vec3(0, 0, 20));
  input->SwitchCover(0);
  Frames(100);
  EXPECT_TRUE(input->IsCoverSwitching);
  EXPECT_EQ(movement->CurrentMode(), AIMovement::Mode::toPosition);
  EXPECT_TRUE(faults.empty()) << faults.front();
}

TEST_F(AimInputTest, TheKeyboardsReloadButtonReloadsAndOtherKeysDoNot) {
  gun->LoadedBullets = 10;
  dusk::Input keys;
  keys.KeyDown("T");
  input->UpdateReload(&keys);
  Frames(240);
  EXPECT_EQ(gun->LoadedBullets, 10);

  keys.KeyDown("R");
  input->UpdateReload(&keys);
  EXPECT_TRUE(controller->isScopeClose);
  Frames(240);
  EXPECT_EQ(gun->LoadedBullets, gun->MagazineSize);
  EXPECT_TRUE(faults.empty()) << faults.front();
}

TEST_F(AimInputTest, ARevivedPlayerLetsGoOfTheFireAndTheCoverSwitch) {
  input->IsFireReady = true;
  input->IsCoverSwitching = true;
  controller->FireInput = true;
  player.actor->OnResurrect();
  EXPECT_FALSE(input->IsFireReady);
  EXPECT_FALSE(input->IsCoverSwitching);
  EXPECT_FALSE(controller->FireInput);
}

TEST_F(AimInputTest, WithoutAGunInHandTheCameraKeepsItsPlaceAndStillTurns) {
  player.motor->SetEquipWeapon(WeaponDescription{});
  inventory->WeaponDic.clear();
  dusk::Destroy(gun->Owner());
  camera->HorizontalTarget = 90;
  const dusk::Vec3 place = camera->GetTransform().Position();
  Frames(120);
  EXPECT_TRUE(faults.empty()) << faults.front();
  EXPECT_NEAR(dusk::Distance(camera->GetTransform().Position(), place), 0.0f, 1e-3f);
  EXPECT_GT(camera->GetTransform().Forward().x, 0.95f) << "the view turned to the target yaw";
}

}  // namespace
}  // namespace duskline::test
