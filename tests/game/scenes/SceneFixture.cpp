/*
 * Builds a small live battle for scene tests: ground, one cover with a wall, a running game world
 * and freshly loaded static data. Tests then spawn a player and enemies into it, step frames and
 * drive the player's motor or deliver hits directly. Much of the state is global, such as the user
 * data, the static dictionaries and the current battle, so SetUp resets it and TearDown clears or
 * restores it. SetUp has to come before any spawn, because spawning looks up actors in the loaded
 * data and writes to the world.
 */
#include "SceneFixture.h"

#include <functional>

#include "../core/ShippedComponents.h"
#include "engine/assets/Template.h"
#include "engine/base/Files.h"
#include "engine/physics/Collider.h"
#include "engine/render/components/Camera.h"
#include "game/ai/tasks/RegisterTasks.h"
#include "game/core/GameHelper.h"
#include "game/core/Layers.h"
#include "game/data/GameDataManager.h"
#include "game/data/UserData.h"
#include "game/hud/ThirdPersonController.h"
#include "game/weapons/BaseGun.h"
#include "game/weapons/CharacterInventory.h"
#include "game/weapons/IGunAction.h"

namespace duskline::test {

void SceneFixture::SetUp() {
  CoreFixture::SetUp();
  previousRoot_ = dusk::AssetRoot();
  RegisterShippedComponents();
  RegisterAITasks();
  GameDataManager::Clear();
  std::string error;
  // A fatal failure here ends SetUp, and GoogleTest then skips the test body but still runs
  // TearDown.
  ASSERT_TRUE(GameDataManager::LoadStaticDatas(error)) << error;
  UserData::WeaponLevelDic.clear();
  UserData::CharacterInventorys.clear();
  UserData::SlotOwnedList.clear();
  UserData::CurrentSelectedSlotId = 0;
  // The battle's special slot holds a weapon of a later step; these scenes carry only the slots they give.
  savedSpecial_ = StaticDatas::DefualtSpecialSlotWeaponDic;
  StaticDatas::DefualtSpecialSlotWeaponDic = {};
  battle_ = std::make_unique<BattleManager>();
  // Current is a plain pointer to the battle that battle_ owns, so the two are set and dropped
  // together.
  BattleManager::Current = battle_.get();

  dusk::SceneObject& ground = w.Create("Ground");
  ground.SetLayer(Layers::GroundLayer);
  ground.GetTransform().SetPosition({0, -0.5f, 0});
  // One unit thick and centred at -0.5, which puts the walking surface exactly at y = 0.
  ground.AddComponent<dusk::BoxCollider>()->SetSize({60, 1, 60});
  // A cover as maps place one: a thin trigger box on the cover layer, scaled to its size, its bottom on the ground,
  // with a solid wall inside it.
  dusk::SceneObject& wall = w.Create("Wall");
  wall.GetTransform().SetPosition({0, coverHeight / 2, 6.1f});
  wall.AddComponent<dusk::BoxCollider>()->SetSize({2, coverHeight, 0.2f});
  dusk::SceneObject& c = w.Create("Cover");
  c.SetLayer(Layers::CoverLayer);
  c.GetTransform().SetPosition({0, 0, 6});
  c.GetTransform().SetRotation(dusk::Euler(0, 180, 0));
  c.GetTransform().SetLocalScale({2, coverHeight, 0.15f});
  auto* box = c.AddComponent<dusk::BoxCollider>();
  // The centre is in local units and scales with the object: at a coverHeight of 1.2 it lies 0.6
  // up, level with the wall's centre.
  box->SetCentre({0, 0.5f, 0});
  box->SetTrigger(true);
  cover = c.AddComponent<Cover>();

  world = w.Create("GameWorld").AddComponent<GameWorld>();
  world->IsRunning = true;
  Frames(1, 1.0f / 60);  // the battle world's first frame opens the pool; the cover measures itself
}

// The base teardown runs first, while the battle, the static data and the asset root are still in
// place for whatever it ends.
void SceneFixture::TearDown() {
  CoreFixture::TearDown();
  dusk::AssetCache::Clear();
  CharacterMotor::animatorToGunMap.clear();
  StaticDatas::DefualtSpecialSlotWeaponDic = savedSpecial_;
  UserData::CharacterInventorys.clear();
  UserData::SlotOwnedList.clear();
  UserData::WeaponLevelDic.clear();
  // Cleared before the battle is destroyed, so Current never points at a freed object.
  BattleManager::Current = nullptr;
  battle_.reset();
  GameDataManager::Clear();
  dusk::SetAssetRoot(previousRoot_);
}

// Weapons fill slots from 0 in the order given: {5, 9} puts 5 in slot 0 and 9 in slot 1. Numbering
// restarts on each call, so a second call in one scene would overwrite those slots.
Actor& SceneFixture::SpawnPlayer(std::initializer_list<int> weapons, dusk::Vec3 position) {
  // The profile owns the slots it fills: the battle arms only those.
  int slot = 0;
  for (int id : weapons) {
    UserData::SlotOwnedList.push_back(slot);
    UserData::CharacterInventorys[slot++] = id;
  }
  const ActorInfo* info = GameDataManager::FindActorInfo(101);
  EXPECT_TRUE(info);
  std::string error;
  auto prefab = dusk::Asset<dusk::Template>::Load(std::string("Avatars/") + info->Prefab, &error);
  EXPECT_TRUE(prefab) << error;
  dusk::SceneObject& body = prefab->Instantiate(position, dusk::kIdentity);
  Actor& actor = *body.GetComponent<Actor>();
  actor.GroupId = GameHelper::GroupFriendId;
  // The group and the world's current player are set before Init, so that Init already finds them.
  world->CurrentPlayer = &actor;
  actor.Init(info, nullptr);
  return actor;
}

// An empty prefabPath takes the prefab named by the actor's record. Another path changes only the
// body, as Init still gets the record of actorId. The half turn makes the enemy face back towards
// a player spawned unrotated.
Actor& SceneFixture::SpawnEnemy(int actorId, dusk::Vec3 position, std::string_view prefabPath) {
  const ActorInfo* info = GameDataManager::FindActorInfo(actorId);
  EXPECT_TRUE(info) << actorId;
  std::string error;
  auto prefab = dusk::Asset<dusk::Template>::Load(
      "Avatars/" + (prefabPath.empty() ? info->Prefab : std::string(prefabPath)), &error);
  EXPECT_TRUE(prefab) << error;
  dusk::SceneObject& body = prefab->Instantiate(position, dusk::Euler(0, 180, 0));
  Actor& actor = *body.GetComponent<Actor>();
  actor.GroupId = GameHelper::GroupEnemyId;
  actor.Init(info, nullptr);
  return actor;
}

dusk::SceneObject& SceneFixture::Watch(dusk::Vec3 eye, dusk::Vec3 target) {
  dusk::SceneObject& object = w.Create("Camera");
  object.GetTransform().SetPosition(eye);
  object.GetTransform().LookAt(target);
  object.AddComponent<dusk::Camera>();
  return object;
}

// Returns null for a slot without a record, so callers check before using the gun.
BaseGun* SceneFixture::GunIn(Actor& player, int slot) {
  const WeaponDescription* record = player.Inventory->GetSlot(slot);
  return record ? record->Gun() : nullptr;
}

// Motor and gun view each keep their own reload state, so both must be idle. A gun without a view
// counts as not settled.
bool SceneFixture::Settled(Actor& player, BaseGun& gun) {
  const CharacterMotor& motor = MotorOf(player);
  const IGunAction* view = gun.GunAction.Get();
  return motor.WeaponEquipState() == WeaponEquipState::equipped && !motor.IsReloading() && !motor.IsThrowingGrenade() &&
         view && view->IsArmsViewing() && !view->IsReloading();
}

// Skips gun and ballistics: the hit names the chest bone as target, but the message goes to the
// actor's root object.
void SceneFixture::ShootDead(Actor& player, Actor& body, float pow) {
  dusk::Transform* chest = MotorOf(body).GetBone(dusk::HumanBone::Chest);
  ASSERT_TRUE(chest);
  Hit shot;
  shot.Attacker = &player.Owner();
  shot.Target = &chest->Owner();
  shot.Type = HitType::Rifle;
  shot.Position = chest->Position();
  // Points from the chest back to a spot 1.5 above the shooter's position, roughly where the shot
  // came from.
  shot.Normal = dusk::Normalize(player.GetTransform().Position() + dusk::Vec3(0, 1.5f, 0) - chest->Position());
  shot.Pow = pow;
  // Scales with current health to exceed it: 100 health gives 201 damage, and 0 still gives 1.
  shot.Damage = HealthOf(body).Health * 2 + 1;
  body.Owner().SendMessage("OnHit", shot);
}

dusk::Vec3 SceneFixture::AimAhead(const Actor& player) {
  return player.GetTransform().Position() + dusk::Vec3(0, 1.5f, 20);
}

// Holds aim and trigger until the gun reports a shot, or returns false once the time runs out.
bool SceneFixture::Fire(Actor& player, BaseGun& gun, float seconds) {
  CharacterMotor& motor = MotorOf(player);
  // Counted on the gun's own shot event, kept for whoever listened before.
  int shots = 0;
  const std::function<void()> previous = gun.Fired;
  // The handler refers to the local counter, so it must be taken off the gun before this function
  // returns.
  gun.Fired = [&shots, previous] {
    ++shots;
    if (previous) previous();
  };
  // Without the battle camera, the aim that the camera would hand the player's controls and they the body: straight
  // down the street.
  ThirdPersonController* controls = player.GetComponent<ThirdPersonController>();
  const bool fired = RunUntil(
      [&] {
        // Worked out anew on each check, so the aim follows a moving player.
        const dusk::Vec3 aim = AimAhead(player);
        if (controls) controls->BodyTargetInput = controls->AimTargetInput = aim;
        motor.SetBodyTarget(aim, 8);
        motor.SetAimTarget(aim);
        motor.InputAim();
        motor.InputFire(WeaponFireSlot::Right);
        return shots > 0;
      },
      seconds);
  gun.Fired = previous;
  // Releases the trigger on success and timeout alike, so firing doesn't carry on into the test's
  // next frames.
  motor.InputCanceFire();
  return fired;
}

}  // namespace duskline::test
