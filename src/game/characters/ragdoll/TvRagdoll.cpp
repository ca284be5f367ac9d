#include "game/characters/ragdoll/TvRagdoll.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <unordered_set>

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joints.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/battle/GameWorld.h"
#include "game/characters/Actor.h"
#include "game/characters/Blows.h"
#include "game/characters/BodyPart.h"
#include "game/data/StaticDatas.h"

namespace duskline {

namespace {

constexpr float kMaxAngularVelocity = 360;  // rad/s a released limb may spin at
constexpr float kPoseJumpSpeed = 15;        // m/s: an animated bone moving faster has jumped, not moved
constexpr float kPoseJumpSpin = 30;         // rad/s: and one turning faster
constexpr float kBlendClearance = 0.03f;    // m (at scale 1) a blended bone keeps above the ground
constexpr float kBlendLift = 0.5f;          // m (at scale 1) the blend lifts a skeleton at most
// Lifted out of the ground, the skeleton lifts the hips' drive with it while some limb of the lying body is still
// held there (an arm pressed under the chest, a leg lying flat), and the drives at full strength pulled the hips and
// the chest out of the joints that held them to it. The springs give up this much of their strength at the largest
// lift, and take it back as the lift comes down: over 200 heaps of walkers, bodies pulled more than 0.1 m apart while
// getting up went from 3 to 1 (worst 0.117 m, 0.104 m), and a limb pressed further into the ground than it lay at most
// 5.1 cm where it went 7.2.
constexpr float kLiftEase = 0.5f;
// A limb pulled further than this (at scale 1) from its place under its parent bone eases its drive, which has none
// left once the limb is the second figure further (see GiveWayToStrain). Over 400 heap layouts (1349 walkers), bodies
// pulled more than 0.1 m apart while getting up went from 5 to 1 (worst 0.152 m, 0.135 m), no limb pressed more than
// 8 cm further into the ground than it lay (6.4 cm before, 7.6 cm after), and the hips rise as soon.
constexpr float kStrainFrom = 0.03f;  // m
constexpr float kStrainSpan = 0.03f;  // m
// A limb held to its animated bone in the world whose lowest point lies within this (at scale 1) above the
// character's feet lies on the ground, and keeps its drive however far it is pulled (see GiveWayToStrain).
constexpr float kOnGround = 0.05f;  // m
// A blow on a standing rig lets its drives go for this long for every m/s it gives the whole rig: its limit-free
// drives would hold the hips on their bone however hard it was struck. A sniper round (some 1.5 m/s to a walker)
// knocks it over; a pistol round's few mm/s are gone before the next step.
constexpr float kGiveWayPerSpeed = 0.4f;  // s per m/s
// A rig carried again off its animated pose (a crowd kept a struck body from settling: limbs up to half a metre
// off their bones a second after the blow, the hips a tenth) lays its limbs back onto the pose over this long.
constexpr float kCarryEaseOffset = 0.01f;  // m off its bone past which a limb is eased
constexpr float kCarryEaseTime = 0.4f;     // s

bool IsBone(const dusk::Animator* animator, const dusk::SceneObject& object) {
  const dusk::Skeleton* skeleton = animator ? animator->GetSkeleton() : nullptr;
  return skeleton && skeleton->FindBone(object.Name()) >= 0;
}

bool IsHeadBone(const dusk::SceneObject& object) { return object.Name().find("Head") != std::string::npos; }

float Wrapped(float degrees) {
  degrees = std::fmod(degrees, 360.0f);
  if (degrees > 180) degrees -= 360;
  if (degrees <= -180) degrees += 360;
  return degrees;
}

void CloneBones(const dusk::Animator* animator, dusk::Transform& rig, dusk::Transform& clone,
                std::unordered_map<const dusk::Transform*, dusk::Ref<dusk::Transform>>& toSkeleton,
                std::unordered_map<const dusk::Transform*, dusk::Ref<dusk::Transform>>& toRagdoll) {
  toSkeleton[&rig] = &clone;
  toRagdoll[&clone] = &rig;
  for (dusk::Transform* child : std::vector(rig.Children())) {
    if (!IsBone(animator, child->Owner())) continue;
    dusk::SceneObject& copy = dusk::World::Get().Create(child->Owner().Name(), &clone);
    copy.SetLayer(child->Owner().Layer());
    copy.GetTransform().SetLocalPose(child->LocalPosition(), child->LocalRotation());
    copy.GetTransform().SetLocalScale(child->LocalScale());
    CloneBones(animator, *child, copy.GetTransform(), toSkeleton, toRagdoll);
  }
}

}  // namespace

void TvRagdoll::Describe(dusk::Schema<TvRagdoll>& s) {
  s.Field("_convertOnStart", &TvRagdoll::_convertOnStart)
      .Field("_massReduction", &TvRagdoll::_massReduction)
      .Field("_ragdollRigid", &TvRagdoll::_ragdollRigid)
      .Field("_AttachedLimbs", &TvRagdoll::_AttachedLimbs)
      .Field("_controllerMoveType", &TvRagdoll::_controllerMoveType)
      .Field("_rigidbodyTurnoffType", &TvRagdoll::_rigidbodyTurnoffType)
      .Field("_jointSpringRoot", &TvRagdoll::_jointSpringRoot)
      .Field("_jointSpringAttach", &TvRagdoll::_jointSpringAttach)
      .Field("_jointSpring", &TvRagdoll::_jointSpring)
      .Field("_isKinematic", &TvRagdoll::_isKinematic);
}

// ---- Life

void TvRagdoll::OnCreated() {
  _animator = GetComponent<dusk::Animator>();
  EnableRigids(false);
  // The character's own collider never touches its rig, nor does the rig touch itself: a swinging arm would knock
  // against the chest and shake the whole body.
  // Nor do the triggers it carries (its claws): a blow of its own never lands on itself, and a claw swinging
  // through the arm that holds it would be tested against it every step.
  std::vector<dusk::Collider*> colliders, held;
  Owner().GetComponentsInChildren(colliders, true);
  std::erase_if(colliders, [&](dusk::Collider* c) {
    if (&c->Owner() == &Owner()) return true;
    if (IsBone(_animator.Get(), c->Owner())) return false;
    if (c->IsTrigger()) held.push_back(c);
    return true;
  });
  dusk::PhysicsWorld& physics = dusk::PhysicsWorld::Get();
  dusk::Collider* own = GetComponent<dusk::Collider>();
  for (size_t i = 0; i < colliders.size(); ++i) {
    if (own) physics.IgnoreCollision(*own, *colliders[i]);
    colliders[i]->SetTrigger(false);
    for (size_t j = i + 1; j < colliders.size(); ++j) physics.IgnoreCollision(*colliders[i], *colliders[j]);
    for (dusk::Collider* trigger : held) physics.IgnoreCollision(*trigger, *colliders[i]);
  }
  // Standing, the rig is placed by the animation's pose each frame: it would shove every body it walks into (the
  // player's among them) with no limit. Only the limp rig meets other bodies; shots find it either way.
  std::vector<dusk::RigidBody*> bodies;
  Owner().GetComponentsInChildren(bodies, true);
  for (dusk::RigidBody* body : bodies)
    if (&body->Owner() != &Owner() && IsBone(_animator.Get(), body->Owner())) physics.SetKinematicPushes(*body, false);
}

void TvRagdoll::OnStart() {
  if (_isCrawling) _AttachedLimbs.clear();
  if (!_convertOnStart) return;
  SetIsRagdolled(true);
  SetIsConnected(true);
  EnableRigids(!_isKinematic);
}

void TvRagdoll::OnEnabled() { Register<TvRagdoll>(); }

void TvRagdoll::OnDisabled() { UnRegister<TvRagdoll>(); }

void TvRagdoll::OnDestroyed() {
  // The clone and the anchors go with the character object; nothing else holds them.
  _followingLimbs.clear();
  _attachedLimbs.clear();
  _fixedLimbs.clear();
}

// ---- States

void TvRagdoll::SetIsRagdolled(bool value) {
  if (value == _ragdolled) return;
  if (_isConnected) throw std::logic_error("You cannot change IsRagdoll property while it is connected to skeleton");
  if (value)
    MakeRagdolled();
  else
    UndoRagdolled();
  NotifyRagdolled();
}

void TvRagdoll::SetIsConnected(bool value) {
  if (value == _isConnected) return;
  if (!Owner().ActiveInHierarchy())
    throw std::logic_error("The character's scene object must be active to connect or disconnect its ragdoll");
  if (!_ragdolled) throw std::logic_error("You cannot change this property while it is not ragdolled");
  if (value)
    Connect();
  else
    Disconnect();
  NotifyConnected();
}

void TvRagdoll::SetKinematik(bool value) {
  _isCarried = false;
  _carryEase = 0;
  SetInWorld(true);
  _isKinematic = value;
  EnableRigids(!value);
}

void TvRagdoll::Carry() {
  if (!_isConnected) return;
  _isStruck = false;
  StandFirm();
  _isKinematic = true;
  EnableRigids(false);
  _isCarried = true;
  for (FollowingLimb& limb : _followingLimbs) limb.give = 1;
  for (FollowingLimb& limb : _attachedLimbs) limb.give = 1;
  UpdateSpring();
  // Put on the pose at once, a limb held off its bone would jump as far as it was off. The hips go where the
  // animation has them, as ever (the capsule stands there and the fight goes on about it); the limbs below them
  // are eased back from their own local poses.
  _carryEase = 0;
  if (LargestOffset() > kCarryEaseOffset) {
    _carryFrom.clear();
    for (const FixedLimb& copy : _boneCopies)
      if (const dusk::Transform* rig = copy.ragTransFrom.Get())
        _carryFrom.push_back({rig->LocalPosition(), rig->LocalRotation()});
    if (_carryFrom.size() == _boneCopies.size()) {
      _carryTime = 0;
      _carryEase = kCarryEaseTime;
    }
  }
  PlaceOnSkeleton();
  SetInWorld(false);
}

void TvRagdoll::Strike(dusk::Vec3 point, dusk::Vec3 force) {
  if (!_isConnected || (_isKinematic && !_isCarried)) return;
  // Only a body on its feet gives way: getting up, the springs are the get-up's to fade in.
  _staggers = _isCarried || _isStruck;
  _isStruck = true;
  _struckAt = dusk::GameTime().time;
  // The pushes wait for the next physics step: a carried rig comes back into the physics then, not amid the queries
  // of this frame (a second pellet of the same shot would find bodies the step's own trees do not hold yet), and the
  // pellets of one shot land on it together, as one blow.
  _pushes.push_back({point, force});
}

dusk::RigidBody* TvRagdoll::StruckBody(dusk::Vec3 point) const {
  // The limb struck: the shot met the capsule (or the head's hit box) around it.
  dusk::RigidBody* struck = nullptr;
  float nearest = dusk::kInfinity;
  auto consider = [&](const FollowingLimb& limb) {
    dusk::RigidBody* body = limb.ragEndRigid.Get();
    if (!body) return;
    std::vector<dusk::Collider*> colliders;
    body->Owner().GetComponents(colliders);
    for (const dusk::Collider* c : colliders)
      if (!c->IsTrigger())
        if (const float d = dusk::Distance(c->ClosestPoint(point), point); d < nearest) {
          nearest = d;
          struck = body;
        }
  };
  consider(_rootLimb);
  for (const FollowingLimb& limb : _followingLimbs) consider(limb);
  for (const FollowingLimb& limb : _attachedLimbs) consider(limb);
  return struck;
}

void TvRagdoll::Push(const std::vector<std::pair<dusk::Vec3, dusk::Vec3>>& pushes) {
  dusk::Vec3 given(0.0f);  // N·s, all the pushes give the rig together
  for (const auto& [point, force] : pushes) {
    dusk::RigidBody* struck = StruckBody(point);
    if (!struck) continue;
    // Off its centre of mass the push turns the limb as well.
    const dusk::Vec3 impulse = BlowImpulse(force);
    struck->AddForce(impulse, dusk::ForceMode::Impulse);
    struck->AddTorque(BlowImpulse(dusk::Cross(point - struck->WorldCentreOfMass(), force)), dusk::ForceMode::Impulse);
    given += impulse;
  }
  if (!_staggers) return;
  float mass = 0;
  for (const dusk::Ref<dusk::Transform>& ref : _rigBones)
    if (const dusk::Transform* bone = ref.Get())
      if (const auto* body = bone->Owner().GetComponent<dusk::RigidBody>(); body && !body->IsKinematic())
        mass += body->Mass();
  if (mass <= 0) return;
  // What the blow gives the rig as a whole is how long its drives let go; a moment shorter than a step at the
  // ordinary pace is none at any pace.
  const float speed = dusk::Length(given) / mass;
  const float until = dusk::GameTime().time + speed * kGiveWayPerSpeed;
  if (until <= std::max(_givenWayUntil, dusk::GameTime().time + StaticDatas::DefualtFixedDeltaTime)) return;
  _givenWayUntil = until;
  SetSpringRate(0);
}

void TvRagdoll::StandFirm() {
  if (_givenWayUntil <= 0) return;
  _givenWayUntil = 0;
  SetSpringRate(1);
}

float TvRagdoll::SinceStruck() const { return dusk::GameTime().time - _struckAt; }

float TvRagdoll::LargestOffset() const {
  float largest = 0;
  auto measure = [&largest](const FollowingLimb& limb) {
    const dusk::Transform* rig = limb.ragEndTrans.Get();
    const dusk::Transform* animated = limb.sklEndTrans.Get();
    if (rig && animated) largest = std::max(largest, dusk::Distance(rig->Position(), animated->Position()));
  };
  measure(_rootLimb);
  for (const FollowingLimb& limb : _followingLimbs) measure(limb);
  for (const FollowingLimb& limb : _attachedLimbs) measure(limb);
  return largest;
}

void TvRagdoll::SetInWorld(bool value) {
  if (value != _outOfWorld) return;
  _outOfWorld = !value;
  std::vector<dusk::Transform*> bones;
  for (const dusk::Ref<dusk::Transform>& ref : _rigBones)
    if (dusk::Transform* bone = ref.Get()) bones.push_back(bone);
  // Kept in the physics: the head, whose hit box stands above the capsule (a shot that meets it is a head shot by
  // its name), and a body that carries the hit box of a bone without a body of its own (a foot the water sees).
  auto solid = [](const dusk::SceneObject& object) {
    std::vector<dusk::Collider*> colliders;
    object.GetComponents(colliders);
    return std::any_of(colliders.begin(), colliders.end(), [](const dusk::Collider* c) { return !c->IsTrigger(); });
  };
  std::unordered_map<const dusk::Transform*, const dusk::Transform*> carrier;  // parents come first
  std::unordered_set<const dusk::Transform*> kept;
  for (dusk::Transform* bone : bones) {
    const bool body = bone->Owner().GetComponent<dusk::RigidBody>() != nullptr;
    auto parent = carrier.find(bone->Parent());
    carrier[bone] = body ? bone : (parent != carrier.end() ? parent->second : nullptr);
    if (body && IsHeadBone(bone->Owner())) kept.insert(bone);
    if (!body && carrier[bone] && solid(bone->Owner())) kept.insert(carrier[bone]);
  }
  std::vector<dusk::Collider*> entering;
  for (dusk::Transform* bone : bones) {
    dusk::SceneObject& object = bone->Owner();
    if (kept.contains(carrier[bone])) {
      // Already in the world, carried: let go with the rest, it is as deep in its neighbours as they are.
      if (value) {
        std::vector<dusk::Collider*> colliders;
        object.GetComponents(colliders);
        for (dusk::Collider* collider : colliders)
          if (!collider->IsTrigger() && collider->Enabled()) entering.push_back(collider);
      }
      continue;
    }
    // The body first going out and last coming in: its colliders never hang on another body meanwhile.
    if (value)
      if (auto* body = object.GetComponent<dusk::RigidBody>()) {
        body->SetEnabled(true);
        dusk::PhysicsWorld::Get().SetKinematicPushes(*body, false);  // taken anew as it comes back
      }
    std::vector<dusk::Collider*> colliders;
    object.GetComponents(colliders);
    for (dusk::Collider* collider : colliders)
      if (!collider->IsTrigger()) {
        collider->SetEnabled(value);
        if (value) entering.push_back(collider);
      }
    if (!value)
      if (auto* body = object.GetComponent<dusk::RigidBody>()) body->SetEnabled(false);
  }
  if (value && !bones.empty()) BuildJointsAtRest(bones);
  if (value) {
    _enteredForStep = NextStep();
    IgnoreOverlapping(entering, true);
  }
}

float TvRagdoll::NextStep() {
  // The step that first moves what is let into the world now: this one, inside a step, else the next.
  const dusk::Time& time = dusk::GameTime();
  return time.inPhysicsStep ? time.fixedTime : time.fixedTime + time.fixedDeltaTime;
}

void TvRagdoll::IgnoreOverlapping(const std::vector<dusk::Collider*>& colliders, bool capsules) {
  // Carried on its feet, a body in a crowd stands with its limbs in its neighbours' capsules. Let into the world
  // so, the capsules (moved by their characters, with no give) would push the limbs out within a step or two,
  // faster than the joints hold them, and tear arms and necks 0.3 m and more from their places. So too a capsule
  // moved at once onto where its body lies, as it gets up, among the limbs of others lying there. Such a pair
  // passes through until it has parted; any other pair meets as ever.
  dusk::PhysicsWorld& physics = dusk::PhysicsWorld::Get();
  const Actor* self = GetComponent<Actor>();
  dusk::Collider* found[32];
  std::vector<const TvRagdoll*> together;
  for (dusk::Collider* own : colliders) {
    const dusk::Bounds bounds = own->WorldBounds();
    const size_t count = physics.OverlapSphere(bounds.center, dusk::Length(bounds.extents), found, dusk::kAllLayers,
                                               dusk::QueryTriggers::Ignore);
    for (size_t i = 0; i < count; ++i) {
      dusk::Collider* other = found[i];
      const dusk::RigidBody* body = other->AttachedBody();
      if (!body) continue;
      // Another character's capsule, or a limb of another's rig; the ground and the scenery stay solid, and so do
      // limbs among limbs (let through while they overlap, limbs lying in a heap sank into one another and were
      // pressed into the ground as they parted).
      const Actor* owner = body->Owner().GetComponentInParent<Actor>();
      if (!owner || owner == self) continue;
      const bool capsule = body->Owner().GetComponent<Actor>() != nullptr;
      // What else hangs on a character (a captive's cage) is no part of it here, and stays solid.
      const TvRagdoll* rig = owner->GetComponent<TvRagdoll>();
      const dusk::Transform* rigRoot = rig ? rig->_ragdollRootObject.Get() : nullptr;
      const bool limb = rigRoot && body->Owner().GetTransform().IsChildOf(*rigRoot);
      if (capsules && limb && rig->_enteredForStep == _enteredForStep && !body->IsKinematic() &&
          bounds.Intersects(other->WorldBounds()) && std::find(together.begin(), together.end(), rig) == together.end())
        together.push_back(rig);
      // A standing neighbour's carried head is placed by its animation as its capsule is, with no give.
      if (capsules ? !(capsule || (limb && body->IsKinematic())) : !limb) continue;
      if (physics.IsIgnoring(*own, *other) || !bounds.Intersects(other->WorldBounds())) continue;
      physics.IgnoreCollision(*own, *other);
      _overlapping.emplace_back(own, other);
    }
  }
  // A neighbour let go for the same step (one blast knocks a crowd down) stood in this body as it did: its limbs,
  // come into the world just before these, were pushed out of the chest and hips they stood in at once, through
  // their joints (0.1 to 0.24 m off them within a few steps). The two bodies pass through each other whole until
  // they have parted: with only the limbs that overlapped let through, the others caught on one another inside
  // the two bodies and pressed limbs into the ground in the fall.
  PassThrough(colliders, together);
}

std::vector<dusk::Collider*> TvRagdoll::SolidLimbs() const {
  std::vector<dusk::Collider*> out;
  for (const dusk::Ref<dusk::Transform>& ref : _rigBones)
    if (const dusk::Transform* bone = ref.Get()) {
      std::vector<dusk::Collider*> found;
      bone->Owner().GetComponents(found);
      for (dusk::Collider* c : found)
        if (!c->IsTrigger() && c->Enabled()) out.push_back(c);
    }
  return out;
}

void TvRagdoll::PassThrough(const std::vector<dusk::Collider*>& colliders, const std::vector<const TvRagdoll*>& rigs) {
  dusk::PhysicsWorld& physics = dusk::PhysicsWorld::Get();
  for (const TvRagdoll* rig : rigs) {
    PassingRig passing;
    for (dusk::Collider* own : colliders)
      for (dusk::Collider* other : rig->SolidLimbs()) {
        physics.IgnoreCollision(*own, *other);
        passing.pairs.emplace_back(own, other);
      }
    _passing.push_back(std::move(passing));
  }
}

void TvRagdoll::LetCapsuleThrough() {
  dusk::Collider* capsule = GetComponent<dusk::Collider>();
  if (capsule && capsule->Enabled() && !capsule->IsTrigger()) IgnoreOverlapping({capsule}, false);
}

void TvRagdoll::DropAsOne() {
  const dusk::RigidBody* hips = _ragdollRigid.Get();
  const dusk::Vec3 velocity = hips ? hips->Velocity() : dusk::Vec3(0.0f);
  auto drop = [&velocity](FollowingLimb& limb) {
    if (dusk::Joint* joint = limb.curJoint.Get()) joint->SetEnabled(false);
    if (dusk::RigidBody* body = limb.ragEndRigid.Get(); body && !body->IsKinematic()) {
      body->SetVelocity(velocity);
      body->SetAngularVelocity(dusk::Vec3(0.0f));
    }
  };
  drop(_rootLimb);
  for (FollowingLimb& limb : _followingLimbs) drop(limb);
  for (FollowingLimb& limb : _attachedLimbs) drop(limb);
}

void TvRagdoll::RestoreParted() {
  // Two bodies passing through each other meet again only once no limb of one is in a limb of the other.
  std::erase_if(_passing, [](const PassingRig& passing) {
    for (const auto& [own, other] : passing.pairs)
      if (own && other && own->Enabled() && other->Enabled() && own->WorldBounds().Intersects(other->WorldBounds()))
        return false;
    for (const auto& [own, other] : passing.pairs)
      if (own && other) dusk::PhysicsWorld::Get().IgnoreCollision(*own, *other, false);
    return true;
  });
  std::erase_if(_overlapping, [](const auto& pair) {
    dusk::Collider* own = pair.first.Get();
    dusk::Collider* other = pair.second.Get();
    if (own && other && own->Enabled() && other->Enabled() && own->WorldBounds().Intersects(other->WorldBounds()))
      return false;
    if (own && other) dusk::PhysicsWorld::Get().IgnoreCollision(*own, *other, false);
    return true;
  });
}

void TvRagdoll::AddExplosionForce(float force, dusk::Vec3 centre, float radius, float upwardsModifier) {
  for (const dusk::Ref<dusk::Transform>& ref : _rigBones)
    if (dusk::Transform* bone = ref.Get())
      if (auto* body = bone->Owner().GetComponent<dusk::RigidBody>())
        AddBlastBlow(*body, force, centre, radius, upwardsModifier);
}

dusk::RigidBody* TvRagdoll::RagdollRigid() const { return _ragdollRigid.Get(); }

void TvRagdoll::SetSpringRate(float value) {
  _springRate = value;
  UpdateSpring();
}

std::vector<IRagdollBehaviour*> TvRagdoll::Behaviours() const {
  std::vector<dusk::Component*> components;
  Owner().GetComponents(components);
  std::vector<IRagdollBehaviour*> out;
  for (dusk::Component* c : components)
    if (auto* behaviour = dynamic_cast<IRagdollBehaviour*>(c)) out.push_back(behaviour);
  return out;
}

void TvRagdoll::NotifyRagdolled() {
  for (IRagdollBehaviour* behaviour : Behaviours()) behaviour->OnIsRagdolledChanged(_ragdolled);
  IsRagdolledChanged();
}

void TvRagdoll::NotifyConnected() {
  for (IRagdollBehaviour* behaviour : Behaviours()) behaviour->OnIsConnectedChanged(_isConnected);
  IsConnectedChanged();
}

// ---- Making and undoing the two skeletons

bool TvRagdoll::IsAttached(const dusk::RigidBody* body) const {
  return std::any_of(_AttachedLimbs.begin(), _AttachedLimbs.end(),
                     [body](const dusk::Ref<dusk::RigidBody>& ref) { return ref.Get() == body; });
}

void TvRagdoll::MakeRagdolled() {
  static constexpr const char* kOneRoot =
      "You must have only one rigid without joint attached. And it must be a root bone";
  dusk::RigidBody* rootBody = _ragdollRigid.Get();
  if (!rootBody) throw std::logic_error(kOneRoot);
  dusk::Transform& rig = rootBody->GetTransform();
  // Parents first, so that the rig takes the animation's change down the chain.
  std::vector<dusk::Transform*> order{&rig};
  for (size_t i = 0; i < order.size(); ++i)
    for (dusk::Transform* child : order[i]->Children())
      if (IsBone(_animator.Get(), child->Owner())) order.push_back(child);
  // A rig refused is refused before anything is made of it: the character stays as its template built it.
  bool haveRoot = false;
  for (const dusk::Transform* bone : order) {
    const dusk::RigidBody* body = bone->Owner().GetComponent<dusk::RigidBody>();
    if (!body || IsAttached(body) || bone->Owner().GetComponent<dusk::LimitJoint>()) continue;
    if (haveRoot || body != rootBody) throw std::logic_error(kOneRoot);
    haveRoot = true;
  }
  dusk::Transform* parent = rig.Parent();
  dusk::World& world = dusk::World::Get();

  dusk::SceneObject& skeleton = world.Create(rig.Owner().Name(), parent);
  skeleton.SetLayer(rig.Owner().Layer());
  skeleton.GetTransform().SetLocalPose(rig.LocalPosition(), rig.LocalRotation());
  skeleton.GetTransform().SetLocalScale(rig.LocalScale());
  dusk::SceneObject& ragdollRoot = world.Create("ragdollRoot", parent);
  ragdollRoot.SetLayer(rig.Owner().Layer());
  // Searches by name below the character find the rig's bones (and the effect points on them) first.
  ragdollRoot.GetTransform().SetAsFirstSibling();
  _rigParent = parent;
  rig.SetParent(&ragdollRoot.GetTransform(), true);
  _skeletonObject = &skeleton.GetTransform();
  _ragdollRootObject = &ragdollRoot.GetTransform();
  CloneBones(_animator.Get(), rig, skeleton.GetTransform(), _tranToSkelet, _tranToRagdoll);

  _rigBones.assign(order.begin(), order.end());
  for (dusk::Transform* bone : order) _boneCopies.push_back({_tranToSkelet.at(bone), bone});
  for (dusk::Transform* bone : order) {
    dusk::Transform* animated = _tranToSkelet.at(bone).Get();
    dusk::RigidBody* body = bone->Owner().GetComponent<dusk::RigidBody>();
    if (!body) {
      _fixedLimbs.push_back({animated, bone});
      continue;
    }
    FollowingLimb limb;
    limb.restPosition = bone->LocalPosition();
    if (const dusk::Skeleton* skeleton = _animator ? _animator->GetSkeleton() : nullptr)
      if (const int index = skeleton->FindBone(bone->Owner().Name()); index >= 0)
        limb.restPosition = skeleton->GetBone(index).rest.position;
    limb.ragEndTrans = bone;
    limb.sklEndTrans = animated;
    limb.ragEndRigid = body;
    dusk::Joint* joint = bone->Owner().GetComponent<dusk::LimitJoint>();
    limb.curJoint = joint;
    if (dusk::RigidBody* begin = joint ? joint->ConnectedBody() : nullptr) {
      limb.ragBeginRigid = begin;
      limb.ragBeginTrans = &begin->GetTransform();
      auto it = _tranToSkelet.find(&begin->GetTransform());
      if (it != _tranToSkelet.end()) limb.sklBeginTrans = it->second;
    }
    // An attached limb is held to its animated bone in the world, with or without a joint of its own.
    if (IsAttached(body))
      _attachedLimbs.push_back(limb);
    else if (joint)
      _followingLimbs.push_back(limb);
    else
      _rootLimb = limb;
  }
  BuildJointsAtRest(order);
  if (dusk::Animator* animator = _animator.Get()) animator->BindBones(_skeletonObject.Get());
  _ragdolled = true;
  EnableRigids(true);
}

void TvRagdoll::BuildJointsAtRest(const std::vector<dusk::Transform*>& bones) {
  // A limit joint holds its body where it sat, and measures its twist and swing from how it sat, when it was
  // built. The animation has posed the bones by now (a body rising from the ground is bent double): built there,
  // a standing body would be held bent, and pulled off its bones, by every joint. They are built in the rest pose
  // the limits are written for, and the bones put back. Only the joints are built meanwhile: the bodies' poses wait
  // for the next sync, which finds them back where they lie. A whole sync here, for every rig a blast knocked over,
  // cost a crowd's death frame some 2 ms, and set the bodies in the broad phase at their rest pose for a moment.
  const dusk::Skeleton* skeleton = _animator ? _animator->GetSkeleton() : nullptr;
  if (!skeleton) return;
  struct Held {
    dusk::Transform* bone;
    dusk::Vec3 position;
    dusk::Quat rotation;
  };
  std::vector<Held> held;
  for (dusk::Transform* bone : bones) {
    const int index = skeleton->FindBone(bone->Owner().Name());
    if (index < 0 || bone == bones.front()) continue;  // the root keeps its place in the world
    held.push_back({bone, bone->LocalPosition(), bone->LocalRotation()});
    const dusk::BoneTransform& rest = skeleton->GetBone(index).rest;
    bone->SetLocalPose(rest.position, rest.rotation);
  }
  for (dusk::Transform* bone : bones)
    if (auto* joint = bone->Owner().GetComponent<dusk::LimitJoint>()) joint->SetConnectedBody(joint->ConnectedBody());
  dusk::PhysicsWorld::Get().BuildJoints();
  for (const Held& h : held) h.bone->SetLocalPose(h.position, h.rotation);
}

void TvRagdoll::UndoRagdolled() {
  _isCarried = false;
  SetInWorld(true);
  EnableRigids(false);
  for (std::vector<FollowingLimb>* limbs : {&_followingLimbs, &_attachedLimbs})
    for (FollowingLimb& limb : *limbs)
      if (dusk::DriveJoint* joint = limb.joint.Get()) dusk::Destroy(*joint);
  if (dusk::DriveJoint* joint = _rootLimb.joint.Get()) dusk::Destroy(*joint);
  if (dusk::RigidBody* root = _ragdollRigid.Get()) root->GetTransform().SetParent(_rigParent.Get(), true);
  if (dusk::Transform* skeleton = _skeletonObject.Get()) {
    skeleton->Owner().SetName("For deletion");
    dusk::Destroy(skeleton->Owner());
  }
  if (dusk::Transform* root = _ragdollRootObject.Get()) dusk::Destroy(root->Owner());
  if (dusk::Animator* animator = _animator.Get()) animator->BindBones(nullptr);
  _fixedLimbs.clear();
  _followingLimbs.clear();
  _attachedLimbs.clear();
  _rootLimb = {};
  _tranToSkelet.clear();
  _tranToRagdoll.clear();
  _rigBones.clear();
  _boneCopies.clear();
  _skeletonObject = nullptr;
  _ragdollRootObject = nullptr;
  _ragdolled = false;
}

void TvRagdoll::EnableRigids(bool enable) {
  std::vector<dusk::RigidBody*> bodies;
  Owner().GetComponentsInChildren(bodies, true);
  for (dusk::RigidBody* body : bodies) {
    // Only the rig's bones: the character's own body and what the hands hold keep their settings.
    if (&body->Owner() == &Owner() || !IsBone(_animator.Get(), body->Owner())) continue;
    if (_skeletonObject && body->GetTransform().IsChildOf(*_skeletonObject)) continue;  // attached anchors
    const bool wasKinematic = body->IsKinematic();
    switch (_rigidbodyTurnoffType) {
      case RigidbodyTurnoffType::IsKinimatic: body->SetKinematic(!enable); break;
      case RigidbodyTurnoffType::DetectCollisions: body->SetDetectCollisions(enable); break;
      case RigidbodyTurnoffType::Full:
        body->SetKinematic(!enable);
        body->SetDetectCollisions(enable);
        break;
    }
    // A body switched off was carried by the animation: the speed the physics kept for it (a rise's jump among
    // it) is none of its own, and would set it drifting, the character following, as soon as it is let go.
    if (wasKinematic && !body->IsKinematic()) {
      body->SetVelocity(dusk::Vec3(0.0f));
      body->SetAngularVelocity(dusk::Vec3(0.0f));
    }
  }
  EnableDrives(enable);
}

void TvRagdoll::EnableDrives(bool enable) {
  auto set = [enable](FollowingLimb& limb, bool attached) {
    // The anchor first: the drive waits for its body.
    if (dusk::RigidBody* anchor = limb.anchor.Get(); anchor && anchor->Enabled() != enable) anchor->SetEnabled(enable);
    dusk::DriveJoint* joint = limb.joint.Get();
    if (!joint || joint->Enabled() == enable) return;
    joint->SetEnabled(enable);
    // Switched on, a drive rests where its body is: an attached limb's belongs on its anchor.
    if (enable && attached) joint->SetTarget(dusk::Vec3(0.0f), dusk::kIdentity);
  };
  set(_rootLimb, false);
  for (FollowingLimb& limb : _followingLimbs) set(limb, false);
  for (FollowingLimb& limb : _attachedLimbs) set(limb, true);
}

void TvRagdoll::PlaceOnSkeleton() {
  // The top body in the world: the rig hangs under an object of its own, the animated skeleton under the
  // character, and the two need not sit alike (the hips may be an attached limb, held in the world); the rest by
  // their local poses. Parents first, in the rig's own order, so that a parent written later does not carry a
  // placed child off; and an order taken from where the bones sit in memory would make two runs of one battle differ.
  const dusk::Transform* top = _ragdollRigid ? &_ragdollRigid->GetTransform() : nullptr;
  const bool easing = _carryEase > 0 && _carryFrom.size() == _boneCopies.size();
  const float t = easing ? dusk::Clamp01(_carryTime / _carryEase) : 1.0f;
  const float w = t * t * (3 - 2 * t);
  // The bones below the top go through one writer: a body or part on a bone hears of the new pose once, at the first
  // bone above it that moves, rather than once for every bone above it. The top is read and written in the world,
  // and the bones after it take a writer of their own.
  dusk::LocalPoseWriter writer;
  for (size_t i = 0; i < _boneCopies.size(); ++i) {
    dusk::Transform* to = _boneCopies[i].ragTransFrom.Get();
    const dusk::Transform* from = _boneCopies[i].sklTransFrom.Get();
    if (!to || !from) continue;
    dusk::Vec3 position = from->LocalPosition();
    dusk::Quat rotation = from->LocalRotation();
    if (w < 1 && to != top) {
      const HeldPose& held = _carryFrom[i];
      if (glm::dot(rotation, held.rotation) < 0) rotation = -rotation;  // the short way round
      position = dusk::Lerp(held.position, position, w);
      rotation = dusk::Normalize(glm::mix(held.rotation, rotation, w));
    }
    // An unchanged bone writes nothing: a write moves the body in the physics.
    if (to == top) {
      if (to->Position() != from->Position() || to->Rotation() != from->Rotation())
        to->SetPose(from->Position(), from->Rotation());
      writer = dusk::LocalPoseWriter();
    } else if (to->LocalPosition() != position || to->LocalRotation() != rotation) {
      writer.Write(*to, position, rotation);
    }
  }
  if (t >= 1) _carryEase = 0;
}

// ---- Connecting

void TvRagdoll::Connect() {
  auto allLimbs = [this](auto&& call) {
    if (_rootLimb.ragEndRigid) call(_rootLimb, false);
    for (FollowingLimb& limb : _followingLimbs) call(limb, false);
    for (FollowingLimb& limb : _attachedLimbs) call(limb, true);
  };
  allLimbs([this](FollowingLimb& limb, bool attached) {
    dusk::RigidBody* body = limb.ragEndRigid.Get();
    if (!body) return;
    body->SetUseGravity(false);
    if (!attached) body->SetMass(body->Mass() * _massReduction);
  });
  if (dusk::Animator* animator = _animator.Get()) animator->SetEnabled(true);

  if (dusk::RigidBody* root = _rootLimb.ragEndRigid.Get()) {
    auto* joint = root->Owner().AddComponent<dusk::DriveJoint>();
    joint->worldSpace = true;
    if (dusk::Transform* animated = _rootLimb.sklEndTrans.Get())
      joint->SetTarget(animated->Position(), animated->Rotation());
    _rootLimb.joint = joint;
  }
  for (FollowingLimb& limb : _followingLimbs) {
    dusk::RigidBody* body = limb.ragEndRigid.Get();
    if (!body) continue;
    auto* joint = body->Owner().AddComponent<dusk::DriveJoint>();
    joint->SetConnectedBody(limb.ragBeginRigid.Get());
    limb.joint = joint;
  }
  for (FollowingLimb& limb : _attachedLimbs) {
    dusk::RigidBody* body = limb.ragEndRigid.Get();
    dusk::Transform* animated = limb.sklEndTrans.Get();
    if (!body || !animated) continue;
    auto* anchor = animated->Owner().AddComponent<dusk::RigidBody>();
    anchor->SetKinematic(true);
    anchor->SetUseGravity(false);
    anchor->SetDetectCollisions(false);
    limb.anchor = anchor;
    auto* joint = body->Owner().AddComponent<dusk::DriveJoint>();
    joint->SetConnectedBody(anchor);
    joint->SetTarget(dusk::Vec3(0.0f), dusk::kIdentity);
    limb.joint = joint;
  }
  _isConnected = true;
  UpdateSpring();
  // A rig switched off is connected with its drives off too: they come on with its bodies.
  if (_isKinematic) EnableDrives(false);
  ResetLimbs();
}

void TvRagdoll::Disconnect() {
  // Knocked down while its drives had let go: they are whole again for the next time it stands.
  if (_givenWayUntil > 0) {
    _givenWayUntil = 0;
    _springRate = 1;
  }
  auto release = [this](FollowingLimb& limb, bool attached) {
    dusk::RigidBody* body = limb.ragEndRigid.Get();
    if (body) {
      body->SetUseGravity(true);
      if (!attached && _massReduction > 0) body->SetMass(body->Mass() / _massReduction);
    }
    // Off at once: a physics step may still run in this frame, before the destruction.
    if (dusk::DriveJoint* joint = limb.joint.Get()) {
      joint->SetEnabled(false);
      dusk::Destroy(*joint);
    }
    limb.joint = nullptr;
    if (dusk::RigidBody* anchor = limb.anchor.Get()) {
      anchor->SetEnabled(false);
      dusk::Destroy(*anchor);
    }
    limb.anchor = nullptr;
    ApplyVelocity(limb);
  };
  if (dusk::Animator* animator = _animator.Get()) animator->SetEnabled(false);
  for (FollowingLimb& limb : _followingLimbs) release(limb, false);
  for (FollowingLimb& limb : _attachedLimbs) release(limb, true);
  if (_rootLimb.ragEndRigid) release(_rootLimb, false);
  _isConnected = false;
  _isCarried = false;
  _carryEase = 0;
  _blendLength = 0;
  _liftEase = 1;  // its drives are gone
  for (FollowingLimb& limb : _followingLimbs) limb.give = 1;
  for (FollowingLimb& limb : _attachedLimbs) limb.give = 1;
}

void TvRagdoll::UpdateSpring() {
  auto set = [](FollowingLimb& limb, float spring, bool position) {
    spring *= limb.give;
    if (dusk::DriveJoint* joint = limb.joint.Get()) {
      joint->rotationSpring = spring;
      joint->positionSpring = position ? spring : 0;
      joint->rotationDamper = joint->positionDamper = 0;
      joint->maxForce = dusk::kInfinity;
    }
  };
  // The springs are written for a body of the ordinary size. A body scaled up keeps its masses but not its reach:
  // with the same springs a boss's twin half again as tall followed its get-up a seventh further behind, for its
  // size, than the boss; with springs grown as the body, the walker, the boss and its twin keep alike.
  const float rate = GetTransform().LossyScale().y * _springRate * _liftEase;
  set(_rootLimb, _jointSpringRoot * rate, true);
  for (FollowingLimb& limb : _attachedLimbs) set(limb, _jointSpringAttach * rate, true);
  for (FollowingLimb& limb : _followingLimbs) set(limb, _jointSpring * rate, false);
}

void TvRagdoll::ApplyVelocity(FollowingLimb& limb) const {
  const float dt = dusk::GameTime().deltaTime;
  dusk::RigidBody* body = limb.ragEndRigid.Get();
  if (!(dt > 0) || !body) return;
  body->AddForce(limb.velocity, dusk::ForceMode::VelocityChange);
  if (body->MaxAngularVelocity() < kMaxAngularVelocity) body->SetMaxAngularVelocity(kMaxAngularVelocity);
  const dusk::Vec3 euler = dusk::EulerAngles(limb.rotationDelta);
  const dusk::Vec3 spin(Wrapped(euler.x), Wrapped(euler.y), Wrapped(euler.z));
  body->AddRelativeTorque(spin * (dusk::kDegToRad / dt), dusk::ForceMode::VelocityChange);
}

void TvRagdoll::BlendFromRig(float seconds) {
  _blendFrom.clear();
  _blendTo.clear();
  _blendTime = 0;
  _blendLength = 0;
  for (const FixedLimb& copy : _boneCopies) {
    const dusk::Transform* rig = copy.ragTransFrom.Get();
    const dusk::Transform* parent = copy.sklTransFrom ? copy.sklTransFrom->Parent() : nullptr;
    if (!rig || !parent) return;
    // The top bone in the frame of the animated skeleton's parent (the character): the rig hangs elsewhere.
    if (_blendFrom.empty())
      _blendFrom.push_back(
          {parent->InverseTransformPoint(rig->Position()), dusk::Inverse(parent->Rotation()) * rig->Rotation()});
    else
      _blendFrom.push_back({rig->LocalPosition(), rig->LocalRotation()});
  }
  _blendLowest = dusk::kInfinity;
  for (const FixedLimb& copy : _boneCopies) _blendLowest = std::min(_blendLowest, copy.ragTransFrom->Position().y);
  _blendLength = seconds;
}

void TvRagdoll::ApplyBlend() {
  if (!(_blendLength > 0) || _blendFrom.size() != _boneCopies.size()) return;
  const float t = dusk::Clamp01(_blendTime / _blendLength);
  const float w = t * t * (3 - 2 * t);
  // Bone by bone, each joint between two bends it can take. A turn keeps to the side it began on: taken the
  // shortest way each frame, a joint about half a turn from its target would flip round the other way from one
  // frame to the next.
  const bool first = _blendTo.size() != _boneCopies.size();
  _blendTo.resize(_boneCopies.size());
  for (size_t i = 0; i < _boneCopies.size(); ++i) {
    dusk::Transform* animated = _boneCopies[i].sklTransFrom.Get();
    if (!animated) continue;
    dusk::Quat to = animated->LocalRotation();
    if (glm::dot(to, first ? _blendFrom[i].rotation : _blendTo[i].rotation) < 0) to = -to;
    _blendTo[i].rotation = to;
    animated->SetLocalPose(dusk::Lerp(_blendFrom[i].position, animated->LocalPosition(), w),
                           dusk::Normalize(glm::mix(_blendFrom[i].rotation, to, w)));
  }
  // Turning from one pose to the other, a limb may swing down through the ground the body lies on, and its drive
  // would press it in: the skeleton is lifted out as far as its lowest bone went under. Half a metre at most: in
  // crowds knocked down together the turning limbs went 0.3 to 0.5 m under, and a lift held to a tenth of a metre
  // left the drives to press them through the ground.
  const dusk::Transform* top = _boneCopies.front().sklTransFrom.Get();
  const dusk::Transform* frame = top ? top->Parent() : nullptr;
  if (frame) {
    const float scale = frame->LossyScale().y;
    // Not above where the lying body's own lowest bone lies: it starts where it is.
    const float floor = std::min(frame->Position().y + kBlendClearance * scale, _blendLowest);
    float lowest = floor;
    for (const FixedLimb& copy : _boneCopies)
      if (const dusk::Transform* animated = copy.sklTransFrom.Get()) lowest = std::min(lowest, animated->Position().y);
    const float lift = lowest < floor ? std::min(floor - lowest, kBlendLift * scale) : 0.0f;
    if (dusk::Transform* root = _boneCopies.front().sklTransFrom.Get(); root && lift > 0)
      root->SetPosition(root->Position() + dusk::kUp * lift);
    EaseForLift(lift > 0 ? 1 - kLiftEase * lift / (kBlendLift * scale) : 1.0f);
  }
  if (t >= 1) {
    _blendLength = 0;
    EaseForLift(1);
  }
}

void TvRagdoll::EaseForLift(float ease) {
  if (ease == _liftEase) return;
  _liftEase = ease;
  UpdateSpring();
}

void TvRagdoll::GiveWayToStrain() {
  // Getting up, the drives turn each limb toward the animated pose about a parent that the lift and the hips' drive
  // raise out of where the body lay. A limb held there meanwhile (an arm pressed under the chest) was turned on into
  // the ground by its own drive at full strength while its parent rose, and pulled 0.1 m and more from its joint. It
  // gives way instead, and takes its drive back as the joint draws it in.
  // A limb held to its animated bone in the world (a shin) that lies on the ground keeps its drive, which holds it
  // toward its bone above the ground: what pulls it from its joint there is its parent sinking onto it, which the
  // ground and the drive hold it up against. Let go at 6 cm, a shin was pressed 7 cm into the ground by its knee within
  // a step as the joint drew it back, and then yanked out by its whole drive back at once. Over 400 heap layouts (1349
  // walkers) the deepest a shin went further into the ground than it lay while getting up: 7.0 cm before, 3.0 cm after;
  // the most any body was pulled apart, 9.2 cm, and the hips stand as soon (82.8 frames on the mean) as before.
  const float scale = GetTransform().LossyScale().y;
  bool changed = false;
  auto strain = [&](FollowingLimb& limb, bool attached) {
    const dusk::Transform* end = limb.ragEndTrans.Get();
    if (!end) return;
    const float pulled = dusk::Distance(end->LocalPosition(), limb.restPosition) * scale;
    const bool held = attached && pulled > kStrainFrom * scale && OnGround(limb);
    const float give = held ? 1 : 1 - dusk::Clamp01((pulled - kStrainFrom * scale) / (kStrainSpan * scale));
    if (give != limb.give) {
      limb.give = give;
      changed = true;
    }
  };
  for (FollowingLimb& limb : _followingLimbs) strain(limb, false);
  for (FollowingLimb& limb : _attachedLimbs) strain(limb, true);
  if (changed) UpdateSpring();
}

bool TvRagdoll::OnGround(const FollowingLimb& limb) const {
  const dusk::RigidBody* body = limb.ragEndRigid.Get();
  if (!body) return false;
  std::vector<dusk::Collider*> colliders;
  body->Owner().GetComponents(colliders);
  const float ground = GetTransform().Position().y + kOnGround * GetTransform().LossyScale().y;
  return std::any_of(colliders.begin(), colliders.end(), [ground](const dusk::Collider* c) {
    return !c->IsTrigger() && c->WorldBounds().Min().y < ground;
  });
}

void TvRagdoll::ResetLimbs() {
  if (dusk::Animator* animator = _animator.Get()) animator->EvaluateNow();
  ApplyBlend();
  auto reset = [](FollowingLimb& limb, bool local) {
    const dusk::Transform* animated = limb.sklEndTrans.Get();
    const dusk::RigidBody* body = limb.ragEndRigid.Get();
    if (!animated) return;
    limb.prevPos = local ? animated->LocalPosition() : animated->Position();
    limb.prevRot = local ? animated->LocalRotation() : animated->Rotation();
    limb.rotationDelta = dusk::kIdentity;
    limb.velocity = dusk::Vec3(0.0f);
    if (body) limb.prevMassPos = animated->TransformPoint(body->CentreOfMass());
  };
  reset(_rootLimb, _controllerMoveType == ControllerMoveType::Transform);
  for (FollowingLimb& limb : _followingLimbs) reset(limb, true);
  for (FollowingLimb& limb : _attachedLimbs) reset(limb, true);
}

// ---- Look-ups

dusk::Transform* TvRagdoll::GetRagdollTransform(dusk::Transform* skeletonTransform) const {
  if (!skeletonTransform) return nullptr;
  if (!_ragdolled) throw std::logic_error("Ragdoll must be ragdolled");
  auto it = _tranToRagdoll.find(skeletonTransform);
  if (it == _tranToRagdoll.end()) throw std::out_of_range("Key '" + skeletonTransform->Owner().Name() + "' not found");
  return it->second.Get();
}

dusk::Transform* TvRagdoll::GetSkeletonTransform(dusk::Transform* ragdollTransform) const {
  if (!ragdollTransform) return nullptr;
  if (!_ragdolled) throw std::logic_error("Ragdoll must be ragdolled");
  auto it = _tranToSkelet.find(ragdollTransform);
  if (it == _tranToSkelet.end()) throw std::out_of_range("Key '" + ragdollTransform->Owner().Name() + "' not found");
  return it->second.Get();
}

// ---- Following the animation

void TvRagdoll::FollowLimb(FollowingLimb& limb, bool local, bool move) {
  dusk::Transform* animated = limb.sklEndTrans.Get();
  dusk::Transform* rig = limb.ragEndTrans.Get();
  const dusk::RigidBody* body = limb.ragEndRigid.Get();
  if (!animated || !rig) return;
  const dusk::Vec3 position = local ? animated->LocalPosition() : animated->Position();
  const dusk::Quat rotation = local ? animated->LocalRotation() : animated->Rotation();
  const dusk::Vec3 shift = position - limb.prevPos;
  limb.rotationDelta = dusk::Inverse(limb.prevRot) * rotation;
  // An unchanged bone writes nothing: a write teleports the body and every body below it.
  if (move && (shift != dusk::Vec3(0.0f) || limb.rotationDelta != dusk::kIdentity)) {
    if (local)
      rig->SetLocalPose(rig->LocalPosition() + shift, rig->LocalRotation() * limb.rotationDelta);
    else
      rig->SetPose(rig->Position() + shift, rig->Rotation() * limb.rotationDelta);
  }
  const float dt = dusk::GameTime().deltaTime;
  const dusk::Vec3 massPos = body ? animated->TransformPoint(body->CentreOfMass()) : animated->Position();
  // Faster than a body moves, the pose has jumped (a state begun from its start, a body put back where it rose):
  // that is no speed to let the limb go with.
  if (dt > 0) {
    limb.velocity = (massPos - limb.prevMassPos) / dt;
    const float turned = 2 * std::acos(std::min(1.0f, std::abs(limb.rotationDelta.w)));
    if (dusk::Length(limb.velocity) > kPoseJumpSpeed || turned / dt > kPoseJumpSpin) {
      limb.velocity = dusk::Vec3(0.0f);
      limb.rotationDelta = dusk::kIdentity;  // the rig has taken the turn; a limb let go takes no such spin
    }
  }
  limb.prevMassPos = massPos;
  limb.prevPos = position;
  limb.prevRot = rotation;
}

bool TvRagdoll::IsFollowing() const {
  if (!_isConnected || !Owner().ActiveInHierarchy()) return false;
  const GameWorld* world = GameWorld::Instance();
  return world && world->IsRunning && !world->IsSuspended && dusk::GameTime().deltaTime > 0;
}

void TvRagdoll::AimRootAtSkeleton() {
  if (dusk::DriveJoint* joint = _rootLimb.joint.Get())
    if (const dusk::Transform* animated = _rootLimb.sklEndTrans.Get())
      joint->SetTarget(animated->Position(), animated->Rotation());
}

void TvRagdoll::AimDrives() {
  AimRootAtSkeleton();
  for (FollowingLimb& limb : _followingLimbs) {
    dusk::DriveJoint* joint = limb.joint.Get();
    const dusk::Transform* begin = limb.sklBeginTrans.Get();
    const dusk::Transform* end = limb.sklEndTrans.Get();
    if (!joint || !begin || !end) continue;
    joint->SetTarget(begin->InverseTransformPoint(end->Position()), dusk::Inverse(begin->Rotation()) * end->Rotation());
  }
}

void TvRagdoll::OnFixedUpdate() {
  if (_givenWayUntil > 0 && dusk::GameTime().time >= _givenWayUntil) StandFirm();
  if (!_pushes.empty()) {
    if (_isCarried && _isConnected) {
      SetKinematik(false);
      AimDrives();
    }
    const std::vector<std::pair<dusk::Vec3, dusk::Vec3>> pushes = std::move(_pushes);
    _pushes.clear();
    if (_isConnected && !_isKinematic) Push(pushes);
  }
  // The root's target is a world pose: set at the last frame's end, it would be left behind by a character carried
  // on before this step (by its motor or by a script), and its spring would hold the body back with all its force.
  if (IsFollowing() && !_isCarried) {
    AimRootAtSkeleton();
    GiveWayToStrain();
  }
  if (!_overlapping.empty() || !_passing.empty()) RestoreParted();
}

void TvRagdoll::OnLateUpdate() {
  if (!IsFollowing()) return;

  if (_isCarried) {
    // The speeds are still taken, for the limbs to be let go with.
    FollowLimb(_rootLimb, _controllerMoveType == ControllerMoveType::Transform, false);
    for (FollowingLimb& limb : _followingLimbs) FollowLimb(limb, true, false);
    for (FollowingLimb& limb : _attachedLimbs) FollowLimb(limb, true, false);
    if (_carryEase > 0) _carryTime += dusk::GameTime().deltaTime;
    PlaceOnSkeleton();
    return;
  }

  // The animator has just laid the skeleton on the animation: a blend from a lying body takes it back part way.
  if (_blendLength > 0) {
    _blendTime += dusk::GameTime().deltaTime;
    ApplyBlend();
  }

  for (const FixedLimb& limb : _fixedLimbs) {
    const dusk::Transform* animated = limb.sklTransFrom.Get();
    dusk::Transform* rig = limb.ragTransFrom.Get();
    if (!animated || !rig) continue;
    if (rig->LocalPosition() != animated->LocalPosition() || rig->LocalRotation() != animated->LocalRotation())
      rig->SetLocalPose(animated->LocalPosition(), animated->LocalRotation());
  }

  AimDrives();

  // While the springs fade back in (getting up), the animation's own change would press a lying body into the
  // ground that its drives cannot yet lift out: the springs alone raise it then.
  const bool move = _springRate >= 1;
  FollowLimb(_rootLimb, _controllerMoveType == ControllerMoveType::Transform, move);
  for (FollowingLimb& limb : _followingLimbs) FollowLimb(limb, true, move);
  for (FollowingLimb& limb : _attachedLimbs) FollowLimb(limb, true, move);
}

}  // namespace duskline
