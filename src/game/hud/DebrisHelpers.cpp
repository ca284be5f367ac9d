/*
 * Runs three independent decorations. Shards shrink by repeated interpolation until a timed
 * destroy removes them. The head-shot handler records its pieces once at creation, restarts them
 * from that list on each enable, and does the throw and the collider cutoff in OnFrame.
 * MovementScript leaves its movement to a looping tween and applies its spin itself.
 */
#include "game/hud/DebrisHelpers.h"

#include <utility>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/core/GameHelper.h"
#include "game/hud/VisualRandom.h"

namespace duskline {

void GlassPieceShrink::OnStart() { dusk::Destroy(Owner(), lifeline); }

void GlassPieceShrink::OnFrame() {
  dusk::Transform& t = GetTransform();
  // Each frame takes a share of the scale that is left, so the shrinking slows down. At rate 2 and
  // a frame of 0.02 s the share is 0.04: 1 becomes 0.96, then 0.9216.
  t.SetLocalScale(dusk::Lerp(t.LocalScale(), dusk::Vec3(0.0f), dusk::GameTime().deltaTime * shrinkDuration));
}

void HeadShotEffectHandler::OnCreated() {
  for (const auto& ref : ResetObjects) {
    dusk::Transform* t = ref.Get();
    if (!t) continue;
    // The position is read before the first throw, so it is the one to return to. A piece may lack
    // a collider or a body; both are tested before use.
    pieces_.push_back({ref, t->LocalPosition(), t->Owner().GetComponent<dusk::Collider>(),
                       t->Owner().GetComponent<dusk::RigidBody>()});
  }
}

void HeadShotEffectHandler::OnEnabled() {
  enabledAt_ = GameHelper::GameTime();
  collidersOff_ = false;
  for (const Piece& piece : pieces_) {
    dusk::Transform* t = piece.transform.Get();
    if (!t) continue;
    t->SetLocalPosition(piece.localPosition);
    if (dusk::Collider* collider = piece.collider.Get()) collider->SetEnabled(true);
  }
  throwPending_ = true;
}

void HeadShotEffectHandler::OnFrame() {
  // The exchange clears the flag as it reads it, giving one throw per enable. Adding up to a
  // vector inside the unit sphere means no piece starts downward: (0.5, -0.2, 0) becomes (0.5,
  // 0.8, 0), then velocity (2, 3.2, 0).
  if (std::exchange(throwPending_, false))
    for (const Piece& piece : pieces_)
      if (dusk::RigidBody* body = piece.body.Get())
        body->SetVelocity((VisualRandom().InsideUnitSphere() + dusk::kUp) * kThrowSpeed);
  if (collidersOff_ || GameHelper::GameTime() - enabledAt_ <= kColliderSeconds) return;
  collidersOff_ = true;
  for (const Piece& piece : pieces_)
    if (dusk::Collider* collider = piece.collider.Get()) collider->SetEnabled(false);
}

void MovementScript::Describe(dusk::Schema<MovementScript>& s) {
  s.Field("X", &MovementScript::X).Field("Y", &MovementScript::Y).Field("Z", &MovementScript::Z);
  s.Field("moveXVal", &MovementScript::moveXVal).Field("moveYVal", &MovementScript::moveYVal);
  s.Field("moveZVal", &MovementScript::moveZVal).Field("moveTime", &MovementScript::moveTime);
  s.Field("rotVal", &MovementScript::rotVal).Field("rotateX", &MovementScript::rotateX);
  s.Field("rotateY", &MovementScript::rotateY).Field("rotateZ", &MovementScript::rotateZ);
}

void MovementScript::OnStart() {
  // Drawn once, so the rate stays constant for this object.
  spin_ = VisualRandom().Range(rotVal.x, rotVal.y);
  dusk::Vec3 offset(0.0f);
  if (X)
    offset.x = moveXVal;
  else if (Y)
    offset.y = moveYVal;
  else if (Z)
    offset.z = moveZVal;
  else
    return;
  dusk::Transform& t = GetTransform();
  // The target is relative to the local start: from y = 1 with moveYVal 0.5 the tween runs between
  // 1 and 1.5.
  tween_ = dusk::Tweens::LocalMove(t, t.LocalPosition() + offset, moveTime);
  tween_.SetEase(dusk::Ease::Linear).SetLoops(-1, dusk::LoopMode::PingPong);
}

void MovementScript::OnFrame() {
  dusk::Vec3 axis(0.0f);
  if (rotateZ)
    axis = dusk::kForward;
  else if (rotateX)
    axis = dusk::kRight;
  else if (rotateY)
    axis = dusk::kUp;
  else
    return;
  // Scaling by frame time keeps the rate independent of the frame rate: 90 degrees per second over
  // 0.02 s turns 1.8 degrees.
  GetTransform().Rotate(axis * (spin_ * dusk::GameTime().deltaTime));
}

void MovementScript::OnDestroyed() { tween_.Kill(); }

void HeadShotEffectHandler::Describe(dusk::Schema<HeadShotEffectHandler>& s) {
  s.Field("ResetObjects", &HeadShotEffectHandler::ResetObjects);
}

}  // namespace duskline
