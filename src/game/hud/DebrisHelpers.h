#pragma once
// Moving decoration: glass shards that shrink away, head-shot debris thrown out again at each use, and props that
// bob and spin.

#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Tween.h"

namespace dusk {
class Collider;
class RigidBody;
class Transform;
}  // namespace dusk

namespace duskline {

/// A glass shard: shrinks toward nothing and is destroyed `lifeline` seconds after its first frame.
class GlassPieceShrink final : public dusk::Component {
 public:
  float shrinkDuration = 2.0f;  ///< A rate: the share of the way to zero scale taken per second.
  float lifeline = 3.0f;        ///< Seconds.

  static void Describe(dusk::Schema<GlassPieceShrink>& s) {
    s.Field("shrinkDuration", &GlassPieceShrink::shrinkDuration).Field("lifeline", &GlassPieceShrink::lifeline);
  }

 protected:
  void OnStart() override;
  void OnFrame() override;
};

/// Head-shot debris: each time it is shown, its pieces start again from where the template put them and fly out;
/// after 2 s of game time their colliders go off, so the pieces stop taking part in the physics.
class HeadShotEffectHandler final : public dusk::Component {
 public:
  std::vector<dusk::Ref<dusk::Transform>> ResetObjects;

  static void Describe(dusk::Schema<HeadShotEffectHandler>& s);

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnFrame() override;

 private:
  static constexpr float kColliderSeconds = 2.0f;
  static constexpr float kThrowSpeed = 4.0f;  ///< m/s per unit of the random direction.
  struct Piece {
    dusk::Ref<dusk::Transform> transform;
    dusk::Vec3 localPosition{0.0f};
    dusk::Ref<dusk::Collider> collider;
    dusk::Ref<dusk::RigidBody> body;
  };
  std::vector<Piece> pieces_;
  float enabledAt_ = 0.0f;  ///< Game seconds.
  bool collidersOff_ = false;
  // The pieces' bodies join the physics after this component is shown: they are thrown on the next frame.
  bool throwPending_ = false;
};

/// Decorative motion: a ping-pong along one axis and a spin about another at a random rate.
class MovementScript final : public dusk::Component {
 public:
  bool X = false, Y = false, Z = false;            ///< The axis moved along; the first one set wins.
  float moveXVal = 0, moveYVal = 0, moveZVal = 0;  ///< m from the start.
  float moveTime = 1.0f;                           ///< Seconds per leg.
  dusk::Vec2 rotVal{0.0f, 0.0f};                   ///< Degrees per second: the range the spin rate is drawn from.
  bool rotateX = false, rotateY = false, rotateZ = false;  ///< Spin axis: z wins, then x, then y.

  static void Describe(dusk::Schema<MovementScript>& s);

 protected:
  void OnStart() override;
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  float spin_ = 0.0f;  ///< Degrees per second.
  dusk::TweenRef tween_;
};

}  // namespace duskline
