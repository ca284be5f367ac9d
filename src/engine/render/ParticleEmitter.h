#pragma once
// Particles of one emitter: spawned by rate and bursts in a cone, moved under gravity and drag, coloured and sized
// over their life, and turned into camera-facing quads. Advanced by the frame or by hand; looks randomness comes from
// its own seeded generator.

#include <cstdint>
#include <vector>

#include "engine/math/Math.h"
#include "engine/math/Random.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Schema.h"

namespace dusk {

struct ParticleSettings {
  struct Burst {
    float time = 0.0f;  ///< Seconds into the cycle.
    int count = 10;
    static void Describe(Schema<Burst>& s) { s.Field("Time", &Burst::time).Field("Count", &Burst::count); }
  };

  float duration = 1.0f;  ///< Seconds of one cycle.
  bool looping = true;
  float rate = 10.0f;  ///< Particles a second while playing.
  std::vector<Burst> bursts;
  int maxParticles = 256;
  Vec2 lifetime{0.6f, 1.0f};    ///< Seconds, lowest and highest.
  Vec2 speed{1.0f, 2.0f};       ///< Metres a second.
  Vec2 size{0.2f, 0.3f};        ///< Metres across at birth.
  Vec2 rotation{0.0f, 360.0f};  ///< Degrees at birth.
  Vec2 spin{0.0f, 0.0f};        ///< Degrees a second.
  float coneAngle = 25.0f;      ///< Half angle around the emitter's forward, degrees; 180 sprays every way.
  float radius = 0.0f;          ///< Metres: births spread over a sphere this big.
  Vec3 gravity{0.0f};           ///< Metres a second squared.
  float drag = 0.0f;            ///< Share of the speed lost a second.
  Color startColor{1, 1, 1, 1};
  Color endColor{1, 1, 1, 0};
  float endSize = 1.0f;    ///< Size at death as a share of the size at birth.
  bool worldSpace = true;  ///< Particles stay where they were born as the emitter moves.
  uint64_t seed = 1;

  static void Describe(Schema<ParticleSettings>& s) {
    using P = ParticleSettings;
    s.Field("Duration", &P::duration).Field("Looping", &P::looping).Field("Rate", &P::rate).Field("Bursts", &P::bursts);
    s.Field("MaxParticles", &P::maxParticles).Field("Lifetime", &P::lifetime).Field("Speed", &P::speed);
    s.Field("Size", &P::size).Field("Rotation", &P::rotation).Field("Spin", &P::spin).Field("ConeAngle", &P::coneAngle);
    s.Field("Radius", &P::radius).Field("Gravity", &P::gravity).Field("Drag", &P::drag);
    s.Field("StartColor", &P::startColor).Field("EndColor", &P::endColor).Field("EndSize", &P::endSize);
    s.Field("WorldSpace", &P::worldSpace).Field("Seed", &P::seed);
  }
};

class ParticleEmitter {
 public:
  struct Particle {
    Vec3 position{0.0f};
    Vec3 velocity{0.0f};
    float age = 0.0f, lifetime = 1.0f;   // Seconds.
    float size = 0.2f;                   // Metres.
    float rotation = 0.0f, spin = 0.0f;  // Degrees, degrees a second.
  };

  explicit ParticleEmitter(ParticleSettings settings = {});

  ParticleSettings settings;

  void Play();
  /// Stops emitting; live particles finish their lives unless cleared.
  void Stop(bool clear = false);
  void Clear() { particles_.clear(); }
  /// Spawns particles now at the emitter's place, playing or not.
  void Emit(int count, const Mat4& emitter);
  /// Moves time on: emits what the rate and bursts call for, ages and moves every particle.
  void Advance(float seconds, const Mat4& emitter);

  bool IsPlaying() const { return playing_; }
  /// Playing, or with particles still alive.
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  const std::vector<Particle>& Particles() const { return particles_; }

  /// Uploads the particles as quads; positions are in the world, or the emitter's space when not worldSpace.
  void Upload(Mesh& mesh) const;

 private:
  void Spawn(const Mat4& emitter);

  std::vector<Particle> particles_;
  Random random_;
  float cycleTime_ = 0.0f;  // Seconds into the current cycle.
  float owed_ = 0.0f;       // Particles the rate owes, carried between frames.
  bool playing_ = false;
  mutable std::vector<BillboardVertex> vertices_;
  mutable std::vector<uint32_t> indices_;
};

}  // namespace dusk
