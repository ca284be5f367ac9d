/*
 * Drives a particle emitter from a component: playback calls reach this system alone or those
 * below its object too, Prepare advances time each frame, and Submit uploads the live particles as
 * a mesh. The emitter works from its own copy of the settings, refreshed from Settings before it
 * plays, emits or steps, so edits to the public field take effect at the next of these.
 */
#include "engine/render/components/ParticleSystem.h"

#include "engine/render/Mesh.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/SceneObject.h"

namespace dusk {

ParticleSystem::ParticleSystem() { Shadows = ShadowMode::Off; }
ParticleSystem::~ParticleSystem() = default;

template <typename F>
void ParticleSystem::ForEach(bool withChildren, F&& f) {
  if (!withChildren) {
    f(*this);
    return;
  }
  std::vector<ParticleSystem*> systems;
  Owner().GetComponentsInChildren(systems, true);
  for (ParticleSystem* system : systems) f(*system);
}

void ParticleSystem::OnEnabled() {
  Renderer::OnEnabled();
  emitter_.settings = Settings;
  // Clears whatever is left, so that enabling starts from an empty system whether or not it plays.
  emitter_.Stop(true);
  if (PlayOnAwake) emitter_.Play();
}

void ParticleSystem::OnDisabled() {
  Renderer::OnDisabled();
  emitter_.Stop(true);
}

void ParticleSystem::Play(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& s) {
    s.emitter_.settings = s.Settings;
    s.emitter_.Play();
  });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
  ForEach(withChildren, [clear](ParticleSystem& s) { s.emitter_.Stop(clear); });
}

void ParticleSystem::Clear(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& s) { s.emitter_.Clear(); });
}

void ParticleSystem::Emit(int count) {
  emitter_.settings = Settings;
  emitter_.Emit(count, GetTransform().LocalToWorld());
}

void ParticleSystem::Advance(float seconds, bool withChildren) {
  // Each system steps with its own settings and transform, and by the seconds given, whatever
  // UseUnscaledTime says.
  ForEach(withChildren, [seconds](ParticleSystem& s) { s.Step(seconds); });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
  if (!withChildren) return emitter_.IsAlive();
  std::vector<ParticleSystem*> systems;
  Owner().GetComponentsInChildren(systems, true);
  // One live emitter is enough, so an effect counts as finished only when all the systems found
  // are.
  for (const ParticleSystem* system : systems) {
    if (system->emitter_.IsAlive()) return true;
  }
  return false;
}

void ParticleSystem::Step(float seconds) {
  emitter_.settings = Settings;
  emitter_.Advance(seconds, GetTransform().LocalToWorld());
}

void ParticleSystem::Prepare(float deltaTime, float unscaledDeltaTime) {
  // Unscaled time lets an effect run on at normal speed while the game's time is slowed or paused.
  Step(UseUnscaledTime ? unscaledDeltaTime : deltaTime);
}

bool ParticleSystem::WorldBounds(Bounds& out) const {
  const auto& particles = emitter_.Particles();
  if (particles.empty()) return false;
  const Mat4 m = Settings.worldSpace ? Mat4(1.0f) : GetTransform().LocalToWorld();
  Bounds b{Vec3(m * Vec4(particles[0].position, 1.0f)), Vec3(0.0f)};
  float reach = 0.0f;
  for (const ParticleEmitter::Particle& p : particles) {
    b.Encapsulate(Vec3(m * Vec4(p.position, 1.0f)));
    // The margin is the largest size a particle may have between birth and end: size 0.5 with
    // endSize 2 gives 1.0, while endSize 0.2 still gives 0.5 because of the floor of 1.
    reach = std::max(reach, p.size * std::max(1.0f, Settings.endSize));
  }
  b.extents += Vec3(reach);
  out = b;
  return true;
}

void ParticleSystem::Submit(RenderWorld& world, RenderSystem&) {
  if (emitter_.Particles().empty()) return;
  if (mesh_ == nullptr) mesh_ = std::make_unique<Mesh>();
  emitter_.Upload(*mesh_);
  RenderItem item = BaseItem();
  item.mesh = mesh_.get();
  // World-space particles already hold final positions, so the object's matrix would move them
  // twice.
  item.matrix = Settings.worldSpace ? Mat4(1.0f) : GetTransform().LocalToWorld();
  world.Submit(item);
}

}  // namespace dusk
