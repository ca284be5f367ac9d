// The weapon item, its flashing, and the gatling item placed in a scene.

#include <string>

#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/components/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/battle/GameWorld.h"
#include "game/battle/Pickups.h"
#include "game/characters/Actor.h"
#include "game/characters/CharacterMotor.h"
#include "game/core/GameHelper.h"
#include "game/core/GameRandom.h"
#include "game/data/UserData.h"
#include "game/meta/GameMenu.h"
#include "game/weapons/CharacterInventory.h"

namespace duskline {

namespace {

// Metres between the two transform origins. Height counts too, so a player on a ledge above the
// item may be out of reach.
constexpr float kCollectDistance = 1.0f;  // m
constexpr std::string_view kCollectEffect = "Effects/VurEzaz/common/effects_reward_03_03";
constexpr std::string_view kWeaponItemPrefix = "Props/Weapons/Prop_WP_";
constexpr int kGatlingWeaponId = 1053;
constexpr int kGatlingSlot = 2;

}  // namespace

// ---- Flashing

void PropFlashHandler::Describe(dusk::Schema<PropFlashHandler>& s) {
  s.Field("FlashCurve", &PropFlashHandler::FlashCurve);
}

// A mesh without a first material is left out of both lists, so index i in one always matches
// index i in the other. Clearing them first lets a repeated call rebuild the lists instead of
// appending to them.
void PropFlashHandler::Init() {
  flashing = false;
  meshes.clear();
  originColors.clear();
  std::vector<dusk::MeshRenderer*> found;
  Owner().GetComponentsInChildren(found);
  for (dusk::MeshRenderer* mesh : found) {
    dusk::Material* material = mesh->MaterialInstance(0);
    if (!material) continue;
    dusk::Vec4 color = material->GetVector("_Color");
    // The alpha is raised to 1 before the colour is stored. A mesh that was half faded by an
    // earlier flash therefore starts again opaque, and the faded value never becomes its original
    // colour.
    color.a = 1.0f;
    material->SetVector("_Color", color);
    meshes.emplace_back(mesh);
    originColors.push_back(color);
  }
}

// The current time becomes zero on the curve, so calling this during a flash restarts the fade
// from its beginning.
void PropFlashHandler::StartFlash() {
  startFlashTime = GameHelper::GameTime();
  flashing = true;
}

void PropFlashHandler::OnFrame() {
  if (!flashing) return;
  const float alpha = FlashCurve.Evaluate(GameHelper::GameTime() - startFlashTime);
  // Each frame starts from the stored colour and replaces just the alpha, so nothing accumulates
  // from frame to frame. A mesh destroyed since Init is passed over but keeps its place, which
  // holds the two lists in step.
  for (size_t i = 0; i < meshes.size(); ++i) {
    dusk::MeshRenderer* mesh = meshes[i].Get();
    dusk::Material* material = mesh ? mesh->MaterialInstance(0) : nullptr;
    if (!material) continue;
    dusk::Vec4 color = originColors[i];
    color.a = alpha;
    material->SetVector("_Color", color);
  }
}

// ---- Weapon item

void PropWeaponHandler::Describe(dusk::Schema<PropWeaponHandler>& s) {
  s.Field("flashHandler", &PropWeaponHandler::flashHandler)
      .Field("warningTime", &PropWeaponHandler::warningTime)
      .Field("life", &PropWeaponHandler::life)
      .Field("delay", &PropWeaponHandler::delay);
}

// Starts the item's clock, from which OnFrame derives the delay, the warning and the end of life.
// The flash handler is optional; without one the item simply does not flash.
void PropWeaponHandler::Init(int weaponId) {
  cacheWeaponId = weaponId;
  startTime = GameHelper::GameTime();
  isRewarding = false;
  isWaning = false;
  if (PropFlashHandler* flash = flashHandler.Get()) flash->Init();
}

// Collecting is tested before expiry. With the default times the item can be taken from 0.5 s,
// flashes from 6 s and goes at 10 s, yet a player in reach on the frame that passes 10 s still
// gets it.
void PropWeaponHandler::OnFrame() {
  const GameMenu* menu = GameMenu::Instance();
  if (menu && menu->state == GameState::Ready) {
    dusk::Destroy(Owner());
    return;
  }
  const float age = GameHelper::GameTime() - startTime;
  // The delay matters most after a swap: the weapon left behind appears where the player has just
  // collected this one, and without a wait it could be collected straight back.
  if (!isRewarding && age >= delay) {
    const GameWorld* world = GameWorld::Instance();
    const Actor* player = world ? world->CurrentPlayer.Get() : nullptr;
    if (player && dusk::Distance(player->GetTransform().Position(), GetTransform().Position()) <= kCollectDistance) {
      Reward();
      return;
    }
  }
  if (!isWaning && age >= warningTime) {
    isWaning = true;
    if (PropFlashHandler* flash = flashHandler.Get()) flash->StartFlash();
  }
  if (age >= life) dusk::Destroy(Owner());
}

void PropWeaponHandler::Reward() {
  if (isRewarding) return;
  // Set before the swap, so a second call on this item cannot exchange the weapons again.
  isRewarding = true;
  // Must be read before the selection is updated, because this id decides which item is left
  // behind.
  const int previous = UserData::CurrentSelectedWeaponId;
  UserData::UpdateSelectedWeapon(cacheWeaponId);
  GameWorld* world = GameWorld::Instance();
  if (Actor* player = world ? world->CurrentPlayer.Get() : nullptr) player->ChangeWeapon(cacheWeaponId);
  // The pose is copied now because the item left behind is placed with it after this object has
  // been marked for destruction.
  const dusk::Vec3 at = GetTransform().Position();
  const dusk::Quat rotation = GetTransform().Rotation();
  if (world) world->SpawnEffect(kCollectEffect, at, dusk::kIdentity, 2.0f);
  dusk::Destroy(Owner());

  // The exchanged weapon is left behind as a new item.
  const std::string path = std::string(kWeaponItemPrefix) + std::to_string(previous);
  // A previous weapon 1053 would load "Props/Weapons/Prop_WP_1053". If that template does not
  // exist the swap still stands, and the old weapon just does not appear on the ground.
  dusk::Asset<dusk::Template> prefab = dusk::Template::Load(path);
  if (!prefab) {
    dusk::log::Warning("weapon item \"{}\" is missing: the exchanged weapon is not left behind", path);
    return;
  }
  dusk::SceneObject& item = prefab->Instantiate(at, rotation);
  if (PropWeaponHandler* handler = item.GetComponent<PropWeaponHandler>()) handler->Init(previous);
  // Adding up to a random point in the unit sphere keeps the throw from pointing downward: the
  // upward speed lies between 0 and 10 m/s and the sideways speed is at most 5 m/s.
  if (dusk::RigidBody* body = item.GetComponent<dusk::RigidBody>())
    body->SetVelocity((GameRandom().InsideUnitSphere() + dusk::kUp) * 5.0f);
}

// ---- Gatling item

void VideoPropGatlingHandler::Describe(dusk::Schema<VideoPropGatlingHandler>& s) {
  s.Message("OnHit", &VideoPropGatlingHandler::OnHit);
}

// Several hits can arrive before the object is really gone, so the destroying check grants the
// weapon once. The item is used up even when there is no current player to receive it.
void VideoPropGatlingHandler::OnHit() {
  if (IsDestroying()) return;
  dusk::Destroy(Owner());
  GameWorld* world = GameWorld::Instance();
  Actor* player = world ? world->CurrentPlayer.Get() : nullptr;
  if (!player) return;
  player->AddOneWeapon(kGatlingWeaponId, kGatlingSlot, false);
  CharacterInventory* inventory = player->Inventory.Get();
  CharacterMotor* motor = player->Motor();
  if (!inventory || !motor) return;
  // The weapon has to be in the slot before the slot is made current and read back, since the
  // motor is equipped from the description found there.
  inventory->SetCurrentSlotId(kGatlingSlot);
  if (const WeaponDescription* slot = inventory->GetSlot(kGatlingSlot)) motor->SetEquipWeapon(*slot);
}

}  // namespace duskline
