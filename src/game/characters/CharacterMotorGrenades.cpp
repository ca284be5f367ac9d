// The motor's grenades: taking one out, computing and starting a throw, turning before the throw animation,
// releasing or dropping the copy in hand.

#include <array>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/characters/Actor.h"
#include "game/characters/CharacterMotor.h"
#include "game/characters/Cover.h"
#include "game/characters/WeaponDescription.h"
#include "game/weapons/BaseGun.h"
#include "game/weapons/CharacterGrenade.h"
#include "game/weapons/Grenade.h"
#include "game/weapons/GrenadePath.h"
#include "game/weapons/IGunAction.h"

namespace duskline {

using dusk::Vec3;

namespace {

/// The shared path buffer of throw requests; one request uses it at a time.
std::array<Vec3, 64> grenadePath;

// The comparison in UpdateGrenade is strict: 29 degrees off, the throw animation starts; at
// exactly 30 the body goes on turning.
constexpr float kThrowFacing = 30;       ///< Degrees within which the body faces the throw and it starts.
constexpr float kCoverFrontField = 180;  ///< Degrees of a cover's front in which a throw keeps the cover facing.

Grenade* GrenadeOf(dusk::SceneObject* object) { return object ? object->GetComponent<Grenade>() : nullptr; }

}  // namespace

bool CharacterMotor::HasGrenadeInHand() const { return _isGrenadeTakenOut || _isThrowing; }

// Stays false after a release until UpdateGrenade clears _hasThrown, so a new throw isn't offered
// in between.
bool CharacterMotor::IsReadyToThrowGrenade() const { return _isGrenadeTakenOut && !_isThrowing && !_hasThrown; }

bool CharacterMotor::IsThrowingGrenade() const { return _isThrowing || _hasThrown; }

// During a throw the answer is the side stored when it began, so a change of cover side can't
// switch hands halfway. Before that, a shown avatar throws left at the left side of a cover if
// that hand has a model or copy, and otherwise only when there is no right model. With the avatar
// hidden the gun's view decides, and no gun or view means right.
bool CharacterMotor::IsThrowingLeft() const {
  if (_isThrowing) return _isGoingToThrowLeft;
  if (ShowsAvatar()) {
    if (_cover.In() && _cover.IsStandingLeft() && (Grenade.Left || _leftGrenade)) return true;
    return !Grenade.Right;
  }
  BaseGun* gun = EquippedWeapon().Gun();
  IGunAction* view = gun ? gun->GunAction.Get() : nullptr;
  return view && view->IsThrowingLeft();
}

Grenade* CharacterMotor::PotentialGrenade() const {
  return GrenadeOf(IsThrowingLeft() ? Grenade.Left.Get() : Grenade.Right.Get());
}

// The right copy counts only while active; otherwise the left one is returned without an active
// check, or null if there is none.
Grenade* CharacterMotor::CurrentGrenade() const {
  dusk::SceneObject* right = _rightGrenade.Get();
  if (right && right->ActiveSelf()) return GrenadeOf(right);
  return GrenadeOf(_leftGrenade.Get());
}

void CharacterMotor::InputTakeGrenade(dusk::SceneObject* override) {
  if (_isThrowing || _isGrenadeTakenOut || _isMoving) return;
  RebuildGrenadeCopies(override);
  _isGrenadeTakenOut = true;
  if (dusk::Animator* animator = Animator()) animator->Runtime().SetTrigger("TakeGrenade");
}

void CharacterMotor::DestroyGrenadeCopies() {
  for (dusk::Ref<dusk::SceneObject>* copy : {&_leftGrenade, &_rightGrenade}) {
    if (dusk::SceneObject* o = copy->Get()) dusk::World::Get().Destroy(*o);
    copy->Reset();
  }
}

// Each hand's model serves as the mount: it is hidden, and a clone of it, or of the override,
// takes its place. A hand without a model gets no copy, even with an override.
void CharacterMotor::RebuildGrenadeCopies(dusk::SceneObject* override) {
  DestroyGrenadeCopies();
  auto rebuild = [this, override](dusk::Ref<dusk::SceneObject>& model, dusk::Ref<dusk::SceneObject>& copy) {
    dusk::SceneObject* hand = model.Get();
    if (!hand) return;
    hand->SetActive(false);
    const dusk::SceneObject& original = override ? *override : *hand;
    dusk::Transform* parent = hand->GetTransform().Parent();
    const dusk::Transform& at = hand->GetTransform();
    dusk::SceneObject& made = dusk::World::Get().Clone(original, parent, at.Position(), at.Rotation());
    // The scale comes from the hand's model, so an override is shown at the scale set for that
    // hand.
    made.GetTransform().SetLocalScale(at.LocalScale());
    auto& physics = dusk::PhysicsWorld::Get();
    if (auto* collider = made.GetComponent<dusk::Collider>()) {
      // The copy sits inside the character's own capsule; without this pair ignored the two would
      // push each other apart.
      if (dusk::CapsuleCollider* capsule = Capsule()) physics.IgnoreCollision(*collider, *capsule);
      if (auto* handCollider = hand->GetComponent<dusk::Collider>()) physics.IgnoreCollision(*collider, *handCollider);
    }
    // The model was hidden before cloning, so the copy is switched on whatever state it took over.
    made.SetActive(true);
    copy = made;
  };
  rebuild(Grenade.Left, _leftGrenade);
  rebuild(Grenade.Right, _rightGrenade);
}

// Outside a throw this leaves one visible copy at most. It also clears up after a throw or a
// cancel, since both leave _isGrenadeTakenOut false.
void CharacterMotor::ShowGrenadeCopies() {
  if (!_isGrenadeTakenOut) {
    DestroyGrenadeCopies();
    return;
  }
  bool left = IsThrowingLeft();
  if (dusk::SceneObject* o = _leftGrenade.Get()) o->SetActive(left);
  if (dusk::SceneObject* o = _rightGrenade.Get()) o->SetActive(!left);
}

void CharacterMotor::InputThrowGrenade(Vec3 target, dusk::SceneObject* override) {
  // The type is qualified because inside the class the plain name Grenade means the motor's
  // settings member.
  duskline::Grenade* grenade = override ? override->GetComponent<duskline::Grenade>() : PotentialGrenade();
  if (!grenade) return;
  Vec3 position = GetTransform().Position();
  float yaw = dusk::Yaw(dusk::Flat(target - position));
  Vec3 origin = GrenadePath::Origin(*this, yaw);
  GrenadeDescription description{Grenade.Gravity, grenade->Timer, grenade->Bounciness};
  int length = GrenadePath::Calculate(origin, target, Grenade.MaxVelocity, description, grenadePath, Grenade.Step);
  // Only the first length points belong to this request; the rest of the shared buffer may hold an
  // older path.
  InputThrowGrenade(std::span<const Vec3>(grenadePath.data(), static_cast<size_t>(length)), Grenade.Step, override);
}

void CharacterMotor::InputThrowGrenade(std::span<const Vec3> path, float step, dusk::SceneObject* override) {
  // A path of one point (or none) has no direction to throw along.
  if (path.size() < 2 || step <= 0) return;
  // The first segment gives the launch velocity: points 0.5 apart with a step of 0.05 s make a
  // speed of 10.
  InputThrowGrenade(path[0], (path[1] - path[0]) / step, path[path.size() - 1], override);
}

// Records the throw but releases nothing: UpdateGrenade starts the animation once the body faces
// the throw, then InputThrow or DropGrenade lets the copy go.
void CharacterMotor::InputThrowGrenade(Vec3 origin, Vec3 velocity, Vec3 target, dusk::SceneObject* override) {
  if (_isThrowing) return;
  // Must be read before _isThrowing is set, because from then on IsThrowingLeft only returns this
  // stored value.
  _isGoingToThrowLeft = IsThrowingLeft();
  InputPossibleImmediateTurn(true);
  _isGrenadeTakenOut = false;
  _isThrowing = true;
  _hasThrown = false;
  _hasBeganThrowAnimation = false;
  _throwOrigin = origin;
  _throwVelocity = velocity;
  _throwTarget = target;
  _throwAngle = dusk::Yaw(dusk::Flat(velocity));
  _throwBodyAngle = _throwAngle;
  if (Cover* cover = _cover.Main.Get(); cover && cover->IsFrontField(_throwAngle, kCoverFrontField))
    _throwBodyAngle = _cover.FaceAngle(_isCrouching);
  // Built afresh, so a throw also works without InputTakeGrenade before it, and a new override
  // replaces the copy already in hand.
  RebuildGrenadeCopies(override);
}

void CharacterMotor::UpdateGrenade() {
  if (ShowsAvatar()) {
    if (_isThrowing && !_hasBeganThrowAnimation) {
      float yaw = dusk::Yaw(GetTransform().Forward());
      if (std::fabs(dusk::DeltaAngle(yaw, _throwBodyAngle)) < kThrowFacing) {
        _hasBeganThrowAnimation = true;
        if (dusk::Animator* animator = Animator()) animator->Runtime().SetTrigger("ThrowGrenade");
      }
    }
    // Not done during a throw: _isGrenadeTakenOut is already false then, and the copy about to be
    // thrown would be destroyed.
    if (!_isThrowing) ShowGrenadeCopies();
  } else if (_isThrowing && !_hasBeganThrowAnimation) {
    _hasBeganThrowAnimation = true;
    BaseGun* gun = EquippedWeapon().Gun();
    if (IGunAction* view = gun ? gun->GunAction.Get() : nullptr) view->OnThrowGrenade();
  }
  // Has to come before _hasThrown is cleared at the end of this method, as that flag marks the
  // update after a release.
  if (!internalIsGrenadeAnimation && !_isThrowing && _hasThrown) {
    _coverAim.ImmediateLeave();
    updateCoverDirection(_throwBodyAngle);
  }
  if (!_isThrowing) _hasThrown = false;
}

void CharacterMotor::InputThrow() {
  if (!_isThrowing) return;
  executeThrow(true);
}

// The zero velocity replaces the planned one, so the grenade starts at the throw origin without
// speed and gets no push on its rigid body.
void CharacterMotor::DropGrenade() {
  if (!_isThrowing) return;
  _throwVelocity = Vec3(0);
  executeThrow(false);
}

void CharacterMotor::executeThrow(bool withBody) {
  dusk::Ref<dusk::SceneObject>& copy = _isGoingToThrowLeft ? _leftGrenade : _rightGrenade;
  dusk::SceneObject* thrown = copy.Get();
  // The motor lets go of the copy before it flies; otherwise the next DestroyGrenadeCopies would
  // destroy the grenade in the air.
  copy.Reset();
  _isThrowing = false;
  // A hand without a model has no copy to throw: the throw ends and no grenade is used up.
  if (!thrown) return;
  _hasThrown = true;
  ThrowCopy(*thrown, withBody);
  Actor* actor = GetActor();
  if (CharacterGrenade* controller = actor ? actor->GrenadeController.Get() : nullptr) controller->UseOne();
}

void CharacterMotor::ThrowCopy(dusk::SceneObject& copy, bool withBody) {
  copy.GetTransform().SetParent(nullptr, true);
  copy.SetActive(true);
  if (auto* body = copy.GetComponent<dusk::RigidBody>()) {
    body->SetKinematic(false);
    if (withBody) {
      // Forward plus up, normalized, points 45 degrees upwards: a MaxVelocity of 10 adds about 7.1
      // forward and 7.1 up.
      Vec3 direction = dusk::Normalize(dusk::YawToDirection(_throwBodyAngle) + dusk::kUp);
      body->SetVelocity(body->Velocity() + direction * Grenade.MaxVelocity);
    }
  }
  if (auto* grenade = copy.GetComponent<duskline::Grenade>()) {
    grenade->Activate(GetActor(), 0);
    grenade->Fly(_throwOrigin, _throwVelocity, Grenade.Gravity);
  }
}

// Only flags change here. With the avatar shown, the next UpdateGrenade finds no grenade taken out
// and destroys the copies.
void CharacterMotor::InputCancelGrenade() {
  _isGrenadeTakenOut = false;
  _hasThrown = false;
  _isThrowing = false;
  _coverAim.ImmediateLeave();
}

}  // namespace duskline
