#pragma once
// A running battle world and character bodies built in code: a capsule, a rigid body, an animator with a small
// controller whose weapon states carry the real weapon state hooks, an actor, a health and a motor.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/animation/AnimationFixture.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/battle/GameWorld.h"
#include "game/characters/Actor.h"
#include "game/characters/BodyPart.h"
#include "game/characters/CharacterHealth.h"
#include "game/characters/CharacterMotor.h"
#include "game/characters/Register.h"
#include "game/characters/WeaponDescription.h"
#include "game/core/CoreFixture.h"
#include "game/core/Layers.h"
#include "game/weapons/Gun.h"
#include "game/weapons/Register.h"

namespace duskline::test {

/// Base layer idle; the "Gun" layer has the equip, unequip, load and pump states, each one second long, ended by
/// the weapon hooks at their default moments.
inline const char* kMotorController = R"({
  "parameters": {"Equip": "trigger", "Unequip": "trigger", "LoadMagazine": "trigger", "LoadBullet": "trigger",
                 "Pump": "trigger", "InterruptLoad": "trigger", "IsFiring": "trigger", "GetHit": "trigger",
                 "CancelGetHit": "trigger", "Hit": "trigger", "ComboHit": "trigger", "Resurrect": "trigger",
                 "SuccessfulBlock": "trigger", "EndMelee": "trigger",
                 "Body": "int", "WeaponType": "int", "BodyValue": "float", "Tool": "float", "GunVariant": "float", "ShootType": "float",
                 "GetHitAngle": "float", "GetHitType": "float", "GetHitMove": "float"},
  "layers": [{
    "name": "Base", "default": "Idle", "states": [{"name": "Idle", "clip": "Pose"}]
  }, {
    "name": "Gun", "default": "Hold",
    "states": [
      {"name": "Hold", "clip": "Pose"},
      {"name": "Equip", "clip": "Pose", "hooks": [{"type": "EquipAnimation"}],
       "transitions": [{"to": "Hold", "exitTime": 1}]},
      {"name": "Unequip", "clip": "Pose", "hooks": [{"type": "UnequipAnimation"}],
       "transitions": [{"to": "Hold", "exitTime": 1}]},
      {"name": "Load Magazine", "clip": "Pose", "hooks": [{"type": "ReloadAnimation", "settings": {"Type": 0}}],
       "transitions": [{"to": "Hold", "exitTime": 1}]},
      {"name": "Load Bullet", "clip": "Pose", "hooks": [{"type": "ReloadAnimation", "settings": {"Type": 1}}],
       "transitions": [{"to": "Hold", "exitTime": 1}, {"to": "Hold", "when": ["InterruptLoad"]}]},
      {"name": "Pump", "clip": "Pose", "hooks": [{"type": "ReloadAnimation", "settings": {"Type": 2}}],
       "transitions": [{"to": "Hold", "exitTime": 1}]},
      {"name": "Fire", "clip": "Pose", "transitions": [{"to": "Hold", "exitTime": 1}]}
    ],
    "any": [{"to": "Equip", "when": ["Equip"]}, {"to": "Unequip", "when": ["Unequip"]},
            {"to": "Load Magazine", "when": ["LoadMagazine"]}, {"to": "Load Bullet", "when": ["LoadBullet"]},
            {"to": "Pump", "when": ["Pump"]}, {"to": "Fire", "when": ["IsFiring"], "toSelf": true}]
  }]
})";

class MotorFixture : public CoreFixture {
 protected:
  struct Body {
    dusk::SceneObject* object = nullptr;
    Actor* actor = nullptr;
    CharacterHealth* health = nullptr;
    CharacterMotor* motor = nullptr;
    dusk::Animator* animator = nullptr;
  };

  void SetUp() override {
    CoreFixture::SetUp();
    RegisterCharacters();
    RegisterWeapons();
    skeleton = dusk::test::Humanoid();
    clips["Pose"] = dusk::test::MakeClip("Pose", R"({"length": 1, "loop": true, "bones": {
        "Spine": [{"t": 0, "rot": [0, 0, 0]}]}})");
    controller = dusk::test::MakeController(kMotorController, clips);
    dusk::SceneObject& holder = w.Create("GameWorld");
    world = holder.AddComponent<GameWorld>();
    world->IsRunning = true;
    enemyInfo.Id = 201;
    bossInfo.Id = 301;
    bossInfo.IsBoss = true;
  }

  /// A body standing at `position`; its health is `health`; a "HeadBox" hit box sits 1.7 m up. The box is not
  /// called "Head": the animator binds the humanoid skeleton's bones by name and would pose it as the head bone,
  /// at the bone's local place above the neck, here next to the feet, where it pushed the body off the ground.
  Body MakeBody(const std::string& name, dusk::Vec3 position = dusk::Vec3(0), float health = 100,
                const ActorInfo* info = nullptr) {
    dusk::SceneObject& o = w.Create(name);
    o.SetActive(false);
    o.GetTransform().SetPosition(position);
    auto* capsule = o.AddComponent<dusk::CapsuleCollider>();
    capsule->SetHeight(2);
    capsule->SetCentre(dusk::Vec3(0, 1, 0));
    o.AddComponent<dusk::RigidBody>()->SetUseGravity(false);
    Body b;
    b.object = &o;
    b.animator = o.AddComponent<dusk::Animator>();
    b.animator->SetController(dusk::Asset<dusk::AnimatorController>(controller, "Test/Motor"));
    b.actor = o.AddComponent<Actor>();
    b.actor->Info = info ? info : &enemyInfo;
    b.actor->GroupId = Layers::GroupEnemyId;
    b.health = o.AddComponent<CharacterHealth>();
    b.health->Health = health;
    b.health->MaxHealth = std::max(health, 1.0f);
    b.motor = o.AddComponent<CharacterMotor>();
    dusk::SceneObject& head = w.Create("HeadBox", &o.GetTransform());
    head.GetTransform().SetLocalPosition(dusk::Vec3(0, 1.7f, 0));
    head.AddComponent<dusk::SphereCollider>();
    head.AddComponent<BodyPart>()->Owner = b.actor;
    o.SetActive(true);
    return b;
  }

  /// A gun item: a "Gun" with an "Aim" child pointing forward, not in any table.
  Gun* MakeGun(const std::string& name, int magazine = 3) {
    dusk::SceneObject& o = w.Create(name);
    w.Create("Aim", &o.GetTransform());
    Gun* gun = o.AddComponent<Gun>();
    gun->MagazineSize = magazine;
    gun->LoadedBullets = magazine;
    return gun;
  }

  static WeaponDescription SlotOf(Gun& gun) {
    WeaponDescription slot;
    slot.RightItem = &gun.Owner();
    return slot;
  }

  static Hit MakeHit(Body& victim, dusk::Vec3 position, float damage, dusk::SceneObject* attacker = nullptr,
                     HitType type = HitType::Rifle) {
    Hit hit;
    hit.Position = position;
    hit.Normal = dusk::Vec3(0, 0, -1);
    hit.Damage = damage;
    hit.Attacker = attacker;
    hit.Target = victim.object;
    hit.Type = type;
    if (type == HitType::Explosion) hit.IsExplosion = hit.IsAreaOfEffect = true;
    return hit;
  }

  std::map<std::string, std::shared_ptr<const dusk::AnimationClip>> clips;
  std::shared_ptr<const dusk::Skeleton> skeleton;
  std::shared_ptr<const dusk::AnimatorController> controller;
  GameWorld* world = nullptr;
  ActorInfo enemyInfo;
  ActorInfo bossInfo;
};

/// The same with a wide ground box whose top is at y = 0, for bodies that walk or change hands.
class GroundedMotorFixture : public MotorFixture {
 protected:
  void SetUp() override {
    MotorFixture::SetUp();
    dusk::SceneObject& ground = w.Create("Ground");
    ground.SetLayer(Layers::GroundLayer);
    ground.GetTransform().SetPosition(dusk::Vec3(0, -0.5f, 0));
    ground.AddComponent<dusk::BoxCollider>()->SetSize(dusk::Vec3(100, 1, 100));
  }
};

}  // namespace duskline::test
