#pragma once
// The player's per-frame input fields and the small mode machine that turns them into motor calls: aim, fire,
// reload, zoom and scope, grenade preview and throw, and the sniper-scope overlay. The input drives ManualUpdate
// once a frame; the controller's own after-frame step never runs it for the player.

#include <array>

#include "engine/math/Math.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace dusk {
class Image;
class SceneObject;
class Template;
}  // namespace dusk

namespace duskline {

class Actor;
class BaseGun;
class CharacterMotor;
class ExplosionPreview;
class PathPreview;

enum class ControllerMode { Default = 0, Cover = 1, Sprint = 2, Aim = 3, Grenade = 4, Melee = 5, Pump = 6 };

class ThirdPersonController : public dusk::Component {
 public:
  static constexpr int GrenadePathCapacity = 128;

  // ---- Settings
  bool AutoTakeCover = true;     ///< A body standing by a cover takes it after `CoverEnterDelay`.
  float CoverEnterDelay = 0.1f;  ///< s.
  bool AlwaysAim = false;
  bool ImmediateTurns = true;
  float AimSustain = 0.4f;   ///< s.
  float PumpSustain = 0.3f;  ///< s.
  bool CancelHurt = true;
  float ThrowAngleOffset = 30;    ///< Degrees.
  float MaxThrowAngle = 45;       ///< Degrees.
  float PostLandAimDelay = 0.4f;  ///< s.
  dusk::Asset<dusk::Template> ExplosionPreview;
  dusk::Asset<dusk::Template> PathPreview;
  dusk::Ref<dusk::Image> Scope;  ///< The HUD's sniper-scope overlay (material alpha "_Alpha").

  // ---- Per-frame inputs
  bool FireInput = false;
  bool ZoomInput = false;
  bool ScopeInput = false;
  bool FireUpInput = false;
  dusk::Vec3 BodyTargetInput{0};          ///< World point.
  dusk::Vec3 AimTargetInput{0};           ///< World point.
  float GrenadeHorizontalAngleInput = 0;  ///< Degrees.
  float GrenadeVerticalAngleInput = 0;    ///< Degrees, positive up.
  bool WaitForUpdateCall = false;         ///< The owner drives ManualUpdate.

  // ---- State
  dusk::Ref<dusk::SceneObject> CurrentAimSceneObject;
  float CurrentScopeDuration = 0;  ///< s.
  bool isAimScoping = false;
  bool isScopeClose = false;

  /// The enemy motor under the crosshair, kept as the player actor's CurrentAimActor.
  CharacterMotor* CurrentAimMotor() const;
  void SetCurrentAimMotor(CharacterMotor* motor);

  // ---- Derived flags
  bool FireOnKeyUp() const;
  /// Aim-fire weapons fire without a target under the crosshair: the player's switch or the auto-fire study talent.
  static bool AutoFireOn();
  bool IsZooming() const;
  bool CouldScope() const;
  bool IsScoping() const;
  ControllerMode Mode() const { return mode_; }

  // ---- One-frame requests the input posts
  void RequestReload() { wantsToReload_ = true; }
  void RequestThrowGrenade() { wantsToThrowGrenade_ = true; }
  void RequestCancelGrenade() { wantsToCancelGrenade_ = true; }
  void RequestTakeCover() { wantsToTakeCover_ = true; }

  /// One pass of the mode machine; true when it ran (also while the world is suspended, doing nothing).
  bool ManualUpdate();
  void UpdateScoping(bool fireReady);
  /// Clears the scope request and hides the overlay.
  void InputCancelScope();

  static void Describe(dusk::Schema<ThirdPersonController>& s);

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnAfterFrame() override;

 private:
  bool UpdateIsAiming();
  void UpdateAimMode();
  void UpdateGrenadeMode();
  void UpdateCommonChecks();
  void RemoveGrenadePreviews();
  void SetScopeAlpha(float alpha, bool shown);
  BaseGun* ActiveGun() const;

  dusk::Ref<Actor> actor_;
  dusk::Ref<CharacterMotor> motor_;
  ControllerMode mode_ = ControllerMode::Default;
  bool wantsToThrowGrenade_ = false, wantsToAim_ = false, wantsToReload_ = false;
  bool wantsToCancelGrenade_ = false, wantsToTakeCover_ = false;
  float coverDelayWait_ = 0;  ///< s the body has stood still by a cover it does not hold.
  bool isZooming_ = false, isScoping_ = false;
  float aimSustain_ = 0, postLandWait_ = 0, pumpSustain_ = 0;
  dusk::Ref<dusk::SceneObject> explosionPreview_, pathPreview_;
  std::array<dusk::Vec3, GrenadePathCapacity> grenadePath_{};
  int grenadePathLength_ = 0;
  bool hasGrenadePath_ = false;
  float scopeAlpha_ = 0;  ///< The scope overlay's opacity shown.
};

}  // namespace duskline
