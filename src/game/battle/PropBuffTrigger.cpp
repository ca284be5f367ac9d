/*
 * Runs a supply crate that falls, comes to rest and gives the player one buff or temporary weapon.
 * Init draws the buff and shows its model or icon; contact with the scene marks the crate
 * grounded, and OnUpdate freezes it once it is slow. The player can claim it by touching it or
 * shooting it, and these paths meet in DoTriggerBuff, which pays out once and despawns the crate.
 * The flags bound_ and isHitted guard the claims, so Init has to run before any of them counts.
 */
#include "game/battle/PropBuffTrigger.h"

#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/components/Renderer.h"
#include "engine/render/components/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/battle/GameWorld.h"
#include "game/battle/PropSupport.h"
#include "game/characters/Actor.h"
#include "game/characters/Hit.h"
#include "game/core/Layers.h"
#include "game/data/BuffData.h"
#include "game/data/GameDataManager.h"
#include "game/data/StaticDatas.h"
#include "game/data/UserData.h"
#include "game/weapons/GameHelperShots.h"

namespace duskline {

namespace {

constexpr std::string_view kWeaponModelPrefix = "WeaponDropModel/";
constexpr float kRestSpeed = 0.2f;  // m/s under which a crate that has touched the ground lies still

}  // namespace

void PropBuffTrigger::Describe(dusk::Schema<PropBuffTrigger>& s) {
  s.Inherit<PropBase>()
      .Field("GroupBuff", &PropBuffTrigger::GroupBuff)
      .Field("BuffIconRenderer", &PropBuffTrigger::BuffIconRenderer)
      .Field("GroupWeapon", &PropBuffTrigger::GroupWeapon)
      .Field("WeaponParent", &PropBuffTrigger::WeaponParent)
      .Field("Parachute", &PropBuffTrigger::Parachute)
      .Field("InitWithPlayer", &PropBuffTrigger::InitWithPlayer)
      .Message("OnHit", &PropBuffTrigger::OnHit);
}

void PropBuffTrigger::Init(Actor* actor, float summonRadius, float forceFactor) {
  PropBase::Init(actor, summonRadius, forceFactor);
  bound_ = true;
  // Taken from the pool, it falls anew.
  grounded_ = settled_ = false;
  // A crate the map placed stands on the ground already.
  if (dusk::SceneObject* chute = Parachute.Get()) chute->SetActive(!InitWithPlayer);
  // Settle left the body kinematic at the end of an earlier use, so a reused crate would hang in
  // the air unless physics takes it over again.
  if (dusk::RigidBody* body = GetComponent<dusk::RigidBody>()) {
    body->SetKinematic(false);
    dusk::PhysicsWorld::Get().SetKinematicPushes(*body, true);
  }
  cachedBuffId = StaticDatas::GetRandomDropBuffId(UserData::ShowDropItemTimes);
  isHitted = false;
  BuffData* const* found = GameDataManager::BuffDataDic.Find(cachedBuffId);
  // The crate stays bound without a known buff, so it can still be claimed and removed; its looks
  // are left as they were.
  if (!found || !*found) {
    dusk::log::Warning("supply crate: no buff {}; claiming it gives nothing", cachedBuffId);
    return;
  }
  const BuffData& buff = **found;
  if (buff.AffectType == BuffType::TempWeapon)
    ShowWeapon(buff.AffectValue);
  else
    ShowBuff(buff.Icon);
}

// For a temporary weapon the buff's AffectValue is the weapon id, which completes the model path:
// 1053 would load "WeaponDropModel/1053".
void PropBuffTrigger::ShowWeapon(int weaponId) {
  if (dusk::SceneObject* group = GroupBuff.Get()) group->SetActive(false);
  if (dusk::SceneObject* group = GroupWeapon.Get()) group->SetActive(true);
  dusk::Transform* parent = WeaponParent.Get();
  if (!parent) return;
  // A pooled crate may still hold the model of its last use. The children are copied first so that
  // destroying them cannot disturb the list being walked.
  const std::vector<dusk::Transform*> old = parent->Children();
  for (dusk::Transform* child : old) dusk::Destroy(child->Owner());
  const std::string path = std::string(kWeaponModelPrefix) + std::to_string(weaponId);
  dusk::Asset<dusk::Template> model = dusk::Template::Load(path);
  if (!model) {
    dusk::log::Warning("supply crate: no weapon model \"{}\"", path);
    return;
  }
  dusk::SceneObject& instance = model->Instantiate(parent->Position(), parent->Rotation());
  instance.GetTransform().SetParent(parent, false);
  // Zeroing the local pose after parenting puts the model exactly on the parent, whatever the
  // parent's own position and rotation.
  instance.GetTransform().SetLocalPose(dusk::Vec3(0), dusk::kIdentity);
}

void PropBuffTrigger::ShowBuff(const std::string& icon) {
  if (dusk::SceneObject* group = GroupBuff.Get()) group->SetActive(true);
  if (dusk::SceneObject* group = GroupWeapon.Get()) group->SetActive(false);
  dusk::Renderer* renderer = BuffIconRenderer.Get();
  if (!renderer || icon.empty()) return;
  // When neither an SVG nor a PNG exists the renderer keeps its present picture instead of being
  // pointed at a missing file.
  if (!dusk::FileExists(dusk::AssetFile(icon, ".svg")) && !dusk::FileExists(dusk::AssetFile(icon, ".png"))) return;
  // A sprite takes the icon path directly; other renderers get it as the main texture of their
  // first material.
  if (auto* sprite = dynamic_cast<dusk::SpriteRenderer*>(renderer))
    sprite->Sprite = icon;
  else if (dusk::Material* material = renderer->MaterialInstance(0))
    material->SetTexturePath("_MainTex", icon);
}

void PropBuffTrigger::OnUpdate() {
  if (ReturnIfDone()) return;
  // A crate placed in the map has no spawner to call Init, so it binds itself once play has
  // started and a player exists. Until then bound_ is false and touches and shots are ignored.
  if (InitWithPlayer && !bound_) {
    const GameWorld* world = GameWorld::Instance();
    if (Actor* player = world && world->PlayStarted() ? world->CurrentPlayer.Get() : nullptr) Init(player, 0, 1);
  }
  const dusk::RigidBody* body = GetComponent<dusk::RigidBody>();
  // Low speed alone is not enough, as a crate just released is slow too; it must have touched the
  // scene first. At 0.15 m/s a grounded crate settles, at 0.3 m/s it keeps moving.
  if (!settled_ && grounded_ && body && dusk::Length(body->Velocity()) < kRestSpeed) Settle();
  if (settled_ && IsPlayerInside()) DoTriggerBuff();
}

// Left to the physics, a crate that lay among the zombies was shoved along by every body that walked into it, on
// toward the player and his cover, where it hid the zombies and his shots started inside it and never claimed it.
void PropBuffTrigger::Settle() {
  dusk::RigidBody* body = GetComponent<dusk::RigidBody>();
  if (!body) return;
  // Set before the body is frozen; OnUpdate then stops testing the speed and begins looking for
  // the player's touch.
  settled_ = true;
  body->SetVelocity(dusk::Vec3(0.0f));
  body->SetAngularVelocity(dusk::Vec3(0.0f));
  body->SetKinematic(true);
  dusk::PhysicsWorld::Get().SetKinematicPushes(*body, false);
}

// A crate that pushes nothing meets no body, so the player's touch is looked for here.
bool PropBuffTrigger::IsPlayerInside() const {
  if (isHitted || !bound_) return false;
  const GameWorld* world = GameWorld::Instance();
  const Actor* player = world ? world->CurrentPlayer.Get() : nullptr;
  const dusk::Collider* own = GetComponent<dusk::Collider>();
  const dusk::Collider* his = player ? player->Owner().GetComponent<dusk::Collider>() : nullptr;
  // Compares the bounding volumes, not the exact shapes, so a player right beside the crate can
  // claim it without real contact.
  return own && his && own->WorldBounds().Intersects(his->WorldBounds());
}

// Unbinding makes a crate in the pool deaf to touches and shots, and lets a map crate bind itself
// again if it is reused.
void PropBuffTrigger::OnDespawned() {
  PropBase::OnDespawned();
  bound_ = false;
}

void PropBuffTrigger::OnHit(const Hit& hit) {
  if (isHitted || !bound_) return;
  const GameWorld* world = GameWorld::Instance();
  const Actor* player = world ? world->CurrentPlayer.Get() : nullptr;
  // Shots from anyone but the current player leave the crate untouched.
  if (player && hit.Attacker == &player->Owner()) DoTriggerBuff();
}

void PropBuffTrigger::DoTriggerBuff() {
  if (isHitted) return;
  // Set before the buff is given, so further contacts or shots arriving before the crate is gone
  // pay nothing more.
  isHitted = true;
  GameHelper::TriggerPlayerBuff(cachedBuffId);
  Despawn();
}

void PropBuffTrigger::OnTriggerEnter(dusk::Collider& /*self*/, dusk::Collider& other) { Touched(other); }

void PropBuffTrigger::OnCollisionEnter(dusk::Collider& /*self*/, const dusk::Collision& collision) {
  if (!collision.collider) return;
  // Landing on a character does not count as ground; the crate must meet something on a scene
  // layer, which also hides the parachute.
  if (Layers::SceneLayerMasks & Layers::Bit(collision.collider->Owner().Layer())) {
    grounded_ = true;
    if (dusk::SceneObject* chute = Parachute.Get()) chute->SetActive(false);
  }
  // Runs for ground contacts too, as Touched sorts out by layer who may claim. A crate that falls
  // onto the player is thus claimed before it settles.
  Touched(*collision.collider);
}

void PropBuffTrigger::Touched(const dusk::Collider& other) {
  if (isHitted || !bound_) return;
  if (other.Owner().Layer() != Layers::CharacterLayer) return;
  // The collider may belong to a limb, so the actor is looked up through its body part before
  // asking whether it is the player.
  const Actor* actor = PropActorOf(other.Owner());
  if (actor && actor->IsPlayer()) DoTriggerBuff();
}

}  // namespace duskline
