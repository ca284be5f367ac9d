/*
 * Flies a detached avatar by turning a wanted direction into a smoothed velocity each frame.
 * OnFrame heads straight home while steering or avoiding and otherwise follows the flock or
 * wanders; Avoid then bends that direction round obstacles, MoveSpeed scales it, and PushOut takes
 * over when almost nothing is left. Entities find one another through a static list that OnCreated
 * joins and OnDestroyed leaves. Init has to come after OnCreated, which finds the avatar and
 * records its offset while it is still a child.
 */
#include "game/ai/FlockEntity.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/characters/Actor.h"
#include "game/characters/CharacterMotor.h"
#include "game/core/GameRandom.h"
#include "game/core/Layers.h"

namespace duskline {

namespace {

constexpr float kRaiseProbe = 3;      // m probed above the avatar on creation
constexpr float kRaiseShare = 0.95f;  // share of the free height the avatar is raised by
constexpr float kTransferGap = 1;     // s between two jumps home
constexpr float kStill = 0.05f;       // m/s below which a direction counts as none

// Avoidance directions relative to the desired heading; the diagonal ones are left unnormalised.
constexpr std::array<dusk::Vec3, 9> kSensors = {dusk::Vec3(0, 0, 1),  dusk::Vec3(-1, 0, 0),  dusk::Vec3(1, 0, 0),
                                                dusk::Vec3(0, 1, 1),  dusk::Vec3(-1, 1, 0),  dusk::Vec3(1, 1, 0),
                                                dusk::Vec3(0, -1, 1), dusk::Vec3(-1, -1, 0), dusk::Vec3(1, -1, 0)};

float Now() { return dusk::GameTime().time; }

}  // namespace

void FlockEntity::Describe(dusk::Schema<FlockEntity>& s) {
  s.Field("separationWeight", &FlockEntity::separationWeight)
      .Field("alignmentWeight", &FlockEntity::alignmentWeight)
      .Field("cohesionWeight", &FlockEntity::cohesionWeight)
      .Field("fellowSpeed", &FlockEntity::fellowSpeed)
      .Field("transferRadius", &FlockEntity::transferRadius)
      .Field("maxRadius", &FlockEntity::maxRadius)
      .Field("minRadius", &FlockEntity::minRadius)
      .Field("fellowRadius", &FlockEntity::fellowRadius)
      .Field("bodyRadius", &FlockEntity::bodyRadius)
      .Field("RotateSpeed", &FlockEntity::RotateSpeed)
      .Field("velocityFactor", &FlockEntity::velocityFactor)
      .Field("obstacleSenserDistance", &FlockEntity::obstacleSenserDistance)
      .Field("wanderScope", &FlockEntity::wanderScope)
      .Field("wanderIntensity", &FlockEntity::wanderIntensity)
      .Field("IsDummy", &FlockEntity::IsDummy);
}

void FlockEntity::OnCreated() {
  id_ = nextId_++;
  entities_.push_back(this);
  Avatar = GetTransform().FindDeep("avatar");
  sensorBlocked_.fill(false);
  dusk::Transform* avatar = Avatar.Get();
  if (!avatar) {
    dusk::log::Warning("flocking entity {}: its template has no child \"avatar\"; it does not fly", Owner().Name());
    return;
  }
  // Taken before the raise, so the anchor is the avatar's original place and not the raised one.
  anchorOffset_ = avatar->LocalPosition();
  dusk::RaycastHit hit;
  const bool blocked = dusk::PhysicsWorld::Get().Raycast(dusk::Ray{avatar->Position(), dusk::kUp}, kRaiseProbe, &hit,
                                                         Layers::SceneLayerMasks, dusk::QueryTriggers::Ignore);
  // A ceiling 2 m up gives a raise of 1.9 m, just short of touching it; with nothing in the way
  // the avatar goes up the full 3 m.
  const float raise = blocked ? hit.distance * kRaiseShare : kRaiseProbe;
  avatar->SetLocalPosition(avatar->LocalPosition() + dusk::kUp * raise);
}

void FlockEntity::Init(Actor& actor) {
  owner_ = actor;
  if (IsDummy) return;
  if (dusk::Transform* avatar = Avatar.Get()) avatar->SetParent(nullptr, true);
}

bool FlockEntity::IsFlying() const { return !IsDummy && owner_ && Avatar; }

void FlockEntity::OnFrame() {
  if (!IsFlying()) return;
  dusk::Transform& avatar = *Avatar;
  const float dt = dusk::GameTime().deltaTime;
  anchor_ = GetTransform().TransformPoint(anchorOffset_);
  float d = dusk::Distance(avatar.Position(), anchor_);

  // The start value of -1000 lets the first jump happen at once; after that the gap keeps an
  // avatar from jumping again within a second.
  if (Now() - lastTransferTime_ > kTransferGap && d > transferRadius) {
    avatar.SetPosition(anchor_);
    lastTransferTime_ = Now();
    // The distance is used again below, so it must match the new position: otherwise the avatar
    // would still steer home at top speed.
    d = 0;
  }

  // Being too far away settles it without a ray; nearer in, scene geometry between avatar and
  // anchor also sends it home.
  IsSteering =
      d > maxRadius || dusk::PhysicsWorld::Get().Linecast(avatar.Position(), anchor_, nullptr, Layers::SceneLayerMasks,
                                                          dusk::QueryTriggers::Ignore);
  dusk::Vec3 desired;
  // IsAvoiding still holds last frame's result here, because Avoid runs further down. An avatar
  // that was dodging therefore aims for its anchor and leaves the flock out of account.
  if (IsSteering || IsAvoiding) {
    desired = dusk::Normalize(anchor_ - avatar.Position());
  } else {
    desired = FlockDirection();
    // Without neighbours the flock direction is zero, so the wander noise alone keeps a lone
    // avatar moving.
    if (dusk::LengthSq(desired) < kStill * kStill) desired += Wander();
  }
  desired = Avoid(desired, dt);
  desired = desired * MoveSpeed(d);
  // While avoiding, the sensor's direction stands; PushOut replaces only a velocity that is
  // practically zero.
  if (dusk::Length(desired) < kStill && !IsAvoiding) desired = PushOut();

  // Closes a share of the gap each frame: at 0.02 s and a factor of 5, a tenth of it.
  velocity_ = dusk::Lerp(velocity_, desired, dt * velocityFactor);
  avatar.SetPosition(avatar.Position() + velocity_ * dt);

  if (const CharacterMotor* motor = owner_->Motor()) {
    dusk::Vec3 look = motor->AimTarget() - avatar.Position();
    // Only the heading turns; an aim point straight above or below leaves no direction to look in,
    // hence the length test.
    look.y = 0;
    if (dusk::LengthSq(look) > 0)
      avatar.SetRotation(dusk::Slerp(avatar.Rotation(), dusk::LookRotation(look), dt * RotateSpeed));
  }
}

// Blends three unit directions, so the weights alone set their strength and distances affect only
// where each one points. The sum is not normalised: with the default weights its length can reach
// 1.2.
dusk::Vec3 FlockEntity::FlockDirection() const {
  const dusk::Vec3 self = Avatar->Position();
  dusk::Vec3 centre(0.0f), heading(0.0f), separation(0.0f);
  int neighbours = 0;
  int separated = 0;
  for (const FlockEntity* other : entities_) {
    if (other == this || !other->IsFlying()) continue;
    const dusk::Transform& avatar = *other->Avatar;
    const dusk::Vec3 position = avatar.Position();
    if (dusk::LengthSq(position - self) >= mRadiusDistance * mRadiusDistance) continue;
    ++neighbours;
    centre += position;
    heading += avatar.Forward();
    dusk::Vec3 offset = position - self;
    // Two avatars on the same spot part along a random direction.
    if (dusk::Length(offset) < std::numeric_limits<float>::min()) offset = GameRandom().InsideUnitSphere();
    // Closer neighbours push harder: one at 1 m counts 1.5, one at 2 m counts 0.5. The offsets
    // point toward the neighbours, so the average is negated after the loop.
    separation += dusk::Normalize(offset) * (mRadiusDistance - dusk::Length(offset));
    ++separated;
  }
  if (neighbours == 0) return dusk::Vec3(0.0f);
  if (separated > 0) separation = -(separation / static_cast<float>(separated));
  heading = heading / static_cast<float>(neighbours);
  const dusk::Vec3 cohesion = centre / static_cast<float>(neighbours) - self;
  return dusk::Normalize(separation) * separationWeight + dusk::Normalize(cohesion) * cohesionWeight +
         dusk::Normalize(heading) * alignmentWeight;
}

// Turns forward by three noise values, each centred on zero and scaled by wanderScope: a sample of
// 0.75 gives 22.5 degrees at a scope of 90. The avatar's instance id shifts the sampling point, so
// avatars drift differently at the same moment.
dusk::Vec3 FlockEntity::Wander() const {
  const float n = static_cast<float>(Avatar->Owner().InstanceId() & 0xffffffffu);
  const float b = (n * 0.001f) * (n * 0.001f);
  const float t = Now() * wanderIntensity;
  const float p1 = dusk::PerlinNoise(t, b);
  const float p2 = dusk::PerlinNoise(b + t, b);
  const float p3 = dusk::PerlinNoise(2 * b + t, b);
  return dusk::Euler(dusk::Vec3(p1 - 0.5f, p2 - 0.5f, p3 - 0.5f) * wanderScope) * dusk::kForward;
}

bool FlockEntity::IsFree(dusk::Vec3 direction, float length) const {
  // The ray starts at the avatar's centre, so the body radius is added: 0.75 + 2 = 2.75 m with the
  // defaults.
  return !dusk::PhysicsWorld::Get().Raycast(dusk::Ray{Avatar->Position(), dusk::Normalize(direction)},
                                            bodyRadius + length, nullptr, Layers::ObstacleLayerMasks,
                                            dusk::QueryTriggers::Ignore);
}

// Returns the desired direction if it is clear, else the first clear sensor direction at the same
// scale. Blocked sensors stay marked over later frames and are skipped until a search finds none
// clear, which wipes the marks.
dusk::Vec3 FlockEntity::Avoid(dusk::Vec3 desired, float dt) {
  const float lookAhead = std::max(obstacleSenserDistance, dusk::Length(desired) * dt);
  if (IsFree(desired, lookAhead)) {
    IsAvoiding = false;
    return desired;
  }
  IsAvoiding = true;
  const dusk::Quat r = dusk::LookRotation(desired);
  const int count = static_cast<int>(kSensors.size());
  for (int step = 0; step < count; ++step) {
    // Starts at the sensor that last worked and wraps round, so the avatar keeps to one way past
    // an obstacle instead of flickering between sides. From 7 the order is 7, 8, 0, 1 and so on.
    const int i = (sensorIndex_ + step) % count;
    if (sensorBlocked_[static_cast<size_t>(i)]) continue;
    const dusk::Vec3 direction = r * kSensors[static_cast<size_t>(i)];
    if (IsFree(direction, lookAhead)) {
      sensorIndex_ = i;
      // The diagonal sensors are about 1.41 long, so they also give a faster move.
      return direction * dusk::Length(desired);
    }
    sensorBlocked_[static_cast<size_t>(i)] = true;
  }
  // Every sensor failed: keep the desired direction and search afresh next frame.
  sensorBlocked_.fill(false);
  return desired;
}

// With the default radii, 5 m from the anchor gives 12 m/s, 3.5 m gives 6, 2 m gives 3, and within
// 1 m the speed is a flat 1 m/s.
float FlockEntity::MoveSpeed(float distance) const {
  if (distance > fellowRadius) return fellowSpeed;
  if (distance > maxRadius) return fellowSpeed * 0.5f;
  if (distance > minRadius) return fellowSpeed * 0.25f;
  return 1;
}

dusk::Vec3 FlockEntity::PushOut() const {
  const dusk::Vec3 self = Avatar->Position();
  const size_t count = dusk::PhysicsWorld::Get().OverlapSphere(self, bodyRadius, overlaps_, Layers::ObstacleLayerMasks,
                                                               dusk::QueryTriggers::Ignore);
  if (count == 0) return dusk::Vec3(0.0f);
  dusk::Vec3 sum(0.0f);
  for (size_t i = 0; i < count; ++i) {
    const dusk::Vec3 away = self - overlaps_[i]->ClosestPoint(self);
    // The nearer the surface, the stronger the push: 0.25 m from the centre with a 0.75 m body
    // gives 0.5. The average over all overlaps is used as a velocity.
    sum += dusk::Normalize(away) * (bodyRadius - dusk::Length(away));
  }
  return sum / static_cast<float>(count);
}

void FlockEntity::OnDestroyed() {
  // Comes before the dummy check because every entity joined the list, and a raw pointer left
  // behind would be read by the others' neighbour search.
  entities_.erase(std::remove(entities_.begin(), entities_.end(), this), entities_.end());
  if (IsDummy) return;
  // The detached avatar belongs to no one else; an attached one goes with this object anyway.
  if (dusk::Transform* avatar = Avatar.Get(); avatar && !avatar->IsChildOf(GetTransform()))
    dusk::Destroy(avatar->Owner());
}

}  // namespace duskline
