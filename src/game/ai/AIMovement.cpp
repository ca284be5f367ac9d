// Requests and life cycle of the movement component.

#include "game/ai/AIMovement.h"

#include "engine/navigation/NavMeshObstacle.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/ai/Util.h"
#include "game/characters/Actor.h"
#include "game/characters/CharacterMotor.h"
#include "game/characters/Cover.h"

namespace duskline {

namespace {

/// A request closer than this to the current target keeps the current path, metres.
constexpr float kSameTargetDistance = 0.3f;
/// Seconds an in-direction request lasts.
constexpr float kDirectionDuration = 0.3f;
/// Frames of flight of `ToKeepSprintingFrom`.
constexpr int kKeepSprintingFrames = 3;

}  // namespace

// ToSprintTo and ToSprintToCover take two arguments and are not among the messages; callers use
// them directly.
void AIMovement::Describe(dusk::Schema<AIMovement>& s) {
  s.Field("RollTriggerDistance", &AIMovement::RollTriggerDistance)
      .Field("RollUnobstructedDistance", &AIMovement::RollUnobstructedDistance)
      .Field("CircleDelay", &AIMovement::CircleDelay)
      .Field("ObstructionRadius", &AIMovement::ObstructionRadius)
      .Field("DebugDestination", &AIMovement::DebugDestination)
      .Field("DebugPath", &AIMovement::DebugPath)
      .Field("maxDistanceToPath", &AIMovement::maxDistanceToPath)
      .Message("ToWalkTo", &AIMovement::ToWalkTo)
      .Message("ToRunTo", &AIMovement::ToRunTo)
      .Message("ToWalkInDirection", &AIMovement::ToWalkInDirection)
      .Message("ToRunInDirection", &AIMovement::ToRunInDirection)
      .Message("ToSprintInDirection", &AIMovement::ToSprintInDirection)
      .Message("ToWalkFrom", &AIMovement::ToWalkFrom)
      .Message("ToRunFrom", &AIMovement::ToRunFrom)
      .Message("ToSprintFrom", &AIMovement::ToSprintFrom)
      .Message("ToKeepSprintingFrom", &AIMovement::ToKeepSprintingFrom)
      .Message("ToCircle", &AIMovement::ToCircle)
      .Message("ToStopMoving", &AIMovement::ToStopMoving)
      .Message("ToCrouch", &AIMovement::ToCrouch)
      .Message("ToStopCrouching", &AIMovement::ToStopCrouching)
      .Message("OnThreatPosition", &AIMovement::OnThreatPosition);
}

// Built on first use, so it does not depend on the initialisation order of statics. The actor
// pointers serve only as keys and are not dereferenced through the map.
std::unordered_map<const Actor*, dusk::Ref<AIMovement>>& AIMovement::movements() {
  static std::unordered_map<const Actor*, dusk::Ref<AIMovement>> map;
  return map;
}

AIMovement* AIMovement::GetMovement(const Actor* actor) {
  if (!actor) return nullptr;
  auto& map = movements();
  auto it = map.find(actor);
  return it == map.end() ? nullptr : it->second.Get();
}

void AIMovement::OnCreated() {
  actor_ = GetComponent<Actor>();
  motor_ = GetComponent<CharacterMotor>();
  obstacle_ = GetComponent<dusk::NavMeshObstacle>();
}

void AIMovement::OnEnabled() {
  if (!actor_) actor_ = GetComponent<Actor>();
  if (const Actor* actor = actor_.Get()) movements()[actor] = dusk::Ref<AIMovement>(this);
}

// Searches by component instead of by actor, so the entry is found even if actor_ no longer
// resolves. Entries whose reference has gone empty are swept out on the way. The mode is reset so
// that enabling again does not resume an old request.
void AIMovement::OnDisabled() {
  auto& map = movements();
  for (auto it = map.begin(); it != map.end();) {
    AIMovement* entry = it->second.Get();
    it = entry == this || !entry ? map.erase(it) : std::next(it);
  }
  mode_ = Mode::none;
}

// ---- Requests

void AIMovement::moveTo(dusk::Vec3 destination, float speed) {
  mode_ = Mode::toPosition;
  disableObstacle();
  // Lets a caller repeat a request every frame without a new path each time. The distance is taken
  // from the stored target, which a kept path does not update, so small shifts add up: after 0, a
  // request at 0.2 m keeps the path and one at 0.4 m replaces it.
  if (dusk::Distance(destination, target_) > kSameTargetDistance) {
    target_ = destination;
    // Drops the old corners at once; the flag leaves the new path to be computed later.
    pathLength_ = 0;
    pathIndex_ = 0;
    updatePath_ = true;
  }
  // Set even when the path is kept, so changing from walk to run needs no new path.
  speed_ = speed;
}

void AIMovement::ToWalkTo(dusk::Vec3 destination) { moveTo(destination, WalkSpeed); }

void AIMovement::ToRunTo(dusk::Vec3 destination) { moveTo(destination, RunSpeed); }

void AIMovement::ToSprintTo(dusk::Vec3 destination, dusk::Vec3 offset) {
  sourceOffset_ = offset;
  moveTo(destination, SprintSpeed);
}

// The sprint is requested first and stands whether or not a roll follows, so a missing motor or a
// blocked way still leaves the actor heading for the cover.
void AIMovement::ToSprintToCover(dusk::Vec3 destination, dusk::Vec3 offset) {
  ToSprintTo(destination, offset);
  Actor* actor = actor_.Get();
  CharacterMotor* motor = motor_.Get();
  if (!actor || !motor) return;
  // A cover this close is reached by rolling into it, along the nearest free direction.
  dusk::Vec3 feet = actor->FeetPosition();
  dusk::Vec3 v = destination - feet;
  float distance = dusk::Length(v);
  // Below 0.3 m the actor is practically there and needs no roll. With the default trigger of 2 m,
  // a cover 1.5 m away is rolled into and one 5 m away is not.
  if (distance > 0.3f && distance < RollTriggerDistance) {
    float angle = Util::HorizontalAngle(v);
    if (Util::TryUnobstructedAngle(*actor, feet + dusk::kUp * 0.1f, angle, 30, RollUnobstructedDistance, 3))
      motor->InputRoll(angle);
  }
}

// The request runs out after kDirectionDuration, so a caller repeats it to keep the actor going.
// The forced update sends OnWalkDirection each time, even for an unchanged direction.
void AIMovement::setDirection(dusk::Vec3 vector, float speed) {
  mode_ = Mode::inDirection;
  speed_ = speed;
  directionTimeLeft_ = kDirectionDuration;
  updateDirection(vector, true);
}

void AIMovement::ToWalkInDirection(dusk::Vec3 vector) { setDirection(vector, WalkSpeed); }

void AIMovement::ToRunInDirection(dusk::Vec3 vector) { setDirection(vector, RunSpeed); }

void AIMovement::ToSprintInDirection(dusk::Vec3 vector) { setDirection(vector, SprintSpeed); }

void AIMovement::setFrom(dusk::Vec3 target, float speed) {
  mode_ = Mode::fromPosition;
  target_ = target;
  speed_ = speed;
  // Zero means no side is chosen yet, so a side left from an earlier request does not carry over.
  side_ = 0;
  // A finished three-frame flight must not cut a later flight short.
  keepRunningAway_ = false;
}

// Flight stores the walking magnitude; the away step itself always runs (magnitude 1).
void AIMovement::ToWalkFrom(dusk::Vec3 target) { setFrom(target, WalkSpeed); }

void AIMovement::ToRunFrom(dusk::Vec3 target) { setFrom(target, WalkSpeed); }

// Within RollTriggerDistance the flight opens with a roll, which needs the motor. The flight
// itself is requested in either case.
void AIMovement::ToSprintFrom(dusk::Vec3 target) {
  CharacterMotor* motor = motor_.Get();
  if (motor) {
    dusk::Vec3 position = GetTransform().Position();
    dusk::Vec3 v = position - target;
    float distance = dusk::Length(v);
    if (distance < RollTriggerDistance) {
      dusk::Vec3 origin = position + dusk::kUp * 0.5f;
      // At 1 cm or less the offset gives no usable direction, so the roll angle is picked without
      // one; otherwise the pick is based on the direction away from the target.
      float angle = distance <= 0.01f
                        ? Util::RandomUnobstructedAngle(Owner(), origin, 2, 10)
                        : Util::RandomUnobstructedAngle(Owner(), origin, Util::HorizontalAngle(v), 90, 2, 10);
      motor->InputRoll(angle);
    }
  }
  setFrom(target, WalkSpeed);
}

void AIMovement::ToKeepSprintingFrom(dusk::Vec3 target) {
  setFrom(target, WalkSpeed);
  // Must follow setFrom, which clears this flag.
  keepRunningAway_ = true;
  keepRunningFramesLeft_ = kKeepSprintingFrames;
}

void AIMovement::ToCircle(dusk::Vec3 threat) {
  target_ = threat;
  side_ = 0;
  mode_ = Mode::circle;
  speed_ = WalkSpeed;
  // Circle away from the side on which the threat's nearest cover lies.
  Cover* cover = nullptr;
  dusk::Vec3 point{0.0f};
  if (Util::GetClosestCover(threat, 3, cover, point)) {
    dusk::Vec3 offset = point - GetTransform().Position();
    // The offset runs from the actor to the cover point. With the cover's right along x and its
    // forward along z, an offset of (3, 0, 1) gives 1 along forward, which passes, and 3 along
    // right, so the side is -1. If the test fails or no cover is found, the side stays 0, not
    // chosen.
    if (dusk::Dot(cover->Forward(), offset) < 2) side_ = dusk::Dot(cover->Right(), offset) > 0 ? -1 : 1;
  }
}

// Changes the mode alone; the target and path fields are left as they are here.
void AIMovement::ToStopMoving() { mode_ = Mode::none; }

void AIMovement::OnThreatPosition(dusk::Vec3 position) {
  // In the to-position mode target_ holds the destination, which a threat report must not
  // overwrite.
  if (mode_ == Mode::fromPosition || mode_ == Mode::circle) target_ = position;
}

dusk::Vec3 AIMovement::Destination() const { return mode_ == Mode::toPosition ? target_ : GetTransform().Position(); }

// ---- Shared steps

void AIMovement::updateDirection(dusk::Vec3 value, bool forced) {
  // For unit vectors 0.95 is about 18 degrees, so small wobbles send no message. The comparison is
  // with the last direction sent, so a slow turn is still reported once it adds up. The initial
  // zero vector gives 0, so the first direction gets through.
  if (forced || dusk::Dot(walkDirection_, value) < 0.95f) {
    walkDirection_ = value;
    Message("OnWalkDirection", value);
  }
}

void AIMovement::disableObstacle() {
  if (dusk::NavMeshObstacle* obstacle = obstacle_.Get(); obstacle && obstacle->Enabled()) obstacle->SetEnabled(false);
}

// Counterpart of disableObstacle for the player alone; for other actors it does nothing.
void AIMovement::enableObstacleForPlayer() {
  dusk::NavMeshObstacle* obstacle = obstacle_.Get();
  const Actor* actor = actor_.Get();
  if (obstacle && !obstacle->Enabled() && actor && actor->IsPlayer()) obstacle->SetEnabled(true);
}

}  // namespace duskline
