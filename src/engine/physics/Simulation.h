#pragma once
// The solver side of the physics module, on Bullet. Private to the module: only its .cpp files include this.

#include <btBulletDynamicsCommon.h>

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/physics/Broadphase.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joints.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WaitingList.h"

struct btTriangleInfoMap;

namespace dusk::physics_detail {

inline btVector3 ToBt(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Quat FromBt(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }
inline btTransform ToBt(Vec3 p, Quat q) { return btTransform(ToBt(q), ToBt(p)); }

/// What a Bullet collision object stands for (its user index).
enum ObjectKind : int { kBodyObject = 1, kColliderObject = 2 };

struct BodyRecord;

struct ColliderRecord {
  Collider* collider = nullptr;
  BodyRecord* body = nullptr;  ///< The attached body while registered.
  bool registered = false;
  bool inCompound = false;  ///< A solid part of its body's shape; otherwise it has its own object.
  bool mesh = false;        ///< A mesh collider: scenery, which belongs to no body.
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btCollisionObject> object;
  // Mesh colliders: vertex and index arrays Bullet reads in place, and the edge data that smooths seams.
  std::vector<btScalar> meshVertices;
  std::vector<int> meshIndices;
  std::unique_ptr<btTriangleIndexVertexArray> meshArray;
  std::unique_ptr<btTriangleInfoMap> edgeInfo;
  Vec3 builtScale{0.0f};
  ScaledShape built;
  uint64_t serial = 0;  ///< Order of enabling: the stable order of overlap results.
  int layer = 0;        ///< Its object's layer, kept as it changes: every query and pair reads it.
  bool shapeDirty = true;
  bool poseDirty = true;
  bool attachDirty = true;
  bool queued = false;
  /// Its box is the one its pose and shape give, worked out as it was last placed: the step leaves a lone trigger's be.
  bool boxPlaced = false;
  WaitPlace wait;
  /// The colliders it is set to ignore: the pairs go with it.
  std::vector<ColliderRecord*> ignoring;

  ~ColliderRecord();
  int Layer() const { return layer; }
  bool Trigger() const { return collider->IsTrigger(); }
  RigidBody* Body() const;
};

/// Feeds a kinematic body its pose; dynamic poses are read back by the simulation itself.
class TargetState final : public btMotionState {
 public:
  btTransform pose = btTransform::getIdentity();
  void getWorldTransform(btTransform& t) const override { t = pose; }
  void setWorldTransform(const btTransform&) override {}
};

struct BodyRecord {
  RigidBody* component = nullptr;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btSphereShape> placeholder;  ///< The shape while no solid collider is attached.
  TargetState target;
  std::unique_ptr<btRigidBody> rb;
  std::vector<ColliderRecord*> children;
  std::vector<ColliderRecord*> followers;  ///< Colliders of its own (triggers) that move with it.
  Vec3 com{0.0f};                          ///< Centre of mass in the object's frame, metres.
  btVector3 inertia{1, 1, 1};
  bool registered = false;
  bool massDirty = true;
  bool massQueued = false;  ///< In the simulation's list of bodies to weigh again.
  uint64_t order = 0;       ///< When it joined: bodies are weighed in the order they joined.
  bool teleport = true;
  /// Its box in the broad phase is the one its pose and shape give now, as the last write of either made it; a body
  /// just joined has a box without the contact margin until the step works it out.
  bool boxPosed = false;
  bool queued = false;
  WaitPlace wait;
  uint32_t layers = 0;    ///< Of its solid parts.
  bool detecting = true;  ///< DetectCollisions when the body last joined the broad phase.
  bool pushes = true;     ///< While kinematic, it touches simulated bodies.
  int links = 0;          ///< Limit joints to other bodies: a jointed part of a ragdoll or a chain.
  // The last two simulated poses of the object, for interpolation.
  Vec3 previousPosition{0.0f}, currentPosition{0.0f};
  Quat previousRotation = kIdentity, currentRotation = kIdentity;
  // The interpolated pose the transform shows, while it shows one: a later write of the transform that keeps a part
  // of this pose moves only the other part of the simulated pose.
  bool showing = false;
  Vec3 shownPosition{0.0f};
  Quat shownRotation = kIdentity;
  int depth = 0;

  bool Dynamic() const { return !component->IsKinematic(); }
  /// Placed by its pose and pushing nothing, or detecting nothing: it meets triggers alone.
  bool Quiet() const { return !Dynamic() && (!pushes || !component->DetectCollisions()); }
  /// The object's pose from the solver's centre-of-mass pose.
  void ObjectPose(Vec3& position, Quat& rotation) const;
  btTransform ComPose(Vec3 position, Quat rotation) const;
};

/// The waiting place of a body or collider, while the component is there.
struct PlaceOfBody {
  WaitPlace* operator()(const Ref<RigidBody>& ref) const {
    RigidBody* body = ref.Get();
    return body ? &body->Record()->wait : nullptr;
  }
};
struct PlaceOfCollider {
  WaitPlace* operator()(const Ref<Collider>& ref) const {
    Collider* collider = ref.Get();
    return collider ? &collider->Record()->wait : nullptr;
  }
};

struct JointRecord {
  Joint* joint = nullptr;
  BodyRecord* a = nullptr;
  BodyRecord* b = nullptr;  ///< nullptr: the world.
  bool built = false;
  std::unique_ptr<btTypedConstraint> constraint;
  // LimitJoint frames in the objects' frames (b's is a world pose when b is the world).
  Vec3 framePositionA{0.0f}, framePositionB{0.0f};
  Quat frameRotationA = kIdentity, frameRotationB = kIdentity;

  void Wake() const;
};

/// One contact between two colliders this step.
struct Touch {
  Ref<Collider> a, b;
  bool trigger = false;
  Vec3 point{0.0f};
  Vec3 normal{0.0f};  ///< From b toward a.
};

class Simulation {
 public:
  Simulation();
  ~Simulation();

  // ---- Components
  void AddCollider(Collider& c);
  void RemoveCollider(Collider& c);
  void ColliderChanged(Collider& c);
  void AddBody(RigidBody& b);
  void RemoveBody(RigidBody& b);
  void BodyFlagsChanged(RigidBody& b);
  void BodyMassChanged(RigidBody& b);
  void AddJoint(Joint& j);
  void RemoveJoint(Joint& j);

  // ---- The step
  /// Brings the solver up to date with transform writes. A query passes what it can see: the new pose of a quiet
  /// body on none of the `mask` layers, or of any quiet body when `posed` is false, waits for a sync that sees it
  /// (the step's at the latest).
  void Sync(uint32_t mask = kAllLayers, bool posed = true);
  /// Builds the joints that wait and whose bodies are in the physics, their frames from the transforms as they are
  /// now; a sync does so after the rest.
  void BuildWaitingJoints();
  void Step(float dt);
  void SendContacts();
  void ShowInterpolated(float alpha);

  // ---- Queries (Queries.cpp)
  bool Raycast(Vec3 from, Vec3 direction, float maxDistance, RaycastHit* hit, uint32_t mask, bool triggers);
  size_t RaycastAll(Vec3 from, Vec3 direction, float maxDistance, std::span<RaycastHit> hits, uint32_t mask,
                    bool triggers, bool posed = true);
  bool RaycastAny(Vec3 from, Vec3 direction, float maxDistance, const std::function<bool(Collider&)>& fits,
                  uint32_t mask, bool triggers);
  size_t SphereCast(Vec3 from, Vec3 direction, float radius, float maxDistance, std::span<RaycastHit> hits,
                    uint32_t mask, bool triggers, bool nearestOnly);
  size_t Overlap(Vec3 centre, float radius, std::span<Collider*> out, uint32_t mask, bool triggers, bool posed = true);
  /// Colliders touching the sphere, in the order they were enabled. The list is the simulation's own, good until
  /// the next call.
  const std::vector<ColliderRecord*>& Overlapping(Vec3 centre, float radius, uint32_t mask, bool triggers,
                                                  bool posed = true);
  /// A body's flags, pushing, mass or parts changed: the next sync looks again at what waits, whatever that sync is
  /// for, though only this body and its parts can have stopped waiting.
  void WaitingChanged(BodyRecord& b);
  /// The nearest point of a registered mesh collider to `point` within `maxDistance`; false when none is.
  bool MeshClosestPoint(const ColliderRecord& c, Vec3 point, float maxDistance, Vec3& out) const;

  // ---- Settings
  std::string layerNames[kLayerCount];
  uint32_t layerMasks[kLayerCount];
  std::unordered_set<uint64_t> ignored;  ///< Pairs of collider instance ids.
  static uint64_t PairKey(const Collider& a, const Collider& b);
  bool Ignored(const Collider& a, const Collider& b) const { return Ignored(*a.Record(), *b.Record()); }
  bool Ignored(const ColliderRecord& a, const ColliderRecord& b) const;
  void Ignore(const Collider& a, const Collider& b, bool ignore);
  /// Forgets every pair the collider is in: a later object may take its handle slot.
  void ForgetIgnored(const Collider& c);
  /// Two objects of one collider each whose pair is ignored: the narrow phase leaves them out.
  bool IgnoredPair(const btCollisionObject* a, const btCollisionObject* b) const;
  /// Whether some layer of one object's solid parts (or of the collider) collides with some layer of the other's.
  bool LayersMeet(const btCollisionObject* a, const btCollisionObject* b) const;
  /// Adds this step's contacts ahead of a fast jointed part of a pair that touches (see SpeculativeContacts.h).
  void Speculate(const btCollisionObject& a, const btCollisionObject& b, btScalar dt);
  void SetPushes(BodyRecord& b, bool pushes);
  void SetGravity(Vec3 g);
  Vec3 Gravity() const { return gravity_; }

  /// Keeps the frame's stages alive for this world only: they hold it and go with the world.
  std::weak_ptr<int> frameToken;

  /// The collider a hit on a Bullet object part stands for.
  ColliderRecord* ColliderOf(const btCollisionObject* object, int childIndex) const;
  bool Pairable(const btCollisionObject* a, const btCollisionObject* b) const;
  /// Where an object joining the broad phase goes; it matches Pairable.
  Broadphase::Kind BroadphaseKind(const btCollisionObject& o) const;
  bool Visible(const ColliderRecord& c, uint32_t mask, bool triggers) const;
  /// Where queries find the object: on a collider's own layer, or on a body's solid parts' layers while it detects
  /// collisions.
  static Broadphase::QueryKey QueryKey(const btCollisionObject& o);
  void FilterAndCollectContacts();

 private:
  /// What a watched transform carries, at its handle slot; the transform is none while the slot watches nothing.
  struct Watch {
    const Transform* transform = nullptr;
    BodyRecord* body = nullptr;
    std::vector<ColliderRecord*> colliders;
  };
  /// The transform's watch, or none.
  Watch* FindWatch(const Transform& t) {
    const uint32_t slot = t.HandleSlot();
    return slot < watch_.size() && watch_[slot].transform == &t ? &watch_[slot] : nullptr;
  }
  const Watch* FindWatch(const Transform& t) const { return const_cast<Simulation*>(this)->FindWatch(t); }
  static void OnTransformChanged(Transform& t);
  /// A watched object's layer changed: a waiting pose may now be on a layer a query sees, and the object's colliders
  /// are searched on their new layers.
  void LayerChanged(SceneObject& object);
  /// Tells the broad phase that what queries find the object by may have changed.
  void Rekey(btCollisionObject& o);
  void TransformChanged(Transform& t);
  Watch& WatchOf(Transform& t);
  void Unwatch(Transform& t);
  /// Marks the record for the next sync; one that waits is looked at again at the next flush of the waiting ones.
  void Queue(ColliderRecord& c);
  void Queue(BodyRecord& b);
  /// Marks the record for the next sync; a new pose alone leaves one that waits as it is.
  void QueuePose(ColliderRecord& c);
  void QueuePose(BodyRecord& b);
  /// The record, and a body's solid parts, changed in what decides whether they wait.
  void Changed(ColliderRecord& c) { waitingColliders_.Change(c.wait); }
  void Changed(BodyRecord& b);
  /// Marks the body's mass and shape frame to be worked out again at the next sync.
  void MassChanged(BodyRecord& b);

  BodyRecord* NearestBody(const Collider& c) const;
  /// The layers of the body's solid parts.
  static uint32_t BodyLayers(const BodyRecord& b) { return b.layers; }
  static void RecountLayers(BodyRecord& b);
  /// Whether a sync for these layers leaves the collider's or the body's new pose waiting.
  bool Waits(const BodyRecord& b, uint32_t mask, bool posed) const;
  bool Waits(const ColliderRecord& c, uint32_t mask, bool posed) const;
  void Attach(ColliderRecord& c);
  void Detach(ColliderRecord& c);
  void BuildShape(ColliderRecord& c);
  std::unique_ptr<btCollisionShape> MakeMesh(ColliderRecord& c, const ScaledShape& s);
  void PlaceCollider(ColliderRecord& c);
  btTransform ChildTransform(const ColliderRecord& c) const;
  void RefreshBodyShape(BodyRecord& b);
  void UpdateMass(BodyRecord& b);
  void ApplyBodyFlags(BodyRecord& b);
  void Teleport(BodyRecord& b);
  void Readd(BodyRecord& b);
  void BuildJoint(JointRecord& j);
  void UnbuildJoint(JointRecord& j);
  void UpdateJointFrames(JointRecord& j);
  void PreStep(float dt);
  void WriteBack();

  Vec3 gravity_{0, -9.81f, 0};
  float stepSeconds_ = 0.02f;  ///< The length of the step running or last run.
  std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  std::unique_ptr<btOverlapFilterCallback> filter_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;

  std::vector<Watch> watch_;  ///< By the transforms' handle slots.
  std::vector<Ref<Collider>> dirtyColliders_;
  std::vector<Ref<RigidBody>> dirtyBodies_;
  // Poses a sync for some layers left for later, and the layers they were on when they began to wait (or when all
  // were last looked at); flushWaiting_ after a change that may move a waiting body onto another layer or out of the
  // quiet ones.
  WaitingList<Ref<RigidBody>, PlaceOfBody> waitingBodies_;
  WaitingList<Ref<Collider>, PlaceOfCollider> waitingColliders_;
  uint32_t waitingLayers_ = 0;
  bool flushWaiting_ = false;
  std::vector<BodyRecord*> bodies_;
  std::vector<JointRecord*> joints_;
  uint64_t nextSerial_ = 1;
  bool writingBack_ = false;
  bool jointsWaiting_ = false;
  /// Bodies whose mass is dirty, each once: a sync weighs these and does not walk every body.
  std::vector<BodyRecord*> massDirtyBodies_;
  uint64_t nextBodyOrder_ = 1;

  // What the overlap test fills each time, kept so that the frame's many tests do not allocate.
  std::vector<const btCollisionObject*> candidates_;
  std::vector<ColliderRecord*> overlapping_;

  std::unordered_map<uint64_t, Touch> touching_;  ///< Pairs touching after the last step, by collider pair.
  std::unordered_map<uint64_t, Touch> touchingNow_;
  struct Event {
    Touch touch;
    enum Kind { Enter, Stay, Exit } kind;
  };
  std::vector<Event> events_;
  std::vector<btPersistentManifold*> speculative_;  ///< This step's, released after it.
  void ReleaseSpeculative();
};

/// The simulation of the current world.
Simulation& Sim();

}  // namespace dusk::physics_detail
