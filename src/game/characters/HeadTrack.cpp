/*
 * Turns the spine and head toward a look position in two stages. UpdateHeadTrack picks the
 * position, measures its angles from the actor, and eases weights and angles toward them or toward
 * zero. It then hands a far point in the eased direction to SetLookAtPosition, which eases again
 * and spreads the turn over the bones. OnStart must run first, since it finds the bones and
 * measures the head height.
 */
#include "game/characters/HeadTrack.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/characters/Actor.h"

namespace duskline {

namespace {

constexpr int kMaxSpines = 4;
constexpr float kLookDistance = 100;  // Metres to the look point.

// Share of the remaining way covered this frame: rate 10 at 0.02 s gives 0.2. The clamp keeps a
// long frame, here 0.1 s or more, from overshooting the target.
float Factor(float rate) { return dusk::Clamp01(rate * dusk::GameTime().deltaTime); }

bool Outside(float v, dusk::Vec2 limit) { return v < limit.x || v > limit.y; }

}  // namespace

HeadTrack::HeadTrack(Actor& actor) : actor_(&actor) {}

void HeadTrack::OnStart() {
  Actor* actor = actor_.Get();
  if (!actor) return;
  dusk::Animator* animator = actor->GetComponent<dusk::Animator>();
  if (autoFindBones && animator) {
    head = animator->Bone(dusk::HumanBone::Head);
    spines.clear();
    if (dusk::Transform* h = head.Get()) {
      if (!forwardReference) {
        dusk::SceneObject& reference = dusk::World::Get().Create("FWRF", h);
        reference.GetTransform().SetLocalPosition(dusk::Vec3(0.0f));
        reference.GetTransform().SetRotation(actor->GetTransform().Rotation());
        forwardReference = &reference.GetTransform();
      }
      // Climbs from the head's parent and stops short of the hips, so the pelvis is never turned.
      // Without a hips bone the list stays empty and the head does all the turning.
      if (const dusk::Transform* hips = animator->Bone(dusk::HumanBone::Hips))
        for (dusk::Transform* t = h->Parent(); t && t != hips && static_cast<int>(spines.size()) < kMaxSpines;
             t = t->Parent())
          spines.emplace_back(t);
    }
  }
  headHeight = head ? dusk::Distance(actor->GetTransform().Position(), head->Position()) : 1.0f;
  if (spines.empty()) dusk::log::Info("Headtrack Spines missing");
}

dusk::Vec3 HeadTrack::HeadPoint() const {
  const dusk::Transform& t = actor_->GetTransform();
  // Uses the height measured at the start rather than the head bone, so the bone's own motion does
  // not feed back into the angles.
  return t.Position() + t.Up() * headHeight;
}

dusk::Vec2 HeadTrack::AnglesOf(dusk::Vec3 direction) const {
  const dusk::Vec3 local = dusk::Inverse(actor_->GetTransform().Rotation()) * direction;
  const float flat = std::sqrt(local.x * local.x + local.z * local.z);
  // A zero direction has no angles and counts as straight ahead. Otherwise, in the actor's frame,
  // (1, 0, 1) gives 45 degrees horizontally and (0, 1, 1) gives -45 vertically.
  if (flat <= 0 && local.y == 0) return dusk::Vec2(0.0f);
  return {dusk::DeltaAngle(0, -std::atan2(local.y, flat) * dusk::kRadToDeg),
          dusk::DeltaAngle(0, std::atan2(local.x, local.z) * dusk::kRadToDeg)};
}

void HeadTrack::SetTemporaryLookPoint(dusk::Vec3 point, float time) {
  temporaryPoint_ = point;
  temporaryTime_ = time;
}

void HeadTrack::RemoveLookTarget(dusk::Transform* target) {
  if (lookTarget_.Get() == target) lookTarget_ = nullptr;
}

void HeadTrack::ResetValues() { xRotation = yRotation = headWeight_ = bodyWeight_ = xAngle = yAngle = 0; }

void HeadTrack::UpdateHeadTrack() {
  Actor* actor = actor_.Get();
  if (!actor || !actor->IsAlive() || IgnoreHeadTrack()) return;
  // The target's position is copied, so when the target is removed or gone the look stays on its
  // last place.
  if (const dusk::Transform* target = lookTarget_.Get()) currentLookPosition = target->Position();
  dusk::Vec3 look = currentLookPosition;
  if (temporaryTime_ > 0) {
    temporaryTime_ -= dusk::GameTime().deltaTime;
    look = temporaryPoint_;
  }
  const dusk::Vec3 headPoint = HeadPoint();
  const dusk::Vec2 angles = AnglesOf(look - headPoint);
  // Leaving either range is enough. A target at 120 degrees with a limit of 100 sends weights and
  // angles back to zero instead of holding the head at the limit.
  const bool outside =
      cancelTrackOutOfAngle && (Outside(angles.y, horizontalAngleLimit) || Outside(angles.x, verticalAngleLimit));
  const float headTarget = outside ? 0.0f : (IsStrafing ? strafeHeadWeight : freeHeadWeight);
  const float bodyTarget = outside ? 0.0f : (IsStrafing ? strafeBodyWeight : freeBodyWeight);
  const dusk::Vec2 angleTarget = outside ? dusk::Vec2(0.0f) : angles;
  const float f = Factor(smooth);
  headWeight_ = dusk::Lerp(headWeight_, headTarget, f);
  bodyWeight_ = dusk::Lerp(bodyWeight_, bodyTarget, f);
  yRotation = dusk::Clamp(dusk::Lerp(yRotation, angleTarget.y, f), horizontalAngleLimit.x, horizontalAngleLimit.y);
  xRotation = dusk::Clamp(dusk::Lerp(xRotation, angleTarget.x, f), verticalAngleLimit.x, verticalAngleLimit.y);
  const dusk::Transform& t = actor->GetTransform();
  const dusk::Vec3 direction =
      dusk::AngleAxis(yRotation, t.Up()) * (dusk::AngleAxis(xRotation, t.Right()) * t.Forward());
  SetLookAtPosition(headPoint + direction * kLookDistance, headWeight_, bodyWeight_);
}

void HeadTrack::SetLookAtPosition(dusk::Vec3 point, float headWeight, float bodyWeight) {
  const dusk::Transform& t = actor_->GetTransform();
  dusk::Vec2 angles = AnglesOf(point - HeadPoint());
  // The animation may already turn the head; taking off its angles leaves only the turn still
  // needed.
  if (considerHeadAnimationForward)
    if (const dusk::Transform* h = head.Get()) angles -= AnglesOf(h->Forward());
  angles += offsetSpine + defaultOffsetSpine;
  const float f = Factor(smooth);
  xAngle = dusk::Clamp(dusk::Lerp(xAngle, angles.x, f), verticalAngleLimit.x, verticalAngleLimit.y);
  yAngle = dusk::Clamp(dusk::Lerp(yAngle, angles.y, f), horizontalAngleLimit.x, horizontalAngleLimit.y);

  // Each bone turns about the actor's up and about its own up-down axis.
  const auto turn = [&](dusk::Transform& bone, float x, float y) {
    const dusk::Quat yaw = dusk::AngleAxis(y, t.Up());
    bone.SetRotation(dusk::Normalize(yaw * bone.Rotation() * dusk::AngleAxis(x, upDownAxis)));
  };
  const float n = static_cast<float>(spines.size());
  // The spine bones share the body weight evenly and the head takes the rest. With 30 degrees,
  // body weight 0.6 and three bones, each turns 6 degrees; the head is left with 12, scaled by its
  // own weight.
  for (const auto& spine : spines)
    if (dusk::Transform* bone = spine.Get()) turn(*bone, xAngle * bodyWeight / n, yAngle * bodyWeight / n);
  if (dusk::Transform* h = head.Get()) {
    const float restX = spines.empty() ? xAngle : xAngle * (1 - bodyWeight);
    const float restY = spines.empty() ? yAngle : yAngle * (1 - bodyWeight);
    turn(*h, (restX + offsetHead.x + defaultOffsetHead.x) * headWeight,
         (restY + offsetHead.y + defaultOffsetHead.y) * headWeight);
  }
}

}  // namespace duskline
