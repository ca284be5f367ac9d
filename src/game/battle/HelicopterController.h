#pragma once
// The body of a flying enemy that the actor record marks as a helicopter: lift that fades with height, yaw torque
// and forward force from a two-axis move input, and tilt that follows the input and the aim. The air tasks steer
// it: `TakeFlight` raises the engine force, `AirAim` and `AirFire` turn it toward the target with `AimTarget`.

#include "engine/math/Math.h"
#include "engine/physics/ContactHandler.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace dusk {
class AudioSource;
class RigidBody;
}  // namespace dusk

namespace duskline {

class Actor;

class HelicopterController final : public dusk::Component, public dusk::ContactHandler {
 public:
  dusk::Ref<dusk::AudioSource> HelicopterSound;  ///< The rotor loop; its pitch follows the engine force.
  dusk::Ref<dusk::RigidBody> HelicopterModel;    ///< The body the forces act on.
  float TurnForce = 3;                           ///< Yaw torque scale, and the yaw smoothing rate.
  float ForwardForce = 10;                       ///< Forward force per unit of mass and of input.
  float ForwardTiltForce = 20;                   ///< degrees of pitch per unit of forward input
  float TurnTiltForce = 30;                      ///< degrees of roll per unit of turn input
  float EffectiveHeight = 100;                   ///< m of world height at which lift fades to nothing
  float turnForcePercent = 1.3f;                 ///< Turn reduction while moving forward.
  dusk::Vec2 hMove{0.0f};                        ///< x = turn input, y = forward input, -1..1.
  dusk::Vec2 hTilt{0.0f};                        ///< Smoothed roll (x) and pitch (y), degrees.
  float hTurn = 0;                               ///< Smoothed yaw torque per unit of mass.
  float hAimTilt = 0;                            ///< Smoothed aim pitch, degrees.
  float AimTiltAngle = 0;                        ///< Aim pitch target, degrees.
  bool IsOnGround = true;

  float EngineForce() const { return _engineForce; }
  /// Lift per unit of mass at height 0; also sets the rotor's pitch.
  void SetEngineForce(float value);
  float DistanceToGround() const { return distanceToGround; }
  dusk::Vec3 PointToGround() const { return pointToGround; }
  duskline::Actor* Actor() const { return actor_.Get(); }

  /// Turns toward `target` and pitches the aim at it. The two distances are accepted and not used.
  void AimTarget(dusk::Vec3 target, float keepDistance, float maxDistance);
  void AimStop();

  void OnCollisionEnter(dusk::Collider& self, const dusk::Collision& collision) override;
  void OnCollisionExit(dusk::Collider& self, const dusk::Collision& collision) override;

  static void Describe(dusk::Schema<HelicopterController>& s);

 protected:
  void OnCreated() override;
  void OnPhysicsStep() override;

 private:
  float _engineForce = 11.5f;  ///< m/s^2 of lift at height 0
  float distanceToGround = 0;  ///< m along the local down
  dusk::Vec3 pointToGround{0.0f};
  dusk::Ref<duskline::Actor> actor_;
};

}  // namespace duskline
