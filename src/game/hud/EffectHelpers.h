#pragma once
// Small helpers on effect templates: draw order, trails that leave no streak, objects shown one after another, a
// replayed fire, and effects that keep running while the game is paused.

#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace dusk {
class ParticleSystem;
class SceneObject;
class TrailRenderer;
}  // namespace dusk

namespace duskline {

/// Sets its renderer's place among transparent draws on its first frame. The engine keeps one sorting order per
/// renderer, so the sorting layer ranks above the order: order = Layer x kLayerSpan + Order.
class ChangeSortingLayerAndOrder final : public dusk::Component {
 public:
  static constexpr int kLayerSpan = 10000;
  int Layer = 0;  ///< Sorting layer, drawn after lower ones.
  int Order = 0;  ///< Within the layer.

  static void Describe(dusk::Schema<ChangeSortingLayerAndOrder>& s) {
    s.Field("Layer", &ChangeSortingLayerAndOrder::Layer).Field("Order", &ChangeSortingLayerAndOrder::Order);
  }

 protected:
  void OnStart() override;
};

/// Clears the trails below it when shown, when hidden, and after a jump of at least `ClearOverDistance`.
class ClearTrailRenderOnDisable final : public dusk::Component {
 public:
  float ClearOverDistance = 0.0f;  ///< m moved in one frame; 0: never on movement.

  static void Describe(dusk::Schema<ClearTrailRenderOnDisable>& s) {
    s.Field("ClearOverDistance", &ClearTrailRenderOnDisable::ClearOverDistance);
  }

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override;

 private:
  void ClearAll();
  std::vector<dusk::Ref<dusk::TrailRenderer>> trails_;
  dusk::Vec3 last_{0.0f};
};

/// Hides its objects when enabled, then shows each after its own delay.
class DelayActive final : public dusk::Component {
 public:
  std::vector<dusk::Ref<dusk::SceneObject>> Gos;
  std::vector<float> Delays;  ///< Seconds, by the index of Gos; a missing one counts as 0.

  static void Describe(dusk::Schema<DelayActive>& s);

 protected:
  void OnEnabled() override;

 private:
  static dusk::Routine ShowAfter(dusk::Ref<dusk::SceneObject> object, float seconds);
};

/// Plays its particle systems again every `Interval` seconds of game time.
class FireEffect final : public dusk::Component {
 public:
  float Interval = 1.0f;  ///< Game seconds.
  std::vector<dusk::Ref<dusk::ParticleSystem>> Particle;

  static void Describe(dusk::Schema<FireEffect>& s);

 protected:
  void OnFrame() override;

 private:
  float lastPlay_ = 0.0f;  ///< Game seconds.
};

/// Keeps its clip animation, animator and particle system running on real time, also while the game is paused.
class IgnoreTimeScaleOnlyOne final : public dusk::Component {
 public:
  static void Describe(dusk::Schema<IgnoreTimeScaleOnlyOne>&) {}

 protected:
  void OnEnabled() override;
  void OnFrame() override;

 private:
  float progress_ = 0.0f;  ///< Real seconds since shown.
};

}  // namespace duskline
