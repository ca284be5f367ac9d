/*
 * Simulates one emitter's particles on the CPU and turns them into quads. Advance ages, moves and
 * removes the live particles, then walks the elapsed time cycle by cycle, spawning through Emit
 * and Spawn what bursts and rate call for. Spawn takes its values from the seeded generator in a
 * fixed order, so reordering the draws changes what a seed produces. Upload reads the particles
 * and leaves them as they are.
 */
#include "engine/render/ParticleEmitter.h"

namespace dusk {

// The seed is read from the member, not the moved-from parameter, so settings must stay declared
// before random_. Changing the seed later does not reseed the generator.
ParticleEmitter::ParticleEmitter(ParticleSettings s) : settings(std::move(s)), random_(settings.seed) {}

void ParticleEmitter::Play() {
  if (!playing_) {
    cycleTime_ = 0.0f;
    owed_ = 0.0f;
  }
  playing_ = true;
}

void ParticleEmitter::Stop(bool clear) {
  playing_ = false;
  if (clear) Clear();
}

void ParticleEmitter::Emit(int count, const Mat4& emitter) {
  for (int i = 0; i < count; ++i) Spawn(emitter);
}

void ParticleEmitter::Spawn(const Mat4& emitter) {
  if (static_cast<int>(particles_.size()) >= settings.maxParticles) return;
  const ParticleSettings& s = settings;
  Particle p;
  // A direction inside the cone around +Z.
  const float cosMax = std::cos(Clamp(s.coneAngle, 0.0f, 180.0f) * kDegToRad);
  // An even draw of the cosine, not the angle, spreads directions evenly over the cone's cap: 60
  // degrees gives z from 0.5 to 1.
  const float z = random_.Range(cosMax, 1.0f);
  const float around = random_.Range(0.0f, 2.0f * kPi);
  const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
  const Vec3 direction{ring * std::cos(around), ring * std::sin(around), z};
  const Vec3 offset = s.radius > 0.0f ? random_.InsideUnitSphere() * s.radius : kZero3;
  const float speed = random_.Range(s.speed.x, s.speed.y);
  if (s.worldSpace) {
    p.position = Vec3(emitter * Vec4(offset, 1.0f));
    p.velocity = Normalize(Vec3(emitter * Vec4(direction, 0.0f))) * speed;
  } else {
    p.position = offset;
    p.velocity = direction * speed;
  }
  // The floor keeps Upload from dividing an age by zero.
  p.lifetime = std::max(random_.Range(s.lifetime.x, s.lifetime.y), 1e-3f);
  p.size = random_.Range(s.size.x, s.size.y);
  p.rotation = random_.Range(s.rotation.x, s.rotation.y);
  p.spin = random_.Range(s.spin.x, s.spin.y);
  particles_.push_back(p);
}

void ParticleEmitter::Advance(float seconds, const Mat4& emitter) {
  if (seconds <= 0.0f) return;
  const ParticleSettings& s = settings;
  // Age and move first, so particles born now start where they are born.
  const float keep = Clamp01(1.0f - s.drag * seconds);
  for (Particle& p : particles_) {
    p.age += seconds;
    // The clamp on keep halts a particle in a long step instead of reversing it: drag 2 over 1
    // second gives 0, not -1.
    p.velocity = (p.velocity + s.gravity * seconds) * keep;
    p.position += p.velocity * seconds;
    p.rotation += p.spin * seconds;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!playing_) return;
  const float duration = std::max(s.duration, 1e-3f);
  float left = seconds;
  while (left > 0.0f && playing_) {
    // Cuts the step at the cycle's end: from a fresh start, 2.5 seconds of a 1 second loop run as
    // 1, 1 and 0.5.
    const float slice = std::min(left, duration - cycleTime_);
    const float from = cycleTime_, to = cycleTime_ + slice;
    for (const ParticleSettings::Burst& burst : s.bursts) {
      // Half open, so a burst on the border of two slices fires once; one timed at the duration or
      // later never does.
      if (burst.time >= from && (burst.time < to || (burst.time == 0.0f && from == 0.0f))) Emit(burst.count, emitter);
    }
    // At rate 10 and slices of 0.04, owed_ goes 0.4, 0.8, 1.2: one is born and 0.2 carries over.
    owed_ += s.rate * slice;
    const int due = static_cast<int>(owed_);
    owed_ -= static_cast<float>(due);
    Emit(due, emitter);
    cycleTime_ = to;
    left -= slice;
    if (cycleTime_ >= duration) {
      if (s.looping) {
        cycleTime_ = 0.0f;
      } else {
        playing_ = false;
      }
    }
  }
}

void ParticleEmitter::Upload(Mesh& mesh) const {
  vertices_.clear();
  indices_.clear();
  const Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  const Vec2 corners[4] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
  for (const Particle& p : particles_) {
    const float life = Clamp01(p.age / p.lifetime);
    const float half = p.size * LerpUnclamped(1.0f, settings.endSize, life) * 0.5f;
    const Color color = Lerp(settings.startColor, settings.endColor, life);
    const float c = std::cos(p.rotation * kDegToRad), s = std::sin(p.rotation * kDegToRad);
    const auto base = static_cast<uint32_t>(vertices_.size());
    for (int i = 0; i < 4; ++i) {
      const Vec2 k = corners[i] * half;
      vertices_.push_back({p.position, kZero3, {k.x * c - k.y * s, k.x * s + k.y * c}, color, uvs[i]});
    }
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(base + i);
  }
  mesh.UploadBillboards(vertices_, indices_);
}

}  // namespace dusk
