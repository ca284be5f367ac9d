#include "game/characters/CharacterMotor.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "game/characters/BodyPart.h"

namespace duskline {

std::unordered_map<const dusk::AnimatorRuntime*, dusk::Ref<CharacterMotor>> CharacterMotor::animatorToMotorMap;

bool CharacterMovement::IsMoving() const {
  const dusk::Vec3 v = Value();
  return v.x * v.x + v.y * v.y + v.z * v.z > 0.1f;
}

void CharacterMotor::Describe(dusk::Schema<CharacterMotor>& s) {
  s.Field("IsRagdollMotor", &CharacterMotor::IsRagdollMotor)
      .Field("IsAlive", &CharacterMotor::IsAlive)
      .Field("Speed", &CharacterMotor::Speed)
      .Field("MoveMultiplier", &CharacterMotor::MoveMultiplier)
      .Field("MoveStairFactor", &CharacterMotor::MoveStairFactor)
      .Field("IsAvoiding", &CharacterMotor::IsAvoiding)
      .Field("PlayFeetSounds", &CharacterMotor::PlayFeetSounds)
      .Field("AimSpeed", &CharacterMotor::AimSpeed)
      .Field("CanRun", &CharacterMotor::CanRun)
      .Field("CanSprint", &CharacterMotor::CanSprint)
      .Field("GroundThreshold", &CharacterMotor::GroundThreshold)
      .Field("FallThreshold", &CharacterMotor::FallThreshold)
      .Field("ObstacleDistance", &CharacterMotor::ObstacleDistance)
      .Field("Gravity", &CharacterMotor::Gravity)
      .Field("RecoilRecovery", &CharacterMotor::RecoilRecovery)
      .Field("IsFiringFromCamera", &CharacterMotor::IsFiringFromCamera)
      .Field("ZoomErrorMultiplier", &CharacterMotor::ZoomErrorMultiplier)
      .Field("CrouchHeight", &CharacterMotor::CrouchHeight)
      .Field("AccelerationDamp", &CharacterMotor::AccelerationDamp)
      .Field("DeccelerationDamp", &CharacterMotor::DeccelerationDamp)
      .Field("MaxSlope", &CharacterMotor::MaxSlope)
      .Field("DamageMultiplier", &CharacterMotor::DamageMultiplier)
      .Field("IsEquipped", &CharacterMotor::IsEquipped)
      .Field("IsDualWielding", &CharacterMotor::IsDualWielding)
      .Field("ShoulderSettings", &CharacterMotor::ShoulderSettings)
      .Field("HitResponseSettings", &CharacterMotor::HitResponseSettings)
      .Field("useSphereDetectSlope", &CharacterMotor::useSphereDetectSlope)
      .Field("IsCustomController", &CharacterMotor::IsCustomController)
      .Field("IsIgnoreBodyRotation", &CharacterMotor::IsIgnoreBodyRotation)
      .Field("GunBaseHeight", &CharacterMotor::GunBaseHeight)
      .Field("IsCustomCapsule", &CharacterMotor::IsCustomCapsule)
      .Field("PhysicalMaterial", &CharacterMotor::PhysicalMaterial)
      .Field("IsInvisible", &CharacterMotor::IsInvisible)
      .Field("bigHeadHeightAdd", &CharacterMotor::bigHeadHeightAdd)
      .Field("DefaultCapsuleHeightBeforeBigHead", &CharacterMotor::_defaultCapsuleHeightBeforeBigHead)
      .Field("DefaultCapsuleCenterBeforeBigHead", &CharacterMotor::_defaultCapsuleCenterBeforeBigHead)
      .Message("OnHit", &CharacterMotor::OnHit)
      .Message("NotifySuccessfulHit", &CharacterMotor::NotifySuccessfulHit)
      .Message("OnEject", &CharacterMotor::OnEject)
      .Message("OnRechamber", &CharacterMotor::OnRechamber);
}

CharacterMotor* CharacterMotor::FromAnimator(const dusk::AnimatorRuntime& animator) {
  const auto it = animatorToMotorMap.find(&animator);
  return it == animatorToMotorMap.end() ? nullptr : it->second.Get();
}

dusk::Animator* CharacterMotor::Animator() {
  if (!_animator) _animator = Owner().GetComponent<dusk::Animator>();
  return _animator.Get();
}

// ---- Creation, pool and destruction

template <typename T>
static void CollectOn(const dusk::SceneObject& object, std::vector<T*>& out) {
  out.clear();
  object.GetComponents(out);
}

void CharacterMotor::CollectListeners() {
  const dusk::SceneObject& o = Owner();
  CollectOn(o, _physicsListeners);
  CollectOn(o, _weaponChangeListeners);
  CollectOn(o, _zoomListeners);
  CollectOn(o, _gunListeners);
  CollectOn(o, _toolListeners);
  CollectOn(o, _successfulHitListeners);
  CollectOn(o, _walkListeners);
  CollectOn(o, _heightListeners);
  CollectOn(o, _coverListeners);
  CollectOn(o, _healthListeners);
  CollectOn(o, _actionListeners);
}

void CharacterMotor::OnCreated() {
  dusk::SceneObject& o = Owner();
  _capsule = o.GetComponent<dusk::CapsuleCollider>();
  _body = o.GetComponent<dusk::RigidBody>();
  _animator = o.GetComponent<dusk::Animator>();
  CollectListeners();
  std::vector<BodyPart*> parts;
  o.GetComponentsInChildren(parts, true);
  bodyParts.assign(parts.begin(), parts.end());
  dusk::SceneObject* head = o.FindChild("VirtualHead");
  if (!head) head = o.FindChild("avatar/VirtualHead");
  virtualHeadTr = head ? &head->GetTransform() : nullptr;
  dusk::Transform* left = GetBone(dusk::HumanBone::LeftFoot);
  dusk::Transform* right = GetBone(dusk::HumanBone::RightFoot);
  _leftFoot = left ? left : &GetTransform();
  _rightFoot = right ? right : &GetTransform();
  std::vector<dusk::Renderer*> renderers;
  o.GetComponentsInChildren(renderers, true);
  _renderers.assign(renderers.begin(), renderers.end());
  defaultLayer = o.Layer();
  Spawn();
}

void CharacterMotor::OnSpawned() { Spawn(); }

void CharacterMotor::Spawn() {
  dusk::SceneObject& o = Owner();
  CommonBlackboard = o.GetOrAddComponent<dusk::Blackboard>();
  MoveToLayer(defaultLayer);
  guideChangeCoverOnDead = false;
  if (_animator) animatorToMotorMap[&_animator->Runtime()] = this;

  _aimTarget = GetTransform().Position() + GetTransform().Forward() * 100.0f;
  _isResurrecting = false;
  _wantsToFire = false;
  _hasFireCondition = false;
  _wantsToAim = false;
  _hasAimTarget = false;
  _postPumpDelay = 0;
  _weaponEquipState = duskline::WeaponEquipState::unequipped;
  LastCover = nullptr;
  _isWeaponBlocked = false;
  _isInProcess = false;
  _wantsToRotateSmoothly = false;
  _isGrounded = true;
  _wouldTurnImmediately = false;
  _wantsToTakeCover = false;
  _isUnequippedButGoingToGrab = false;
  _wantsToSprint = false;
  _useSprintingAnimation = false;
  _isClimbing = false;
  _isClimbingAVault = false;
  _willPerformPump = false;
  _willReloadAfterPump = false;
  _wantsToZoom = false;
  _wantedToZoom = false;
  _isJumping = false;
  _isIntendingToJump = false;
  _isRolling = false;
  _isIntendingToRoll = false;
  _isCrouching = false;
  _wantsToCrouch = false;
  _wasCountingInputMovement = false;
  _inputMovementTimer = 0;
  _maxInputMovementHold = 0;
  _inputMovement = {};
  _isFalling = false;
  _isShutdown = false;
  _isLoadingBullet = false;
  _isLoadingMagazine = false;
  _isPumping = false;
  _isUsingWeapon = false;
  _wasAlive = true;
  _needsTarget = false;
  _isGettingHit = false;
  IsAlive = true;
}

void CharacterMotor::OnEnabled() {
  if (!IsAlive) return;
  _immediateIdle = true;
  _hasRegistered = true;
}

void CharacterMotor::OnDisabled() { _hasRegistered = false; }

void CharacterMotor::OnDespawned() {
  if (_animator) animatorToMotorMap.erase(&_animator->Runtime());
  ExitBigHeadChangeHeight();
  StopAI();
  if (CommonBlackboard) dusk::Destroy(*CommonBlackboard);
  CommonBlackboard = nullptr;
}

void CharacterMotor::OnDestroyed() {
  // Bodies are destroyed far more often than returned to a pool: the hooks must not find a freed motor.
  for (auto it = animatorToMotorMap.begin(); it != animatorToMotorMap.end();)
    it = (it->second.Get() == this || !it->second) ? animatorToMotorMap.erase(it) : std::next(it);
}

void CharacterMotor::MoveToLayer(int layer) {
  Owner().SetLayer(layer);
  for (const dusk::Ref<BodyPart>& part : bodyParts)
    if (part) part->dusk::Component::Owner().SetLayer(layer);
}

dusk::Transform* CharacterMotor::GetBone(dusk::HumanBone bone) const {
  const dusk::Animator* animator = _animator.Get();
  return animator ? animator->Bone(bone) : nullptr;
}

// ---- Big head

void CharacterMotor::EnterBigHeadChangeHeight() {
  if (IsRagdollMotor || !_capsule) return;
  dusk::CapsuleCollider& capsule = *_capsule;
  _defaultCrouchHeightBeforeBigHead = CrouchHeight;
  capsule.SetHeight(capsule.Height() + bigHeadHeightAdd);
  capsule.SetCentre(capsule.Centre() + dusk::kUp * (bigHeadHeightAdd * 0.5f));
  CrouchHeight += bigHeadHeightAdd * 0.5f;
  _defaultCapsuleHeight = capsule.Height();
  _defaultCapsuleCenter = capsule.Centre().y;
  _previousCapsuleHeight = capsule.Height();
}

void CharacterMotor::ExitBigHeadChangeHeight() {
  if (IsRagdollMotor || !_capsule) return;
  dusk::CapsuleCollider& capsule = *_capsule;
  // The stored template values, not measured ones: a body that never had a big head takes them too.
  capsule.SetHeight(_defaultCapsuleHeightBeforeBigHead);
  dusk::Vec3 centre = capsule.Centre();
  centre.y = _defaultCapsuleCenterBeforeBigHead;
  capsule.SetCentre(centre);
  CrouchHeight = _defaultCrouchHeightBeforeBigHead;
  _defaultCapsuleHeight = capsule.Height();
  _defaultCapsuleCenter = capsule.Centre().y;
  _previousCapsuleHeight = capsule.Height();
}

}  // namespace duskline
