/*
 * Ties the render module into the engine: it enters the component types under their names,
 * registers the material loader, and adds a callback to the world's layout stage. That callback
 * hands the frame's times to the render system, so its update runs with the stage and not from
 * here.
 */
#include "engine/render/Register.h"

#include "engine/render/MaterialFile.h"
#include "engine/render/components/Camera.h"
#include "engine/render/components/Light.h"
#include "engine/render/components/LineRenderer.h"
#include "engine/render/components/MeshRenderer.h"
#include "engine/render/components/Outline.h"
#include "engine/render/components/ParticleSystem.h"
#include "engine/render/components/RenderSystem.h"
#include "engine/render/components/SkinnedMeshRenderer.h"
#include "engine/render/components/Sky.h"
#include "engine/render/components/SpriteRenderer.h"
#include "engine/render/components/StaticBatchRoot.h"
#include "engine/render/components/TrailRenderer.h"
#include "engine/scene/World.h"

namespace dusk {

void RegisterRender() {
  // Names are spelled out rather than taken from the types, so renaming a class leaves its
  // registered name unchanged.
  ComponentTypes::Add<Camera>("Camera");
  ComponentTypes::Add<Light>("Light");
  ComponentTypes::Add<MeshRenderer>("MeshRenderer");
  ComponentTypes::Add<SkinnedMeshRenderer>("SkinnedMeshRenderer");
  ComponentTypes::Add<LineRenderer>("LineRenderer");
  ComponentTypes::Add<TrailRenderer>("TrailRenderer");
  ComponentTypes::Add<ParticleSystem>("ParticleSystem");
  ComponentTypes::Add<SpriteRenderer>("SpriteRenderer");
  ComponentTypes::Add<StaticBatchRoot>("StaticBatchRoot");
  ComponentTypes::Add<Outline>("Outline");
  ComponentTypes::Add<Sky>("Sky");
  RegisterMaterialLoader();
  // Late in the layout stage, after the interface has placed itself: trails, particles, poses and visibility.
  World::Get().AddStage(
      Stage::Layout,
      [] {
        // Fetched on every run, since values captured at registration would go stale. The update
        // gets both the scaled and the unscaled step.
        const Time& time = World::Get().GetTime();
        RenderSystem::Get().Update(time.deltaTime, time.unscaledDeltaTime);
      },
      100);
}

}  // namespace dusk
