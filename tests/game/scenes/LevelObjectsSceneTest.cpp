// The level objects on their real templates, beside the real player and zombies: drums, kill volumes, water,
// floors, elevators, doors, triggers, camera turns and the turret car.

#include <string>
#include <vector>

#include "SceneFixture.h"
#include "engine/animation/ClipAnimation.h"
#include "engine/animation/HumanBone.h"
#include "engine/assets/Template.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/battle/ExplosiveBarrelScript.h"
#include "game/battle/LevelObjects.h"
#include "game/battle/VideoPropCar.h"
#include "game/characters/BodyPart.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameHelper.h"
#include "game/core/GamePoolManager.h"
#include "game/core/Layers.h"
#include "game/data/GameDataManager.h"
#include "game/data/Texts.h"
#include "game/data/WeaponInfo.h"
#include "game/hud/EffectHelpers.h"
#include "game/hud/ThirdPersonCamera.h"

namespace duskline::test {
namespace {

// Puts level templates and live characters into a scene, steps the clock by frames or seconds, and
// then reads back what the level objects did. Place instantiates a template by its path, Player
// gives a tagged, unarmed player, and MoveTo carries an actor in and out of an object's reach
// between steps. Count and Active look over the live scene for things the tests hold no handle to,
// such as rounds and splashes. Whatever a test expects to be destroyed it watches through a
// dusk::Ref, because a plain reference would dangle.
class LevelObjectsScene : public SceneFixture {
 protected:
  // The method returns a value, so a gtest ASSERT cannot be used in it: a failed load is recorded
  // with the loader's own error text and does not end the test here. The yaw is in degrees about
  // the vertical axis.
  dusk::SceneObject& Place(const std::string& path, dusk::Vec3 at, float yaw = 0) {
    std::string error;
    auto prefab = dusk::Asset<dusk::Template>::Load(path, &error);
    EXPECT_TRUE(prefab) << error;
    return prefab->Instantiate(at, dusk::Euler(0, yaw, 0));
  }
  /// Every active object of the loaded scenes.
  static std::vector<dusk::SceneObject*> ActiveObjects() {
    std::vector<dusk::SceneObject*> out;
    // Transforms still to visit, used as a stack in place of recursion.
    std::vector<dusk::Transform*> open;
    for (const auto& scene : dusk::World::Get().Scenes())
      for (dusk::SceneObject* root : scene->Roots()) open.push_back(&root->GetTransform());
    while (!open.empty()) {
      dusk::Transform* t = open.back();
      open.pop_back();
      // Skipping before the children are pushed leaves out the whole subtree, so an object marked
      // for destruction disappears from the counts together with its children.
      if (!t->Owner().ActiveInHierarchy() || t->Owner().IsDestroying()) continue;
      out.push_back(&t->Owner());
      open.insert(open.end(), t->Children().begin(), t->Children().end());
    }
    return out;
  }
  // Counts objects, not components: an object carrying two of T adds one.
  template <typename T>
  static int Count() {
    int n = 0;
    for (dusk::SceneObject* object : ActiveObjects())
      if (object->GetComponent<T>()) ++n;
    return n;
  }
  static int Active(std::string_view name) {
    int n = 0;
    for (dusk::SceneObject* object : ActiveObjects())
      if (object->Name() == name) ++n;
    return n;
  }
  /// Tagged as a battle tags its player.
  Actor& Player(dusk::Vec3 at) {
    Actor& player = SpawnPlayer({}, at);
    player.Owner().SetTag(std::string(GameHelper::PlayerTag));
    return player;
  }
  static void MoveTo(Actor& actor, dusk::Vec3 at) {
    actor.GetTransform().SetPosition(at);
    // Without this the actor would carry its falling or walking speed into the new place and could
    // drift out of the volume under test.
    if (dusk::RigidBody* body = actor.Body()) body->SetVelocity(dusk::Vec3(0));
  }
};

TEST_F(LevelObjectsScene, AShotDrumBurstsForTheShootersSideAmongTheZombiesNearItAndSetsOffTheNextDrum) {
  Actor& player = SpawnPlayer({});
  // Health far above a blast's damage keeps everyone alive, so the damage taken can be read as
  // 100000 less what is left.
  HealthOf(player).MaxHealth = HealthOf(player).Health = 100000;
  Actor& near = SpawnEnemy(201, {1.5f, 0, 12});
  // About 17 m from the struck drum, while the other zombie stands 1.5 m from it.
  Actor& far = SpawnEnemy(201, {12, 0, 24});
  for (Actor* a : {&near, &far}) HealthOf(*a).MaxHealth = HealthOf(*a).Health = 100000;
  dusk::SceneObject& drum = Place("Prefabs/Level/ExplosiveBarrel", {0, 0, 12});
  // About 3.2 m from the first drum, near enough for its blast to set this one off. The third drum
  // is 12 m from the first and 9 m from this one, and must outlast both.
  dusk::SceneObject& next = Place("Prefabs/Level/ExplosiveBarrel", {-3, 0, 13});
  dusk::SceneObject& apart = Place("Prefabs/Level/ExplosiveBarrel", {-12, 0, 13});
  const dusk::Ref<dusk::SceneObject> drumRef(&drum), nextRef(&next), apartRef(&apart);
  Frames(2, 1.0f / 60);
  Seconds(1);
  ASSERT_TRUE(drumRef) << "a drum nobody struck stands";

  Hit shot;
  shot.Attacker = &player.Owner();
  shot.Damage = 12;
  drum.SendMessage("OnHit", shot);
  Seconds(0.3f);
  EXPECT_FALSE(drumRef);
  const WeaponInfo* record = GameDataManager::FindWeaponInfo(ExplosiveBarrelScript::BarrelWeaponId);
  ASSERT_TRUE(record);
  // Read before the further wait for the neighbouring drum, so the loss must equal exactly one
  // blast.
  EXPECT_FLOAT_EQ(100000 - HealthOf(near).Health, static_cast<float>(record->Attack)) << "the drum's own damage";
  EXPECT_FLOAT_EQ(HealthOf(far).Health, 100000);
  EXPECT_FLOAT_EQ(HealthOf(player).Health, 100000) << "the shooter's side is spared";
  Seconds(0.3f);
  EXPECT_FALSE(nextRef) << "the blast sets off the drum beside it";
  EXPECT_TRUE(apartRef);

  // Without its weapon record a drum still bursts, with no blast, and the data fault is logged.
  WeaponInfo* const kept = GameDataManager::WeaponInfoDic[ExplosiveBarrelScript::BarrelWeaponId];
  // The table is shared by the whole program, so the record is put back before the checks that
  // follow. No ASSERT stands between the two steps, as it would leave the test with the record
  // missing.
  GameDataManager::WeaponInfoDic.Erase(ExplosiveBarrelScript::BarrelWeaponId);
  HealthOf(far).Health = 100000;
  // 2 m from the remaining drum, closer than the 3.2 m at which a blast set off the second one.
  // Unchanged health therefore means there was no blast, not that it fell short.
  far.GetTransform().SetPosition({-10, 0, 13});
  apart.SendMessage("OnHit", shot);
  Seconds(0.3f);
  GameDataManager::WeaponInfoDic[ExplosiveBarrelScript::BarrelWeaponId] = kept;
  EXPECT_FALSE(apartRef);
  EXPECT_FLOAT_EQ(HealthOf(far).Health, 100000);
  EXPECT_TRUE(Logged("no barrel weapon 667"));
}

TEST_F(LevelObjectsScene, AKillVolumeKillsTheCharacterThatFallsIntoIt) {
  Actor& enemy = SpawnEnemy(201, {20, 0, 20});
  Seconds(3);  // out of its spawn
  ASSERT_TRUE(enemy.IsAlive());
  const dusk::Ref<Actor> ref(&enemy);
  // Set over the spot where the zombie already stands, so no real fall is needed.
  Place("Prefabs/Level/KillVolume", {20, 0.5f, 20});
  Frames(3, 1.0f / 60);
  EXPECT_FALSE(ref) << "killed at once, without a death";
}

TEST_F(LevelObjectsScene, AnEnemyFallenFarBelowThePlayerDiesWhereNoKillVolumeReaches) {
  SpawnPlayer({});
  Actor& enemy = SpawnEnemy(201, {20, 0, 20});
  world->currentEnemies[enemy.UniqueId] = &enemy;
  Seconds(3);  // out of its spawn
  ASSERT_TRUE(enemy.IsAlive());
  // Thrown far out past the map's edge, it falls with nothing below.
  enemy.GetTransform().SetPosition({300, -20, 20});
  Seconds(1);
  ASSERT_TRUE(enemy.IsAlive()) << "a drop a map leads down to is no fall";
  const dusk::Ref<Actor> ref(&enemy);
  // The reference is tested first because the enemy may already be destroyed, and its IsAlive
  // could not be asked then.
  EXPECT_TRUE(RunUntil([&] { return !ref || !ref->IsAlive(); }, 5)) << "it falls for ever and its wave never ends";
}

// What the enemies are made to go for falls the same way: a caged survivor thrown out of its cage and off the map
// drew every enemy after it, alive, for ever, and the wave never ended.
TEST_F(LevelObjectsScene, ACagedSurvivorFallenFarBelowThePlayerDiesAndNoEnemyGoesForItAnyMore) {
  SpawnPlayer({});
  Actor& captive = SpawnEnemy(601, {4, 0, 20});
  // The body is spawned as an enemy, so it is moved to the player's side before it is made the
  // target that enemies are forced to go for.
  captive.GroupId = GameHelper::GroupPlayerId;
  captive.SetForceEnemyTarget();
  Seconds(1);
  ASSERT_TRUE(captive.IsAlive());
  ASSERT_EQ(world->EnemyForceTargets.size(), 1u);
  captive.GetTransform().SetPosition({300, -20, 20});
  Seconds(1);
  ASSERT_TRUE(captive.IsAlive()) << "a drop a map leads down to is no fall";
  const dusk::Ref<Actor> ref(&captive);
  EXPECT_TRUE(RunUntil([&] { return !ref || !ref->IsAlive(); }, 5)) << "it falls for ever, alive";
  EXPECT_TRUE(world->EnemyForceTargets.empty()) << "the enemies still go for it";
}

TEST_F(LevelObjectsScene, WaterSplashesRoundAWadingZombieAndItsRippleGoesWhenItLeavesTheEnemyTable) {
  Actor& enemy = SpawnEnemy(201, {10, 0, 20});
  world->currentEnemies[enemy.UniqueId] = &enemy;
  // The left foot's hit box, as the water needs it.
  dusk::Transform* foot = MotorOf(enemy).GetBone(dusk::HumanBone::LeftFoot);
  ASSERT_TRUE(foot);
  foot->Owner().SetLayer(Layers::CharacterLayer);
  // On the shin's body of the rig: a body of its own, with no joint, would be a second root.
  foot->Owner().AddComponent<dusk::BoxCollider>()->SetSize({0.12f, 0.1f, 0.26f});
  // Leads from the foot's collider back to the actor it belongs to.
  foot->Owner().AddComponent<BodyPart>()->Owner = &enemy;
  Seconds(3);  // out of its spawn
  auto& water = *Place("Prefabs/Level/Water", {10, 0, 10}).GetComponent<WaterHandler>();
  EXPECT_NEAR(water.SurfaceHeight(), 0.6f, 0.001f);
  MoveTo(enemy, {10, 0, 10});
  ASSERT_TRUE(RunUntil([&] { return !water.targetEffectDic.empty(); }, 1));
  EXPECT_EQ(Active("effects_Splash_01"), 1);
  dusk::SceneObject* ripple = water.targetEffectDic.front().second.Get();
  ASSERT_TRUE(ripple);
  EXPECT_EQ(ripple->Name(), "effects_Ripple_01");
  Frames(1, 1.0f / 60);
  const dusk::Vec3 at = ripple->GetTransform().Position();
  // Within a frame's stride: the rigged walker's chest is placed by its animation after the water has moved the
  // ripple, so the ripple stands where the chest stood a frame before.
  EXPECT_NEAR(at.x, enemy.BodyPosition().x, 0.08f);
  EXPECT_LE(at.y, water.SurfaceHeight() + 0.001f) << "never above the surface";
  EXPECT_GT(at.y, 0.3f);

  // The zombie still stands in the water, so only its leaving the table can account for the
  // ripple's going.
  world->currentEnemies.Erase(enemy.UniqueId);
  Frames(1, 1.0f / 60);
  EXPECT_TRUE(water.targetEffectDic.empty());
  // The ripple is a pooled object, so its end is read from the pool and not from a dead reference.
  EXPECT_FALSE(GamePoolManager::Instance().IsSpawned(*ripple));
}

TEST_F(LevelObjectsScene, AFloorShowsItsContentsOnlyWhileThePlayerIsOnItUntilTheZoneIsCleared) {
  Actor& player = Player({0, 0, 0});
  dusk::SceneObject& floor = Place("Prefabs/Level/Floor", {10, 0, 10});
  dusk::SceneObject* crates = floor.FindChild("Crates");
  ASSERT_TRUE(crates);
  Frames(1, 1.0f / 60);
  EXPECT_FALSE(crates->ActiveSelf());
  MoveTo(player, {10, 0.2f, 10});
  Frames(1, 1.0f / 60);
  EXPECT_TRUE(crates->ActiveSelf());
  // Off the floor again, so that the crates shown after the next step owe it to the completed zone
  // alone.
  MoveTo(player, {0, 0, 0});
  Frames(1, 1.0f / 60);
  EXPECT_FALSE(crates->ActiveSelf());
  world->IsZoneCompleted = true;
  Frames(1, 1.0f / 60);
  EXPECT_TRUE(crates->ActiveSelf());
}

TEST_F(LevelObjectsScene, ElevatorDoorsCloseAndOpenForOneWhoWalksInAndOpenForOneWhoArrivesInside) {
  Actor& player = Player({0, 0, 0});
  dusk::SceneObject& elevator = Place("Prefabs/Level/Elevator", {10, 0, 10});
  auto& controller = *elevator.GetComponent<ElevatorController>();
  dusk::ClipPlayer& clips = elevator.GetComponent<dusk::ClipAnimation>()->Player();
  Frames(1, 1.0f / 60);
  // 3 m outside the centre first: the elevator has to see the player out here before it can take
  // the next move as walking in.
  MoveTo(player, {10, 0, 13});
  Frames(3, 1.0f / 60);
  EXPECT_TRUE(controller.isFromOut);
  MoveTo(player, {10, 0, 10});
  Frames(3, 1.0f / 60);
  EXPECT_TRUE(clips.IsPlaying("Elevator_Doors_Close"));
  EXPECT_FALSE(controller.isFromOut);

  controller.Reset();
  // Taken well away for a few frames, so that the next move lands inside without touching the
  // outer side.
  MoveTo(player, {0, 0, 0});
  Frames(3, 1.0f / 60);
  MoveTo(player, {10, 0, 10});  // carried in
  Frames(3, 1.0f / 60);
  EXPECT_TRUE(controller.isFromIn);
  EXPECT_TRUE(clips.IsPlaying("Elevator_Doors_Open"));
}

TEST_F(LevelObjectsScene, ADoorOpensForItsOwnUnitAndATriggerGoesAtThePlayersTouch) {
  Actor& player = Player({0, 0, 0});
  dusk::SceneObject& doorObject = Place("Prefabs/Level/Door", {10, 0, 10});
  Door& door = *doorObject.GetComponent<Door>();
  door.unitInfo.Id = 7;
  dusk::ClipPlayer& clips = doorObject.GetComponent<dusk::ClipAnimation>()->Player();
  EventDispatcher::TriggerEvent(Texts::EventOpenDoor, 8);
  EXPECT_FALSE(clips.IsPlaying("OpenDoor"));
  // No frame runs between the event and the check, so the door must start its clip within the call
  // itself.
  EventDispatcher::TriggerEvent(Texts::EventOpenDoor, 7);
  EXPECT_TRUE(clips.IsPlaying("OpenDoor"));
  dusk::Destroy(doorObject);
  // The frame lets the destruction take effect. The event after it has no check of its own: the
  // test passes if the call does not reach the dead door.
  Frames(1, 1.0f / 60);
  EventDispatcher::TriggerEvent(Texts::EventOpenDoor, 7);  // nobody listens any more

  const dusk::Ref<dusk::SceneObject> trigger(&Place("Prefabs/Level/Trigger", {-10, 0, 10}));
  Frames(2, 1.0f / 60);
  EXPECT_TRUE(trigger);
  MoveTo(player, {-10, 0, 10});
  Frames(3, 1.0f / 60);
  EXPECT_FALSE(trigger);
}

TEST_F(LevelObjectsScene, ACameraTurnVolumeTurnsTheBattleCameraOnceToItsYaw) {
  Actor& player = Player({0, 0, 0});
  dusk::SceneObject& rig = w.Create("Camera Rig");
  world->CurrentCamera = rig.AddComponent<ThirdPersonCamera>();
  // Starts at 0 so that the volume's yaw of 60 shows as a change.
  world->CurrentCamera->HorizontalTarget = 0;
  auto& volume = *Place("Prefabs/Level/CameraSwitcher", {10, 0, 10}, 60).GetComponent<CameraSwitcher>();
  Frames(1, 1.0f / 60);
  MoveTo(player, {10, 0, 10});
  Frames(3, 1.0f / 60);
  EXPECT_NEAR(world->CurrentCamera->HorizontalTarget, 60, 0.01f);
  // The volume switches itself off after the turn, which is what keeps it to a single one.
  EXPECT_FALSE(volume.Enabled());
}

TEST_F(LevelObjectsScene, TheTurretFiresThreeRoundsEveryTwoSecondsAndTheCarIsWreckedByTheTenthHit) {
  dusk::SceneObject& car = Place("Prefabs/Level/TurretCar", {0, 0, 20}, 180);
  auto& handler = *car.GetComponent<VideoPropCarHandler>();
  auto& turret = *car.GetComponent<FireBullet>();
  ASSERT_EQ(turret.SpawnPoints.size(), 3u);
  // No character is spawned here, so the car's is the only other rigid body and taking off 1
  // leaves the rounds. The wait ends on the frame that shows all three, which starts the timing
  // below.
  ASSERT_TRUE(RunUntil([] { return Count<dusk::RigidBody>() - 1 == 3; }, 2.5f)) << "the car's body and 3 rounds";
  Seconds(1.1f);
  EXPECT_EQ(Count<dusk::RigidBody>() - 1, 0) << "each round is gone after 1 s";
  // Now 2.1 s after the first volley: the second left at 2 s and its rounds are 0.1 s old, well
  // within their 1 s of life.
  Seconds(1);
  EXPECT_EQ(Count<dusk::RigidBody>() - 1, 3);

  // Sent without a Hit, so the car counts blows and not damage: nine leave it alive and the tenth
  // wrecks it.
  for (int i = 0; i < 9; ++i) car.SendMessage("OnHit");
  EXPECT_TRUE(handler.isAlive);
  car.SendMessage("OnHit");
  EXPECT_FALSE(handler.isAlive);
  EXPECT_FALSE(turret.Enabled());
  // The wreck stays: its muzzle fire stops, the car itself is not hidden with it.
  ASSERT_TRUE(handler.FireEffectScript);
  EXPECT_FALSE(handler.FireEffectScript->Enabled());
  EXPECT_TRUE(car.ActiveSelf());
  EXPECT_TRUE(car.FindChild("Smoke")->ActiveSelf());
}

}  // namespace
}  // namespace duskline::test
