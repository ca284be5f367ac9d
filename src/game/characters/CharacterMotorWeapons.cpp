// Weapons on the motor: which slot is in the hands and how it changes through the animator, and the per-frame
// weapon step. Aiming and firing are in CharacterMotorFire.cpp, loading and pumping in CharacterMotorLoading.cpp.

#include <algorithm>

#include "engine/scene/World.h"
#include "game/characters/Actor.h"
#include "game/characters/CharacterMotor.h"
#include "game/characters/WeaponDescription.h"
#include "game/data/WeaponInfo.h"
#include "game/weapons/BaseGun.h"
#include "game/weapons/BaseMelee.h"
#include "game/weapons/CharacterInventory.h"
#include "game/weapons/IGunAction.h"
#include "game/weapons/Tool.h"

namespace duskline {

namespace {

// Moves weapons in and out of the hands and decides each frame whether a gun may fire. Weapon and
// IsEquipped hold what is wanted, _equippedWeapon what is in the hands, and UpdateWeapons starts a
// change when they differ. A swap runs from equipped through unequipping to unequipped, then
// through equipping back to equipped; the animator triggers start each half, and InputUnequip,
// InputGrabWeapon and InputFinishEquip complete the steps. The readiness queries build on one
// another and feed both aiming and the fire permission.
constexpr float kGrabTime = 0.35f;  // Seconds of a grab.
constexpr float kMinAimDot = 0.5f;  // A gun fires only within 60 degrees of its aim object.

// One shared empty slot lets the queries return a reference in every case, so callers test IsNull
// instead of a pointer.
const WeaponDescription& EmptySlot() {
  static const WeaponDescription empty;
  return empty;
}

void SetActive(const dusk::Ref<dusk::SceneObject>& object, bool active) {
  if (dusk::SceneObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

using EquipState = duskline::WeaponEquipState;

// ---- Queries

const WeaponDescription& CharacterMotor::EquippedWeapon() const {
  // The slot stays visible while it is being equipped or put away; just the unequipped state hides
  // it.
  return _weaponEquipState == EquipState::unequipped ? EmptySlot() : _equippedWeapon;
}

const WeaponDescription& CharacterMotor::ActiveWeapon() const {
  // Differs from EquippedWeapon in the unequipped state: as long as a weapon is wanted,
  // _equippedWeapon is returned as it stands.
  return _weaponEquipState == EquipState::unequipped && !IsEquipped ? EmptySlot() : _equippedWeapon;
}

bool CharacterMotor::IsChangingWeapon() const {
  if (_weaponEquipState == EquipState::equipping || _weaponEquipState == EquipState::unequipping) return true;
  // Empty hands with a different weapon wanted also count, which covers the time before the grab.
  return _weaponEquipState == EquipState::unequipped && IsEquipped && !Weapon.IsTheSame(_equippedWeapon);
}

bool CharacterMotor::IsChangingWeaponOrHasJustChanged() const {
  // The grab timer starts at the grab, not at the end of the equip, so this adds time only if the
  // equip finishes before it runs out.
  if (_weaponEquipState == EquipState::equipped && _weaponGrabTimer > 0) return true;
  return IsChangingWeapon();
}

// A grenade on its way out of the hand counts too: a first-person body has no grenade animation to cover the
// throw, and showing its weapon again then would cancel the throw with its fire.
bool CharacterMotor::IsGrenadeBusy() const {
  return _isGrenadeTakenOut || _isThrowing || _hasThrown || internalIsGrenadeAnimation;
}

// Judges the wanted weapon and the body's actions, but not whether the weapon has reached the
// hands. IsInAimableState adds that.
bool CharacterMotor::IsInCameraAimableState() const {
  if (Weapon.IsNull() || !IsEquipped || IsGrenadeBusy()) return false;
  if (_isClimbing || _isFalling || _isIntendingToJump || _isJumping || _isRolling || _isIntendingToRoll) return false;
  return !_isInProcess || _process.CanAim;
}

bool CharacterMotor::IsInAimableState() const {
  // Equipping and unequipping fail this while a weapon is wanted. The last alternative lets no
  // weapon through, since the camera test requires IsEquipped.
  const bool held = _weaponEquipState == EquipState::equipped ||
                    (_weaponEquipState == EquipState::unequipped && _equippedWeapon.IsTheSame(Weapon)) || !IsEquipped;
  return held && IsInCameraAimableState();
}

bool CharacterMotor::IsWeaponReady() const {
  if (!IsInAimableState() || _isLoadingMagazine || _isPumping) return false;
  const Actor* actor = _actor.Get();
  // Non-players must finish stepping out to their cover offset first; the player need not.
  return (actor && actor->IsPlayer()) || !IsMovingToCoverOffset();
}

// Unlike IsWeaponReady this permits pumping, so a gun can stay raised between shots while firing
// is blocked. Loading a single bullet does lower it.
bool CharacterMotor::IsWeaponScopeReady() const {
  return IsInAimableState() && !_isLoadingBullet && !_isLoadingMagazine && !_isPerformingMelee && !_isGettingHit;
}

bool CharacterMotor::IsGunReady() const {
  return IsWeaponReady() && !_isPerformingMelee && !_isGettingHit && EquippedWeapon().Gun();
}

bool CharacterMotor::IsGunScopeReady() const { return IsWeaponScopeReady() && EquippedWeapon().Gun(); }

bool CharacterMotor::IsAiming() const { return _isThrowing || IsAimingGun() || IsAimingTool(); }

bool CharacterMotor::IsAimingGun() const {
  // The sprint pose lingers a moment after the sprint ends; only a body still running in it cannot aim.
  if (_isFalling || _isClimbing || _isJumping || _isWeaponBlocked || _isGettingHit ||
      (_useSprintingAnimation && _isMoving))
    return false;
  // Uses the scope test rather than IsGunReady, so pumping does not break the aim unless a reload
  // is due after it.
  if (!IsGunScopeReady() || IsGrenadeBusy() || IsReloadingAndNotAiming()) return false;
  if (_coverAim.IsAiming() || wantsToAim()) return true;
  // Keeps the gun up for a body that has left cover with the wish to aim, even with no other aim
  // input.
  return !IsInCover() && !EquippedWeapon().IsNull() && _wantsToAimWhenLeavingCover;
}

bool CharacterMotor::IsZooming() const { return IsAimingGun() && (_wantsToZoom || _wantedToZoom); }

bool CharacterMotor::IsScoping() const {
  if (!IsAimingGun() || !(_wantsToScope || _wantedToScope)) return false;
  const BaseGun* gun = EquippedWeapon().Gun();
  return gun && gun->ScopeInfo() && gun->ScopeInfo()->Mode == ScopeMode::Scope;
}

// Applies while the avatar is not shown; the reload is then read from the gun's own action rather
// than from the motor's loading flags.
bool CharacterMotor::IsFirstPersonReloading() const {
  const Actor* actor = _actor.Get();
  if (!actor || actor->IsShowAvatar) return false;
  const BaseGun* gun = ActiveWeapon().Gun();
  const IGunAction* view = gun ? gun->GunAction.Get() : nullptr;
  return view && view->IsReloading();
}

bool CharacterMotor::IsReloading() const {
  return _isPumping || _postPumpDelay > 0 || _isLoadingBullet || _isLoadingMagazine || IsFirstPersonReloading();
}

// Leaves out plain pumping and the delay after it, which IsReloading counts, because those do not
// force the gun down.
bool CharacterMotor::IsReloadingAndNotAiming() const {
  return _isLoadingBullet || _isLoadingMagazine || _willReloadAfterPump || IsFirstPersonReloading();
}

bool CharacterMotor::WouldAim() const {
  if (_isThrowing || _isGrenadeTakenOut) return true;
  return IsEquipped && Weapon.Gun();
}

// A wish to fire counts as a wish to aim, so the gun is raised before the shot, and
// _postFireAimWait holds it there afterwards.
bool CharacterMotor::wantsToAim() const {
  return (IsInCover() && _coverAim.IsZoomed) || _wantsToFire || _isThrowing || _wantedToZoom || _wantsToAim ||
         _postFireAimWait > 0;
}

// Error grows in straight pieces that meet at 0.5, 1 and 2. A speed of 0.25 gives half of
// WalkError, 0.75 the midpoint of walk and run, and 1.5 the midpoint of run and sprint.
float CharacterMotor::MovementError() const {
  const float m = dusk::Length(_localMovement);
  if (m < 0.5f) return AimSettings.WalkError * 2 * m;
  if (m < 1) return dusk::Lerp(AimSettings.WalkError, AimSettings.RunError, 2 * (m - 0.5f));
  if (m < 2) return dusk::Lerp(AimSettings.RunError, AimSettings.SprintError, m - 1);
  return AimSettings.SprintError;
}

// Reports the weapon in the hands or, when they are empty, the one about to be grabbed. With
// neither, the slot gives zeros. The grenade and dual-wield overrides come last, so they win over
// the weapon.
void CharacterMotor::GetWeaponProperties(int& body, float& tool, float& variant) const {
  const WeaponDescription* slot = nullptr;
  if (_weaponEquipState != EquipState::unequipped)
    slot = &_equippedWeapon;
  else if (IsEquipped && !Weapon.IsTheSame(_equippedWeapon))
    slot = &Weapon;
  const bool shield = _weaponEquipState != EquipState::unequipped && _equippedWeapon.Shield;
  body = 0;
  tool = 0;
  variant = 0;
  if (slot) {
    const BaseGun* gun = slot->Gun();
    const BaseMelee* melee = slot->RightMelee() ? slot->RightMelee() : slot->LeftMelee();
    // A slot with both a gun and a melee part counts as the gun while aiming and as melee
    // otherwise. With neither, the DualWield fallback leaves body and variant at zero.
    const bool useGun = gun && (IsAiming() || !melee);
    const WeaponType type = useGun ? gun->Type : melee ? melee->Type : WeaponType::DualWield;
    const bool scope = _wantsToScope;
    switch (type) {
      case WeaponType::Pistol:
        body = shield ? 3 : 1;
        variant = shield ? 1 : 0;
        break;
      case WeaponType::Rifle:
        body = shield ? 3 : 2;
        // A rifle without a shield gives body 2, with variant 1 when a scope is wanted and 0 when
        // not. With a shield it gives body 3 and variant 6.
        variant = useGun ? (shield ? 6.0f : scope ? 1.0f : 0.0f) : (shield ? 1.0f : 0.0f);
        break;
      case WeaponType::Shotgun:
        body = shield ? 3 : 2;
        variant = shield ? 1 : 2;
        break;
      case WeaponType::Sniper:
        body = shield ? 3 : 2;
        variant = useGun ? (shield ? 1.0f : scope ? 1.0f : 0.0f) : (shield ? 1.0f : 0.0f);
        break;
      case WeaponType::Launcher:
        body = 6;
        variant = 3;
        break;
      case WeaponType::Minigun:
        if (useGun) {
          body = 7;
          variant = 4;
        }
        break;
      case WeaponType::Explosive:
        if (useGun) body = 1;
        break;
      case WeaponType::Fist:
        if (!useGun) body = 4;
        break;
      case WeaponType::Machete:
        if (!useGun) body = 5;
        break;
      case WeaponType::DualWield: break;
    }
    tool = static_cast<float>(slot->ToolType());
  }
  // The variant is left as the weapon set it.
  if (IsGrenadeBusy()) {
    body = 0;
    tool = 0;
  }
  if (IsDualWielding) {
    body = 8;
    variant = 0;
  }
}

// The pointer refers to the motor's own slot, whose contents change with the next swap, so it
// should be used at once. Null means nothing is held or on its way.
const WeaponDescription* CharacterMotor::HeldSlot() const {
  if (_weaponEquipState != EquipState::unequipped) return &_equippedWeapon;
  if (IsEquipped && !Weapon.IsTheSame(_equippedWeapon)) return &Weapon;
  return nullptr;
}

// Looks at the gun alone, so a slot with just a melee part gives 0.
int CharacterMotor::GunClass() const {
  const WeaponDescription* slot = HeldSlot();
  const BaseGun* gun = slot ? slot->Gun() : nullptr;
  if (!gun) return 0;
  switch (gun->Type) {
    case WeaponType::Pistol:
    case WeaponType::Explosive: return 1;
    case WeaponType::Rifle:
    case WeaponType::Shotgun:
    case WeaponType::Sniper:
    case WeaponType::Launcher:
    case WeaponType::Minigun: return 2;
    default: return 0;
  }
}

int CharacterMotor::MeleeClass() const {
  const WeaponDescription* slot = HeldSlot();
  // The right hand takes precedence, and the left is used when the right has no melee part.
  const BaseMelee* melee = slot ? (slot->RightMelee() ? slot->RightMelee() : slot->LeftMelee()) : nullptr;
  if (!melee) return 0;
  switch (melee->Type) {
    case WeaponType::Pistol: return 1;
    case WeaponType::Rifle:
    case WeaponType::Shotgun:
    case WeaponType::Sniper:
    case WeaponType::Launcher: return 2;
    case WeaponType::Fist: return 3;
    case WeaponType::Machete: return 4;
    default: return 0;
  }
}

// ---- Choosing a slot

void CharacterMotor::SetEquipWeapon(const WeaponDescription& weapon) {
  // Chooses the weapon without touching the hands; UpdateWeapons notices the difference and runs
  // the change.
  Actor* actor = _actor.Get();
  if (actor) actor->CancelFire();
  _coverAim.ImmediateLeave();
  const bool isPlayer = actor && actor->IsPlayer();
  // The player's old gun has to be unloaded before Weapon is overwritten, as it is reached through
  // Weapon.
  if (!Weapon.IsNull() && isPlayer) {
    if (_isLoadingMagazine) InputCancelMagazineLoad();
    _isLoadingBullet = false;
    if (BaseGun* gun = Weapon.Gun()) gun->UnloadFirstPersonGun();
  }
  Weapon = weapon;
  IsEquipped = true;
  if (BaseGun* gun = Weapon.Gun()) {
    gun->Init(this);
    if (isPlayer) gun->LoadFirstPersonGun();
  }
}

void CharacterMotor::InputTakeWeapon(int index) {
  const Actor* actor = _actor.Get();
  const CharacterInventory* inventory = actor ? actor->Inventory.Get() : nullptr;
  const WeaponDescription* slot = inventory ? inventory->GetSlot(index) : nullptr;
  // A missing slot, or one whose right item is already chosen, is ignored, so asking for the same
  // weapon again does not interrupt it.
  if (!slot || slot->RightItem == Weapon.RightItem) return;
  // Copied first, so the calls below do not depend on the inventory's slot staying unchanged.
  const WeaponDescription chosen = *slot;
  CancelAndPreventGetHit(0.3f, true);
  SetEquipWeapon(chosen);
}

// ---- The weapon step

void CharacterMotor::UpdateWeapons() {
  Actor* actor = _actor.Get();
  const bool isPlayer = actor && actor->IsPlayer();
  dusk::Animator* animator = Animator();
  // A change starts only from a settled state, on the ground, with no melee, hit or grenade under
  // way. Otherwise the difference stays and is tried again next frame.
  const bool canChange = (_weaponEquipState == EquipState::unequipped || _weaponEquipState == EquipState::equipped) &&
                         _isGrounded && !_isPerformingMelee && !_isGettingHit && !IsGrenadeBusy();
  // When no weapon is wanted, anything still held differs, so clearing IsEquipped is enough to
  // have it put away.
  const bool differs = IsEquipped ? !Weapon.IsTheSame(_equippedWeapon) : !_equippedWeapon.IsNull();
  bool delayed = false;
  if (canChange && differs && _isUsingWeapon) {
    // A tool in use holds the hands until it has been used; one already used lets go.
    if (!_wasWeaponUsed) {
      delayed = true;
    } else {
      _isUsingWeapon = false;
      _isUsingWeaponAlternate = false;
      _wasWeaponUsed = false;
    }
  }
  if (canChange && differs && !delayed) {
    bool started = false;
    if (_weaponEquipState == EquipState::equipped) {
      unmirror();
      // An empty slot has nothing to put away, so it goes straight to unequipped without waiting
      // for InputUnequip.
      _weaponEquipState = _equippedWeapon.IsNull() ? EquipState::unequipped : EquipState::unequipping;
      if (animator) {
        // Clears hit triggers left waiting, which could otherwise play in the middle of the
        // change.
        animator->Runtime().ResetTrigger("Hit");
        animator->Runtime().ResetTrigger("ComboHit");
        animator->Runtime().SetTrigger("Unequip");
      }
      if (BaseGun* gun = _equippedWeapon.Gun()) {
        gun->CancelFire();
        if (isPlayer) gun->UnloadFirstPersonGun();
      }
      if (BaseGun* left = _equippedWeapon.LeftGun()) left->CancelFire();
      started = true;
    } else if (!_isUnequippedButGoingToGrab) {
      unmirror();
      // Keeps this branch from restarting on each frame until InputGrabWeapon clears it.
      _isUnequippedButGoingToGrab = true;
      // The grab takes this copy. If Weapon changes meanwhile, the older choice still arrives, and
      // a new swap begins once it is equipped.
      _equippingWeapon = Weapon;
      if (animator) {
        animator->Runtime().ResetTrigger("Hit");
        animator->Runtime().ResetTrigger("ComboHit");
        animator->Runtime().SetTrigger("Equip");
      }
      if (BaseGun* gun = Weapon.Gun()) {
        if (isPlayer) gun->LoadFirstPersonGun();
        if (IsInvisible) gun->OnInvisible();
      }
      started = true;
    }
    if (started) {
      // A full swap reports two starts, one for putting away and one for taking out, but a single
      // OnWeaponChange at the end.
      for (ICharacterWeaponChangeListener* listener : _weaponChangeListeners.Live()) listener->OnWeaponChangeStart();
      WeaponChangeStarted();
    }
  }

  if (IsGrenadeBusy())
    HideWeapon();
  else if (_weaponEquipState == EquipState::equipped)
    ShowWeapon(true);

  const dusk::Vec3 direction = dusk::Normalize(_aimTarget - GetTransform().Position());
  // Permission is worked out afresh each frame for both hands of both slots, so a gun does not
  // keep an old one.
  for (BaseGun* gun :
       {_equippedWeapon.Gun(), _equippedWeapon.LeftGun(), SecondaryWeapon.Gun(), SecondaryWeapon.LeftGun()})
    if (gun) AllowGunFire(*gun, direction);

  // Set on each frame because the slot's contents change with every swap.
  if (BaseMelee* melee = _equippedWeapon.RightMelee()) melee->Character = this;
  if (BaseMelee* melee = _equippedWeapon.LeftMelee()) melee->Character = this;

  if (_isUsingWeapon && internalIsToolAnimation)
    if (Tool* tool = _equippedWeapon.Tool()) tool->ContinuousUse(this, _isUsingWeaponAlternate);
}

// Runs each frame while equipped, so fire is cancelled only when an item really was hidden;
// cancelling every time would stop all shooting.
void CharacterMotor::ShowWeapon(bool withShield) {
  const WeaponDescription& slot = _equippedWeapon;
  bool wasHidden = false;
  for (const dusk::Ref<dusk::SceneObject>* item : {&slot.RightItem, &slot.LeftItem})
    if (dusk::SceneObject* o = item->Get(); o && !o->ActiveSelf()) {
      wasHidden = true;
      o->SetActive(true);
    }
  if (wasHidden)
    if (Actor* actor = _actor.Get()) actor->CancelFire();
  SetActive(slot.RightHolster, false);
  SetActive(slot.LeftHolster, false);
  if (withShield) SetActive(slot.Shield, true);
}

// Mirrors ShowWeapon by swapping items for holsters, but cancels the gun's fire on each call, so
// nothing fires during a grenade throw.
void CharacterMotor::HideWeapon() {
  const WeaponDescription& slot = _equippedWeapon;
  SetActive(slot.RightItem, false);
  SetActive(slot.LeftItem, false);
  SetActive(slot.RightHolster, true);
  SetActive(slot.LeftHolster, true);
  SetActive(slot.Shield, false);
  if (BaseGun* gun = slot.Gun()) gun->CancelFire();
}

void CharacterMotor::AllowGunFire(BaseGun& gun, dusk::Vec3 direction) {
  gun.Motor = this;
  gun.RefreshData();
  gun.AddErrorThisFrame(MovementError());
  // The zoom multiplier needs a real aim; wanting to zoom while the gun is down leaves the error
  // at its base.
  gun.SetBaseErrorMultiplierThisFrame(IsAimingGun() && (_wantsToZoom || _wantedToZoom) ? ZoomErrorMultiplier : 1.0f);
  const bool explosive = gun.Type == WeaponType::Explosive;
  // The muzzle that the shot leaves from: the first-person view's when the gun has one. The player's hidden body
  // runs no animator step, so its arms never rise to aim and the gun on its hand points wherever the hold pose
  // left it.
  const dusk::Transform* aim = gun.CurrentAim();
  // Explosives may fire in any direction. For other guns a muzzle 50 degrees off passes (0.64) and
  // one 70 degrees off fails (0.34), as does a gun without an aim transform.
  const bool pointing = explosive || (aim && dusk::Dot(direction, aim->Forward()) > kMinAimDot);
  // A shown body with IK fires only once its arms have risen to aim.
  const bool armsReady = !IK.Enabled || !ShowsAvatar() || _ik.IsAimingArms();
  const bool allowed =
      IsGunReady() && !_isFalling && (!IsInCover() || _coverAim.Step == AimStep::Aiming) && pointing && armsReady;
  gun.Allow(allowed);
}

// ---- Grabbing and finishing (the equip and unequip state hooks)

void CharacterMotor::InputGrabWeapon() {
  // The state test makes a repeated or late hook harmless, as in the two methods below.
  if (_weaponEquipState != EquipState::unequipped) return;
  // Must precede ShowWeapon, which works on _equippedWeapon. With the state moved on as well,
  // EquippedWeapon already gives the new slot when the reload is requested.
  _equippedWeapon = _equippingWeapon;
  _isUnequippedButGoingToGrab = false;
  _weaponEquipState = EquipState::equipping;
  _weaponGrabTimer = kGrabTime;
  // The shield stays out of sight until InputFinishEquip shows it.
  ShowWeapon(false);
  if (BaseGun* gun = _equippedWeapon.Gun()) {
    gun->CancelFire();
    if (gun->LoadedBulletsLeft() <= 0) InputReload();
  }
}

void CharacterMotor::InputFinishEquip() {
  if (_weaponEquipState != EquipState::equipping) return;
  // Set before the listeners are told, so their queries already see the weapon as equipped.
  _weaponEquipState = EquipState::equipped;
  SetActive(_equippedWeapon.Shield, true);
  for (ICharacterWeaponChangeListener* listener : _weaponChangeListeners.Live()) listener->OnWeaponChange();
  WeaponChanged();
}

void CharacterMotor::InputUnequip() {
  if (_weaponEquipState != EquipState::unequipping) return;
  _weaponEquipState = EquipState::unequipped;
  // Has to come before the slot is cleared, or the old items could no longer be reached to hide
  // them. The cleared slot then differs from a wanted Weapon, which makes UpdateWeapons start the
  // equip half.
  HideWeapon();
  _equippedWeapon = WeaponDescription();
}

}  // namespace duskline
