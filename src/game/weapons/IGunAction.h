#pragma once
// What the gun, the character motor and the battle camera see of a first-person weapon view: the arms and weapon
// drawn in front of the weapon camera while the player looks through the character's eyes. A view only presents:
// shots, ammunition and grenades stay with the gun and the motor; the view reports reload progress and tells the
// motor when a load ends or is cancelled and when a thrown grenade leaves the hand.
//
// It is a component so that the gun and the animator registry can hold it by a checked handle.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace dusk {
class SceneObject;
class Transform;
}  // namespace dusk

namespace duskline {

class BaseGun;

class IGunAction : public dusk::Component {
 public:
  /// The gun the view belongs to; none once that gun is gone.
  virtual dusk::Ref<BaseGun> Gun() const = 0;
  /// Set by the gun when it creates the view, before Init.
  virtual void SetGun(dusk::Ref<BaseGun> gun) = 0;
  /// The muzzle point: while a gun has a view, its rays and projectiles start here.
  virtual dusk::Ref<dusk::SceneObject> Aim() const = 0;
  /// Turned each frame by the gun to look at its ray target (world up as up).
  virtual dusk::Ref<dusk::Transform> Barrel() const = 0;
  /// Where the battle camera stands in first person.
  virtual dusk::Ref<dusk::Transform> CameraBase() const = 0;
  virtual bool IsArmsViewing() const = 0;
  /// The aimed pose is shown this frame (the battle camera narrows its field of view).
  virtual bool IsAiming() const = 0;
  /// A reload animation plays (the motor answers its own reload queries from this in first person).
  virtual bool IsReloading() const = 0;
  virtual bool IsThrowingLeft() const = 0;

  // Written every frame by the battle camera, read by the view itself.
  virtual bool IsZooming() const = 0;
  virtual void SetIsZooming(bool value) = 0;
  virtual bool IsWalking() const = 0;
  virtual void SetIsWalking(bool value) = 0;
  virtual bool IsRunning() const = 0;
  virtual void SetIsRunning(bool value) = 0;
  virtual bool IsFireReady() const = 0;
  virtual void SetIsFireReady(bool value) = 0;

  /// One-time set-up by the weapon's star level, after SetGun.
  virtual void Init() = 0;
  /// The battle camera has reached the camera base: the arms show.
  virtual void OnEnterArmsViewing() = 0;
  /// The battle camera no longer uses this view: the arms hide.
  virtual void OnLeaveArmsViewing() = 0;
  /// Every shot the gun fires: sound, fire animation, casing.
  virtual void OnFire() = 0;
  /// The start of every magazine load and every bullet load.
  virtual void OnReload() = 0;
  /// Firing starts during a bullet-by-bullet load, or the view is unloaded: the load ends or is cancelled.
  virtual void OnInterruptLoad() = 0;
  /// The gun becomes the first-person weapon (after its view object is shown): draw.
  virtual void OnLoad() = 0;
  /// The gun stops being the first-person weapon (before its view object is hidden).
  virtual void OnUnload() = 0;
  /// The motor begins a throw: throw animation, and the grenade released after the view's delay.
  virtual void OnThrowGrenade() = 0;
};

}  // namespace duskline
