#pragma once
// The body of every combatant: the player, enemies, bosses, friends and caged survivors. Other code never moves a
// body; it posts inputs, and the motor turns them into motion, animation and weapon actions in its late frame (after
// every other component's frame). Most inputs are wishes for one frame and are cleared at the end of that frame, so
// callers repeat them; the actions they start (equip, reload, throw, melee) end through the animator's state hooks.
//
// The class is split by area over CharacterMotor*.cpp: life cycle, queries and inputs (CharacterMotor.cpp), the late
// frame (Frame), damage rules (Damage), death and revival (Death), weapons (Weapons, Fire, Loading), covers (Cover),
// walking, turning and ground (Walk, Turn), animator parameters (Animator), grenades and melee (Grenades, Melee).

#include <array>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/behaviour/Blackboard.h"
#include "engine/behaviour/GraphOwner.h"
#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/components/Renderer.h"
#include "engine/scene/Component.h"
#include "game/characters/CharacterIK.h"
#include "game/characters/CharacterListeners.h"
#include "game/characters/Cover.h"
#include "game/characters/CoverAimState.h"
#include "game/characters/CoverSearch.h"
#include "game/characters/CoverSettings.h"
#include "game/characters/CoverState.h"
#include "game/characters/GrenadeSettings.h"
#include "game/characters/Hit.h"
#include "game/characters/HitResponseSettings.h"
#include "game/characters/IKSettings.h"
#include "game/characters/LocomotionMath.h"
#include "game/characters/MovementSettings.h"
#include "game/characters/WeaponDescription.h"

namespace duskline {

class Actor;
class BaseGun;
class BaseMelee;
class BodyPart;
class Cover;
class Visibility;
class Grenade;
class RagdollController;
class TvRagdoll;
enum class Limb;  // game/weapons/WeaponTypes.h

/// Where the body is in changing its weapon slot.
enum class WeaponEquipState { unequipped = 0, equipping = 1, equipped = 2, unequipping = 3 };

/// Which guns fire: bit 1 the right gun of the equipped slot, 2 its left gun, 4 and 8 those of the secondary slot.
enum class WeaponFireSlot { Right = 1, Left = 2, All = 3, SecondaryRight = 4, SecondaryLeft = 8, SecondaryAll = 12 };

constexpr bool HasFireSlot(WeaponFireSlot slot, int bit) { return (static_cast<int>(slot) & bit) != 0; }

/// Which hit effects the body shows.
enum class MotorPhysicalMaterial { Normal = 0, Metal = 1 };

/// A movement command. Magnitude is the speed class: up to 0.6 walking, up to 1.1 running, above sprinting.
struct CharacterMovement {
  dusk::Vec3 Direction{0};
  float Magnitude = 0;
  float MinDuration = 0;  ///< Seconds the command is held at least, also when the inputs stop.
  bool IsSlowedDown = false;

  CharacterMovement() = default;
  CharacterMovement(dusk::Vec3 direction, float magnitude, float minDuration, bool isSlowedDown)
      : Direction(direction), Magnitude(magnitude), MinDuration(minDuration), IsSlowedDown(isSlowedDown) {}

  dusk::Vec3 Value() const { return Direction * Magnitude; }
  bool IsMoving() const;
  bool IsRunning() const { return IsMoving() && Magnitude > 0.6f && Magnitude <= 1.1f; }
  bool IsSprinting() const { return IsMoving() && Magnitude > 1.1f; }
};

/// Shoulder points over the body's feet, read by the player's camera.
struct ShoulderSettings {
  dusk::Vec3 Standing{0, 1.4f, 0};
  dusk::Vec3 Crouching{0, 0.9f, 0};

  static void Describe(dusk::Schema<ShoulderSettings>& s) {
    s.Field("Standing", &ShoulderSettings::Standing).Field("Crouching", &ShoulderSettings::Crouching);
  }
};

/// Components on the motor's object that implement a listener interface, collected once; a component destroyed on
/// its own since is skipped.
template <typename I>
class ListenerList {
 public:
  void Collect(const dusk::SceneObject& object) {
    entries_.clear();
    for (const auto& component : object.Components())
      if (auto* listener = dynamic_cast<I*>(component.get()))
        entries_.push_back({dusk::Ref<dusk::Component>(component.get()), listener});
  }
  /// The listeners whose components still exist, in component order.
  std::vector<I*> Live() const {
    std::vector<I*> out;
    for (const Entry& e : entries_)
      if (e.component && !e.component->IsDestroying()) out.push_back(e.listener);
    return out;
  }

 private:
  struct Entry {
    dusk::Ref<dusk::Component> component;
    I* listener = nullptr;
  };
  std::vector<Entry> entries_;
};

/// A scripted action the body performs (a heal, an area action).
struct CharacterProcess {
  std::string AnimationTrigger;  ///< Set on the animator when not empty.
  bool CanAim = false;
  bool CanMove = false;
  bool LeaveCover = false;
};

class CharacterMotor final : public dusk::Component {
 public:
  static constexpr const char* TypeName = "CharacterMotor";
  static void Describe(dusk::Schema<CharacterMotor>& s);

  // ---- Settings (template values; the defaults are a new motor's)
  bool IsRagdollMotor = false;  ///< Moved by position; head shots tested by bone name.
  bool IsAlive = true;
  float Speed = 1;
  float MoveMultiplier = 1;
  float MoveStairFactor = 0.2f;
  bool IsAvoiding = false;
  bool PlayFeetSounds = false;
  float AimSpeed = 1;
  bool CanRun = true;
  bool CanSprint = true;
  float GroundThreshold = 0.3f;    ///< Metres.
  float FallThreshold = 2;         ///< Metres.
  float ObstacleDistance = 0.05f;  ///< Metres.
  float Gravity = 10;              ///< Metres per second squared, added by the frame.
  float RecoilRecovery = 17;
  bool IsFiringFromCamera = true;
  float ZoomErrorMultiplier = 0.75f;
  float CrouchHeight = 1.5f;  ///< Metres of capsule while crouching.
  float AccelerationDamp = 1;
  float DeccelerationDamp = 3;
  float MaxSlope = 60;                   ///< Degrees.
  static constexpr float MinSlope = 26;  ///< Degrees.
  float DamageMultiplier = 1;            ///< On the damage of this body's gun shots.
  bool IsEquipped = true;                ///< Whether the body wants `Weapon` in its hands.
  bool IsDualWielding = false;
  WeaponDescription Weapon;           ///< The slot the body wants to hold.
  WeaponDescription SecondaryWeapon;  ///< Its guns aim and fire beside the held ones.
  GrenadeSettings Grenade;
  duskline::CoverSettings CoverSettings;
  duskline::ClimbSettings ClimbSettings;
  duskline::VaultSettings VaultSettings;
  duskline::JumpSettings JumpSettings;
  duskline::RollSettings RollSettings;
  duskline::TurnSettings TurnSettings;
  duskline::AimSettings AimSettings;
  duskline::IKSettings IK;  ///< Enabled: Init sets the IK up and a shown body fires only once its arms aim.
  duskline::ShoulderSettings ShoulderSettings;
  duskline::HitResponseSettings HitResponseSettings;
  bool useSphereDetectSlope = true;
  bool IsCustomController = false;    ///< The frame neither moves nor turns the body.
  bool IsIgnoreBodyRotation = false;  ///< `SetBodyTarget` is ignored.
  float GunBaseHeight = 1.18f;        ///< Metres, read by the gun at its set-up.
  bool IsCustomCapsule = false;
  MotorPhysicalMaterial PhysicalMaterial = MotorPhysicalMaterial::Normal;
  bool IsInvisible = false;    ///< A gun the body equips is told it is not visible.
  float bigHeadHeightAdd = 0;  ///< Metres the capsule grows with a big head.

  // ---- Runtime state other components read or write
  bool IsInWormhole = false;  ///< For one frame: the frame's last step takes WormholeVelocity as velocity.
  dusk::Vec3 WormholeVelocity{0};
  bool IsInvincible = false;  ///< Hits are ignored while set.
  bool IsHoldFire = false;    ///< The player's fire control is held this frame.
  bool IsFiring = false;      ///< Between the gun's start-of-fire and stop-of-fire notices.
  int FiredCount = 0;
  dusk::Ref<Cover> LastCover;
  bool IsTeleportPoint = false;
  dusk::Ref<dusk::Blackboard> CommonBlackboard;
  std::vector<dusk::Ref<dusk::GraphOwner>> BTOs;
  std::vector<dusk::Ref<dusk::GraphOwner>> FSMOs;
  std::vector<dusk::Vec3> NavPoints;
  dusk::Vec3 CoverLeavePosition{0};
  bool internalIsWalkingAnimation = false;
  bool internalIsCoverAnimation = false;
  bool internalIsGrenadeAnimation = false;
  bool internalIsToolAnimation = false;
  float AnimatorReloadTime = 0;  ///< Seconds, written by the first-person views.
  float AnimatorReloadEndTime = 0;
  /// First-person views by their weapon animator, kept by the views themselves.
  static inline std::unordered_map<const dusk::AnimatorRuntime*, dusk::Ref<class IGunAction>> animatorToGunMap;

  // ---- Events (each fires right after the matching listener calls)
  CharacterEvent<float> StandingHeightChanged;
  CharacterEvent<float> CurrentHeightChanged;
  CharacterEvent<> WeaponChangeStarted;
  CharacterEvent<> WeaponChanged;
  CharacterEvent<> FireStarted;
  CharacterEvent<> FireStopped;
  CharacterEvent<> FullyLoaded;
  CharacterEvent<> BulletLoaded;
  CharacterEvent<> Pumped;
  CharacterEvent<const Hit&> SuccessfullyHit;
  CharacterEvent<Cover&> EnteredCover;
  CharacterEvent<> ExitedCover;
  CharacterEvent<> Resurrected;
  CharacterEvent<> Died;
  CharacterEvent<> UsedTool;
  CharacterEvent<> UsedToolAlternate;
  CharacterEvent<> Jumped;
  CharacterEvent<> Stepped;
  CharacterEvent<> Landed;
  CharacterEvent<> Zoomed;
  CharacterEvent<> Unzoomed;
  CharacterEvent<> Scoped;
  CharacterEvent<> Unscoped;

  /// The motor of an animator, for the state hooks; none for an animator of no living motor. Entries are made at
  /// spawn and removed at despawn and at destruction.
  static CharacterMotor* FromAnimator(const dusk::AnimatorRuntime& animator);
  static CharacterMotor* FromAnimator(const dusk::Animator& animator) { return FromAnimator(animator.Runtime()); }

  // ---- Life cycle
  /// Set-up after the actor has configured the template.
  void Init();
  /// Switches the body's own renderers off while a first-person view stands in for it (the player's body).
  void OnInvisible();
  bool IsShutdown() const;
  void SetShutdown(bool value);
  void EnterBigHeadChangeHeight();
  void ExitBigHeadChangeHeight();
  /// Before the next zone's enemies come: drop fire and aim.
  void InputZoneClean();
  /// Turn to the front and leave cover.
  void InputZoneLeave();
  void InputSpawn();
  void InputEndSpawn();
  void InputGetUp();
  void CancelGetUp();
  void InputGetHit();
  void CancelGetHit(float wait, bool trigger);
  void CancelAndPreventGetHit(float wait, bool trigger);
  void InputProcess(const CharacterProcess& process);
  void InputProcessEnd();
  /// The health object the body's gun aims at (asked again every frame).
  dusk::SceneObject* AskForTarget();
  /// The camera (an `ICharacterLateCamera` component) is updated at the very end of this motor's next late frame.
  void AskForLateUpdate(dusk::Component& camera);
  void InputLayer(int mask);
  dusk::Animator* Animator();

  // ---- Death and revival
  void StopAI();
  void Die(const Hit& hit);
  void ForceDead();
  void Resurrect();
  void Relive();
  void InputResurrect();
  void SetGuideChangeCoverOnDead();

  // ---- Damage
  /// Named message "OnHit": the damage rules.
  void OnHit(const Hit& hit);
  bool IsHeadShot(const Hit& hit) const;
  /// Named message "NotifySuccessfulHit": a hit of this body landed.
  void NotifySuccessfulHit(const Hit& hit);

  // ---- Body and aim targets
  void SetBodyTarget(dusk::Vec3 target, float turnSpeed);
  void SetAimTarget(dusk::Vec3 target);
  void InputAim();
  void InputImmediateAim();
  void InputAimWhenLeavingCover();
  void InputPossibleImmediateTurn(bool value);
  void InputPreciseHands();
  /// Degrees, added to the recoil angles, each kept within [-30, 30].
  void InputRecoil(float vertical, float horizontal);

  // ---- Weapons
  void SetEquipWeapon(const WeaponDescription& weapon);
  void InputTakeWeapon(int index);
  void InputGrabWeapon();
  void InputFinishEquip();
  void InputUnequip();
  void InputFire(WeaponFireSlot slot);
  void InputFireOnCondition(int side, WeaponFireSlot slot);
  void InputCanceFire();
  void SetGunTargetRandomPos(dusk::Vec3 target, float randomFactor);
  void KeepAiming();
  void InputReload(bool automatic = false);
  void InputEndBulletLoad();
  void InputCancelBulletLoad();
  void InputEndMagazineLoad();
  void InputCancelMagazineLoad();
  void InputPump(float delay);
  void InputEndPump();
  void OnEject();
  void OnRechamber();
  void NotifyStartGunFire(BaseGun& gun);
  void NotifyStopGunFire(BaseGun& gun);
  void NotifyZoom();
  void NotifyUnzoom();
  void NotifyScope();
  void NotifyUnscope();
  void InputZoom();
  void InputScope();

  // ---- Weapon and aim queries
  const WeaponDescription& EquippedWeapon() const;
  const WeaponDescription& ActiveWeapon() const;
  duskline::WeaponEquipState WeaponEquipState() const { return _weaponEquipState; }
  bool IsChangingWeapon() const;
  bool IsChangingWeaponOrHasJustChanged() const;
  bool IsInAimableState() const;
  bool IsInCameraAimableState() const;
  bool IsWeaponReady() const;
  bool IsWeaponScopeReady() const;
  bool IsGunReady() const;
  bool IsGunScopeReady() const;
  bool IsAiming() const;
  bool IsAimingGun() const;
  bool IsZooming() const;
  bool IsScoping() const;
  bool IsReloading() const;
  bool IsReloadingAndNotAiming() const;
  bool IsPumping() const { return _isPumping || _postPumpDelay > 0; }
  bool IsLoadingBullet() const { return _isLoadingBullet; }
  bool IsLoadingMagazine() const { return _isLoadingMagazine; }
  bool WouldAim() const;
  bool wantsToAim() const;
  /// Degrees of gun error from the body's movement.
  float MovementError() const;
  bool IsWeaponBlocked() const { return _isWeaponBlocked; }
  bool IsGettingHit() const { return _isGettingHit; }
  bool IsSpawning() const { return _isSpawning; }
  bool IsGettingUp() const { return _isGettingUp; }
  bool IsInProcess() const { return _isInProcess; }
  const CharacterProcess& Process() const { return _process; }

  // ---- Body queries
  float BodyRadius() const;
  dusk::Vec3 AimForward() const;
  dusk::Vec3 BodyForward() const;
  dusk::Vec3 VirtualHead() const;
  dusk::Vec3 HeadPosition() const;
  dusk::Vec3 AimOrigin() const;
  dusk::Transform* GetBone(dusk::HumanBone bone) const;
  dusk::Vec3 GunOrigin() const;
  bool IsHoldAiming() const;

  // ---- What the IK reads (CharacterMotorIK.cpp)
  const CharacterIK& GetIK() const { return _ik; }
  /// Where the body aims from: AimOrigin.
  dusk::Vec3 AccurateAimOrigin() const;
  /// AimOrigin, which stands on the cover aim position while in cover.
  dusk::Vec3 AimOriginWithCoverOffset() const;
  /// The support hand may hold the gun: it is in hand and no reload, throw, melee or tool use busies the hand.
  bool IsLeftHandAimReady() const;
  bool WasAimingGun() const { return _wasAimingGun; }
  bool WantsToFire() const { return _wantsToFire; }
  bool DontChangeArmAimingJustYet() const { return _dontChangeArmAimingJustYet; }
  float VerticalMeleeAngle() const { return _verticalMeleeAngle; }
  dusk::Vec3 BodyTarget() const { return _bodyTarget; }
  dusk::Vec3 AimTarget() const { return _aimTarget; }
  bool HasAimTarget() const { return _hasAimTarget; }
  dusk::Vec3 Velocity() const { return _velocity; }
  const CharacterMovement& InputMovementThisFrame() const { return _inputMovement; }
  float VerticalRecoil() const { return _verticalRecoil; }
  float HorizontalRecoil() const { return _horizontalRecoil; }
  const std::vector<dusk::Ref<BodyPart>>& BodyParts() const { return bodyParts; }
  Actor* GetActor() const;
  /// Some camera sees one of the body's renderers; a body without renderers counts as seen.
  bool IsVisible() const;
  dusk::CapsuleCollider* Capsule() const { return _capsule.Get(); }
  dusk::RigidBody* Body() const { return _body.Get(); }

  // ---- Cover and aiming (locomotion)
  float maxSideOffset = 1.0f;         ///< Metres stepped out at an open corner.
  float sideBackOffset = 0;           ///< Metres of the back offset at a corner.
  float hiddenOffsetDuration = 0.3f;  ///< Seconds a body without a shown avatar takes to step out or back.
  float CurrentAimDuration = 0;       ///< Seconds the "Gun" layer has been in an aiming state.

  void InputTakeCover();
  void InputLeaveCover();
  void InputImmediateCoverSearch();
  void InputStandLeft();
  void InputStandRight();
  void InputCrouchNearCover();
  void StopAimingWhenEnteringCover();
  void InputReadyEnterCover();
  /// Puts the body at the cover's open stand point; the next search takes the cover.
  void InputTeleportCover(duskline::Cover* cover);
  void InputTeleportPosition(dusk::Vec3 position);
  void InputLeaveTeleportPosition(dusk::Vec3 position);
  void InputEndTeleport();
  /// Progress of a step-out (`Entering`) or step-back (`Exiting`) animation, by its normalised time.
  void InputMidCoverOffset(float normalizedTime, bool update, CoverOffsetState state);
  void InputClearCoverOffset();

  bool IsInCover() const;
  /// The held cover (the cover query; the name `Cover` is the class's).
  duskline::Cover* CurrentCover() const;
  duskline::Cover* LeftCover() const;
  duskline::Cover* RightCover() const;
  int CoverDirection() const { return _cover.Direction; }
  duskline::Cover* PotentialCover() const;
  bool IsInTallCover() const;
  bool IsInLowCover() const;
  bool IsCrouchingInTallCover() const;
  bool IsStandingLeftInCover() const;
  bool IsNearLeftCorner() const;
  bool IsNearRightCorner() const;
  bool IsByAnOpenLeftCorner() const;
  bool IsByAnOpenRightCorner() const;
  bool IsMovingToCoverOffset() const;
  bool IsMovingToCoverOffsetAndCantAim() const;
  bool IsEnterCoverOffset() const;
  bool IsLeaveCoverOffset() const;
  bool IsInCoverOffset() const;
  bool IsExitingFromCoverOffset() const;
  bool IsInAnySideOffset() const { return _sideOffset != CoverOffsetState::None; }
  /// The stand line point at the body's current distance from the cover; the body position out of cover.
  dusk::Vec3 ClosestCoverPosition() const;
  dusk::Vec3 CoverAimPosition() const;
  bool IsAimingThroughCoverPlane() const { return _isAimingThroughCoverPlane; }
  bool IsWalkingInCover() const { return _wasMovingInCover; }
  const CoverState& CoverStateOf() const { return _cover; }
  CoverOffsetState SideOffsetState() const { return _sideOffset; }
  CoverOffsetState BackOffsetState() const { return _backOffset; }
  const CoverAimState& CoverAim() const { return _coverAim; }

 private:
  /// Out of cover, offsets, climb and feet at rest: the spawn step calls it.
  void resetLocomotion();
  void updateCoverSearch();
  void updateCover();
  bool keepsCoverWalkedInto(dusk::Vec3 p) const;
  void onCoverTaken();
  dusk::Vec3 getClosestCoverPosition() const;
  void stickToCover();
  void moveAwayFromCover(dusk::Vec3 direction);
  bool isCloseTo(const duskline::Cover* cover) const;
  void updateCoverDirection(float yaw);
  /// Long pending turns in cover go away from the cover, never through it.
  void correctCoverTurn();
  void updateCoverPlane();
  void setCoverOffsets(bool side, bool back, dusk::Vec3 sideOffset, dusk::Vec3 backOffset);
  /// A hidden body has no corner animation to carry its step-out: the motor runs the offset progress on its own
  /// clock instead.
  void updateHiddenCoverOffset(float dt);
  /// The AI's free-move test for a step of the body; the player always moves.
  bool isFreeMove(dusk::Vec3 origin, dusk::Vec3 delta) const;

  CoverState _cover;
  dusk::Ref<duskline::Cover> _potentialCover;
  CoverSearch _coverSearch;
  bool _needToEnterCoverByWalkingToIt = false;
  bool _needsToUpdateCoverBecauseOfDelay = false;  ///< A take waits for the next search.
  dusk::Vec3 _lastKnownPosition{0.0f};
  dusk::Vec3 _coverOffset{0.0f};  ///< Body position minus its stand point.
  dusk::Vec3 _coverOffsetSide{0.0f};
  dusk::Vec3 _coverOffsetSideTarget{0.0f};
  dusk::Vec3 _coverOffsetBack{0.0f};
  dusk::Vec3 _coverOffsetBackTarget{0.0f};
  CoverOffsetState _sideOffset = CoverOffsetState::None;
  CoverOffsetState _backOffset = CoverOffsetState::None;
  dusk::Vec3 _initialOffsetPosition{0.0f};
  bool _coverOffsetSideIsRight = false;
  bool _canAimInThisOffsetAnimationOrIsAtTheEndOfIt = false;
  float lastCoverOffsetTime = -1000;  ///< Game time the last side offset ended.
  float _hiddenOffsetTime = 0;        ///< Seconds into the current offset transition of a hidden body.
  bool _isAimingThroughCoverPlane = false;
  bool _hasCoverPlaneAngle = false;
  float _coverPlaneAngle = 0;
  CoverAimState _coverAim;
  bool _hasCrouchCover = false;
  dusk::Vec3 _crouchCoverPosition{0.0f};
  float _directionChangeDelay = 0;  ///< Seconds before the stand direction may change.
  bool _isMovingAwayFromCover = false;
  dusk::Vec3 _moveFromCoverPosition{0.0f};
  dusk::Vec3 _moveFromCoverDirection{0.0f};
  bool _wasMovingInCover = false;
  float startTransportCoverTime = -1000;  ///< Game time of the last teleport into a cover.

 public:
  // ---- Walking, turning, ground (locomotion)

  void InputMovement(CharacterMovement movement);
  /// Toward the body's heading (or back, left, right of it) at run speed; the strength is not used.
  void InputMoveForward(float strength);
  void InputMoveBack(float strength);
  void InputMoveLeft(float strength);
  void InputMoveRight(float strength);
  void InputCrouch();
  void InputJump(float angle, float forwardMultiplier);
  void InputEndJump();
  void InputRoll(float angle);
  void InputEndRoll();
  void InputClimbOrVault(duskline::Cover* cover);
  void InputClimbStart();
  void InputMidClimb(float normalizedTime);
  void InputEndClimb();
  void InputSmoothRotation();
  void InputMirror();
  void SetIgnoreFallTimer(float seconds);

  void SetVelocity(dusk::Vec3 velocity);
  dusk::Vec3 MovementDirection() const;
  bool IsLow() const;
  /// Metres of capsule wanted now.
  float TargetHeight() const;
  bool IsFreeToMove(dusk::Vec3 direction) const;
  bool IsFreeToMove(dusk::Vec3 direction, float distance, float height) const;
  bool IsFree(dusk::Vec3 direction, float distance, float height, bool coverMeansFree, bool actorMeansFree) const;
  duskline::Cover* GetClimbableInDirection(dusk::Vec3 direction);
  duskline::Cover* GetClimbambleInDirection(float angle);
  bool IsRolling() const { return _isRolling; }
  bool IsCrouching() const { return _isCrouching; }
  bool IsGrounded() const { return _isGrounded; }
  bool IsFalling() const { return _isFalling; }
  bool IsJumping() const { return _isJumping; }
  bool IsClimbing() const { return _isClimbing; }
  bool IsSprinting() const { return _useSprintingAnimation && _isMoving; }
  bool IsMoving() const { return _isMoving; }
  float GroundTime() const { return _groundTimer; }
  WalkMode LastWalkMode() const { return _lastWalkMode; }
  float HorizontalAngle() const { return _horizontalAngle; }
  /// Degrees of the turning step the animator plays ("Rotation").
  float CurrentTurnStep() const { return _currentStep; }

 protected:
  void OnPhysicsStep() override;

 private:
  float capsuleRadius() const;
  float capsuleHeight() const;
  float bodyYaw() const;
  dusk::Vec3 currentVelocity() const;
  bool isPlayerBody() const;
  bool isHoldingHeavyWeapon() const;
  /// The gun in hand; none while unequipped.
  BaseGun* equippedGun() const;
  bool isOwnCollider(const dusk::Collider* collider) const;
  void setTrigger(std::string_view name);
  void updateCommon();
  void updateWalk();
  void walkAlongCover(float theta);
  void updateRolling();
  void updateVertical();
  void updateGround();
  void findGroundAndSlope(float threshold);
  bool findGround(float threshold) const;
  bool findEdge(dusk::Vec3& point, float threshold) const;
  CoverClimb getClimb(const duskline::Cover* cover) const;
  bool startClimb(const duskline::Cover& cover, bool isVault);
  void updateClimb();
  void updateAngles();
  bool isInAnimatedCover() const;
  float deltaAngleToTurnTo(float target) const;
  void updateBodyAngleDiff();
  void turn(float speed);
  void Rotate(float x, float y, float z);
  void turnBody(float degrees);
  float turnSpeed() const;
  dusk::Vec3 lerpRelativePosition(dusk::Vec3 from, dusk::Vec3 to, float speed) const;
  dusk::Vec3 applyVelocityToTheGround(dusk::Vec3 v) const;
  void moveAndRotate();
  void moveBody(dusk::Vec3 root, float speed, float rootYaw);
  void updateTurnAnimation();
  void updateCapsule();
  void updateFeet();

  float _movementInput = 0;  ///< clamp(2 x |walk target|, 0, 1).
  WalkMode _lastWalkMode = WalkMode::none;
  float _horizontalAngle = 0;  ///< Heading of the body target seen from the head, degrees.
  float _verticalAngle = 0;
  float _horizontalAngleDiff = 0;  ///< The turn still to be made.
  float _horizontalAimAngleDiff = 0;
  float _lastHorizontalAimAngleDiff = 0;  ///< 0..360, smoothed for "AimRotation".
  float _currentAnimatedAngle = 0;        ///< Yaw reached by the last completed turning step.
  float _stepCursor = 0;                  ///< Progress of the running turning step, 0..1.
  float _currentStep = 0;                 ///< Degrees of the running turning step ("Rotation").
  float _minAnimatedStep = 20;
  float _maxAnimatedStep = 90;
  float _stepDuration = 0.15f;  ///< Seconds.
  bool _wasGrounded = true;
  dusk::Vec3 _groundNormal{0, 1, 0};
  float _slope = 0;  ///< Degrees.
  float _jumpAngle = 0;
  float _jumpForwardMultiplier = 1;
  float _nextJumpTimer = 0;
  float _ignoreJumpTimer = 0;
  float _rollAngle = 0;
  dusk::Ref<duskline::Cover> _wantsToClimbCover;
  dusk::Vec3 _climbDirection{0.0f};
  float _climbAngle = 0;
  float _climbHeight = 0;  ///< The climbed cover's top above the feet, metres.
  float _climbTime = 0;
  dusk::Vec3 _climbOffset{0.0f};
  float _normalizedClimbTime = 0;
  float _vaultPosition = 0;  ///< Feet height at the start.
  CoverSearch _climbSearch;
  float _previousLeftFootHeight = 0;
  float _previousRightFootHeight = 0;
  int _previousLeftFootDirection = 0;
  int _previousRightFootDirection = 0;
  bool _hasRaisedLeftFoot = false;
  bool _hasRaisedRightFoot = false;
  float _feetLevel = 0;

 public:
  // ---- Animator (locomotion)

 private:
  void updateAnimator();
  float movementSpeedFactor(float magnitude) const;
  /// "MovementSpeed" toward the factor of this magnitude times the movement input.
  void writeMovementSpeed(float magnitude);
  void writeWeaponParameters(dusk::AnimatorRuntime& animator);
  void writeWeaponUse(dusk::AnimatorRuntime& animator);
  // What the steps above read of the grenade, melee and ragdoll state.
  bool isThrowing() const;
  bool isThrowingOrJustThrown() const;
  bool isThrowingBeforeRelease() const;
  float throwAngle() const;
  float throwBodyAngle() const;
  bool isGrenadeTakenOut() const;
  bool isPerformingMelee() const;
  bool isMeleeMovingByRootMotion() const;
  bool isUsingWeaponAlternate() const;
  bool isBlocking() const;
  bool hasRagdollController() const;

 public:
  // ---- Grenades, melee, tools (throwables)
  /// True for a third-person body (no actor, or the actor shows its avatar); false for the player's hidden body.
  bool ShowsAvatar() const;
  bool HasGrenadeInHand() const;
  bool IsReadyToThrowGrenade() const;
  /// A throw is running or has just released its grenade.
  bool IsThrowingGrenade() const;
  bool IsThrowingLeft() const;
  /// The grenade of the hand that would throw now.
  duskline::Grenade* PotentialGrenade() const;
  /// The grenade copy in hand.
  duskline::Grenade* CurrentGrenade() const;
  /// `override` replaces the hand models for this throw.
  void InputTakeGrenade(dusk::SceneObject* override = nullptr);
  void InputThrowGrenade(dusk::Vec3 target, dusk::SceneObject* override = nullptr);
  /// Along a computed path sampled every `step` seconds; fewer than two points are ignored.
  void InputThrowGrenade(std::span<const dusk::Vec3> path, float step, dusk::SceneObject* override = nullptr);
  void InputThrowGrenade(dusk::Vec3 origin, dusk::Vec3 velocity, dusk::Vec3 target,
                         dusk::SceneObject* override = nullptr);
  /// m/s the grenade leaves the hand with.
  dusk::Vec3 ThrowVelocity() const { return _throwVelocity; }
  /// The throw animation's release moment.
  void InputThrow();
  /// A hit during a throw with DropOnHit.
  void DropGrenade();
  void InputCancelGrenade();
  void UpdateGrenade();

  BaseMelee* MeleeWeapon() const;
  BaseMelee* LimbMelee(Limb limb) const;
  bool IsMeleeReady() const;
  bool IsBlocking() const;
  bool IsAimingTool() const;
  void InputMelee();
  void InputMelee(dusk::Vec3 target);
  void InputMeleeTarget(dusk::Vec3 target);
  void InputCombo(dusk::Vec3 target);
  void InputBlock();
  void InputVerticalMeleeAngle(float degrees);
  void UpdateMelee();
  void InputMeleeAttackStart(int id);
  void InputMeleeComboStart(int id);
  void InputBeginMeleeScan(int id, Limb limb);
  void InputEndMeleeScan(int id, Limb limb);
  void InputMeleeMoment(int id, Limb limb);
  void InputMeleeAttackEnd();
  void InputMeleeComboCheck();
  void StopMeleeRootMotion();
  bool IsPerformingMeleeId(int id) const;
  bool IsPerformingMelee() const { return _isPerformingMelee; }
  void InputUseToolAlternate();
  void InputUseTool(bool alternate);
  /// The tool animation's use moment.
  void InputUseWeapon();
  void UpdateTool();

 private:
  void DestroyGrenadeCopies();
  void RebuildGrenadeCopies(dusk::SceneObject* override);
  void ShowGrenadeCopies();
  void executeThrow(bool withBody);
  void ThrowCopy(dusk::SceneObject& copy, bool withBody);

  bool _isGrenadeTakenOut = false;
  bool _isThrowing = false;
  bool _hasThrown = false;
  bool _hasBeganThrowAnimation = false;
  bool _isGoingToThrowLeft = false;
  dusk::Ref<dusk::SceneObject> _leftGrenade;   ///< The copy in the left hand.
  dusk::Ref<dusk::SceneObject> _rightGrenade;  ///< The copy in the right hand.
  dusk::Vec3 _throwOrigin{0.0f};
  dusk::Vec3 _throwVelocity{0.0f};  ///< m/s.
  dusk::Vec3 _throwTarget{0.0f};
  float _throwAngle = 0;      ///< Degrees of yaw of the throw.
  float _throwBodyAngle = 0;  ///< Degrees of yaw the body faces for it.

  bool _isPerformingMelee = false;
  bool _useMeleeRootMotion = false;
  bool _checkForCombo = false;
  bool _isWaitingForComboHit = false;
  bool _isBlocking = false;
  int _meleeId = 0;
  int _meleeScan = 0;
  int _meleeMoment = 0;
  dusk::Vec3 _meleeTarget{0.0f};
  float _verticalMeleeAngle = 0;  ///< Degrees.

  bool _isUsingWeaponAlternate = false;
  bool _wasWeaponUsed = false;

 public:
 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override;
  void OnAfterFrame() override;
  void OnDestroyed() override;
  void OnSpawned() override;
  void OnDespawned() override;

 private:
  // Life cycle (CharacterMotor.cpp).
  void Spawn();
  void CollectListeners();
  void ApplyBodyValue(int body, float tool, float variant);
  float BodyYaw() const;
  float CapsuleHeight() const;
  // The late frame (CharacterMotorFrame.cpp).
  void NotifyCoverChange();
  void EndFrame(float dt);
  /// No solid collider outside the body's own hierarchy on the way.
  bool IsWayFree(dusk::Vec3 origin, dusk::Vec3 direction, float distance);
  // Damage and death (CharacterMotorDamage.cpp, CharacterMotorDeath.cpp).
  void SendGraphEvent(std::string_view name);
  void EnterDeath();
  /// Death step 9: the active rig goes limp, pushed by the killing hit; a passive one falls free.
  void Ragdoll(const Hit& hit);
  void SpawnHeadShotEffects(Actor& actor, const Hit& hit);
  void ExplodeBody(Actor& actor);
  dusk::Routine BodyRemoval();
  void MoveToLayer(int layer);
  // Weapons (CharacterMotorWeapons.cpp).
  void UpdateWeapons();
  void UpdateCommonActions();
  void UpdateAim();
  void UpdateFire();
  void DropFireWish();
  /// Both fire inputs: the equipped gun fires from `slot`, sparing the bodies of `side` where `onCondition`; a melee
  /// weapon strikes and a tool is used instead.
  void RequestFire(WeaponFireSlot slot, bool onCondition, int side);
  void DoGunFire(BaseGun& gun);
  void AllowGunFire(BaseGun& gun, dusk::Vec3 direction);
  void ShowWeapon(bool withShield);
  void HideWeapon();
  /// A grenade is taken out, thrown or animating.
  bool IsGrenadeBusy() const;
  bool IsFirstPersonReloading() const;
  /// The slot the animator classifies: the equipped one, or while unequipped the wanted one when it differs.
  const WeaponDescription* HeldSlot() const;
  /// Body, tool and variant for the animator.
  void GetWeaponProperties(int& body, float& tool, float& variant) const;
  int GunClass() const;
  int MeleeClass() const;
  // Loading and pumping (CharacterMotorLoading.cpp).
  void StartPump();
  void StartMagazineLoad();
  void StartBulletLoad();

  // Components, cached at creation.
  dusk::Ref<dusk::CapsuleCollider> _capsule;
  dusk::Ref<dusk::RigidBody> _body;
  dusk::Ref<dusk::Animator> _animator;
  dusk::Ref<Actor> _actor;
  dusk::Ref<TvRagdoll> ragdoll;                    ///< The active ragdoll rig, if any.
  dusk::Ref<RagdollController> ragdollController;  ///< The passive ragdoll, if any.
  std::vector<dusk::Ref<dusk::Renderer>> _renderers;
  std::vector<dusk::Ref<dusk::Renderer>> _activeRenderers;
  std::vector<dusk::Ref<Visibility>> _visibility;  ///< One per renderer, set at Init.
  std::vector<dusk::Ref<BodyPart>> bodyParts;
  dusk::Ref<dusk::Transform> virtualHeadTr;
  dusk::Ref<dusk::Transform> _leftFoot;
  dusk::Ref<dusk::Transform> _rightFoot;
  int gunLayer = -1;     ///< Animator layer index of "Gun".
  int defaultLayer = 0;  ///< The object's layer at creation.

  // Listeners, cached at creation in component order.
  ListenerList<ICharacterPhysicsListener> _physicsListeners;
  ListenerList<ICharacterWeaponChangeListener> _weaponChangeListeners;
  ListenerList<ICharacterZoomListener> _zoomListeners;
  ListenerList<ICharacterGunListener> _gunListeners;
  ListenerList<ICharacterToolListener> _toolListeners;
  ListenerList<ICharacterSuccessfulHitListener> _successfulHitListeners;
  ListenerList<ICharacterWalkListener> _walkListeners;
  ListenerList<ICharacterHeightListener> _heightListeners;
  ListenerList<ICharacterCoverListener> _coverListeners;
  ListenerList<ICharacterHealthListener> _healthListeners;
  ListenerList<ICharacterActionListener> _actionListeners;

  // Life.
  bool _wasAlive = true;
  bool _hasRegistered = false;
  bool _isResurrecting = false;
  bool guideChangeCoverOnDead = false;
  bool _isSpawning = false;
  bool _isGettingUp = false;
  bool _isShutdown = false;
  dusk::RoutineHandle _bodyRemoval{};

  // Hit reaction.
  bool _isGettingHit = false;
  float _getHitWait = 0;       ///< Seconds during which no hit reaction starts.
  float _lastHitTime = -1000;  ///< Scene time of the last hit reaction.

  // Body and aim targets.
  dusk::Vec3 _bodyTarget{0};
  float _lastBodyTargetUpdate = 0;
  float _bodyTurnSpeed = 10;
  dusk::Vec3 _aimTarget{0};
  bool _hasAimTarget = false;
  dusk::Vec3 _currentBodyTarget{0};

  // Wishes of this frame.
  bool _wantsToAim = false;
  bool _wantsToAimWhenLeavingCover = false;
  bool _wouldTurnImmediately = false;
  bool _wantsToFire = false;
  bool _wantsToZoom = false;
  bool _wantedToZoom = false;
  bool _wantsToScope = false;
  bool _wantedToScope = false;
  bool _wasZooming = false;
  bool _wantsToCrouch = false;
  bool _wantsToSprint = false;
  bool _wantsToJump = false;
  bool _wantsToTakeCover = false;
  bool _wantsToImmediatelyUpdatePotentialCover = false;
  bool _wantsToHit = false;
  bool _wantsToCombo = false;
  bool _wantsToBlock = false;
  bool _needsTarget = false;
  bool _wantsToRotateSmoothly = false;
  bool _wantsToCrouchNearCovers = false;
  bool _wantsToMirror = false;
  bool _stopAimingWhenEnteringCover = false;
  bool _wantsToAimPrecisely = false;
  bool _wantsToFaceInADirection = false;
  bool _immediateIdle = false;
  bool _immediateAim = false;
  bool _keepUsingWeapon = false;
  bool _wasAimingGun = false;
  bool _dontChangeArmAimingJustYet = false;  ///< For this frame: the arms may not start aiming.

  // IK (CharacterMotorIK.cpp).
  CharacterIK _ik;
  void UpdateIK();
  /// Whether the weapon goes to the other hand this frame: aiming from the left of a tall cover, or on request.
  void updateMirroring();
  void mirror();
  void unmirror();
  bool _keepZoomingAndPotentiallyReloading = false;  ///< A reload began mirrored: the hands stay switched for it.
  bool _wasZoomingAndPotentiallyReloading = false;

  // Weapon.
  WeaponDescription _equippedWeapon;
  WeaponDescription _equippingWeapon;
  duskline::WeaponEquipState _weaponEquipState = duskline::WeaponEquipState::unequipped;
  bool _isUnequippedButGoingToGrab = false;
  float _weaponGrabTimer = 0;  ///< Seconds left of the grab.
  bool _hasFireCondition = false;
  int _fireConditionSide = 0;
  WeaponFireSlot _fireSlot = WeaponFireSlot::Right;
  float _postFireAimWait = 0;  ///< Seconds the body keeps aiming after a shot.
  bool _isLoadingMagazine = false;
  bool _isLoadingBullet = false;
  bool _isPumping = false;
  float _postPumpDelay = 0;  ///< Seconds after a pump in which the gun may not fire.
  bool _willPerformPump = false;
  float _pumpWait = 0;
  bool _willReloadAfterPump = false;
  bool _isWeaponBlocked = false;
  bool _isUsingWeapon = false;

  // Process.
  bool _isInProcess = false;
  CharacterProcess _process;

  // Movement state read by the frame (the walk, ground and capsule steps keep it).
  CharacterMovement _inputMovement;
  CharacterMovement _currentMovement;
  CharacterMovement _lastMovingInputMovement;
  bool _wasCountingInputMovement = false;
  float _inputMovementTimer = 0;
  float _maxInputMovementHold = 0;
  dusk::Vec3 _localMovement{0};  ///< Smoothed, in the body's frame (x right, z forward).
  bool _isMoving = false;
  dusk::Vec3 _velocity{0};
  bool _isGrounded = true;
  bool _isFalling = false;
  bool _isOnSlope = false;
  bool _isJumping = false;
  bool _isIntendingToJump = false;
  float _jumpTimer = 999;  ///< Seconds since the last jump.
  bool _isRolling = false;
  bool _isIntendingToRoll = false;
  bool _isClimbing = false;
  bool _isClimbingAVault = false;
  bool _isCrouching = false;
  bool _useSprintingAnimation = false;
  float _sprintAnimationOffDelay = 0;
  float _ignoreFallTimer = 0;  ///< Seconds during which the body cannot fall.
  float _defaultCapsuleHeight = 2;
  float _defaultCapsuleCenter = 1;
  float _previousCapsuleHeight = 2;

  // Cover state read by the frame (the cover steps keep it).
  float _coverUpdateTimer = 0;  ///< Seconds since the last cover search.
  float _coverTime = 0;         ///< Seconds in the current cover.
  dusk::Ref<Cover> _lastNotifiedCover;
  bool _hadNotifiedCover = false;
  std::array<dusk::RaycastHit, 16> _wayHits{};  ///< Ray results of the way test, reused every frame.

  // Recoil, degrees.
  float _verticalRecoil = 0;
  float _horizontalRecoil = 0;

  // Frame timers, seconds.
  float _noMovementTimer = 0;
  float _groundTimer = 0;
  float _nogroundTimer = 0;
  float _aimTimer = 0;

  // Big head.
  float _defaultCapsuleHeightBeforeBigHead = 2;
  float _defaultCapsuleCenterBeforeBigHead = 1;
  float _defaultCrouchHeightBeforeBigHead = 1.5f;

  dusk::Ref<dusk::SceneObject> _target;  ///< Handed to whoever asked for it.
  int _targetLayer = 0;                  ///< Layer mask asked for this frame.
  dusk::Ref<dusk::Component> _lateUpdateCamera;

  static std::unordered_map<const dusk::AnimatorRuntime*, dusk::Ref<CharacterMotor>> animatorToMotorMap;
};

}  // namespace duskline
