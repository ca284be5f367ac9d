// Where a first-person view reaches its gun, the gun's character motor, the profile and the main menu.

#include <cstddef>

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "game/characters/CharacterMotor.h"
#include "game/core/GameHelper.h"
#include "game/core/Layers.h"
#include "game/data/GameDataManager.h"
#include "game/data/UserData.h"
#include "game/meta/GameMenu.h"
#include "game/weapons/BaseGun.h"
#include "game/weapons/FirstPersonView.h"

namespace duskline {

// Passes a view's questions and reports on to its gun and, through the gun, to the character
// motor. Both are looked up afresh on each call, since either may be absent: questions then get a
// default answer and reports do nothing. The frame step and the reload actions call EndLoad or
// CancelLoad, and the gun's ReloadWithMagazines picks the magazine or the bullet form. Views that
// use the gun map also enter themselves under their animator, and gunMapKey_ remembers that entry
// until LeaveGunMap.
CharacterMotor* FirstPersonView::Motor() const {
  BaseGun* gun = gun_.Get();
  return gun ? gun->Motor.Get() : nullptr;
}

int FirstPersonView::currentAmmo() const {
  BaseGun* gun = gun_.Get();
  return gun ? gun->LoadedBulletsLeft() : 0;
}

int FirstPersonView::WeaponStars() const {
  BaseGun* gun = gun_.Get();
  if (!gun) return GameDataManager::CalculateStarByLevel(0);
  int level = UserData::GetWeaponLevel(gun->WeaponId);
  GameMenu* menu = GameMenu::Instance();
  // A weapon shown for trial is rated at its top level, not the player's own: with 5 level entries
  // that is level 4. With no entries it falls back to 0.
  if (menu && menu->IsChooseTrialWeapon && menu->ShowingWeaponCanTrialId == gun->WeaponId) {
    const auto* levels = GameDataManager::WeaponLevelInfos.Find(gun->WeaponId);
    level = levels && !levels->empty() ? static_cast<int>(levels->size()) - 1 : 0;
  }
  return GameDataManager::CalculateStarByLevel(level);
}

void FirstPersonView::AttachLaser() {
  BaseGun* gun = gun_.Get();
  dusk::Ref<dusk::SceneObject> aim = Aim();
  if (!gun || !gun->IsLaserBullet || !gun->CurrentLaserBllet || !aim) return;
  dusk::SceneObject& laser = *gun->CurrentLaserBllet;
  laser.GetTransform().SetParent(&aim->GetTransform(), false);
  // Has to follow SetParent: the pose is local, so zero puts the laser exactly on the aim object.
  laser.GetTransform().SetLocalPose(dusk::Vec3(0.0f), dusk::kIdentity);
  GameHelper::SetLayer(laser, Layers::PlayerBulletLayer, true);
}

void FirstPersonView::ReportReloadTime(float progress) {
  if (CharacterMotor* motor = Motor()) motor->AnimatorReloadTime = progress;
}

void FirstPersonView::ReportReloadEndTime(float endTime) {
  if (CharacterMotor* motor = Motor()) motor->AnimatorReloadEndTime = endTime;
}

bool FirstPersonView::GrenadeInHand() const {
  CharacterMotor* motor = Motor();
  return motor && motor->HasGrenadeInHand();
}

// Callers clear grenadePending_ first, so the delay routine and OnUnload cannot both throw the
// same grenade.
void FirstPersonView::ReleaseGrenade() {
  if (CharacterMotor* motor = Motor()) motor->InputThrow();
}

void FirstPersonView::EndLoad() {
  CharacterMotor* motor = Motor();
  BaseGun* gun = gun_.Get();
  if (!motor || !gun) return;
  if (gun->ReloadWithMagazines)
    motor->InputEndMagazineLoad();
  else
    motor->InputEndBulletLoad();
}

void FirstPersonView::CancelLoad() {
  CharacterMotor* motor = Motor();
  BaseGun* gun = gun_.Get();
  if (!motor || !gun) return;
  if (gun->ReloadWithMagazines)
    motor->InputCancelMagazineLoad();
  else
    motor->InputCancelBulletLoad();
}

void FirstPersonView::EnterGunMap() {
  dusk::Animator* anim = Anim();
  if (!anim) return;
  // Drops the old entry while gunMapKey_ still names it; once the key is overwritten, LeaveGunMap
  // could no longer find it.
  LeaveGunMap();
  gunMapKey_ = &anim->Runtime();
  CharacterMotor::animatorToGunMap[gunMapKey_] = dusk::Ref<IGunAction>(this);
}

// The key is only compared, never read: the animator may already be gone when the view is destroyed.
void FirstPersonView::LeaveGunMap() {
  if (!gunMapKey_) return;
  auto& map = CharacterMotor::animatorToGunMap;
  auto entry = map.find(gunMapKey_);
  // Another view may have entered itself under the same animator since, and its entry must stay.
  if (entry != map.end() && entry->second == dusk::Ref<IGunAction>(this)) map.erase(entry);
  gunMapKey_ = nullptr;
}

}  // namespace duskline
