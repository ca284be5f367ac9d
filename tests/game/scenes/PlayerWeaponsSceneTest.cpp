// The player's template with its real inventory and hidden body, each of the seven weapons through its whole life:
// drawn through the body's equip state and the view, fired, emptied, reloaded, a reload interrupted, a switch away
// in the middle of a reload, a grenade thrown. After each step the body and the view can act again.

#include <string>

#include "SceneFixture.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Template.h"
#include "engine/scene/Transform.h"
#include "game/core/GameHelper.h"
#include "game/data/GameDataManager.h"
#include "game/data/StaticDatas.h"
#include "game/data/UserData.h"
#include "game/hud/ThirdPersonController.h"
#include "game/weapons/BaseGun.h"
#include "game/weapons/CharacterGrenade.h"
#include "game/weapons/CharacterInventory.h"
#include "game/weapons/IGunAction.h"

namespace duskline::test {
namespace {

struct Weapon {
  const char* name;
  int id;
  int other;  ///< The weapon of slot 1, switched to in the middle of a reload.
};

const Weapon kWeapons[] = {
    {"Pistol", 1001, 1023}, {"Breaker", 1011, 1001},   {"Ranger", 1023, 1001}, {"Stork", 1024, 1001},
    {"Mule", 1013, 1001},   {"Hailstorm", 1071, 1001}, {"Magnet", 1072, 1001},
};

class PlayerWeaponsScene : public SceneFixture {
 protected:
  Actor* player = nullptr;
  CharacterMotor* motor = nullptr;

  IGunAction* ViewOf(BaseGun& gun) const { return gun.GunAction.Get(); }
  /// The battle's camera puts the player behind the arms of the gun in hand.
  void EnterArmsViewing(BaseGun& gun) const {
    if (IGunAction* view = ViewOf(gun); view && !view->IsArmsViewing()) view->OnEnterArmsViewing();
  }
  std::string ViewState(BaseGun& gun) const {
    dusk::Animator* animator = gun.FirstPersonAnimator.Get();
    IGunAction* view = ViewOf(gun);
    return std::string(animator ? animator->Runtime().CurrentState(0).Name() : "-") + " equip " +
           std::to_string(static_cast<int>(motor->WeaponEquipState())) + " reloading " +
           std::to_string(motor->IsReloading()) + " throwing " + std::to_string(motor->IsThrowingGrenade()) +
           " viewing " + std::to_string(view && view->IsArmsViewing()) + " view reloading " +
           std::to_string(view && view->IsReloading()) + " gun ready " + std::to_string(motor->IsGunReady()) +
           " aiming " + std::to_string(motor->IsAiming()) + " aimable " + std::to_string(motor->IsInAimableState()) +
           " aim forward " +
           (gun.Aim ? std::to_string(dusk::Dot(gun.Aim->Forward(), motor->GetTransform().Forward())) : "none") +
           " muzzle forward " + std::to_string(dusk::Dot(gun.Direction(), motor->GetTransform().Forward())) +
           " body layers " + std::string(motor->GetComponent<dusk::Animator>()->Runtime().CurrentState(0).Name()) +
           "/" + std::string(motor->GetComponent<dusk::Animator>()->Runtime().CurrentState(1).Name());
  }
};

TEST_F(PlayerWeaponsScene, EveryWeaponDrawsFiresReloadsIsInterruptedSwitchedAndThrowsWithoutSticking) {
  for (const Weapon& weapon : kWeapons) {
    SCOPED_TRACE(weapon.name);
    player = &SpawnPlayer({weapon.id, weapon.other});
    motor = &MotorOf(*player);
    player->GrenadeController->RemainCount = 3;
    BaseGun* gun = GunIn(*player, 0);
    ASSERT_NE(gun, nullptr);
    ASSERT_NE(ViewOf(*gun), nullptr) << "the hidden body's gun has its first-person view";

    // Drawn through the body's equip state: the gun is in hand once the animator's hook ends it.
    EnterArmsViewing(*gun);
    EXPECT_TRUE(RunUntil([&] { return Settled(*player, *gun); })) << ViewState(*gun);

    // Fired down to empty, one shot at a time.
    ASSERT_TRUE(Fire(*player, *gun)) << ViewState(*gun);
    EXPECT_TRUE(RunUntil([&] { return Settled(*player, *gun); }));
    gun->LoadedBullets = 1;
    ASSERT_TRUE(Fire(*player, *gun)) << ViewState(*gun);
    EXPECT_EQ(gun->LoadedBullets, 0);

    // An empty gun reloads through the body's reload states and the view's reload, and ends full.
    motor->InputReload();
    EXPECT_TRUE(RunUntil([&] { return motor->IsReloading(); }, 1)) << "the reload starts";
    EXPECT_TRUE(RunUntil([&] { return Settled(*player, *gun); }, 8)) << ViewState(*gun);
    EXPECT_EQ(gun->LoadedBullets, gun->MagazineSize);

    // A reload interrupted by the trigger, as the player's fire button does it: a gun that loads shell by shell
    // stops loading and fires; a magazine runs its reload out first. Either way a shot leaves and both come back.
    gun->LoadedBullets = 1;
    motor->InputReload();
    ASSERT_TRUE(RunUntil([&] { return motor->IsReloading(); }, 1)) << ViewState(*gun);
    Seconds(0.1f);
    EXPECT_TRUE(Fire(*player, *gun, 8)) << ViewState(*gun);
    EXPECT_TRUE(RunUntil([&] { return Settled(*player, *gun); }, 8)) << ViewState(*gun);

    // Switched away in the middle of a reload: the other weapon arrives and nothing of the reload is left.
    gun->LoadedBullets = 0;
    motor->InputReload();
    ASSERT_TRUE(RunUntil([&] { return motor->IsReloading(); }, 1));
    Seconds(0.1f);
    motor->InputTakeWeapon(1);
    BaseGun* other = GunIn(*player, 1);
    ASSERT_NE(other, nullptr);
    ASSERT_TRUE(RunUntil([&] { return motor->WeaponEquipState() == WeaponEquipState::equipped; }, 6));
    EnterArmsViewing(*other);
    EXPECT_TRUE(RunUntil([&] { return Settled(*player, *other); }, 6)) << ViewState(*other);
    EXPECT_FALSE(gun->GunAction && gun->GunAction->IsReloading());
    EXPECT_TRUE(Fire(*player, *other)) << "the other weapon fires";
    motor->InputTakeWeapon(0);
    Frames(1);
    ASSERT_TRUE(RunUntil([&] { return motor->WeaponEquipState() == WeaponEquipState::equipped; }, 6));
    EnterArmsViewing(*gun);
    EXPECT_TRUE(RunUntil([&] { return Settled(*player, *gun); }, 6)) << ViewState(*gun);
    EXPECT_EQ(gun->LoadedBullets, gun->MagazineSize) << "the empty gun reloads once it is in hand again";

    // A grenade thrown: the body throws it, the view plays its throw, and both come back.
    const int grenades = player->GrenadeController->RemainCount;
    motor->InputThrowGrenade(dusk::Vec3(0, 0, 10));
    EXPECT_TRUE(motor->IsThrowingGrenade());
    EXPECT_TRUE(RunUntil([&] { return player->GrenadeController->RemainCount < grenades; }, 4)) << "released";
    EXPECT_TRUE(RunUntil([&] { return Settled(*player, *gun); }, 6)) << ViewState(*gun);
    ASSERT_TRUE(Fire(*player, *gun)) << "the gun fires again after the throw: " << ViewState(*gun);

    dusk::Destroy(player->Owner());
    Frames(1);
    UserData::CharacterInventorys.clear();
  }
}

// A magazine load the view cuts short as it is unloaded while the motor still loads counts as done once the state
// that decides it has reached the view's ReloadEndTime (0.9), and as cancelled before: each kind reads the progress
// of its own reload state. (A weapon switch cancels the motor's load before it unloads the view.)
TEST_F(PlayerWeaponsScene, ALoadCutShortIsDoneFromTheReloadEndTimeOnAndCancelledBefore) {
  struct Case {
    const char* name;
    int id;
    float from, to;  ///< The decisive state's normalised time when the load is cut.
    bool done;
  };
  const Case cases[] = {
      {"Pistol", 1001, 0.9f, 1, true},    {"Pistol", 1001, 0.3f, 0.85f, false},
      {"Ranger", 1023, 0.9f, 1, true},    {"Ranger", 1023, 0.3f, 0.85f, false},
      {"Magnet", 1072, 0.9f, 1, true},    {"Magnet", 1072, 0.3f, 0.85f, false},
      {"Mule", 1013, 0.9f, 1, true},      {"Mule", 1013, 0.3f, 0.85f, false},
      {"Hailstorm", 1071, 0.9f, 1, true}, {"Hailstorm", 1071, 0.3f, 0.85f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.done ? " done" : " cancelled"));
    player = &SpawnPlayer({c.id, 1001});
    motor = &MotorOf(*player);
    BaseGun* gun = GunIn(*player, 0);
    ASSERT_NE(gun, nullptr);
    IGunAction* view = ViewOf(*gun);
    ASSERT_NE(view, nullptr);
    EnterArmsViewing(*gun);
    ASSERT_TRUE(RunUntil([&] { return Settled(*player, *gun); })) << ViewState(*gun);

    gun->LoadedBullets = 0;
    motor->InputReload();
    const dusk::Animator* animator = gun->FirstPersonAnimator.Get();
    ASSERT_NE(animator, nullptr);
    const auto reached = [&] {
      const dusk::StateInfo state = animator->Runtime().CurrentState(0);
      const bool decisive =
          state.IsName("Reload") || state.IsName("Reload Out Of Ammo") || state.IsName("Reload Ammo Left");
      return decisive && view->IsReloading() && motor->IsLoadingMagazine() && state.normalizedTime >= c.from &&
             state.normalizedTime < c.to;
    };
    ASSERT_TRUE(RunUntil(reached, 8)) << ViewState(*gun);
    view->OnUnload();
    EXPECT_FALSE(motor->IsLoadingMagazine());
    EXPECT_EQ(gun->LoadedBullets, c.done ? gun->MagazineSize : 0);

    dusk::Destroy(player->Owner());
    Frames(1);
    UserData::CharacterInventorys.clear();
  }
}

// A shot fired in the middle of a shell-by-shell reload stops it: every shell whose push reached the view's
// ReloadEndTime (0.9) is in the magazine, the shell being pushed short of it is not, and no further shell goes in.
// Fired at each of the reload's first 80 frames (the open, the first push and most of the second), for both guns
// that load so; the push that ends in the very frame of the shot is home.
TEST_F(PlayerWeaponsScene, AShotMidReloadKeepsEveryShellPushedHomeAndStopsTheReload) {
  for (const Weapon& weapon : {kWeapons[1], kWeapons[3]}) {
    SCOPED_TRACE(weapon.name);
    player = &SpawnPlayer({weapon.id, weapon.other});
    motor = &MotorOf(*player);
    BaseGun* gun = GunIn(*player, 0);
    ASSERT_NE(gun, nullptr);
    ASSERT_FALSE(gun->ReloadWithMagazines);
    const dusk::Animator* animator = gun->FirstPersonAnimator.Get();
    ASSERT_NE(animator, nullptr);
    EnterArmsViewing(*gun);
    const auto ready = [&] { return motor->EquippedWeapon().Gun() == gun && Settled(*player, *gun); };
    ASSERT_TRUE(RunUntil(ready)) << ViewState(*gun);
    int loaded = 0;
    motor->BulletLoaded.Add([&] { ++loaded; });
    ThirdPersonController* controls = player->GetComponent<ThirdPersonController>();

    for (int wait = 0; wait < 80; ++wait) {
      SCOPED_TRACE("fired " + std::to_string(wait) + " frames into the reload");
      gun->LoadedBullets = 1;
      loaded = 0;
      motor->InputReload();
      ASSERT_TRUE(motor->IsLoadingBullet()) << ViewState(*gun);
      // The pushes that reached the end time, as the frames leave the view's animator.
      int pushed = 0;
      float last = -1;
      bool counted = false;
      const auto watch = [&] {
        const dusk::StateInfo state = animator->Runtime().CurrentState(0);
        if (!state.IsName("Insert Bullet")) {
          last = -1;
          return;
        }
        if (state.normalizedTime < last) counted = false;  // the next shell's push
        last = state.normalizedTime;
        if (!counted && state.normalizedTime >= 0.9f) {
          counted = true;
          ++pushed;
        }
      };
      for (int frame = 0; frame < wait && motor->IsLoadingBullet(); ++frame) {
        Frames(1, 1.0f / 60);
        watch();
      }
      ASSERT_TRUE(motor->IsLoadingBullet()) << "not yet full: " << ViewState(*gun);
      // The trigger held, as the player's controls hold it, until a shot leaves.
      const int shots = motor->FiredCount;
      for (int frame = 0; frame < 120 && motor->FiredCount == shots; ++frame) {
        const dusk::Vec3 aim = AimAhead(*player);
        if (controls) controls->BodyTargetInput = controls->AimTargetInput = aim;
        motor->SetBodyTarget(aim, 8);
        motor->SetAimTarget(aim);
        motor->InputAim();
        motor->InputFire(WeaponFireSlot::Right);
        const bool loading = motor->IsLoadingBullet();
        Frames(1, 1.0f / 60);
        if (loading) watch();  // the frame whose shot stopped the load still counts its push
      }
      motor->InputCanceFire();
      ASSERT_GT(motor->FiredCount, shots) << ViewState(*gun);
      EXPECT_EQ(loaded, pushed) << "each push that reached the end time, and only those, loaded a shell";
      EXPECT_EQ(gun->LoadedBullets, 1 + pushed - 1) << "the shell before, the ones pushed home, less the shot";
      EXPECT_FALSE(motor->IsLoadingBullet());
      const int after = gun->LoadedBullets;
      Seconds(1);
      EXPECT_EQ(gun->LoadedBullets, after) << "the shot ended the reload";
      ASSERT_TRUE(RunUntil(ready, 3)) << ViewState(*gun);
    }
    dusk::Destroy(player->Owner());
    Frames(1);
    UserData::CharacterInventorys.clear();
  }
}

// A shotgun that pumps after each shell pushed in (and after the last) works its pump while the first-person view
// still plays the shell's push, and goes on loading after it: the reload fills the magazine and the body aims again.
TEST_F(PlayerWeaponsScene, AShotgunThatPumpsBetweenShellsFillsUpAndAimsAgain) {
  player = &SpawnPlayer({1011, 1001});
  motor = &MotorOf(*player);
  BaseGun* gun = GunIn(*player, 0);
  ASSERT_NE(gun, nullptr);
  gun->PumpAfterBulletLoad = gun->PumpAfterFinalLoad = true;
  EnterArmsViewing(*gun);
  const auto ready = [&] { return motor->EquippedWeapon().Gun() == gun && Settled(*player, *gun); };
  ASSERT_TRUE(RunUntil(ready)) << ViewState(*gun);
  int pumps = 0;
  motor->Pumped.Add([&] { ++pumps; });

  gun->LoadedBullets = gun->MagazineSize - 3;
  motor->InputReload();
  ASSERT_TRUE(motor->IsLoadingBullet());
  EXPECT_TRUE(RunUntil([&] { return gun->LoadedBullets == gun->MagazineSize && ready(); }, 10)) << ViewState(*gun);
  EXPECT_EQ(pumps, 3) << "a pump after each of the three shells";
  EXPECT_FALSE(motor->IsReloadingAndNotAiming()) << "no reload is left waiting for a pump";
  EXPECT_TRUE(Fire(*player, *gun)) << ViewState(*gun);
}

// A sniper's shot reaches whatever its reticle is on across a map: the gun's ray, from the eye through the reticle,
// strikes a zombie past 50 m. (A ray too short struck no one past its end; the round then flew unguided.)
TEST_F(PlayerWeaponsScene, ASnipersShotStrikesTheZombieUnderItsReticleFarOff) {
  for (const Weapon& weapon : {kWeapons[3], kWeapons[6]}) {
    SCOPED_TRACE(weapon.name);
    player = &SpawnPlayer({weapon.id, weapon.other});
    BaseGun* gun = GunIn(*player, 0);
    ASSERT_NE(gun, nullptr);
    ASSERT_EQ(gun->Type, WeaponType::Sniper);
    for (float distance : {60.0f, 100.0f, 150.0f}) {
      Actor& zombie = SpawnEnemy(201, dusk::Vec3(4, 0, distance));  // clear of the cover
      // The eye where the scope puts it, clear of the cover; the gun's muzzle is below it.
      const dusk::Vec3 eye(4, 1.6f, 1);
      Watch(eye, zombie.GetTransform().Position());
      Frames(10);
      gun->SetupRaycastThisFrame(eye, eye + dusk::Normalize(zombie.BodyPosition() - eye) * 1000.0f);
      EXPECT_EQ(gun->FindCurrentAimedHealthTarget(), &HealthOf(zombie).dusk::Component::Owner()) << distance << " m";
      dusk::Destroy(zombie.Owner());
      Frames(1);
    }
    dusk::Destroy(player->Owner());
    Frames(1);
    UserData::CharacterInventorys.clear();
  }
}

TEST_F(PlayerWeaponsScene, ANewProfileArmsOnlyTheSlotsItOwns) {
  // A new profile keeps a default weapon for every slot but owns only the first.
  const auto spawn = [this] {
    UserData::CharacterInventorys = StaticDatas::DefaultWeaponIdDic;
    UserData::SlotOwnedList = {0};
    const ActorInfo* info = GameDataManager::FindActorInfo(101);
    std::string error;
    auto prefab = dusk::Asset<dusk::Template>::Load(std::string("Avatars/") + info->Prefab, &error);
    EXPECT_TRUE(prefab) << error;
    Actor& actor = *prefab->Instantiate(dusk::Vec3(0), dusk::kIdentity).GetComponent<Actor>();
    actor.GroupId = GameHelper::GroupFriendId;
    world->CurrentPlayer = &actor;
    actor.Init(info, nullptr);
    return &actor;
  };
  player = spawn();
  ASSERT_TRUE(GunIn(*player, 0));
  EXPECT_FALSE(player->Inventory->GetSlot(1)) << "locked slots hold nothing to take up";
  EXPECT_FALSE(player->Inventory->GetSlot(2));
  EXPECT_EQ(player->Inventory->CurrentSlotId(), 0);

  // A saved current slot the profile does not own falls back to the first filled one.
  dusk::Destroy(player->Owner());
  Frames(1);
  UserData::CurrentSelectedSlotId = 1;
  player = spawn();
  EXPECT_EQ(player->Inventory->CurrentSlotId(), 0);
  ASSERT_TRUE(RunUntil([&] { return MotorOf(*player).WeaponEquipState() == WeaponEquipState::equipped; }, 3));
  EXPECT_EQ(MotorOf(*player).Weapon.RightItem, player->Inventory->GetSlot(0)->RightItem);
  UserData::CurrentSelectedSlotId = 0;
}

}  // namespace
}  // namespace duskline::test
