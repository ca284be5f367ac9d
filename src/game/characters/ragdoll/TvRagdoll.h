#pragma once
// The active ragdoll of a character: its template skeleton carries rigid bodies, colliders and limit joints (the
// physical rig), and a clone of that skeleton takes the animation. While connected, drive joints pull every rig body
// toward its animated bone and the rig also moves by the animation's own change each frame; disconnected, the rig
// hangs loose under gravity. The skinned meshes keep following the rig's bones, so the body shows the physics.
//
// States: not ragdolled (no clone, limbs switched off) -> ragdolled (clone made, animator drives it) <-> connected.

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"
#include "game/characters/CharacterListeners.h"
#include "game/core/BatchBehaviour.h"

namespace dusk {
class Animator;
class Collider;
class DriveJoint;
class Joint;
class RigidBody;
class SceneObject;
class Transform;
}  // namespace dusk

namespace duskline {

enum class ControllerMoveType { Transform = 0, Rigidbody = 1 };
enum class RigidbodyTurnoffType { IsKinimatic = 0, DetectCollisions = 1, Full = 2 };

/// A rig bone without a rigid body: it copies its animated bone.
struct FixedLimb {
  dusk::Ref<dusk::Transform> sklTransFrom, ragTransFrom;
};

/// A rig body, spanning from its parent body's bone to its own, in both skeletons.
struct FollowingLimb {
  dusk::Ref<dusk::Transform> sklBeginTrans, sklEndTrans, ragBeginTrans, ragEndTrans;
  dusk::Ref<dusk::RigidBody> ragBeginRigid, ragEndRigid;
  dusk::Ref<dusk::Joint> curJoint;    ///< The template's limit joint.
  dusk::Ref<dusk::DriveJoint> joint;  ///< The drive made while connected.
  dusk::Ref<dusk::RigidBody> anchor;  ///< Attached limbs: the kinematic body on the animated bone.
  dusk::Vec3 prevPos{0.0f};
  dusk::Quat prevRot = dusk::kIdentity;
  dusk::Vec3 velocity{0.0f};  ///< m/s of the animated body's centre of mass.
  dusk::Vec3 prevMassPos{0.0f};
  dusk::Quat rotationDelta = dusk::kIdentity;
  dusk::Vec3 restPosition{0.0f};  ///< The end bone's place under its parent bone at rest, where its joint holds it.
  float give = 1;                 ///< Factor on its drive spring while its joint is pulled apart.
};

class TvRagdoll final : public BatchBehaviour {
 public:
  static constexpr const char* TypeName = "TvRagdoll";

  bool _convertOnStart = false;
  float _massReduction = 0.3f;
  dusk::Ref<dusk::RigidBody> _ragdollRigid;  ///< The hips: the top-most rig body.
  // NOLINTNEXTLINE(bugprone-reserved-identifier): the name the rigs' templates give the field.
  std::vector<dusk::Ref<dusk::RigidBody>> _AttachedLimbs;
  ControllerMoveType _controllerMoveType = ControllerMoveType::Transform;
  RigidbodyTurnoffType _rigidbodyTurnoffType = RigidbodyTurnoffType::IsKinimatic;
  float _jointSpringRoot = 1000;  ///< N/m and N·m per radian.
  float _jointSpringAttach = 1000;
  float _jointSpring = 50;
  bool _isKinematic = true;

  CharacterEvent<> IsConnectedChanged;
  CharacterEvent<> IsRagdolledChanged;

  static void Describe(dusk::Schema<TvRagdoll>& s);

  bool IsRagdolled() const { return _ragdolled; }
  /// Refused while connected.
  void SetIsRagdolled(bool value);
  bool IsConnected() const { return _isConnected; }
  /// Refused on an inactive object and while not ragdolled.
  void SetIsConnected(bool value);
  bool IsKinematic() const { return _isKinematic; }
  /// Switches the rig's bodies off (true) or hands them to the physics; either way the rig is no longer carried.
  void SetKinematik(bool value);
  /// Carried: connected, switched off and placed on the animated pose each frame, its drives off and its bodies out
  /// of the physics, so that a body on its feet costs the solver, the contacts and the queries nothing (shots meet
  /// its capsule). A blow, a blast or death lets it go (`SetKinematik(false)`).
  bool IsCarried() const { return _isCarried; }
  void Carry();
  /// A shot or a blow on the standing rig: at the next physics step a carried rig is handed to the physics, its
  /// drives aimed at the animated pose, and the body nearest the point takes the push there; the others follow their
  /// drives. The strikes until that step are one blow (a shotgun's pellets). A rig switched off or hanging loose
  /// takes nothing here.
  void Strike(dusk::Vec3 point, dusk::Vec3 force);
  /// Struck since it was last carried.
  bool IsStruck() const { return _isStruck; }
  /// Seconds since the last strike.
  float SinceStruck() const;
  /// m: the farthest any rig body stands from its animated bone.
  float LargestOffset() const;
  /// A blast on the whole rig, each body pushed from the centre.
  void AddExplosionForce(float force, dusk::Vec3 centre, float radius, float upwardsModifier);
  bool IsCrawling() const { return _isCrawling; }
  void SetIsCrawling(bool value) { _isCrawling = value; }
  float SpringRate() const { return _springRate; }
  /// Scales every drive spring; the drives take it at once.
  void SetSpringRate(float value);
  dusk::RigidBody* RagdollRigid() const;
  dusk::Transform* SkeletonRoot() const { return _skeletonObject.Get(); }

  /// The rig bone of an animated bone and back. None for none; a bone outside the map is an error.
  dusk::Transform* GetRagdollTransform(dusk::Transform* skeletonTransform) const;
  dusk::Transform* GetSkeletonTransform(dusk::Transform* ragdollTransform) const;
  /// The character's capsule, just moved onto where its body lies, passes through the limbs of others lying in it
  /// until they part: pushed out of it within a step, they were torn from their joints.
  void LetCapsuleThrough();
  /// The body drops through the floor as it is removed, its colliders off: its limbs fall on together as they lie,
  /// with the hips' speed and their joints off. Nothing can bend it any more, and its joints cost the solver as
  /// much as a heap's, every step of its fall.
  void DropAsOne();
  /// Evaluates the animation at the current pose and takes it as every limb's last pose.
  void ResetLimbs();
  /// Starts the animated skeleton on the rig's own pose, in the character's frame as it stands now, and blends it
  /// into the animation over `seconds`: the drives then raise a lying body from where it lies, not from wherever
  /// the animation's first frame has it. Ends with a disconnection.
  void BlendFromRig(float seconds);
  bool IsBlending() const { return _blendLength > 0; }
  /// Connected and taking the animation this frame: the battle world runs and is not paused.
  bool IsFollowing() const;

  /// Points the root's drive at where its animated bone is now: the character may have moved since the last frame
  /// took the animation, and the animated skeleton with it.
  void AimRootAtSkeleton();
  /// Every drive's target on the animated pose of this frame.
  void AimDrives();

  void OnFixedUpdate() override;
  void OnLateUpdate() override;

 protected:
  void OnCreated() override;
  void OnStart() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;

 private:
  /// Refuses a rig with more than one body without a joint, or one that is not the root, before it makes anything.
  void MakeRagdolled();
  bool IsAttached(const dusk::RigidBody* body) const;
  /// Builds the template's limit joints with the bones at their rest pose.
  void BuildJointsAtRest(const std::vector<dusk::Transform*>& bones);
  void UndoRagdolled();
  void Connect();
  void Disconnect();
  void EnableRigids(bool enable);
  /// Drives on or off with the bodies: between bodies switched off they would only cost the solver.
  void EnableDrives(bool enable);
  /// Puts every rig bone on its animated bone's local pose; while a carry eases, the limbs between their poses as
  /// it began (`_carryFrom`) and the animated ones.
  void PlaceOnSkeleton();
  /// The rig's bodies and solid colliders taken out of the physics or put back, its limit joints then built again
  /// at the rest pose.
  void SetInWorld(bool value);
  void UpdateSpring();
  /// The rig body whose solid collider lies nearest the point.
  dusk::RigidBody* StruckBody(dusk::Vec3 point) const;
  /// Each push goes to the body nearest its point, there; a rig on its feet lets its drives go for a time that
  /// grows with what the pushes give it together.
  void Push(const std::vector<std::pair<dusk::Vec3, dusk::Vec3>>& pushes);
  /// The drives hold again.
  void StandFirm();
  void ApplyVelocity(FollowingLimb& limb) const;
  /// Takes the animated bone's change since the last frame; `move` false only records it.
  void FollowLimb(FollowingLimb& limb, bool local, bool move);
  /// Lays the animated skeleton between the rig's pose taken by `BlendFromRig` and the animation's.
  void ApplyBlend();
  /// The drives take `_liftEase` = `ease` at once.
  void EaseForLift(float ease);
  /// A limb pulled from its place under its parent bone eases its drive, which the ground or a neighbour holds it
  /// against, until its joint has it back; but not a limb held in the world that lies on the ground.
  void GiveWayToStrain();
  /// A solid collider of the limb reaches down to within `kOnGround` of the character's feet.
  bool OnGround(const FollowingLimb& limb) const;
  std::vector<IRagdollBehaviour*> Behaviours() const;
  void NotifyRagdolled();
  void NotifyConnected();

  dusk::Ref<dusk::Animator> _animator;
  std::unordered_map<const dusk::Transform*, dusk::Ref<dusk::Transform>> _tranToSkelet, _tranToRagdoll;
  dusk::Ref<dusk::Transform> _skeletonObject;
  dusk::Ref<dusk::Transform> _ragdollRootObject;
  dusk::Ref<dusk::Transform> _rigParent;              ///< Where the rig hung before it was ragdolled.
  std::vector<dusk::Ref<dusk::Transform>> _rigBones;  ///< Parents first.
  /// Each rig bone with its animated bone, in the rig's order: a carried rig is placed from them every frame.
  std::vector<FixedLimb> _boneCopies;
  std::vector<FixedLimb> _fixedLimbs;
  std::vector<FollowingLimb> _followingLimbs, _attachedLimbs;
  FollowingLimb _rootLimb;
  /// A bone's local pose.
  struct HeldPose {
    dusk::Vec3 position{0.0f};
    dusk::Quat rotation = dusk::kIdentity;
  };
  /// By `_boneCopies`: the rig's pose the animated skeleton blends from, and the animation's last frame.
  std::vector<HeldPose> _blendFrom, _blendTo;
  float _blendLowest = 0;  ///< m: the world height of the rig's lowest bone as the blend began
  float _blendTime = 0;    ///< s since the blend began
  float _blendLength = 0;  ///< s; 0 while no blend runs
  float _liftEase = 1;     ///< factor on every drive spring while the blend lifts the skeleton out of the ground
  /// By `_boneCopies`: the rig's local poses as it was carried again off its animated pose, its limbs eased from.
  std::vector<HeldPose> _carryFrom;
  float _carryTime = 0;  ///< s since it was carried again
  float _carryEase = 0;  ///< s; 0 while every bone is put on its animated pose
  bool _ragdolled = false;
  bool _isConnected = false;
  bool _isCrawling = false;
  bool _isCarried = false;
  bool _outOfWorld = false;
  bool _isStruck = false;
  bool _staggers = false;                                  ///< The last strike found the rig on its feet.
  float _struckAt = 0;                                     ///< Game time of the last strike.
  float _givenWayUntil = 0;                                ///< Game time the drives hold again; 0: they hold.
  std::vector<std::pair<dusk::Vec3, dusk::Vec3>> _pushes;  ///< Points and forces waiting for the rig to be let go.
  float _springRate = 1;
  /// Pairs of this rig's colliders and another rig's that stood inside each other as this rig came into the world:
  /// they pass through each other until their bounds part.
  std::vector<std::pair<dusk::Ref<dusk::Collider>, dusk::Ref<dusk::Collider>>> _overlapping;
  /// Another rig let go with this one, standing in it: every limb of the one passes through every limb of the
  /// other until none of them overlaps.
  struct PassingRig {
    std::vector<std::pair<dusk::Ref<dusk::Collider>, dusk::Ref<dusk::Collider>>> pairs;
  };
  std::vector<PassingRig> _passing;
  /// The physics step the rig's bodies were last let into the world for (`NextStep`); -1 before.
  float _enteredForStep = -1;
  static float NextStep();
  /// Each of these colliders passes through the other characters' capsules (`capsules`) or the other rigs' limbs it
  /// stands in, until they part.
  void IgnoreOverlapping(const std::vector<dusk::Collider*>& colliders, bool capsules);
  void RestoreParted();
  /// The rig's solid colliders in the world.
  std::vector<dusk::Collider*> SolidLimbs() const;
  /// Every one of these colliders passes through every limb of each of the rigs, until none of them overlaps.
  void PassThrough(const std::vector<dusk::Collider*>& colliders, const std::vector<const TvRagdoll*>& rigs);
};

}  // namespace duskline
