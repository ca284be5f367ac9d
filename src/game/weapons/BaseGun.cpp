/*
 * Sets up a gun's parts, works out where it aims, and relays its reload and pump steps. OnCreated
 * gathers renderers and listeners, OnStart finds the laser sight, and Init ties the gun to a motor
 * and builds the beam and the first-person arms; OnUnload destroys these so that a later Init can
 * build them anew. The aim queries build on CurrentAim, through Origin and Direction, unless
 * SetupRaycastThisFrame has stored a ray. The Notify methods pass animation steps on to callbacks,
 * listeners and the visible bullet and magazine.
 */
#include "game/weapons/BaseGun.h"

#include "engine/animation/Animator.h"
#include "engine/render/components/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/characters/Actor.h"
#include "game/characters/CharacterMotor.h"
#include "game/data/GameDataManager.h"
#include "game/data/StaticDatas.h"
#include "game/data/WeaponInfo.h"
#include "game/weapons/GunEffects.h"
#include "game/weapons/IGunAction.h"
#include "game/weapons/IGunListener.h"
#include "game/weapons/Laser.h"

namespace duskline {

BaseGun::~BaseGun() = default;

void BaseGun::Describe(dusk::Schema<BaseGun>& s) {
  // ScopeId is bound straight to scopeId_, past SetScopeId, so the scope record still has to be
  // looked up in OnCreated.
  s.Field("WeaponId", &BaseGun::WeaponId)
      .Field("Name", &BaseGun::Name)
      .Field("ShootType", &BaseGun::ShootType)
      .Field("Type", &BaseGun::Type)
      .Field("SecondaryType", &BaseGun::SecondaryType)
      .Field("SubId", &BaseGun::SubId)
      .Field("MagazineSize", &BaseGun::MagazineSize)
      .Field("LoadedBullets", &BaseGun::LoadedBullets)
      .Field("Rate", &BaseGun::Rate)
      .Field("BulletsPerShot", &BaseGun::BulletsPerShot)
      .Field("ConsumeSingleBulletPerShot", &BaseGun::ConsumeSingleBulletPerShot)
      .Field("Distance", &BaseGun::Distance)
      .Field("Damage", &BaseGun::Damage)
      .Field("Error", &BaseGun::Error)
      .Field("Scattering", &BaseGun::Scattering)
      .Field("ScatteringAngle", &BaseGun::ScatteringAngle)
      .Field("Zoom", &BaseGun::Zoom)
      .Field("Scope", &BaseGun::Scope)
      .Field("ScopeId", &BaseGun::scopeId_)
      .Field("AutoReload", &BaseGun::AutoReload)
      .Field("ReloadWithMagazines", &BaseGun::ReloadWithMagazines)
      .Field("CanInterruptBulletLoad", &BaseGun::CanInterruptBulletLoad)
      .Field("PumpAfterFinalLoad", &BaseGun::PumpAfterFinalLoad)
      .Field("PumpAfterBulletLoad", &BaseGun::PumpAfterBulletLoad)
      .Field("PumpAfterFire", &BaseGun::PumpAfterFire)
      .Field("FireOnMobileAim", &BaseGun::FireOnMobileAim)
      .Field("LaserOnlyOnZoom", &BaseGun::LaserOnlyOnZoom)
      .Field("FireOnKeyUp", &BaseGun::FireOnKeyUp)
      .Field("IsAimOutOfCover", &BaseGun::IsAimOutOfCover)
      .Field("IsSprintIK", &BaseGun::IsSprintIK)
      .Field("DebugAim", &BaseGun::DebugAim)
      .Field("FireDuration", &BaseGun::FireDuration)
      .Field("DamageResponseWaitTime", &BaseGun::DamageResponseWaitTime)
      .Field("Recoil", &BaseGun::Recoil)
      .Field("SecondaryAim", &BaseGun::SecondaryAim)
      .Field("SecondaryBullet", &BaseGun::SecondaryBullet)
      .Field("SecondaryBulletRate", &BaseGun::SecondaryBulletRate)
      .Field("SecondaryBulletCD", &BaseGun::SecondaryBulletCD)
      .Field("IsLaserBullet", &BaseGun::IsLaserBullet)
      .Field("LaserBllet", &BaseGun::LaserBllet)
      .Field("WhiteScreen", &BaseGun::WhiteScreen)
      .Field("Aim", &BaseGun::Aim)
      .Field("Barrel", &BaseGun::Barrel)
      .Field("ShellPoint", &BaseGun::ShellPoint)
      .Field("Bullet", &BaseGun::Bullet)
      .Field("CurrentBullet", &BaseGun::CurrentBullet)
      .Field("CurrentMag", &BaseGun::CurrentMag)
      .Field("LeftHandDefault", &BaseGun::LeftHandDefault)
      .Field("LeftHandOverwrite", &BaseGun::LeftHandOverwrite)
      .Field("LaserOverwrite", &BaseGun::LaserOverwrite)
      .Field("FirstPersonPerfab", &BaseGun::FirstPersonPerfab);
}

duskline::WeaponInfo* BaseGun::WeaponInfo() {
  // Only a found record is kept; after a miss the next call searches again, so a WeaponId set
  // later still works.
  if (!weaponInfo_)
    if (duskline::WeaponInfo* const* found = GameDataManager::WeaponInfoDic.Find(WeaponId)) weaponInfo_ = *found;
  return weaponInfo_;
}

void BaseGun::SetScopeId(int id) {
  scopeId_ = id;
  scopeInfo_ = StaticDatas::ScopeInfos.Find(id);
}

bool BaseGun::AutoScope() const { return scopeInfo_ && Type == WeaponType::Sniper; }

void BaseGun::OnCreated() {
  _renderer = GetComponent<dusk::Renderer>();
  Owner().GetComponents(_listeners);
  Effects = GetComponent<GunEffects>();
  // Looks up the record for the id that the schema may have written directly into the field.
  SetScopeId(scopeId_);
  std::vector<dusk::Renderer*> renderers;
  Owner().GetComponentsInChildren(renderers, true);
  // Renderers disabled at creation enter neither list, so OnVisible does not switch them on. With
  // a first-person template the rest go to heldModel_, which Init controls, and not to the list
  // that OnVisible and OnInvisible switch.
  for (dusk::Renderer* r : renderers)
    if (r->Enabled()) (FirstPersonPerfab ? heldModel_ : activeRenderers).emplace_back(r);
}

// Searches for the laser from the most specific place outwards: the override, this object, its
// children, then the objects beside it under the same parent. The first match wins.
void BaseGun::OnStart() {
  Laser* laser = LaserOverwrite.Get();
  if (!laser) laser = GetComponent<Laser>();
  if (!laser) laser = Owner().GetComponentInChildren<Laser>(true);
  if (!laser) {
    if (dusk::SceneObject* parent = Owner().Parent()) {
      for (dusk::Transform* child : parent->GetTransform().Children()) {
        Laser* candidate = child->Owner().GetComponentInChildren<Laser>(true);
        // A laser sitting on an object that is itself a gun belongs to that gun and is passed
        // over.
        if (candidate && !candidate->GetComponent<BaseGun>()) {
          laser = candidate;
          break;
        }
      }
    }
  }
  _laser = laser;
  // An empty gun starts without a visible round; NotifyBulletLoadStart or NotifyMagazineLoadEnd
  // shows it again.
  if (dusk::SceneObject* bullet = CurrentBullet.Get(); bullet && LoadedBulletsLeft() < 1) bullet->SetActive(false);
  if (dusk::SceneObject* beam = CurrentLaserBllet.Get()) beam->SetActive(false);
}

void BaseGun::Init(CharacterMotor* motor) {
  Motor = motor;
  // The last test keeps a repeated Init from making a second beam.
  if (IsLaserBullet && LaserBllet && !CurrentLaserBllet) {
    // On a first Init the arms are only made further down, so the beam hangs from Aim, or from the
    // gun itself when there is none.
    dusk::Transform* parent = CurrentAim();
    dusk::SceneObject& beam = LaserBllet->Instantiate(parent ? parent : &GetTransform());
    beam.GetTransform().SetLocalPose(dusk::Vec3(0.0f), dusk::kIdentity);
    beam.SetActive(false);
    CurrentLaserBllet = beam;
  }
  // Without a motor the beam is still prepared, but there is no body to give arms to.
  if (!motor) return;
  const Actor* actor = motor->GetActor();
  // The player's body is never drawn, and neither is the gun in its hand (the view's arms hold it on screen); a
  // pooled gun may come to a body that shows itself next.
  const bool shown = !actor || actor->IsShowAvatar;
  for (const auto& r : heldModel_)
    if (dusk::Renderer* renderer = r.Get()) renderer->SetEnabled(shown);
  if (shown) return;
  // The arms are built once and kept until OnUnload clears the reference.
  if (!FirstPersonPerfab || FirstPersonInst) return;

  FirstPersonPosition = dusk::Vec3(0, motor->GunBaseHeight, 0);
  dusk::Transform& motorTransform = motor->GetTransform();
  dusk::SceneObject& arms =
      FirstPersonPerfab->Instantiate(motorTransform.Position(), motorTransform.Rotation(), &motorTransform);
  FirstPersonInst = arms;
  if (IGunAction* view = arms.GetComponentInChildren<IGunAction>(true)) {
    GunAction = view;
    // The view gets its gun before its own Init, which can then rely on it.
    view->SetGun(dusk::Ref<BaseGun>(this));
    view->Init();
  }
  FirstPersonAnimator = arms.GetComponentInChildren<dusk::Animator>(true);
  // The offset turns with the motor. For a motor at (2, 0, 3) without rotation and a GunBaseHeight
  // of 1.5, the arms stand at (2, 1.5, 3).
  arms.GetTransform().SetPosition(motorTransform.Position() + motorTransform.Rotation() * FirstPersonPosition);
  // Hidden until LoadFirstPersonGun shows them.
  arms.SetActive(false);
}

void BaseGun::OnUnload() {
  // Firing is stopped first, while the beams and the arms still exist.
  if (IsFiring()) StopFire();
  endSlowMotion();
  if (dusk::SceneObject* beam = CurrentLaserBllet.Get()) dusk::Destroy(*beam);
  // Init builds a new beam only when this reference is empty.
  CurrentLaserBllet.Reset();
  for (const auto& sub : subLasers)
    if (dusk::SceneObject* s = sub.Get()) dusk::Destroy(*s);
  subLasers.clear();
  subLaserScopes.clear();
  laserEnemys.clear();
  if (dusk::SceneObject* arms = FirstPersonInst.Get()) {
    // Detached first, so the motor no longer counts the arms among its children when they are
    // destroyed.
    arms->GetTransform().SetParent(nullptr);
    dusk::Destroy(*arms);
  }
  FirstPersonInst.Reset();
  FirstPersonAnimator.Reset();
  // With the view gone, CurrentAim falls back to the gun's own Aim.
  GunAction.Reset();
}

void BaseGun::OnDestroyed() {
  // The slowed time scale is global, so a gun that goes away in the middle of slow motion has to
  // restore it.
  endSlowMotion();
  if (dusk::SceneObject* beam = CurrentLaserBllet.Get()) dusk::Destroy(*beam);
}

void BaseGun::OnVisible() {
  for (const auto& r : activeRenderers)
    if (dusk::Renderer* renderer = r.Get()) renderer->SetEnabled(true);
}

void BaseGun::OnInvisible() {
  for (const auto& r : activeRenderers)
    if (dusk::Renderer* renderer = r.Get()) renderer->SetEnabled(false);
}

dusk::Renderer* BaseGun::Renderer() const { return _renderer.Get(); }

// ---- Aim points

dusk::Transform* BaseGun::CurrentAim() const {
  // A view without an aim object also falls through to the gun's Aim.
  if (IGunAction* view = GunAction.Get())
    if (dusk::SceneObject* aim = view->Aim().Get()) return &aim->GetTransform();
  return Aim.Get();
}

dusk::Vec3 BaseGun::Origin() const {
  const dusk::Transform* aim = CurrentAim();
  // Without an aim point the gun's own transform serves, here and in Direction, so both describe
  // the same ray.
  return aim ? aim->Position() : GetTransform().Position();
}

dusk::Vec3 BaseGun::Direction() const {
  const dusk::Transform* aim = CurrentAim();
  return aim ? aim->Forward() : GetTransform().Forward();
}

dusk::Vec3 BaseGun::RaycastOrigin() const { return _isUsingCustomRaycast ? _customRaycastOrigin : Origin(); }

dusk::Vec3 BaseGun::RaycastTarget() const {
  // Without a stored ray the target lies Distance ahead of the muzzle: from (0, 1, 0) facing (0,
  // 0, 1) with a Distance of 50, it is (0, 1, 50).
  return _isUsingCustomRaycast ? _customRaycastTarget : Origin() + Direction() * Distance;
}

dusk::Vec3 BaseGun::SecondaryOrigin() const {
  // SecondaryAim wins over a stored ray here, while RaycastSecondaryTarget puts the stored target
  // first. With both set, the secondary shot leaves its own muzzle and heads for the point the
  // motor chose.
  if (const dusk::SceneObject* aim = SecondaryAim.Get()) return aim->GetTransform().Position();
  return RaycastOrigin();
}

dusk::Vec3 BaseGun::RaycastSecondaryTarget() const {
  if (_isUsingCustomRaycast) return _customRaycastTarget;
  if (const dusk::SceneObject* aim = SecondaryAim.Get())
    return aim->GetTransform().Position() + aim->GetTransform().Forward() * Distance;
  return RaycastTarget();
}

// Stores both ends of the ray; from then on RaycastOrigin and RaycastTarget return these points in
// place of the gun's own aim.
void BaseGun::SetupRaycastThisFrame(dusk::Vec3 origin, dusk::Vec3 target) {
  _isUsingCustomRaycast = true;
  _customRaycastOrigin = origin;
  _customRaycastTarget = target;
  // The barrel on screen is turned to the same target, so that the visible gun agrees with the
  // ray.
  if (IGunAction* view = GunAction.Get())
    if (dusk::Transform* barrel = view->Barrel().Get()) barrel->LookAt(target, dusk::kUp);
}

// ---- Animation-event relays

void BaseGun::OnMagazineLoadStart() {
  // Tested first because calling an empty std::function throws; the other callbacks are guarded
  // for the same reason.
  if (MagazineLoadStarted) MagazineLoadStarted();
  if (IGunAction* view = GunAction.Get()) view->OnReload();
}

void BaseGun::OnBulletLoadStart() {
  if (BulletLoadStarted) BulletLoadStarted();
  // Single rounds and whole magazines start the same reload on the view.
  if (IGunAction* view = GunAction.Get()) view->OnReload();
}

void BaseGun::OnPumpStart() {
  if (PumpStarted) PumpStarted();
}

void BaseGun::OnPumped() {
  if (Pumped) Pumped();
}

void BaseGun::NotifyEject() {
  for (IGunListener* l : _listeners) l->OnEject();
}

void BaseGun::NotifyRechamber() {
  for (IGunListener* l : _listeners) l->OnRechamber();
}

void BaseGun::NotifyPump() {
  for (IGunListener* l : _listeners) l->OnPump();
}

void BaseGun::NotifyPumpStart() {
  // The gun's own step, which a subclass may override, runs before the listeners hear of it.
  OnPumpStart();
  for (IGunListener* l : _listeners) l->OnPumpStart();
}

void BaseGun::NotifyMagazineLoadStart() {
  OnMagazineLoadStart();
  for (IGunListener* l : _listeners) l->OnMagazineLoadStart();
  // The magazine is hidden while it is being changed; NotifyMagazineLoadEnd shows it again.
  if (dusk::SceneObject* mag = CurrentMag.Get()) mag->SetActive(false);
}

void BaseGun::NotifyBulletLoadStart() {
  OnBulletLoadStart();
  for (IGunListener* l : _listeners) l->OnBulletLoadStart();
  if (dusk::SceneObject* bullet = CurrentBullet.Get()) bullet->SetActive(true);
}

void BaseGun::NotifyMagazineLoadEnd() {
  // A fresh magazine also brings back the round that was hidden while the gun was empty.
  if (dusk::SceneObject* bullet = CurrentBullet.Get()) bullet->SetActive(true);
  if (dusk::SceneObject* mag = CurrentMag.Get()) mag->SetActive(true);
}

// ---- First-person view switches

void BaseGun::LoadFirstPersonGun() {
  IGunAction* view = GunAction.Get();
  dusk::SceneObject* arms = FirstPersonInst.Get();
  // Both are needed: a gun without a first-person view, or whose arms have been destroyed, is left
  // as it is.
  if (!view || !arms) return;
  // The arms are active before OnLoad, so the view starts on a live object.
  arms->SetActive(true);
  view->OnLoad();
}

void BaseGun::UnloadFirstPersonGun() {
  IGunAction* view = GunAction.Get();
  dusk::SceneObject* arms = FirstPersonInst.Get();
  if (!view || !arms) return;
  // The reverse order of loading: the view finishes while its object is still active, and then the
  // arms are hidden. They are kept for the next LoadFirstPersonGun; only OnUnload destroys them.
  view->OnUnload();
  arms->SetActive(false);
}

}  // namespace duskline
