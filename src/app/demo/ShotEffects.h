#pragma once
// Stands in for the battle until the game's own code arrives.
// The short-lived pieces a shot leaves: a spent casing tumbling away, a tracer streaking to the hit.

#include "engine/scene/Component.h"

namespace dusk {

/// Flies under gravity in its parent's space, tumbling, and is gone after its lifetime.
class Casing final : public Component {
 public:
  Vec3 Velocity{0.0f};    ///< Metres a second, parent space.
  Vec3 Spin{0.0f};        ///< Degrees a second about its own axes.
  float Gravity = 9.0f;   ///< Metres a second squared, down the parent's y.
  float Lifetime = 0.8f;  ///< Seconds.

  static void Describe(Schema<Casing>& s) {
    s.Field("Velocity", &Casing::Velocity).Field("Spin", &Casing::Spin).Field("Gravity", &Casing::Gravity);
    s.Field("Lifetime", &Casing::Lifetime);
  }

 private:
  void OnFrame() override;
  float age_ = 0;
};

/// A bright streak on this object's LineRenderer that runs from From to To and then goes out.
class Tracer final : public Component {
 public:
  Vec3 From{0.0f};       ///< World space.
  Vec3 To{0.0f};         ///< World space.
  float Speed = 240.0f;  ///< Metres a second of the streak's head.
  float Streak = 6.0f;   ///< Metres long at most.

  static void Describe(Schema<Tracer>& s) {
    s.Field("From", &Tracer::From).Field("To", &Tracer::To).Field("Speed", &Tracer::Speed);
    s.Field("Streak", &Tracer::Streak);
  }

 private:
  void OnFrame() override;
  float travelled_ = 0;  // Metres of the head along the line.
};

}  // namespace dusk
