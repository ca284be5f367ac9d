/*
 * Models a box-shaped cover that bodies use from the side opposite its Forward, in a frame made of
 * its yaw and position. Enabled covers sit in one shared list, which OnStart searches to link
 * neighbours end to end before it measures the cover and freezes its size and corners. Distance
 * and corner queries rest on ClosestPointTo, which brings a point onto the near face. GetClimbAt
 * also casts rays into the scene to tell whether the cover can be climbed or vaulted.
 */
#include "game/characters/Cover.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/characters/CoverSearch.h"
#include "game/core/Layers.h"

namespace duskline {

using dusk::Vec3;

namespace {

std::vector<dusk::Ref<Cover>>& Registry() {
  static std::vector<dusk::Ref<Cover>> covers;
  return covers;
}

/// The point of segment a-b nearest to p.
Vec3 ClosestOnSegment(Vec3 a, Vec3 b, Vec3 p) {
  Vec3 ab = b - a;
  float lengthSq = dusk::LengthSq(ab);
  // A segment without length has no direction, and dividing by its squared length would fail.
  if (lengthSq <= dusk::kEpsilon) return a;
  // The clamp holds the result between the ends when p projects beyond them.
  return a + ab * dusk::Clamp01(dusk::Dot(p - a, ab) / lengthSq);
}

bool SceneRay(Vec3 origin, Vec3 direction, float distance) {
  return dusk::PhysicsWorld::Get().Raycast({origin, direction}, distance, nullptr, Layers::SceneLayerMasks,
                                           dusk::QueryTriggers::Ignore);
}

}  // namespace

void Cover::Describe(dusk::Schema<Cover>& s) {
  s.Field("OpenLeft", &Cover::OpenLeft)
      .Field("OpenRight", &Cover::OpenRight)
      .Field("AdjacentDistance", &Cover::AdjacentDistance)
      .Field("LeftAdjacent", &Cover::LeftAdjacent)
      .Field("RightAdjacent", &Cover::RightAdjacent)
      .Field("LeftCornerPosition", &Cover::LeftCornerPosition)
      .Field("RightCornerPosition", &Cover::RightCornerPosition);
}

const std::vector<dusk::Ref<Cover>>& Cover::All() { return Registry(); }

void Cover::OnCreated() { box_ = Owner().GetComponent<dusk::BoxCollider>(); }

void Cover::OnEnabled() { Registry().emplace_back(this); }

void Cover::OnDisabled() {
  auto& covers = Registry();
  covers.erase(std::remove(covers.begin(), covers.end(), dusk::Ref<Cover>(this)), covers.end());
}

void Cover::OnDestroyed() { CoverSearch::Forget(Owner()); }

void Cover::OnStart() {
  // Looks again in case the collider was added after OnCreated.
  if (!box_) box_ = Owner().GetComponent<dusk::BoxCollider>();
  if (!LeftAdjacent) {
    // Our left end is matched with the other cover's right end. Seen from the other cover the
    // angle changes sign, so -120..60 here is -60..120 there, the range used for right neighbours;
    // that is why both links can be set at once.
    if (Cover* found = findAdjacentTo(LeftCorner(Bottom(), 0), -120, 60, false)) {
      LeftAdjacent = found;
      found->RightAdjacent = this;
    }
  }
  if (!RightAdjacent) {
    if (Cover* found = findAdjacentTo(RightCorner(Bottom(), 0), -60, 120, true)) {
      RightAdjacent = found;
      found->LeftAdjacent = this;
    }
  }
  const dusk::Transform& t = GetTransform();
  dusk::BoxCollider* box = Box();
  Vec3 size = box ? box->Size() : Vec3(1.0f);
  Vec3 centre = t.TransformPoint(box ? box->Centre() : Vec3(0.0f));
  Vec3 scale = t.LossyScale();
  float w = size.x * scale.x;
  float h = size.y * scale.y;
  // Half a metre in from the end, half a metre from the centre towards the user's side, and 0.1 m
  // above the bottom. A cover 4 m wide puts the two points 1.5 m to either side of the centre.
  LeftCornerPosition = centre - t.Right() * (w / 2 - 0.5f) - t.Forward() * 0.5f - t.Up() * (h / 2 - 0.1f);
  RightCornerPosition = centre + t.Right() * (w / 2 - 0.5f) - t.Forward() * 0.5f - t.Up() * (h / 2 - 0.1f);

  // Measure first, then switch the caches on: the measurements read the live values.
  width_ = Width();
  height_ = Height();
  depth_ = Depth();
  top_ = (centre + t.Up() * (h / 2)).y;
  bottom_ = (centre - t.Up() * (h / 2)).y;
  corners_ = ComputeCorners();
  // From here on size, top, bottom and corners are fixed while angle and position are still read
  // live, so a cover moved after its start would mix old and new values.
  measured_ = true;
}

dusk::BoxCollider* Cover::Box() const { return box_ ? box_.Get() : Owner().GetComponent<dusk::BoxCollider>(); }

float Cover::Angle() const { return GetTransform().EulerAnglesWorld().y; }

// Pitch and roll are dropped, so Forward and Right stay level even on a tilted cover.
dusk::Quat Cover::YawRotation() const { return dusk::AngleAxis(Angle(), dusk::kUp); }

Vec3 Cover::Forward() const { return YawRotation() * dusk::kForward; }

Vec3 Cover::Right() const { return YawRotation() * dusk::kRight; }

float Cover::Width() const {
  if (measured_) return width_;
  // A world vector of length 1 shrinks by the scale when taken into local space, so the inverse of
  // its local length is the extent: a scale of 4 gives 0.25 and so a width of 4. The collider's
  // Size plays no part.
  float length = dusk::Length(GetTransform().InverseTransformVector(YawRotation() * dusk::kRight));
  return length > dusk::kEpsilon ? 1 / length : 0;
}

float Cover::Depth() const {
  if (measured_) return depth_;
  float length = dusk::Length(GetTransform().InverseTransformVector(YawRotation() * dusk::kForward));
  return length > dusk::kEpsilon ? 1 / length : 0;
}

float Cover::Height() const {
  if (measured_) return height_;
  dusk::BoxCollider* box = Box();
  return box ? box->Size().y * GetTransform().LossyScale().y : 0;
}

float Cover::Top() const {
  if (measured_) return top_;
  dusk::BoxCollider* box = Box();
  return box ? box->WorldBounds().Max().y : GetTransform().Position().y;
}

float Cover::Bottom() const {
  if (measured_) return bottom_;
  dusk::BoxCollider* box = Box();
  return box ? box->WorldBounds().Min().y : GetTransform().Position().y;
}

bool Cover::isAdjacent(const Cover* other, Vec3 position, float minAngle, float maxAngle) const {
  if (!other) return false;
  // Measured to the nearest point of the other cover's near face, not to its corner as in
  // findAdjacentTo.
  if (dusk::Distance(position, other->ClosestPointTo(position, 0, 0)) > AdjacentDistance) return false;
  float delta = dusk::DeltaAngle(Angle(), other->Angle());
  return delta >= minAngle && delta <= maxAngle;
}

bool Cover::IsLeftAdjacent(const Cover* cover, Vec3 position) const { return isAdjacent(cover, position, -120, 60); }

bool Cover::IsRightAdjacent(const Cover* cover, Vec3 position) const { return isAdjacent(cover, position, -60, 120); }

Cover* Cover::findAdjacentTo(Vec3 point, float minAngle, float maxAngle, bool useLeftCorner) const {
  Cover* best = nullptr;
  float bestDistance = 0;
  for (const dusk::Ref<Cover>& ref : Registry()) {
    Cover* other = ref.Get();
    if (!other || other == this) continue;
    // Taking the corner at the height of the point leaves height out of the distance, so covers
    // with different bottoms can still be neighbours.
    Vec3 corner = useLeftCorner ? other->LeftCorner(point.y, 0) : other->RightCorner(point.y, 0);
    float distance = dusk::Distance(corner, point);
    if (distance > AdjacentDistance) continue;
    float delta = dusk::DeltaAngle(Angle(), other->Angle());
    if (delta < minAngle || delta > maxAngle) continue;
    // The nearest candidate wins; at equal distance the one listed first stays.
    if (!best || distance < bestDistance) {
      best = other;
      bestDistance = distance;
    }
  }
  return best;
}

Vec3 Cover::ClosestPointTo(Vec3 point, float sideRadius, float frontRadius) const {
  return ClosestPointTo(point, sideRadius, sideRadius, frontRadius);
}

Vec3 Cover::ClosestPointTo(Vec3 point, float leftSideRadius, float rightSideRadius, float frontRadius) const {
  dusk::Quat yaw = YawRotation();
  Vec3 position = GetTransform().Position();
  // Undoes yaw and position but not scale, so local lengths are still metres.
  Vec3 q = dusk::Inverse(yaw) * (point - position);
  float w = Width(), d = Depth();
  // The near face lies at z = -d/2, and keeping q.y makes the answer level with the point. For
  // width 4, depth 1, side radii 0.5 and front radius 0.3, a local point (5, 0, -3) is held to x =
  // 1.5 and set out to z = -0.8.
  Vec3 a(-w / 2, q.y, -d / 2);
  Vec3 b(w / 2, q.y, -d / 2);
  Vec3 along = dusk::Normalize(b - a);
  a += along * leftSideRadius;
  b -= along * rightSideRadius;
  return yaw * ClosestOnSegment(a, b, q) + position - Forward() * frontRadius;
}

Cover::Corners Cover::ComputeCorners() const {
  Vec3 position = GetTransform().Position();
  // Points far beyond both ends are clamped to the ends of the near face, which are the corners.
  return {ClosestPointTo(position + Left() * 999.0f, 0, 0), ClosestPointTo(position + Right() * 999.0f, 0, 0)};
}

Vec3 Cover::LeftCorner(float y, float offset) const {
  // A positive offset moves outwards past the end and a negative one inwards along the cover;
  // ClosestCornerTo and GetClimbAt rely on the negative case.
  Vec3 p = (measured_ ? corners_ : ComputeCorners()).left + Left() * offset;
  p.y = y;
  return p;
}

Vec3 Cover::RightCorner(float y, float offset) const {
  Vec3 p = (measured_ ? corners_ : ComputeCorners()).right + Right() * offset;
  p.y = y;
  return p;
}

float Cover::LeftCornerDistance(Vec3 position) const { return dusk::Distance(position, LeftCorner(position.y, 0)); }

float Cover::RightCornerDistance(Vec3 position) const { return dusk::Distance(position, RightCorner(position.y, 0)); }

int Cover::ClosestCornerTo(Vec3 point, float radius, Vec3& position) const {
  // Both corners are taken at height 0. The point's height adds equally to both distances, so it
  // does not change which is nearer, but the returned position has y = 0 and the caller must
  // supply the height.
  Vec3 left = LeftCorner(0, -radius);
  Vec3 right = RightCorner(0, -radius);
  if (dusk::Distance(point, left) < dusk::Distance(point, right)) {
    position = left;
    return -1;
  }
  position = right;
  return 1;
}

int Cover::ClosestCornerToSegment(Vec3 a, Vec3 b, float radius, Vec3& position) const {
  Vec3 left = LeftCorner(0, -radius);
  Vec3 right = RightCorner(0, -radius);
  // Each corner is compared with its own nearest point on the segment; a tie goes to the right
  // corner, as in ClosestCornerTo.
  if (dusk::Distance(left, ClosestOnSegment(a, b, left)) < dusk::Distance(right, ClosestOnSegment(a, b, right))) {
    position = left;
    return -1;
  }
  position = right;
  return 1;
}

bool Cover::IsInFront(Vec3 observer, bool isOld) const {
  Vec3 direction = dusk::Normalize(ClosestPointTo(observer, 0, 0) - observer);
  // The line from the observer to the cover must run nearly along Forward: within about 18
  // degrees, or about 32 when isOld is set.
  return dusk::Dot(direction, Forward()) >= (isOld ? 0.85f : 0.95f);
}

bool Cover::IsFront(float angle, float margin) const {
  // A positive margin narrows the sector: 10 leaves -80..80 here and moves IsBack out to beyond
  // 100, so angles between the two are neither front nor back.
  float d = dusk::DeltaAngle(angle, Angle());
  return d >= -90 + margin && d <= 90 - margin;
}

bool Cover::IsBack(float angle, float margin) const {
  float d = dusk::DeltaAngle(angle, Angle());
  return d <= -90 - margin || d >= 90 + margin;
}

bool Cover::IsLeft(float angle, float margin) const {
  float d = dusk::DeltaAngle(angle, Angle());
  // The side sectors overlap front and back: with no margin, a difference of 45 is both front and
  // left.
  return d >= margin && d <= 180 - margin;
}

bool Cover::IsRight(float angle, float margin) const {
  float d = dusk::DeltaAngle(angle, Angle());
  return d >= -180 + margin && d <= -margin;
}

CoverClimb Cover::GetClimbAt(Vec3 position, float radius, float maxClimbHeight, float maxVaultHeight,
                             float maxVaultDistance) const {
  float width = Width();
  if (width <= dusk::kEpsilon) return CoverClimb::No;
  // Position along the cover as a share of its width, 0 at the left corner and 1 at the right.
  // Beyond an end it is accepted only when a neighbour continues the cover there.
  float x = dusk::Dot(Right(), position - LeftCorner(position.y, 0)) / width;
  if ((x < 0 && !LeftAdjacent) || (x > 1 && !RightAdjacent)) return CoverClimb::No;
  float height = Height();
  if (height > maxClimbHeight && height > maxVaultHeight) return CoverClimb::No;

  float top = Top();
  Vec3 forward = Forward();
  // A point on the top edge: x' along the cover (0 left end, 1 right end), h above the top.
  auto probe = [&](float along, float h) { return LeftCorner(top + h, -width * along); };
  // Three columns span the body: radius 0.4 on a width of 4 gives s = 0.1, so a body in the middle
  // tests 0.4, 0.5 and 0.6. One blocked column is enough to refuse.
  float s = radius / width;
  const float samples[3] = {x - s, x, x + s};
  for (float along : samples) {
    // Just above the edge, looking across: something standing on the top blocks the way.
    if (SceneRay(probe(along, 0.1f), forward, 0.5f)) return CoverClimb::No;
    // Headroom on the near side, from 0.2 m before the face and a little below the top.
    if (SceneRay(probe(along, -0.2f) - forward * 0.2f, dusk::kUp, 2)) return CoverClimb::No;
    // Headroom over the cover itself, 0.3 m past the edge.
    if (SceneRay(probe(along, 0.1f) + forward * 0.3f, dusk::kUp, 2)) return CoverClimb::No;
  }
  if (height >= maxVaultHeight) return CoverClimb::Climb;
  // Looks down from 0.1 m above the top at the far end of the vault, reaching 0.4 m below the top.
  // A hit means there is still something to stand on there, so the body climbs up instead of
  // vaulting over.
  for (float along : samples)
    if (SceneRay(probe(along, 0.1f) + forward * maxVaultDistance, dusk::kDown, 0.5f)) return CoverClimb::Climb;
  return CoverClimb::Vault;
}

}  // namespace duskline
