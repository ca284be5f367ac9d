#pragma once
// The component on every pooled visual effect that is bound to one of an actor's effect points: it waits `Delay`
// seconds hidden, then shows itself at the point, optionally follows it, and faces the battle camera.
//
// A pooled effect is reused, so everything that refers to it remembers which use it meant: an `EffectHandle` reads
// as none once that use has ended, and a delayed show or a timed return of an earlier use does nothing.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace dusk {
class SceneObject;
class Transform;
}  // namespace dusk

namespace duskline {

class Actor;
class EffectHandler;

/// One use of a pooled effect.
class EffectHandle {
 public:
  EffectHandle() = default;
  explicit EffectHandle(EffectHandler* handler);
  /// The effect while it is still in the use this handle was made for; nullptr after it was returned.
  EffectHandler* Get() const;
  explicit operator bool() const { return Get() != nullptr; }

 private:
  dusk::Ref<EffectHandler> handler_;
  uint32_t use_ = 0;
};

class EffectHandler final : public dusk::Component {
 public:
  float Delay = 0.0f;  ///< s between binding and showing.
  std::string EP = "ef_00";
  float Life = 3.0f;  ///< s; 0 or less: lives until its owner returns it.
  bool Attach = false;
  bool FaceToCamera = false;
  dusk::Ref<dusk::Transform> cacheEP;

  static void Describe(dusk::Schema<EffectHandler>& s) {
    s.Field("Delay", &EffectHandler::Delay)
        .Field("EP", &EffectHandler::EP)
        .Field("Life", &EffectHandler::Life)
        .Field("Attach", &EffectHandler::Attach)
        .Field("FaceToCamera", &EffectHandler::FaceToCamera);
  }

  /// Binds to an effect point (which may be none): hides the effect and shows it after `Delay`.
  void Init(dusk::Transform* ep);
  /// Moves the effect to its point and shows it, when the point still exists.
  void DoDelayActive();
  /// Returns the effect to the pool now.
  void DespawnNow();
  /// Counts the pool's spawns and returns of this effect; a handle of an older use is stale.
  uint32_t Use() const { return use_; }

  /// Spawns the effect at `path`, binds it to the owner's effect point its handler names, and returns it after
  /// `Life` seconds when that is positive. A missing template, handler or point is logged and skipped: what was
  /// spawned is returned. The handle is set only for an effect that stays until its owner ends it.
  static EffectHandle SpawnBound(std::string_view path, const Actor& owner, dusk::Vec3 position, dusk::Quat rotation);
  static EffectHandle SpawnBound(const dusk::SceneObject& prefab, const Actor& owner, dusk::Vec3 position,
                                 dusk::Quat rotation);

 protected:
  // A use ends when the pool returns the effect and another starts when it spawns it again.
  void OnSpawned() override { ++use_; }
  void OnDespawned() override { ++use_; }
  void OnAfterFrame() override;

 private:
  static EffectHandle Bind(dusk::Transform* spawned, std::string_view what, const Actor& owner);

  uint32_t use_ = 0;
};

}  // namespace duskline
