// Mover avoidance: before each move, and while standing, an actor that another mover comes straight at takes a
// short side step (0.15 s) that clears the other's path, falling back to stepping straight away.

#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/ai/AIMovement.h"
#include "game/ai/AIUtil.h"
#include "game/ai/Util.h"
#include "game/characters/Actor.h"
#include "game/characters/CharacterMotor.h"
#include "game/core/GameRandom.h"

namespace duskline {

namespace {

// How the other actor counts as a mover, which decides both the direction used for it and its rank
// against other candidates: avoiding is judged by its running side step, walking by its input or
// body velocity, and standing only matters to an actor that moves itself.
enum class MoverKind { avoiding, walking, standing };

/// Own movement longer than this counts as moving, metres per unit of input.
constexpr float kMovingLength = 0.25f;

// Dropping the height leaves a vector shorter than one, possibly very short, so callers normalize
// it before use.
dusk::Vec3 randomHorizontal() {
  dusk::Vec3 r = GameRandom().InsideUnitSphere();
  return {r.x, 0, r.z};
}

// Actors without a record share id 0 and so count as the same kind as each other.
int recordId(const Actor& actor) { return actor.Info ? actor.Info->Id : 0; }

}  // namespace

// Returns true when a side step has been started; avoid() has then already given the motor this
// frame's movement. A zero movement asks on behalf of a standing actor. The loop keeps one
// candidate, and the part after it looks for a direction that is free on the navigation mesh.
bool AIMovement::checkIncomingCollisions(dusk::Vec3 movement, float speed) {
  CharacterMotor& motor = *motor_;
  const Actor* self = actor_.Get();
  if (!self || motor.IsMovingToCoverOffset() || self->IsIgnoreAvoid) return false;
  const float length = dusk::Length(movement);
  const bool moving = length > kMovingLength;
  const dusk::Vec3 own = Util::SafeNormalize(movement);
  const dusk::Vec3 position = GetTransform().Position();

  struct Pick {
    dusk::Vec3 position{0.0f}, direction{0.0f}, away{0.0f};
    MoverKind kind = MoverKind::standing;
    float alignment = 0;
  };
  bool hasPick = false;
  Pick pick;
  // This overload leaves dead actors out. The hits lie in the shared AIUtil::Actors() buffer,
  // which the next search overwrites.
  const int count = AIUtil::FindActors(position, ObstructionRadius, self);
  for (int i = 0; i < count; ++i) {
    const Actor& other = *AIUtil::Actors()[static_cast<size_t>(i)];
    // Opponents that both attack walk into each other.
    if (other.Side != self->Side && other.IsAggressive && self->IsAggressive) continue;
    if (self->IsOnlyAvoidSameKind && recordId(other) != recordId(*self)) continue;
    const CharacterMotor* otherMotor = other.Motor();
    if (otherMotor && otherMotor->IsMovingToCoverOffset()) continue;

    dusk::Vec3 direction;
    MoverKind kind;
    const AIMovement* otherMovement = GetMovement(&other);
    if (otherMovement && otherMovement->isAvoiding_) {
      direction = Util::SafeNormalize(otherMovement->avoidDirection_);
      kind = MoverKind::avoiding;
    } else {
      dusk::Vec3 v = otherMotor ? otherMotor->MovementDirection() : dusk::Vec3(0.0f);
      // With almost no input the body's velocity decides, so an actor that is being pushed still
      // counts as coming. One with neither input nor body is skipped altogether, even as a
      // standing obstacle.
      if (dusk::Length(v) < 0.1f) {
        const dusk::RigidBody* body = other.Body();
        if (!body) continue;
        v = body->Velocity();
      }
      if (dusk::Length(v) < 0.1f) {
        // A standing actor counts only against one's own movement, as if it came the other way.
        if (!moving) continue;
        direction = -own;
        kind = MoverKind::standing;
      } else {
        direction = Util::SafeNormalize(v);
        kind = MoverKind::walking;
      }
    }
    // A cosine of -0.5 is 120 degrees: while moving, only actors heading more or less against the
    // own movement matter. One crossing at a right angle gives 0 and is skipped.
    if (moving && dusk::Dot(own, direction) > -0.5f) continue;
    dusk::Vec3 apart = position - other.GetTransform().Position();
    // Two actors on the same spot have no direction between them, so a random one separates them.
    if (dusk::Length(apart) <= 0.1f) apart = randomHorizontal();
    const dusk::Vec3 away = Util::SafeNormalize(apart);
    const float alignment = dusk::Dot(direction, away);
    // 0.7 is about 45 degrees: the other must be heading roughly at this actor, not merely past
    // it.
    if (alignment < 0.7f) continue;

    const bool walks = kind == MoverKind::walking;
    const bool pickWalks = pick.kind == MoverKind::walking;
    // A walker displaces any non-walker whatever the alignment, so 0.75 walking beats 0.95
    // standing, and another walker only by a higher alignment. A non-walker never displaces a
    // walker. An avoiding actor displaces a standing one outright; otherwise the better aligned
    // non-walker wins.
    if (!hasPick || (walks && alignment > pick.alignment) ||
        (kind != MoverKind::standing && pick.kind == MoverKind::standing) || (walks && !pickWalks) ||
        (!walks && !pickWalks && alignment > pick.alignment)) {
      hasPick = true;
      pick = Pick{other.GetTransform().Position(), direction, away, kind, alignment};
    }
  }
  if (!hasPick) return false;

  if (!moving && pick.kind == MoverKind::avoiding && isNavFree(pick.away)) return avoid(pick.away, speed);
  // Round a standing obstacle the own movement is mixed in, so the actor passes it diagonally
  // instead of stopping its progress to step sideways.
  const bool blendOwn = moving && pick.kind == MoverKind::standing;
  const dusk::Vec3 closest = Util::FindClosestToPath(pick.position, pick.position + pick.direction * 100.0f, position);
  dusk::Vec3 offLine = dusk::Flat(position - closest);
  if (dusk::Length(offLine) < 0.1f) {
    // On the other's line: step to its side, the cross product of the away direction and up first.
    dusk::Vec3 first = dusk::Cross(pick.away, dusk::kUp);
    dusk::Vec3 second = -first;
    if (blendOwn) {
      first = Util::SafeNormalize(first + movement);
      second = Util::SafeNormalize(second + movement);
    }
    if (isNavFree(first)) return avoid(first, speed);
    if (isNavFree(second)) return avoid(second, speed);
  } else {
    // Already to one side of the line, the actor only tries to go further out on that side; the
    // opposite side would take it across the other's path.
    offLine = Util::SafeNormalize(offLine);
    if (blendOwn) offLine = Util::SafeNormalize(offLine + movement);
    if (isNavFree(offLine)) return avoid(offLine, speed);
  }
  // Backing away is left to an actor that stands in front of a walker. One that moves gets false
  // and carries on with its own movement.
  if (pick.kind == MoverKind::walking && !moving && isNavFree(pick.away)) return avoid(pick.away, speed);
  return false;
}

// Stores the step so that OnFrame() repeats it until the time is used up; the given speed applies
// to this first frame only, later ones use 1. The motor must exist.
bool AIMovement::avoid(dusk::Vec3 direction, float speed) {
  avoidTimeLeft_ = AvoidanceDuration;
  isAvoiding_ = true;
  avoidDirection_ = direction;
  motor_->IsAvoiding = true;
  move(direction, speed, true);
  return true;
}

// Starts the same timed step on request and restarts the timer if one is running. Returns false
// without a motor or when no tried direction is free.
bool AIMovement::ToAvoidFrom(dusk::Vec3 position, dusk::Vec3 direction, float speed) {
  if (!motor_) return false;
  const dusk::Vec3 own = GetTransform().Position();
  dusk::Vec3 v = own - position;
  if (dusk::Length(v) <= 0.1f) v = randomHorizontal();
  v = Util::SafeNormalize(v);
  if (!isNavFree(v)) {
    // Straight away is blocked: slide off the line through the position along the direction.
    const dusk::Vec3 closest = Util::FindClosestToPath(position, position + direction * 100.0f, own);
    const dusk::Vec3 offLine = dusk::Flat(own - closest);
    if (dusk::Length(offLine) < 0.1f) {
      const dusk::Vec3 side = dusk::Cross(v, dusk::kUp);
      if (isNavFree(side))
        v = side;
      else if (isNavFree(-side))
        v = -side;
      else
        return false;
    } else {
      v = Util::SafeNormalize(offLine);
      if (!isNavFree(v)) return false;
    }
  }
  return avoid(v, speed);
}

}  // namespace duskline
