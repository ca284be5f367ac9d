/*
 * Flies a rigid body by adding lift, yaw torque and forward force in each physics step.
 * `AimTarget` and `AimStop` only write the wanted input to `hMove` and `AimTiltAngle`;
 * `OnPhysicsStep` eases those into `hTurn`, `hAimTilt` and `hTilt` and applies the result. Yaw
 * comes from physics, while pitch and roll are written straight to the model's transform.
 */
#include "game/battle/HelicopterController.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/characters/Actor.h"
#include "game/characters/CharacterMotor.h"
#include "game/core/Layers.h"

namespace duskline {

namespace {
constexpr float kGroundRay = 300;    // m
constexpr float kOnGroundBelow = 2;  // m
constexpr float kMaxRotorPitch = 1.2f;
constexpr float kRotorPitchForce = 40;  // engine force at which the rotor sounds at normal pitch
constexpr float kMaxAimTilt = 25;       // degrees
}  // namespace

void HelicopterController::Describe(dusk::Schema<HelicopterController>& s) {
  s.Field("HelicopterSound", &HelicopterController::HelicopterSound)
      .Field("HelicopterModel", &HelicopterController::HelicopterModel)
      .Field("TurnForce", &HelicopterController::TurnForce)
      .Field("ForwardForce", &HelicopterController::ForwardForce)
      .Field("ForwardTiltForce", &HelicopterController::ForwardTiltForce)
      .Field("TurnTiltForce", &HelicopterController::TurnTiltForce)
      .Field("EffectiveHeight", &HelicopterController::EffectiveHeight)
      .Field("turnForcePercent", &HelicopterController::turnForcePercent)
      .Field("_engineForce", &HelicopterController::_engineForce);
}

void HelicopterController::OnCreated() {
  actor_ = GetComponent<duskline::Actor>();
  // A body set in the data wins over the object's own. With neither, `OnPhysicsStep` returns at
  // once.
  if (!HelicopterModel) HelicopterModel = GetComponent<dusk::RigidBody>();
  if (!HelicopterModel) dusk::log::Warning("helicopter {}: no rigid body to fly; it stays where it is", Owner().Name());
}

void HelicopterController::SetEngineForce(float value) {
  _engineForce = value;
  // A force of 11.5 gives pitch 11.5 / 40 = 0.29; from 48 upward the pitch stays at 1.2.
  if (dusk::AudioSource* sound = HelicopterSound.Get())
    sound->Pitch = std::clamp(value / kRotorPitchForce, 0.0f, kMaxRotorPitch);
}

void HelicopterController::OnPhysicsStep() {
  dusk::RigidBody* model = HelicopterModel.Get();
  if (!model) return;
  const float dt = dusk::GameTime().fixedDeltaTime;
  const dusk::Transform& t = GetTransform();

  dusk::RaycastHit hit;
  // The ray follows the craft's own down, so a tilted craft measures a slanted distance. A miss
  // keeps the last values.
  if (dusk::PhysicsWorld::Get().Raycast(dusk::Ray{t.Position(), -t.Up()}, kGroundRay, &hit, Layers::SceneLayerMasks,
                                        dusk::QueryTriggers::Ignore)) {
    distanceToGround = hit.distance;
    pointToGround = hit.point;
    IsOnGround = distanceToGround < kOnGroundBelow;
  }
  const float mass = model->Mass();
  // World height, not height above ground: at y = 25 of 100 the fade is 0.75, so a force of 11.5
  // lifts with 8.6 per unit of mass. `EffectiveHeight` must not be 0.
  const float fade = 1.0f - std::clamp(model->Position().y / EffectiveHeight, 0.0f, 1.0f);
  model->AddForce(dusk::kUp * (dusk::Lerp(0.0f, _engineForce, fade) * mass));

  const float t01 = std::max(0.0f, hMove.y);
  // Forward input weakens the turn: at y = 0.5 it is 0.9 of `hMove.x`, at y = 1 only 0.3. Backward
  // input leaves it whole, since `t01` is then 0.
  const float turn = dusk::Lerp(hMove.x, hMove.x * (turnForcePercent - std::fabs(hMove.y)), t01);
  hTurn = dusk::Lerp(hTurn, TurnForce * turn, dt * TurnForce);
  model->AddRelativeTorque(dusk::Vec3(0.0f, hTurn * mass, 0.0f));
  model->AddRelativeForce(dusk::kForward * (hMove.y * ForwardForce * mass));

  // Must come before `hTilt.y`, which reads it; the aim pitch is thus smoothed twice.
  hAimTilt = dusk::Lerp(hAimTilt, AimTiltAngle, dt);
  hTilt.x = dusk::Lerp(hTilt.x, hMove.x * TurnTiltForce, dt);
  hTilt.y = dusk::Lerp(hTilt.y, hMove.y * ForwardTiltForce + hAimTilt, dt);
  dusk::Transform& modelTransform = model->GetTransform();
  // The current yaw is written back unchanged so that the torque's turning survives.
  modelTransform.SetLocalEulerAngles(dusk::Vec3(hTilt.y, modelTransform.LocalEulerAngles().y, -hTilt.x));
}

void HelicopterController::AimTarget(dusk::Vec3 target, float /*keepDistance*/, float /*maxDistance*/) {
  const duskline::Actor* actor = actor_.Get();
  const CharacterMotor* body = actor ? actor->Motor() : nullptr;
  const dusk::Vec3 head = body ? body->HeadPosition() : GetTransform().Position();
  const dusk::Vec3 d = target - head;
  const dusk::Transform& t = GetTransform();
  dusk::Vec3 forward = t.Forward();
  forward.y = 0;
  dusk::Vec3 flat = d;
  flat.y = 0;
  // Both vectors are flattened so that height and tilt do not affect the turn; a target 90 degrees
  // to one side gives an input of magnitude 0.5.
  hMove.x = dusk::SignedAngle(forward, flat, dusk::kUp) / 180.0f;
  AimTiltAngle = std::clamp(dusk::SignedAngle(t.Forward(), d, t.Right()), -kMaxAimTilt, kMaxAimTilt);
}

// Clears only the targets; the smoothed turn and tilt ease back over the following physics steps.
void HelicopterController::AimStop() {
  hMove = dusk::Vec2(0.0f);
  AimTiltAngle = 0;
}

// Holds until the next physics step whose ray hits, which sets the flag again from the distance.
void HelicopterController::OnCollisionEnter(dusk::Collider&, const dusk::Collision&) { IsOnGround = true; }
void HelicopterController::OnCollisionExit(dusk::Collider&, const dusk::Collision&) { IsOnGround = false; }

}  // namespace duskline
