// Weapons on the motor: aiming and firing the guns in the hands, the fire wishes of the player and the graphs, and
// the zoom, scope and gun-fire notices to the body's listeners.

#include "game/characters/CharacterMotor.h"
#include "game/core/GameRandom.h"
#include "game/weapons/BaseGun.h"
#include "game/weapons/IGunAction.h"
#include "game/weapons/Tool.h"

namespace duskline {

namespace {

// Turns fire requests into shots and tells the body's listeners about them. A request only stores
// a wish, a slot and an optional condition; the update of common actions later spends that wish on
// the loaded guns, or drops it when the body can't shoot. The aim state is refreshed first and
// then steered by the shot, depending on cover. Requests made with a weapon that has no gun go to
// melee or to the tool instead.
constexpr float kPostFireAimWait = 0.15f;  // Seconds the body keeps aiming after a shot.

}  // namespace

// ---- Aiming and firing

void CharacterMotor::UpdateCommonActions() {
  UpdateAim();
  if (_isPerformingMelee) {
    UpdateMelee();
  } else if (_isUsingWeapon) {
    UpdateTool();
  } else {
    // Melee goes first because it may start in this very call, and the flag is read again so that
    // no shot goes off in the same frame.
    UpdateMelee();
    if (!_isPerformingMelee && !_isGettingHit) UpdateFire();
  }
}

void CharacterMotor::UpdateAim() {
  _coverAim.Update(dusk::GameTime().deltaTime);
  const WeaponDescription& slot = EquippedWeapon();
  bool wish = _wantsToAim;
  // For a tool without a gun the player's aim wish is ignored: the tool's own flags decide, and
  // only while it is in use.
  if (const Tool* tool = slot.Tool(); tool && !slot.Gun())
    wish = _isUsingWeapon && (_isUsingWeaponAlternate ? tool->HasAlternateAiming : tool->HasAiming);
  _coverAim.IsZoomed = wish && !_isClimbing && IsGunScopeReady();
}

void CharacterMotor::DropFireWish() {
  _coverAim.Leave();
  _wantsToFire = false;
}

void CharacterMotor::UpdateFire() {
  // Climbing or handling a grenade leaves the fire wish pending instead of dropping it.
  if (_isClimbing || IsGrenadeBusy()) return;
  if (!wantsToAim()) return DropFireWish();
  if (!IsGunReady()) {
    // With the scope ready but the gun not, the wish is kept for a later frame.
    if (!IsGunScopeReady()) DropFireWish();
    return;
  }
  const bool canFire = !_isWeaponBlocked && !_isPumping && _postPumpDelay <= 0;
  // The slot is a bit mask: 1 and 2 pick the equipped weapon's guns, 4 and 8 the secondary's. A
  // value of 5 would fire the main gun of each.
  const int slot = static_cast<int>(_fireSlot);
  BaseGun* g1 = (slot & 1) ? _equippedWeapon.Gun() : nullptr;
  BaseGun* g2 = (slot & 2) ? _equippedWeapon.LeftGun() : nullptr;
  BaseGun* g3 = (slot & 4) ? SecondaryWeapon.Gun() : nullptr;
  BaseGun* g4 = (slot & 8) ? SecondaryWeapon.LeftGun() : nullptr;

  if (g1 && g1->LoadedBulletsLeft() <= 0 && g1->AutoReload)
    InputReload();
  else if (g2 && g2->LoadedBulletsLeft() <= 0 && g2->AutoReload)
    InputReload();

  const auto loaded = [](const BaseGun* gun) { return gun && gun->LoadedBulletsLeft() > 0; };
  // One loaded gun is enough to go on; empty ones are skipped in the loop below.
  if ((!loaded(g1) && !loaded(g2) && !loaded(g3) && !loaded(g4)) || !canFire) return DropFireWish();
  if (!_wantsToFire) {
    _coverAim.CoverAim(BodyYaw());
    return;
  }
  for (BaseGun* gun : {g1, g2, g3, g4})
    if (loaded(gun)) DoGunFire(*gun);
  // One request gives one round of shots; holding fire means asking again.
  _wantsToFire = false;
}

void CharacterMotor::DoGunFire(BaseGun& gun) {
  if (_isLoadingBullet) {
    _isLoadingBullet = false;
    if (IGunAction* view = gun.GunAction.Get())
      view->OnInterruptLoad();
    else if (dusk::Animator* animator = Animator())
      animator->Runtime().SetTrigger("InterruptLoad");
  }
  const float yaw = BodyYaw();
  _coverAim.Angle = yaw;
  if (_hasFireCondition)
    gun.SetFireCondition(_fireConditionSide);
  else
    gun.CancelFireCondition();
  // In cover a shot may have to wait until the gun is allowed to fire; in the open it is tried at
  // once.
  if (IsInCover()) {
    if (gun.HasJustFired() || gun.IsAllowed()) {
      gun.CancelFire();
      gun.TryFireNow();
    } else {
      gun.FireWhenReady();
    }
    if (IsInTallCover() && _isAimingThroughCoverPlane && _sideOffset == CoverOffsetState::None &&
        _backOffset == CoverOffsetState::None)
      _coverAim.WaitAim(yaw);
    else
      _coverAim.CoverAim(yaw);
  } else {
    _coverAim.FreeAim(yaw);
    gun.CancelFire();
    gun.TryFireNow();
  }
}

void CharacterMotor::InputFire(WeaponFireSlot slot) { RequestFire(slot, false, 0); }

void CharacterMotor::InputFireOnCondition(int side, WeaponFireSlot slot) { RequestFire(slot, true, side); }

void CharacterMotor::RequestFire(WeaponFireSlot slot, bool onCondition, int side) {
  const WeaponDescription& equipped = EquippedWeapon();
  if (equipped.IsNull()) return;
  if (equipped.Gun()) {
    _fireSlot = slot;
    _wantsToFire = true;
    _hasFireCondition = onCondition;
    if (onCondition) _fireConditionSide = side;
    // Firing implies aiming, since the update drops a fire wish that comes without an aim wish.
    _wantsToAim = true;
  } else if (equipped.HasMelee()) {
    InputMelee();
  } else {
    InputUseTool(false);
  }
}

void CharacterMotor::InputCanceFire() {
  _wantsToFire = false;
  _hasFireCondition = false;
  IsFiring = false;
}

void CharacterMotor::SetGunTargetRandomPos(dusk::Vec3 target, float randomFactor) {
  // Every gun rolls its own offset, so paired guns spread apart. A factor of 0.5 keeps each aim
  // point within 0.5 units of the target.
  for (BaseGun* gun :
       {_equippedWeapon.Gun(), _equippedWeapon.LeftGun(), SecondaryWeapon.Gun(), SecondaryWeapon.LeftGun()})
    if (gun) gun->SetupRaycastThisFrame(gun->Origin(), target + GameRandom().InsideUnitSphere() * randomFactor);
}

// Restarts the wait rather than adding to it; the late frame runs it down.
void CharacterMotor::KeepAiming() { _postFireAimWait = kPostFireAimWait; }

// ---- Notices

void CharacterMotor::NotifyStartGunFire(BaseGun& gun) {
  for (ICharacterGunListener* listener : _gunListeners.Live()) listener->OnStartGunFire();
  FireStarted();
  if (ShowsAvatar())
    if (dusk::Animator* animator = Animator()) {
      dusk::AnimatorRuntime& runtime = animator->Runtime();
      runtime.SetTrigger("IsFiring");
      runtime.SetFloat("ShootType", static_cast<float>(gun.ShootType));
      if (gunLayer >= 0) {
        const dusk::StateInfo state = runtime.CurrentState(gunLayer);
        // A shot that comes when the fire animation is over a tenth through restarts it, so quick
        // shots stay visible.
        if (state.IsName("Fire") && state.normalizedTime > 0.1f) runtime.CrossFade("Fire", 0.05f, gunLayer);
      }
    }
  IsFiring = true;
}

void CharacterMotor::NotifyStopGunFire(BaseGun& gun) {
  IsFiring = false;
  for (ICharacterGunListener* listener : _gunListeners.Live()) listener->OnStopGunFire();
  FireStopped();
  if (ShowsAvatar())
    if (dusk::Animator* animator = Animator()) animator->Runtime().SetBool("IsFiring", false);
  // Only the active weapon's main gun reloads itself here, once its last bullet is gone.
  if (&gun == ActiveWeapon().Gun() && gun.AutoReload && gun.LoadedBulletsLeft() <= 0) InputReload();
}

void CharacterMotor::NotifyZoom() {
  for (ICharacterZoomListener* listener : _zoomListeners.Live()) listener->OnZoom();
  Zoomed();
}

void CharacterMotor::NotifyUnzoom() {
  for (ICharacterZoomListener* listener : _zoomListeners.Live()) listener->OnUnzoom();
  Unzoomed();
}

void CharacterMotor::NotifyScope() {
  for (ICharacterZoomListener* listener : _zoomListeners.Live()) listener->OnScope();
  Scoped();
}

void CharacterMotor::NotifyUnscope() {
  for (ICharacterZoomListener* listener : _zoomListeners.Live()) listener->OnUnscope();
  Unscoped();
}

// The late frame clears these wishes at its end, so zoom lasts only while this is called every
// frame.
void CharacterMotor::InputZoom() {
  _wantsToAim = true;
  _wantsToZoom = true;
}

void CharacterMotor::InputScope() {
  _wantsToAim = true;
  _wantsToZoom = true;
  _wantsToScope = true;
}

}  // namespace duskline
