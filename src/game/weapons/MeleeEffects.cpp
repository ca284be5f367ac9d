/*
 * Spawns effects that end on their own after a set life, and keeps references so that disabling
 * the component can remove them early.
 */
#include "game/weapons/MeleeEffects.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace duskline {

namespace {
constexpr float kEffectLife = 4.0f;  // s
}

void MeleeEffects::instantiate(const dusk::Asset<dusk::Template>& effect) {
  if (!effect) return;
  dusk::SceneObject& instance = effect->Instantiate(GetTransform().Position(), dusk::kIdentity);
  instance.SetActive(true);
  _particles.emplace_back(instance);
  dusk::Destroy(instance, kEffectLife);
}

void MeleeEffects::OnAfterFrame() {
  // References to destroyed effects read as null; dropping them here keeps the list from growing
  // with each swing.
  std::erase_if(_particles, [](const dusk::Ref<dusk::SceneObject>& p) { return !p; });
}

void MeleeEffects::OnDisabled() {
  for (const auto& particle : _particles)
    if (dusk::SceneObject* p = particle.Get()) dusk::Destroy(*p);
  _particles.clear();
}

}  // namespace duskline
