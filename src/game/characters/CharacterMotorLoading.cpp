// Loading and pumping on the motor: a reload by magazine or bullet by bullet, the pump after a shot or a load, and
// the animation events that eject and rechamber.

#include "game/battle/GameWorld.h"
#include "game/characters/Actor.h"
#include "game/characters/CharacterMotor.h"
#include "game/core/EventDispatcher.h"
#include "game/data/Texts.h"
#include "game/weapons/BaseGun.h"

namespace duskline {

namespace {

constexpr float kPostPumpDelay = 0.2f;  // Seconds after a pump in which the gun may not fire.

}  // namespace

void CharacterMotor::InputReload(bool /*automatic*/) {
  Actor* actor = _actor.Get();
  GameWorld* world = GameWorld::Instance();
  if (actor && actor->IsPlayer() && world && world->IsUsingTempWeapon) {
    EventDispatcher::TriggerEvent(Texts::EventRecoverTempWeapon);
    return;
  }
  BaseGun* gun = EquippedWeapon().Gun();
  if (IsReloading() || IsFiring || !gun || gun->IsFullyLoaded()) return;
  if (_willPerformPump) {
    _willReloadAfterPump = true;
    return;
  }
  if (actor && world && world->CurrentPlayer.Get() == actor && actor->IsInstantReloading()) {
    gun->LoadMagazine();
    return;
  }
  if (gun->ReloadWithMagazines)
    StartMagazineLoad();
  else
    StartBulletLoad();
}

bool CharacterMotor::ShowsAvatar() const {
  const Actor* actor = _actor.Get();
  return !actor || actor->IsShowAvatar;
}

void CharacterMotor::StartMagazineLoad() {
  _isLoadingMagazine = true;
  if (ShowsAvatar())
    if (dusk::Animator* animator = Animator()) animator->Runtime().SetTrigger("LoadMagazine");
  if (BaseGun* gun = EquippedWeapon().Gun()) gun->NotifyMagazineLoadStart();
}

void CharacterMotor::StartBulletLoad() {
  _isLoadingBullet = true;
  if (ShowsAvatar())
    if (dusk::Animator* animator = Animator()) {
      dusk::AnimatorRuntime& runtime = animator->Runtime();
      if (gunLayer >= 0 && runtime.CurrentState(gunLayer).IsName("Load Bullet"))
        runtime.CrossFade("Load Bullet", 0.05f, gunLayer);
      else
        runtime.SetTrigger("LoadBullet");
    }
  if (BaseGun* gun = EquippedWeapon().Gun()) gun->NotifyBulletLoadStart();
}

void CharacterMotor::InputEndMagazineLoad() {
  if (!_isLoadingMagazine) return;
  _isLoadingMagazine = false;
  BaseGun* gun = EquippedWeapon().Gun();
  if (!gun) return;
  if (gun->LoadMagazine()) FullyLoaded();
  gun->NotifyMagazineLoadEnd();
  if (gun->PumpAfterFinalLoad) InputPump(0);
}

void CharacterMotor::InputCancelMagazineLoad() {
  if (!_isLoadingMagazine) return;
  _isLoadingMagazine = false;
  if (BaseGun* gun = EquippedWeapon().Gun()) gun->NotifyMagazineLoadEnd();
}

void CharacterMotor::InputEndBulletLoad() {
  if (!_isLoadingBullet) return;
  _isLoadingBullet = false;
  BaseGun* gun = EquippedWeapon().Gun();
  if (!gun || !gun->LoadBullet()) return;
  BulletLoaded();
  // A pump after a shell is the reload's own and starts at once: asked for through InputPump it was refused while a
  // first-person view still showed the push, and a reload left waiting for it kept the body from aiming for good.
  if (gun->IsFullyLoaded()) {
    FullyLoaded();
    if (gun->PumpAfterFinalLoad) StartPump();
  } else if (gun->PumpAfterBulletLoad) {
    StartPump();
    _willReloadAfterPump = true;
  } else {
    StartBulletLoad();
  }
}

void CharacterMotor::InputCancelBulletLoad() { _isLoadingBullet = false; }

void CharacterMotor::InputPump(float delay) {
  if (IsReloading() || !EquippedWeapon().Gun()) return;
  if (delay <= 0) {
    StartPump();
  } else {
    _willPerformPump = true;
    _pumpWait = delay;
  }
}

void CharacterMotor::StartPump() {
  _isPumping = true;
  _willPerformPump = false;
  if (dusk::Animator* animator = Animator()) animator->Runtime().SetTrigger("Pump");
  if (BaseGun* gun = EquippedWeapon().Gun()) gun->NotifyPumpStart();
}

void CharacterMotor::InputEndPump() {
  if (!_isPumping) return;
  _isPumping = false;
  _postPumpDelay = 0;
  Pumped();
  BaseGun* gun = EquippedWeapon().Gun();
  if (gun) gun->NotifyPump();
  if (gun && !gun->IsFullyLoaded() && !gun->ReloadWithMagazines && gun->PumpAfterBulletLoad && _willReloadAfterPump) {
    _willReloadAfterPump = false;
    StartBulletLoad();
  } else if (!_willReloadAfterPump) {
    _postPumpDelay = kPostPumpDelay;
  } else {
    // The waiting reload starts now; left set, the flag would keep the body from ever aiming again.
    _willReloadAfterPump = false;
    InputReload();
  }
}

void CharacterMotor::OnEject() {
  if (BaseGun* gun = EquippedWeapon().Gun()) gun->NotifyEject();
}

void CharacterMotor::OnRechamber() {
  if (BaseGun* gun = EquippedWeapon().Gun()) gun->NotifyRechamber();
}

}  // namespace duskline
