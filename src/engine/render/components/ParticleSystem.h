#pragma once
// A particle effect on a scene object. It plays when enabled (when PlayOnAwake) and starts afresh each time; it can
// be played, stopped, made to emit and advanced by hand, each with the effects below it.

#include <memory>

#include "engine/render/ParticleEmitter.h"
#include "engine/render/components/Renderer.h"

namespace dusk {

class Mesh;

class ParticleSystem final : public Renderer {
 public:
  ParticleSettings Settings;
  bool PlayOnAwake = true;
  bool UseUnscaledTime = false;

  static void Describe(Schema<ParticleSystem>& s) {
    s.Inherit<Renderer>().Field("Settings", &ParticleSystem::Settings);
    s.Field("PlayOnAwake", &ParticleSystem::PlayOnAwake).Field("UseUnscaledTime", &ParticleSystem::UseUnscaledTime);
  }

  ParticleSystem();
  ~ParticleSystem() override;

  void Play(bool withChildren = true);
  /// Stops emitting; live particles finish unless cleared.
  void Stop(bool withChildren = true, bool clear = false);
  void Clear(bool withChildren = true);
  /// Spawns particles now, playing or not.
  void Emit(int count);
  /// Moves time on by hand, on top of the frame's own advance (effects shown while the game is paused).
  void Advance(float seconds, bool withChildren = true);
  bool IsPlaying() const { return emitter_.IsPlaying(); }
  /// Playing or with particles alive, here or below.
  bool IsAlive(bool withChildren = true) const;
  size_t ParticleCount() const { return emitter_.Particles().size(); }

  bool WorldBounds(Bounds& out) const override;
  void Prepare(float deltaTime, float unscaledDeltaTime) override;
  void Submit(RenderWorld& world, RenderSystem& system) override;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  template <typename F>
  void ForEach(bool withChildren, F&& f);
  void Step(float seconds);

  ParticleEmitter emitter_;
  std::unique_ptr<Mesh> mesh_;
};

}  // namespace dusk
