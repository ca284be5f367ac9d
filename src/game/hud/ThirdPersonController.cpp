/*
 * Turns the player's held inputs and one-shot requests into commands for the character's motor,
 * through a small state machine of controller modes. ManualUpdate picks the mode and runs its
 * step: aiming and firing, preparing a grenade, waiting out the pump, or the common checks of the
 * other modes. UpdateScoping is a separate step that draws the scope overlay and itself writes
 * FireInput and ScopeInput, which take effect at the next ManualUpdate. The camera's pose update
 * likewise writes ZoomInput, so the inputs are shared state with several writers. Zoom and scope
 * are reported to the motor only when they change.
 */
#include "game/hud/ThirdPersonController.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Template.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "game/battle/GameWorld.h"
#include "game/characters/Actor.h"
#include "game/characters/CharacterMotor.h"
#include "game/core/GameHelper.h"
#include "game/data/DataEnums.h"
#include "game/data/StaticDatas.h"
#include "game/data/UserData.h"
#include "game/data/WeaponInfo.h"
#include "game/hud/BattleHUDPanel.h"
#include "game/weapons/BaseGun.h"
#include "game/weapons/Grenade.h"
#include "game/weapons/GrenadePath.h"
#include "game/weapons/GrenadePreviews.h"

namespace duskline {

namespace {
constexpr float kHurtImmunity = 0.3f;  // s of ignored hit reactions while aiming or pumping
constexpr float kBodyTurnSpeed = 8;
// s: the scope overlay closes in round the eyepiece while the gun comes up to the eye, and opens after the shot.
constexpr float kScopeLift = 0.15f;
constexpr float kScopeFade = 0.5f;

bool WorldSuspended() {
  GameWorld* world = GameWorld::Instance();
  return world && world->IsSuspended;
}
}  // namespace

void ThirdPersonController::Describe(dusk::Schema<ThirdPersonController>& s) {
  s.Field("AutoTakeCover", &ThirdPersonController::AutoTakeCover)
      .Field("CoverEnterDelay", &ThirdPersonController::CoverEnterDelay)
      .Field("AlwaysAim", &ThirdPersonController::AlwaysAim)
      .Field("ImmediateTurns", &ThirdPersonController::ImmediateTurns)
      .Field("AimSustain", &ThirdPersonController::AimSustain)
      .Field("PumpSustain", &ThirdPersonController::PumpSustain)
      .Field("CancelHurt", &ThirdPersonController::CancelHurt)
      .Field("ThrowAngleOffset", &ThirdPersonController::ThrowAngleOffset)
      .Field("MaxThrowAngle", &ThirdPersonController::MaxThrowAngle)
      .Field("PostLandAimDelay", &ThirdPersonController::PostLandAimDelay)
      .Field("ExplosionPreview", &ThirdPersonController::ExplosionPreview)
      .Field("PathPreview", &ThirdPersonController::PathPreview)
      .Field("Scope", &ThirdPersonController::Scope);
}

void ThirdPersonController::OnCreated() {
  actor_ = Owner().GetComponent<Actor>();
  motor_ = Owner().GetComponent<CharacterMotor>();
  if (!Scope)
    if (BattleHUDPanel* hud = BattleHUDPanel::Instance()) Scope = hud->ImgScope;
}

void ThirdPersonController::OnEnabled() {
  CharacterMotor* motor = motor_.Get();
  if (AlwaysAim && motor && !motor->ActiveWeapon().IsNull()) motor->InputImmediateAim();
}

void ThirdPersonController::OnAfterFrame() {
  // With WaitForUpdateCall set, the step runs only when other code calls ManualUpdate.
  if (!WaitForUpdateCall && !WorldSuspended()) ManualUpdate();
}

// The target is kept on the actor, not here, so whoever changes CurrentAimActor there changes what
// this controller fires at. Null when either actor or the motor is missing.
CharacterMotor* ThirdPersonController::CurrentAimMotor() const {
  const Actor* actor = actor_.Get();
  const Actor* aimed = actor ? actor->CurrentAimActor.Get() : nullptr;
  return aimed ? aimed->Motor() : nullptr;
}

void ThirdPersonController::SetCurrentAimMotor(CharacterMotor* motor) {
  if (Actor* actor = actor_.Get()) actor->CurrentAimActor = motor ? motor->GetActor() : nullptr;
}

BaseGun* ThirdPersonController::ActiveGun() const {
  const CharacterMotor* motor = motor_.Get();
  return motor ? motor->ActiveWeapon().Gun() : nullptr;
}

bool ThirdPersonController::AutoFireOn() {
  const GameWorld* world = GameWorld::Instance();
  return UserData::IsAUTOFire || (world && world->TalentProperty.AUTOFire);
}

bool ThirdPersonController::FireOnKeyUp() const {
  const BaseGun* gun = ActiveGun();
  return gun && gun->FireOnKeyUp;
}

// Pump counts as well as Aim, so the zoom lasts through the wait after a shot. In cover, a reload
// without aiming is put to a different test from the other cases, IsInAimableState.
bool ThirdPersonController::IsZooming() const {
  const CharacterMotor* motor = motor_.Get();
  if (!isZooming_ || !motor || !motor->IsAlive) return false;
  if (mode_ != ControllerMode::Aim && mode_ != ControllerMode::Pump) return false;
  if (!motor->IsInCover() || !motor->IsReloadingAndNotAiming()) return motor->IsInCameraAimableState();
  return motor->IsInAimableState();
}

bool ThirdPersonController::CouldScope() const {
  const BaseGun* gun = ActiveGun();
  if (!gun || !gun->ScopeInfo() || !UserData::IsAutoScope) return false;
  return gun->AutoScope() || gun->ScopeInfo()->Mode == ScopeMode::Scope;
}

// A gun with AutoScope needs neither ScopeInput nor zoom. Cover in the last line matters to such
// guns alone, because IsZooming already demands Aim or Pump from the others.
bool ThirdPersonController::IsScoping() const {
  const BaseGun* gun = ActiveGun();
  const CharacterMotor* motor = motor_.Get();
  if (!gun || !motor) return false;
  if (!(gun->AutoScope() || (ScopeInput && IsZooming()))) return false;
  if (!CouldScope() || !motor->IsWeaponScopeReady()) return false;
  return mode_ == ControllerMode::Aim || mode_ == ControllerMode::Pump || mode_ == ControllerMode::Cover;
}

// The order of the tests decides: a grenade in hand or the wait after landing rules out aiming,
// and an explicit request comes before the checks for ground and gun. The caller must have checked
// that there is a motor.
bool ThirdPersonController::UpdateIsAiming() {
  CharacterMotor* motor = motor_.Get();
  if (motor->HasGrenadeInHand() || postLandWait_ > 0) return false;
  if (wantsToAim_ && motor->IsWeaponReady()) return true;
  if (!motor->IsGrounded() || !ActiveGun()) return false;
  // Out of cover AlwaysAim settles the matter here, and the fire and zoom inputs below are not
  // consulted.
  if (!motor->IsInCover() && AlwaysAim) return !motor->IsSprinting();
  if ((FireInput && motor->IsWeaponReady()) || (ZoomInput && motor->IsWeaponScopeReady()) ||
      (FireOnKeyUp() && FireUpInput && motor->IsWeaponReady()))
    return true;
  // The sustain time holds the aim only out of cover; in cover, aiming ends as soon as no input
  // asks for it.
  if (motor->IsInCover()) return false;
  return aimSustain_ > 0;
}

bool ThirdPersonController::ManualUpdate() {
  if (WorldSuspended()) return true;
  CharacterMotor* motor = motor_.Get();
  if (!motor) return true;
  // Runs before the mode can change, so previews left by a grenade mode that ends in this update
  // go at the next one.
  if (mode_ != ControllerMode::Grenade) RemoveGrenadePreviews();
  if (postLandWait_ > 0) postLandWait_ -= GameHelper::deltaTime();

  // Repeating lets a change of mode act in the same update. The longest useful chain takes three
  // passes: an expired Pump becomes Default, Default becomes Aim, and Aim runs its step, which may
  // fire at once. The limit also keeps two modes from handing over to each other without end.
  for (int pass = 0; pass < 3; ++pass) {
    bool again = false;
    switch (mode_) {
      case ControllerMode::Default:
      case ControllerMode::Cover:
      case ControllerMode::Sprint:
        if (motor->HasGrenadeInHand()) {
          mode_ = ControllerMode::Grenade;
        } else if (UpdateIsAiming()) {
          mode_ = ControllerMode::Aim;
          again = true;
        } else if (motor->IsSprinting()) {
          mode_ = ControllerMode::Sprint;
        } else {
          mode_ = motor->IsInCover() ? ControllerMode::Cover : ControllerMode::Default;
        }
        // Skipped on the way to Aim, since these checks end zoom and scope: a zoomed gun coming
        // out of Pump would otherwise be unzoomed and zoomed again.
        if (!again) UpdateCommonChecks();
        break;
      case ControllerMode::Aim:
        if (!UpdateIsAiming()) {
          mode_ = ControllerMode::Default;
          // A release not yet used is dropped with the aim, so that it cannot fire a shot when
          // aiming next begins.
          FireUpInput = false;
          again = true;
        } else {
          UpdateAimMode();
        }
        break;
      case ControllerMode::Grenade:
        if (!motor->HasGrenadeInHand()) {
          mode_ = ControllerMode::Default;
          FireUpInput = false;
          again = true;
        } else {
          UpdateGrenadeMode();
        }
        break;
      case ControllerMode::Pump:
        // UpdateAimMode does not run in this mode, so no further shot is requested until the time
        // is up.
        pumpSustain_ -= GameHelper::deltaTime();
        if (CancelHurt) motor->CancelAndPreventGetHit(kHurtImmunity, false);
        if (pumpSustain_ <= 0) {
          mode_ = ControllerMode::Default;
          FireUpInput = false;
          again = true;
        }
        break;
      case ControllerMode::Melee:
        mode_ = ControllerMode::Default;
        again = true;
        break;
    }
    if (!again) break;
  }

  // Requests last for one update, whether or not they were acted on, and must be made again to
  // persist. The held inputs (fire, zoom, scope) are left alone.
  wantsToThrowGrenade_ = wantsToAim_ = wantsToReload_ = wantsToCancelGrenade_ = wantsToTakeCover_ = false;
  motor->IsHoldFire = FireInput;
  return true;
}

void ThirdPersonController::UpdateCommonChecks() {
  CharacterMotor* motor = motor_.Get();
  if (wantsToReload_ && ActiveGun()) motor->InputReload();
  // Standing still by a cover takes it; a moving body is on its way elsewhere (the cover it just left would stop it).
  if (AutoTakeCover && !motor->IsInCover() && !motor->IsMoving() && motor->PotentialCover()) {
    // Any update that fails the test sets the wait back to zero, so the delay must pass in one
    // unbroken stand by the cover.
    coverDelayWait_ += GameHelper::deltaTime();
    if (coverDelayWait_ >= CoverEnterDelay) wantsToTakeCover_ = true;
  } else {
    coverDelayWait_ = 0;
  }
  if (wantsToTakeCover_) motor->InputTakeCover();
  if (wantsToCancelGrenade_) motor->InputCancelGrenade();
  if (isZooming_) {
    isZooming_ = false;
    motor->NotifyUnzoom();
  }
  if (isScoping_) {
    isScoping_ = false;
    motor->NotifyUnscope();
  }
}

void ThirdPersonController::UpdateAimMode() {
  CharacterMotor* motor = motor_.Get();
  // Counts down on each aiming update and is refilled below by a shot or a held zoom, so the gun
  // stays up for AimSustain seconds after the last of them.
  aimSustain_ -= GameHelper::deltaTime();
  if (ZoomInput != isZooming_) {
    isZooming_ = ZoomInput;
    if (isZooming_)
      motor->NotifyZoom();
    else
      motor->NotifyUnzoom();
  }
  if (ScopeInput != isScoping_) {
    isScoping_ = ScopeInput;
    if (isScoping_)
      motor->NotifyScope();
    else
      motor->NotifyUnscope();
  }
  BaseGun* gun = ActiveGun();
  if (wantsToReload_ && gun) motor->InputReload();
  if (CancelHurt) motor->CancelAndPreventGetHit(kHurtImmunity, false);
  motor->SetBodyTarget(BodyTargetInput, kBodyTurnSpeed);
  motor->SetAimTarget(AimTargetInput);
  if (ImmediateTurns) motor->InputPossibleImmediateTurn(true);
  if (motor->IsInCover()) motor->InputAimWhenLeavingCover();
  motor->InputAim();

  WeaponInfo* record = gun ? gun->WeaponInfo() : nullptr;
  // A missing gun or record counts as IsAimFire, the stricter case: firing then needs a target or
  // auto fire.
  const bool aimFire = !gun || !record || record->IsAimFire;
  if (motor->IsWeaponReady()) {
    const bool allowed =
        !aimFire || CurrentAimMotor() != nullptr || CurrentAimSceneObject.Get() != nullptr || AutoFireOn();
    const bool keyUp = FireOnKeyUp();
    if (allowed && ((FireInput && !keyUp) || (keyUp && FireUpInput))) {
      // One release gives one shot. It is used up even when the magazine is empty and a reload is
      // requested instead.
      FireUpInput = false;
      isScopeClose = true;
      aimSustain_ = AimSustain;
      if (!gun || gun->LoadedBulletsLeft() > 0) {
        motor->InputFire(WeaponFireSlot::All);
        // The mode changes only after the shot has been requested, and the pump wait starts
        // counting at the next update.
        if (gun && gun->PumpAfterFire) {
          mode_ = ControllerMode::Pump;
          pumpSustain_ = PumpSustain;
        }
      } else {
        motor->InputReload();
      }
    }
  } else {
    // A release while the weapon is not ready is lost, not saved up for when it is.
    FireUpInput = false;
  }
  if (motor->IsWeaponScopeReady() && ZoomInput) {
    aimSustain_ = AimSustain;
    motor->InputZoom();
    if (isScoping_) motor->InputScope();
  }
}

void ThirdPersonController::UpdateGrenadeMode() {
  CharacterMotor* motor = motor_.Get();
  Grenade* grenade = motor->PotentialGrenade();
  // Cancelling must still work while the throw is not ready, so it is handled before leaving.
  if (!motor->IsReadyToThrowGrenade() || !grenade) {
    RemoveGrenadePreviews();
    if (wantsToCancelGrenade_) motor->InputCancelGrenade();
    return;
  }
  const float angle = std::min(GrenadeVerticalAngleInput + ThrowAngleOffset, MaxThrowAngle);
  float velocity = motor->Grenade.MaxVelocity;
  // Throws below the offset angle lose speed. With an offset of 30, an angle of 15 or more keeps
  // full speed, 0 gives 15 / 30 = half, and -15 or less gives none. The test for a positive offset
  // also rules out division by zero.
  if (angle < ThrowAngleOffset && ThrowAngleOffset > 0) velocity *= dusk::Clamp01((angle + 15) / ThrowAngleOffset);
  GrenadeDescription description;
  description.Gravity = motor->Grenade.Gravity;
  description.Duration = grenade->Timer;
  description.Bounciness = grenade->Bounciness;
  const dusk::Vec3 origin = GrenadePath::Origin(*motor, GrenadeHorizontalAngleInput);
  grenadePathLength_ = GrenadePath::Calculate(origin, GrenadeHorizontalAngleInput, angle, velocity, description,
                                              grenadePath_, motor->Grenade.Step);
  // A throw aimed steeply down has no speed and a single point: that is no path, so nothing is shown or thrown.
  hasGrenadePath_ = grenadePathLength_ >= 2;
  if (!hasGrenadePath_) {
    RemoveGrenadePreviews();
  } else {
    const dusk::Vec3 last = grenadePath_[static_cast<size_t>(grenadePathLength_ - 1)];
    // Created once and then moved with each update. Without a template there is no preview, but
    // the throw below still works.
    if (!explosionPreview_ && ExplosionPreview) explosionPreview_ = &ExplosionPreview->Instantiate();
    if (dusk::SceneObject* preview = explosionPreview_.Get()) {
      preview->GetTransform().SetPosition(last);
      preview->GetTransform().SetLocalScale(dusk::Vec3(grenade->ExplosionPreviewRadius));
    }
    if (!pathPreview_ && PathPreview) pathPreview_ = &PathPreview->Instantiate();
    if (dusk::SceneObject* preview = pathPreview_.Get()) {
      preview->GetTransform().SetPosition(grenadePath_[0]);
      if (auto* path = preview->GetComponent<duskline::PathPreview>())
        path->SetPath(grenadePath_.data(), grenadePathLength_);
    }
    if (wantsToThrowGrenade_) {
      if (ImmediateTurns) motor->InputPossibleImmediateTurn(true);
      motor->SetBodyTarget(BodyTargetInput, kBodyTurnSpeed);
      motor->SetAimTarget(BodyTargetInput);
      // The throw gets the very points and step the preview shows. The span looks into
      // grenadePath_, which the next update in this mode calculates afresh.
      motor->InputThrowGrenade(
          std::span<const dusk::Vec3>(grenadePath_.data(), static_cast<size_t>(grenadePathLength_)),
          motor->Grenade.Step);
    }
  }
  if (wantsToCancelGrenade_) motor->InputCancelGrenade();
}

void ThirdPersonController::RemoveGrenadePreviews() {
  if (dusk::SceneObject* preview = explosionPreview_.Get()) dusk::Destroy(*preview);
  if (dusk::SceneObject* preview = pathPreview_.Get()) dusk::Destroy(*preview);
  // Clearing the references makes the next grenade create new previews.
  explosionPreview_.Reset();
  pathPreview_.Reset();
  hasGrenadePath_ = false;
}

void ThirdPersonController::SetScopeAlpha(float alpha, bool shown) {
  // The shown opacity is remembered even without an image, because the fade in UpdateScoping
  // starts from it; a hidden overlay counts as 0.
  scopeAlpha_ = shown ? alpha : 0.0f;
  dusk::Image* scope = Scope.Get();
  if (!scope) return;
  scope->Owner().SetActive(shown);
  scope->SetMaterialFloat("_Alpha", alpha);
}

// Leaves FireInput and CurrentScopeDuration as they are; UpdateScoping resets those in its own
// clean-up.
void ThirdPersonController::InputCancelScope() {
  ScopeInput = false;
  SetScopeAlpha(0, false);
}

void ThirdPersonController::UpdateScoping(bool fireReady) {
  const float dt = GameHelper::deltaTime();
  const bool scoping = IsScoping();
  if (scoping && fireReady) {
    const CharacterMotor* aimed = CurrentAimMotor();
    const bool onTarget = (aimed && aimed->IsAlive) || CurrentAimSceneObject.Get();
    const CharacterMotor* motor = motor_.Get();
    const bool settled = motor && !motor->IsInAnySideOffset();
    // Set once the gun is on a target with the body settled, and then kept until release even if
    // the target is lost: it is what grants the shot on release.
    if (!isAimScoping && onTarget && settled) isAimScoping = true;
    // The overlay comes in with the gun's lift, on a target or not: waiting for one, the raised eyepiece filled
    // most of the screen with the scope's dark tube. The shot on release still waits for a target.
    if (!isAimScoping && !settled) return;
    // While held, the duration counts up as the lift's clock: after 0.06 s the overlay has 0.06 /
    // 0.15 = 0.4 of its opacity.
    CurrentScopeDuration += dt;
    SetScopeAlpha(dusk::Clamp01(CurrentScopeDuration / kScopeLift), true);
    if (isAimScoping && onTarget && ScopeInput) FireInput = true;
    return;
  }
  bool fadeDone = false;
  if (scoping && !fireReady && CurrentScopeDuration > 0) {
    if (isAimScoping) {
      // The finger lifted: one shot on release, then the overlay fades.
      isAimScoping = false;
      CurrentScopeDuration = kScopeFade;
      // Stays set until the clean-up below. The camera's auto zoom depends on FireInput, so this
      // also keeps the zoom from ending with the release.
      FireInput = true;
    }
    // From here the same field counts down as the fade's clock. The cap stops a long hold from
    // delaying the fade: 2 s held becomes 0.5 s less this frame.
    CurrentScopeDuration = std::min(CurrentScopeDuration, kScopeFade) - dt;
    // About 0.15 s into a full fade. A gun without AutoScope then no longer passes IsScoping, so
    // its next call goes straight to the clean-up; one with AutoScope can fade to the end.
    if (CurrentScopeDuration < 0.35f) ScopeInput = false;
    if (CurrentScopeDuration > 0) {
      // Let go before the lift was done, it opens from where it had got to.
      SetScopeAlpha(std::min(scopeAlpha_, CurrentScopeDuration / kScopeFade), true);
      return;
    }
    fadeDone = true;
  }
  // With the finger up and no scoping this runs on every call and holds FireInput off. With the
  // finger down but no scoping it is skipped, so ordinary fire is left alone.
  if ((!scoping && !fireReady) || fadeDone) {
    ScopeInput = false;
    FireInput = false;
    CurrentScopeDuration = 0;
    SetScopeAlpha(0, false);
    isScopeClose = false;
  }
}

}  // namespace duskline
