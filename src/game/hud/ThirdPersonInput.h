#pragma once
// The player's input layer: each frame it finds what lies under the crosshair, decides whether to fire, when to
// throw a grenade and when to go back to cover, then runs the controller's pass. The touch pads write its fire-ready
// flag and its aim angles; the battle camera follows the angles. Cover-to-cover moves come from the battle flow
// (SwitchCover), never from the finger.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/characters/CharacterListeners.h"

namespace dusk {
class Input;
class SceneObject;
}  // namespace dusk

namespace duskline {

class Actor;
class CharacterInventory;
class CharacterMotor;
class Cover;
class ThirdPersonCamera;
class ThirdPersonController;

class ThirdPersonInput : public dusk::Component, public ICharacterCoverListener {
 public:
  // ---- Settings
  dusk::Ref<ThirdPersonCamera> CameraOverride;  ///< None: the battle world's camera.
  dusk::Ref<dusk::SceneObject> Disabler;        ///< While it is active the input does nothing.

  // ---- State
  bool IsCoverSwitching = false;  ///< The player sprints to another cover.
  dusk::Vec3 FireAngles{0};       ///< Degrees: x pitch (negative looks up), y yaw; z unused.
  bool IsFireReady = false;       ///< A finger is on an aim pad.
  bool lastFireReady = false;     ///< The flag in the previous frame.
  bool IsSignLookAround = false;  ///< Look-around mode: the view turns, nothing fires.

  // ---- Operations
  /// A drag of `delta` pixels turns the aim angles, within the camera's limits; dropped while the body moves.
  void UpdateAimAngles(dusk::Vec2 delta);
  /// Cancels fire and sprints to the battle's player cover of that index; an index outside the covers is ignored.
  void SwitchCover(int index);
  void CancelFire();
  /// The finger that took a grenade out on its button was lifted over the battle: the grenade in hand is thrown
  /// this frame, as when the finger leaves an aim pad.
  void ThrowGrenadeOnRelease() { throwOnRelease_ = true; }
  void InputReload();
  void OnResurrect();
  /// Puts a grenade away and asks for the next weapon of the inventory.
  void SwitchWeapon();
  /// The keyboard's reload: while the "Reload" button of `input` is held (none: no keyboard), the controller
  /// reloads this frame and the scope closes.
  void UpdateReload(const dusk::Input* input);

  // Cover listener.
  void OnEnterCover(Cover& cover) override;
  void OnLeaveCover() override;

  /// The camera the input aims with: the override, else the battle world's.
  ThirdPersonCamera* Camera() const;
  CharacterMotor* Motor() const;
  ThirdPersonController* Controller() const;

  static void Describe(dusk::Schema<ThirdPersonInput>& s);

 protected:
  void OnCreated() override;
  void OnFrame() override;

 private:
  bool throwOnRelease_ = false;  ///< Set by the grenade button, read by the next frame step.

  void UpdateCamera();
  void UpdateTarget();
  /// `throwOnRelease`: the grenade button asked for a throw this frame.
  void UpdateAttack(bool throwOnRelease);
  void UpdateCover();
  /// Whether the player stands farther than a step from the point of its current cover (false without one).
  bool IsOffCoverPoint(const Actor& actor) const;
  /// Clears the aimed enemy and raises the exit event.
  void ExitAim();

  dusk::Ref<CharacterMotor> motor_;
  dusk::Ref<ThirdPersonController> controller_;
  dusk::Ref<CharacterInventory> inventory_;
  float lastLostCoverTime_ = 0;  ///< s out of cover in the current stretch.
};

}  // namespace duskline
