/*
 * Sets a character body up, resets its state for another life, takes its simpler requests and
 * answers where it is, looks and aims. OnCreated gathers the components once and ends in Spawn,
 * which a pooled body runs again through OnSpawned. Init needs what OnCreated gathered: it
 * measures the capsule, sorts the renderers and hands the weapon's values to the animator.
 * Requests are stored as flags and targets, and queries such as AimOrigin and VirtualHead work out
 * points from those targets, the capsule and the bones. A static map leads from an animator's
 * runtime back to its motor for as long as the body is in use.
 */
#include "game/characters/CharacterMotor.h"

#include <algorithm>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/World.h"
#include "game/characters/Actor.h"
#include "game/characters/BodyPart.h"
#include "game/characters/Characters.h"
#include "game/characters/Visibility.h"
#include "game/characters/ragdoll/RagdollController.h"
#include "game/characters/ragdoll/TvRagdoll.h"
#include "game/core/Layers.h"
#include "game/weapons/BaseGun.h"

namespace duskline {

// Keyed by the runtime's raw address, so an entry must not outlive its animator: Spawn adds it,
// OnDespawned erases it by key and OnDestroyed sweeps it out by value.
std::unordered_map<const dusk::AnimatorRuntime*, dusk::Ref<CharacterMotor>> CharacterMotor::animatorToMotorMap;

// Compares the squared length, so the threshold is a length of about 0.316, not 0.1: a movement of
// 0.3 gives 0.09 and counts as still, one of 0.33 gives about 0.109 and counts as moving.
bool CharacterMovement::IsMoving() const {
  const dusk::Vec3 v = Value();
  return v.x * v.x + v.y * v.y + v.z * v.z > 0.1f;
}

// The strings are the keys by which fields and messages are known outside, separate from the
// member names: renaming a member is harmless while its string stays. The two BeforeBigHead
// entries feed ExitBigHeadChangeHeight, which restores the capsule from them.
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
      .Field("Weapon", &CharacterMotor::Weapon)
      .Field("SecondaryWeapon", &CharacterMotor::SecondaryWeapon)
      .Field("IsDualWielding", &CharacterMotor::IsDualWielding)
      .Field("ShoulderSettings", &CharacterMotor::ShoulderSettings)
      .Field("HitResponseSettings", &CharacterMotor::HitResponseSettings)
      .Field("CoverSettings", &CharacterMotor::CoverSettings)
      .Field("ClimbSettings", &CharacterMotor::ClimbSettings)
      .Field("VaultSettings", &CharacterMotor::VaultSettings)
      .Field("JumpSettings", &CharacterMotor::JumpSettings)
      .Field("RollSettings", &CharacterMotor::RollSettings)
      .Field("TurnSettings", &CharacterMotor::TurnSettings)
      .Field("AimSettings", &CharacterMotor::AimSettings)
      .Field("IK", &CharacterMotor::IK)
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
      .Field("Grenade", &CharacterMotor::Grenade)
      .Message("OnHit", &CharacterMotor::OnHit)
      .Message("NotifySuccessfulHit", &CharacterMotor::NotifySuccessfulHit)
      .Message("OnEject", &CharacterMotor::OnEject)
      .Message("OnRechamber", &CharacterMotor::OnRechamber);
}

// Null both for a runtime that was never entered and for an entry whose motor is gone, since the
// map holds a Ref and not a plain pointer.
CharacterMotor* CharacterMotor::FromAnimator(const dusk::AnimatorRuntime& animator) {
  const auto it = animatorToMotorMap.find(&animator);
  return it == animatorToMotorMap.end() ? nullptr : it->second.Get();
}

// Looks the component up again for as long as the cached Ref is empty. The const queries below
// read `_animator` directly and so do without this second attempt.
dusk::Animator* CharacterMotor::Animator() {
  if (!_animator) _animator = Owner().GetComponent<dusk::Animator>();
  return _animator.Get();
}

// ---- Creation, pool and destruction

void CharacterMotor::CollectListeners() {
  const dusk::SceneObject& o = Owner();
  _physicsListeners.Collect(o);
  _weaponChangeListeners.Collect(o);
  _zoomListeners.Collect(o);
  _gunListeners.Collect(o);
  _toolListeners.Collect(o);
  _successfulHitListeners.Collect(o);
  _walkListeners.Collect(o);
  _heightListeners.Collect(o);
  _coverListeners.Collect(o);
  _healthListeners.Collect(o);
  _actionListeners.Collect(o);
}

// Order matters here: GetBone reads `_animator` and `ragdoll`, and Spawn walks `bodyParts` and
// uses `defaultLayer`, so all of these are filled before they are needed.
void CharacterMotor::OnCreated() {
  dusk::SceneObject& o = Owner();
  _capsule = o.GetComponent<dusk::CapsuleCollider>();
  _body = o.GetComponent<dusk::RigidBody>();
  _animator = o.GetComponent<dusk::Animator>();
  _actor = o.GetComponent<Actor>();
  ragdoll = o.GetComponent<TvRagdoll>();
  ragdollController = o.GetComponent<RagdollController>();
  CollectListeners();
  std::vector<BodyPart*> parts;
  o.GetComponentsInChildren(parts, true);
  bodyParts.assign(parts.begin(), parts.end());
  // The marker may sit directly on the body or under its "avatar" child. With neither,
  // `virtualHeadTr` stays null and VirtualHead() works the point out by itself.
  dusk::SceneObject* head = o.FindChild("VirtualHead");
  if (!head) head = o.FindChild("avatar/VirtualHead");
  virtualHeadTr = head ? &head->GetTransform() : nullptr;
  dusk::Transform* left = GetBone(dusk::HumanBone::LeftFoot);
  dusk::Transform* right = GetBone(dusk::HumanBone::RightFoot);
  // A body without foot bones uses its own transform for both feet, so neither Ref starts out
  // null.
  _leftFoot = left ? left : &GetTransform();
  _rightFoot = right ? right : &GetTransform();
  std::vector<dusk::Renderer*> renderers;
  o.GetComponentsInChildren(renderers, true);
  _renderers.assign(renderers.begin(), renderers.end());
  // Remembered before Spawn, which puts the body and its parts back on this layer at the start of
  // each life.
  defaultLayer = o.Layer();
  Spawn();
}

void CharacterMotor::OnSpawned() { Spawn(); }

// Shared by creation and by reuse from the pool, so any state that must not leak from one life
// into the next has to be reset here. The flags are written directly: no listener hears of a
// shutdown that ends this way.
void CharacterMotor::Spawn() {
  dusk::SceneObject& o = Owner();
  CommonBlackboard = o.GetOrAddComponent<dusk::Blackboard>();
  MoveToLayer(defaultLayer);
  guideChangeCoverOnDead = false;
  // OnDespawned erased the entry of the previous life, so it is entered again each time.
  if (_animator) animatorToMotorMap[&_animator->Runtime()] = this;

  // A point 100 units ahead, so that aim directions are defined before anyone sets a target: a
  // body at the origin facing (0, 0, 1) aims at (0, 0, 100). As `_hasAimTarget` is cleared below,
  // the first accepted SetBodyTarget replaces it.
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
  _isGrenadeTakenOut = false;
  _isThrowing = false;
  _hasThrown = false;
  _isPerformingMelee = false;
  _isAimingThroughCoverPlane = false;
  _wasAlive = true;
  _needsTarget = false;
  _isGettingHit = false;
  resetLocomotion();
  IsAlive = true;
}

// A dead body that is enabled again stays out of the register of characters.
void CharacterMotor::OnEnabled() {
  if (!IsAlive) return;
  _immediateIdle = true;
  Characters::Register(this);
  _hasRegistered = true;
}

// One visible renderer is enough. Until Init has filled `_visibility` the body counts as seen;
// once filled, a list whose entries have all been destroyed counts as unseen.
bool CharacterMotor::IsVisible() const {
  // The scope's camera sees through its own layer: a body it is asked for counts as seen.
  if (_visibility.empty() || _targetLayer == Layers::ScopeLayerMask) return true;
  for (const dusk::Ref<Visibility>& visibility : _visibility)
    if (visibility && visibility->IsVisible) return true;
  return false;
}

void CharacterMotor::OnDisabled() {
  Characters::Unregister(this);
  _hasRegistered = false;
}

// Undoes what belongs to one life: the map entry, the big-head capsule, the AI and the blackboard.
// Spawn gets or adds a blackboard for the next life.
void CharacterMotor::OnDespawned() {
  if (_animator) animatorToMotorMap.erase(&_animator->Runtime());
  ExitBigHeadChangeHeight();
  StopAI();
  if (CommonBlackboard) dusk::Destroy(*CommonBlackboard);
  CommonBlackboard = nullptr;
}

// Searches the map by value, so it does not need the animator to find the key, and drops entries
// of other freed motors on the way. Each erase hands back the next iterator, because the erased
// one is no longer valid.
void CharacterMotor::OnDestroyed() {
  Characters::Forget(Owner());
  // Bodies are destroyed far more often than returned to a pool: the hooks must not find a freed motor.
  for (auto it = animatorToMotorMap.begin(); it != animatorToMotorMap.end();)
    it = (it->second.Get() == this || !it->second) ? animatorToMotorMap.erase(it) : std::next(it);
}

void CharacterMotor::MoveToLayer(int layer) {
  Owner().SetLayer(layer);
  // The qualified call picks Component's Owner, the scene object that holds the part, whatever
  // BodyPart itself declares under that name.
  for (const dusk::Ref<BodyPart>& part : bodyParts)
    if (part) part->dusk::Component::Owner().SetLayer(layer);
}

// Without an animator or such a bone the result is null, unless the body is ragdolled: then the
// rig is asked in any case, and its answer is returned.
dusk::Transform* CharacterMotor::GetBone(dusk::HumanBone bone) const {
  const dusk::Animator* animator = _animator.Get();
  dusk::Transform* animated = animator ? animator->Bone(bone) : nullptr;
  // A ragdolled body answers with its physical bone, which is what shows.
  if (const TvRagdoll* rig = ragdoll.Get(); rig && rig->IsRagdolled()) return rig->GetRagdollTransform(animated);
  return animated;
}

// ---- Big head

void CharacterMotor::EnterBigHeadChangeHeight() {
  // Grows the capsule upwards only. With height 2, centre 1 and an addition of 0.4 it becomes
  // height 2.4 and centre 1.2, so the bottom stays at 0. Two calls in a row would save the already
  // raised crouch height as the default.
  if (IsRagdollMotor || !_capsule) return;
  dusk::CapsuleCollider& capsule = *_capsule;
  // Saved before the raise below; ExitBigHeadChangeHeight puts this value back.
  _defaultCrouchHeightBeforeBigHead = CrouchHeight;
  capsule.SetHeight(capsule.Height() + bigHeadHeightAdd);
  capsule.SetCentre(capsule.Centre() + dusk::kUp * (bigHeadHeightAdd * 0.5f));
  CrouchHeight += bigHeadHeightAdd * 0.5f;
  // The big-headed size becomes the new standard size, so code that goes back to the default
  // height does not shrink the body to its old one.
  _defaultCapsuleHeight = capsule.Height();
  _defaultCapsuleCenter = capsule.Centre().y;
  _previousCapsuleHeight = capsule.Height();
}

void CharacterMotor::ExitBigHeadChangeHeight() {
  if (IsRagdollMotor || !_capsule) return;
  dusk::CapsuleCollider& capsule = *_capsule;
  // The stored template values, not measured ones: a body that never had a big head takes them too.
  capsule.SetHeight(_defaultCapsuleHeightBeforeBigHead);
  // Only the height of the centre is restored; its x and z stay as they are on the capsule.
  dusk::Vec3 centre = capsule.Centre();
  centre.y = _defaultCapsuleCenterBeforeBigHead;
  capsule.SetCentre(centre);
  CrouchHeight = _defaultCrouchHeightBeforeBigHead;
  _defaultCapsuleHeight = capsule.Height();
  _defaultCapsuleCenter = capsule.Centre().y;
  _previousCapsuleHeight = capsule.Height();
}

Actor* CharacterMotor::GetActor() const { return _actor.Get(); }

float CharacterMotor::BodyYaw() const { return dusk::Yaw(GetTransform().Forward()); }

// ---- Set-up

void CharacterMotor::ApplyBodyValue(int body, float tool, float variant) {
  dusk::Animator* animator = Animator();
  if (!animator) return;
  dusk::AnimatorRuntime& runtime = animator->Runtime();
  // The same body number goes out as an integer and as a float, so animator conditions and blends
  // can both use it.
  runtime.SetInteger("Body", body);
  runtime.SetFloat("BodyValue", static_cast<float>(body));
  static constexpr const char* kBodyValues[] = {"BodyValue0", "BodyValue1", "BodyValue2", "BodyValue3", "BodyValue4",
                                                "BodyValue5", "BodyValue6", "BodyValue7", "BodyValue8"};
  // One weight per body type: body 3 sets BodyValue3 to 1 and the other eight to 0. A number
  // outside 0 to 8 leaves all nine at 0.
  if (animator->IsHumanoid())
    for (int i = 0; i < 9; ++i) runtime.SetFloat(kBodyValues[i], i == body ? 1.0f : 0.0f);
  runtime.SetFloat("Tool", tool);
  runtime.SetFloat("GunVariant", variant);
}

// Touches only the renderers that were enabled when Init ran; the ones that were off then are not
// in this list. Before Init the list is empty and nothing happens.
void CharacterMotor::OnInvisible() {
  for (const dusk::Ref<dusk::Renderer>& renderer : _activeRenderers)
    if (dusk::Renderer* r = renderer.Get()) r->SetEnabled(false);
}

void CharacterMotor::Init() {
  if (!_actor) _actor = Owner().GetComponent<Actor>();
  if (IK.Enabled) _ik.Setup(*this);
  if (IsRagdollMotor) {
    if (TvRagdoll* rig = ragdoll.Get()) rig->SetKinematik(true);
  } else if (RagdollController* controller = ragdollController.Get()) {
    if (dusk::Animator* animator = Animator()) animator->SetEnabled(true);
    controller->Init();
  }
  // A ragdoll motor has its pose evaluated at once instead of waiting for the animator's next
  // update, and its capsule is not measured here. Any other body records its present capsule as
  // the standing size.
  if (IsRagdollMotor) {
    if (dusk::Animator* animator = Animator()) animator->EvaluateNow();
  } else if (dusk::CapsuleCollider* capsule = _capsule.Get()) {
    _defaultCapsuleHeight = capsule->Height();
    _defaultCapsuleCenter = capsule->Centre().y;
    _previousCapsuleHeight = _defaultCapsuleHeight;
    // A grenade in the hand can overlap the body's own capsule; without this the two colliders
    // would push each other.
    for (const dusk::Ref<dusk::SceneObject>& hand : {Grenade.Left, Grenade.Right})
      if (dusk::SceneObject* object = hand.Get())
        if (const dusk::Collider* collider = object->GetComponent<dusk::Collider>())
          dusk::PhysicsWorld::Get().IgnoreCollision(*capsule, *collider);
  }
  // Emptied first, so that a repeated Init does not enter the renderers twice.
  _activeRenderers.clear();
  _visibility.clear();
  for (const dusk::Ref<dusk::Renderer>& renderer : _renderers) {
    if (!renderer) continue;
    if (renderer->Enabled()) _activeRenderers.push_back(renderer);
    Visibility* visibility = renderer->Owner().GetComponent<Visibility>();
    // A renderer's existing Visibility is reused and one is added only where it is missing, so a
    // second Init does not stack components.
    _visibility.emplace_back(visibility ? visibility : renderer->Owner().AddComponent<Visibility>());
  }

  const float h = _defaultCapsuleHeight;
  // The body starts upright, so the standing and the current height are the same value. Components
  // on the body hear it first, then the event subscribers.
  for (ICharacterHeightListener* listener : _heightListeners.Live()) {
    listener->OnStandingHeight(h);
    listener->OnCurrentHeight(h);
  }
  StandingHeightChanged(h);
  CurrentHeightChanged(h);

  // One unit ahead of the head, so the body begins by facing the way it already stands and does
  // not turn.
  _bodyTarget = VirtualHead() + GetTransform().Forward();
  _lastBodyTargetUpdate = dusk::GameTime().time;
  if (dusk::Animator* animator = Animator()) gunLayer = animator->Runtime().LayerIndex("Gun");

  int body = 0;
  float tool = 0, variant = 0;
  if (!Weapon.IsNull() && IsEquipped) {
    // The slot grabbed is the one whose equip was last started: a first equip not yet started grabs an empty slot,
    // and the weapon steps then run the change through the animator.
    InputGrabWeapon();
    InputFinishEquip();
    // Any of the four slots may be empty. The guns get their owner before GetWeaponProperties asks
    // for the animator values.
    for (BaseGun* gun : {Weapon.Gun(), Weapon.LeftGun(), SecondaryWeapon.Gun(), SecondaryWeapon.LeftGun()})
      if (gun) gun->Init(this);
    _weaponGrabTimer = 0;
    GetWeaponProperties(body, tool, variant);
  }
  // Runs without a weapon too: the zeros then overwrite whatever the animator's parameters held
  // before.
  ApplyBodyValue(body, tool, variant);
  CoverLeavePosition = GetTransform().Position();
}

// ---- Shutdown, zones, spawn, hit reactions, processes

bool CharacterMotor::IsShutdown() const {
  // True for the motor's own flag or for an actor that has lost control. SetShutdown looks only at
  // the flag, so the action listeners are not told when the actor alone causes it.
  const Actor* actor = _actor.Get();
  return _isShutdown || (actor && actor->IsLoseControl());
}

void CharacterMotor::SetShutdown(bool value) {
  // Listeners hear real changes only; repeating the current value does nothing. The flag is stored
  // before the calls, so a listener that asks IsShutdown sees the new state.
  if (value == _isShutdown) return;
  _isShutdown = value;
  for (ICharacterActionListener* listener : _actionListeners.Live()) {
    if (value)
      listener->OnEnterShutdown();
    else
      listener->OnLeaveShutdown();
  }
}

// Drops the held trigger, the wish to fire and the firing state together, and leaves the cover aim
// at once.
void CharacterMotor::InputZoneClean() {
  IsHoldFire = false;
  _coverAim.ImmediateLeave();
  _wantsToFire = false;
  _hasFireCondition = false;
  IsFiring = false;
  _wouldTurnImmediately = true;
  _wantsToAim = false;
}

void CharacterMotor::InputZoneLeave() {
  const dusk::Vec3 t = VirtualHead() + GetTransform().Forward();
  // Written directly because SetBodyTarget returns early when IsIgnoreBodyRotation is set; this
  // way the body target is renewed for such bodies too.
  _bodyTarget = t;
  SetBodyTarget(t, 8);
  // Needed besides SetBodyTarget, which moves the aim only while no aim target has been set.
  SetAimTarget(t);
  // Asked while the cover has not been left yet. In low cover the offsets are kept; elsewhere both
  // the current offsets and their targets are cleared, so nothing goes on easing towards an old
  // one.
  if (!IsInLowCover()) {
    _sideOffset = CoverOffsetState::None;
    _backOffset = CoverOffsetState::None;
    _coverOffsetSide = dusk::Vec3(0);
    _coverOffsetSideTarget = dusk::Vec3(0);
    _coverOffsetBack = dusk::Vec3(0);
    _coverOffsetBackTarget = dusk::Vec3(0);
  }
  InputLeaveCover();
}

// Holds a ragdoll motor's rig kinematic while it spawns; InputEndSpawn is the counterpart that
// lets go of it.
void CharacterMotor::InputSpawn() {
  _isSpawning = true;
  if (TvRagdoll* rig = ragdoll.Get(); rig && IsRagdollMotor) rig->SetKinematik(true);
}

void CharacterMotor::InputEndSpawn() {
  _isSpawning = false;
  // Risen, the body walks carried by its animation: its rig comes to the physics with the first blow, blast or
  // death. A rig not connected has no pose to be carried on and is switched on.
  if (TvRagdoll* rig = ragdoll.Get(); rig && IsRagdollMotor) {
    if (rig->IsConnected())
      rig->Carry();
    else
      rig->SetKinematik(false);
  }
}

void CharacterMotor::InputGetUp() { _isGettingUp = true; }

void CharacterMotor::CancelGetUp() { _isGettingUp = false; }

void CharacterMotor::InputGetHit() { _isGettingHit = true; }

// Stores the wait and fires the animator trigger only if a hit reaction is under way and `trigger`
// is set. With no reaction running, a wait of 2 is ignored.
void CharacterMotor::CancelGetHit(float wait, bool trigger) {
  if (_isGettingHit && trigger) {
    _getHitWait = wait;
    if (dusk::Animator* animator = Animator()) animator->Runtime().SetTrigger("CancelGetHit");
  }
  _isGettingHit = false;
}

// Unlike CancelGetHit it stores the wait in every case: with no reaction running, a wait of 2 is
// still kept. The animator trigger remains tied to a running reaction.
void CharacterMotor::CancelAndPreventGetHit(float wait, bool trigger) {
  _getHitWait = wait;
  if (_isGettingHit && trigger)
    if (dusk::Animator* animator = Animator()) animator->Runtime().SetTrigger("CancelGetHit");
  _isGettingHit = false;
}

// Keeps its own copy and replaces a process already running. An empty trigger name leaves the
// animator alone.
void CharacterMotor::InputProcess(const CharacterProcess& process) {
  _isInProcess = true;
  _process = process;
  if (!process.AnimationTrigger.empty())
    if (dusk::Animator* animator = Animator()) animator->Runtime().SetTrigger(process.AnimationTrigger);
}

// `_process` keeps its old content, so it means something only while `_isInProcess` is true.
void CharacterMotor::InputProcessEnd() { _isInProcess = false; }

// Returns the target held at this moment, which may be null, and leaves a note that one is wanted.
// Callers should be ready to ask again later.
dusk::SceneObject* CharacterMotor::AskForTarget() {
  _needsTarget = true;
  return _target.Get();
}

// There is room for one camera: a later call replaces the earlier one.
void CharacterMotor::AskForLateUpdate(dusk::Component& camera) { _lateUpdateCamera = &camera; }

// IsVisible compares this mask with the scope's layer mask.
void CharacterMotor::InputLayer(int mask) { _targetLayer = mask; }

// ---- Body and aim targets

void CharacterMotor::SetBodyTarget(dusk::Vec3 target, float turnSpeed) {
  // The whole request is dropped, including the aim target and the time of the update.
  if (IsIgnoreBodyRotation) return;
  _bodyTarget = target;
  // The first body target also serves as the aim, so the body does not aim at the point left by
  // Spawn. Once an aim target exists, only the body turns.
  if (!_hasAimTarget) {
    _aimTarget = target;
    _hasAimTarget = true;
  }
  _lastBodyTargetUpdate = dusk::GameTime().time;
  _bodyTurnSpeed = turnSpeed;
  // Comes last, when the new target and turn speed are both in place.
  updateAngles();
}

void CharacterMotor::SetAimTarget(dusk::Vec3 target) {
  _aimTarget = target;
  _hasAimTarget = true;
}

void CharacterMotor::InputAim() { _wantsToAim = true; }

void CharacterMotor::InputImmediateAim() {
  _wantsToAim = true;
  _immediateAim = true;
}

void CharacterMotor::InputAimWhenLeavingCover() { _wantsToAimWhenLeavingCover = true; }

void CharacterMotor::InputPossibleImmediateTurn(bool value) { _wouldTurnImmediately = value; }

void CharacterMotor::InputPreciseHands() { _wantsToAimPrecisely = true; }

void CharacterMotor::InputRecoil(float vertical, float horizontal) {
  // The sum is limited, not the single kick: 25 plus 10 stays at 30, and a following -5 gives 25
  // at once, as the excess is not remembered.
  _verticalRecoil = std::clamp(_verticalRecoil + vertical, -30.0f, 30.0f);
  _horizontalRecoil = std::clamp(_horizontalRecoil + horizontal, -30.0f, 30.0f);
}

// ---- Body queries

float CharacterMotor::BodyRadius() const {
  if (IsRagdollMotor) return 0.5f;
  return _capsule ? _capsule->Radius() : 0.5f;
}

// Direction on the ground plane with length 1: (3, 5, 4) becomes (0.6, 0, 0.8). A target straight
// above or below the body leaves no horizontal part to take a direction from.
static dusk::Vec3 Flat(dusk::Vec3 v) { return dusk::Normalize(dusk::Vec3(v.x, 0, v.z)); }

dusk::Vec3 CharacterMotor::AimForward() const { return Flat(_aimTarget - GetTransform().Position()); }

dusk::Vec3 CharacterMotor::BodyForward() const { return Flat(_bodyTarget - GetTransform().Position()); }

// Follows the live capsule, so the points derived from it sink when the capsule shrinks; the
// stored default serves only a body without one.
float CharacterMotor::CapsuleHeight() const { return _capsule ? _capsule->Height() : _defaultCapsuleHeight; }

// Tries the marker child first, then the head for a ragdoll motor, then a point at three quarters
// of the capsule height: 1.5 above the body for a height of 2. Only this last estimate needs the
// cover offset added.
dusk::Vec3 CharacterMotor::VirtualHead() const {
  if (const dusk::Transform* head = virtualHeadTr.Get()) return head->Position();
  if (IsRagdollMotor) return HeadPosition();
  dusk::Vec3 point = GetTransform().Position() + dusk::kUp * (CapsuleHeight() * 0.75f);
  if (IsInCover()) point += _coverOffset;
  return point;
}

// Reads the animator's bone directly instead of through GetBone, so it gives the animated head
// even while the body is ragdolled.
dusk::Vec3 CharacterMotor::HeadPosition() const {
  const dusk::Animator* animator = _animator.Get();
  if (animator && animator->IsHumanoid())
    if (const dusk::Transform* head = animator->Bone(dusk::HumanBone::Head)) return head->Position();
  return GetTransform().Position() + dusk::kUp * (CapsuleHeight() * 0.75f);
}

// A steady shoulder point that does not move with the animated arm. The cross product with up
// gives a horizontal sideways direction; with radius 0.4 and height 2 the point lies 0.3 to the
// side and 1.5 up. Switched hands flip the sign, so the aim starts from the side that holds the
// weapon.
dusk::Vec3 CharacterMotor::AimOrigin() const {
  const dusk::Animator* animator = _animator.Get();
  if (!animator || !animator->IsHumanoid()) return VirtualHead();
  const dusk::Vec3 r = dusk::Normalize(dusk::Cross(dusk::kUp, _bodyTarget - GetTransform().Position()));
  const float radius = _capsule ? _capsule->Radius() : 0.5f;
  const float side = _ik.HasSwitchedHands() ? -1.0f : 1.0f;
  return CoverAimPosition() + r * (side * radius * 0.75f) + dusk::kUp * (CapsuleHeight() * 0.75f);
}

// With nothing equipped it asks the weapon the body is set to carry, otherwise the one actually in
// hand, which can differ during a change. Without a gun the body's own position is the answer.
dusk::Vec3 CharacterMotor::GunOrigin() const {
  const BaseGun* gun =
      _weaponEquipState == duskline::WeaponEquipState::unequipped ? Weapon.Gun() : _equippedWeapon.Gun();
  return gun ? gun->Origin() : GetTransform().Position();
}

// Reloading and grenade handling only mask the held trigger. IsHoldFire itself is not cleared, so
// aiming resumes by itself once they end.
bool CharacterMotor::IsHoldAiming() const {
  return IsHoldFire && !IsReloadingAndNotAiming() && !_isGrenadeTakenOut && !_isThrowing && !internalIsGrenadeAnimation;
}

}  // namespace duskline
