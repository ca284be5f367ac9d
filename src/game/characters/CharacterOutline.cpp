/*
 * Draws a coloured outline around a body by adding one extra material to its skinned renderers.
 * Pushers stack colours, and each change runs Refresh, which picks the colour to show, prepares
 * the body's own material and attaches it once. Remove takes it off again when no colour is left
 * or the component is disabled. The stack outlives disabling, so enabling brings back the right
 * colour.
 */
#include "game/characters/CharacterOutline.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/Material.h"
#include "engine/render/components/SkinnedMeshRenderer.h"
#include "engine/scene/Asset.h"
#include "engine/scene/SceneObject.h"

namespace duskline {

namespace {

uint64_t KeyOf(const dusk::SceneObject& object) {
  return dusk::Ref<dusk::SceneObject>(const_cast<dusk::SceneObject*>(&object)).Key();
}

}  // namespace

void CharacterOutline::Describe(dusk::Schema<CharacterOutline>& s) {
  using C = CharacterOutline;
  s.Field("DefaultColor", &C::DefaultColor).Field("DisplayDefault", &C::DisplayDefault).Field("Width", &C::Width);
}

void CharacterOutline::PushColor(const dusk::SceneObject& pusher, dusk::Color value) {
  const uint64_t key = KeyOf(pusher);
  // Dropping the old entry first keeps one entry per pusher. If A pushes red, B blue and then A
  // green, the stack is B blue, A green: green shows, and popping A brings back blue.
  std::erase_if(stack_, [&](const Entry& e) { return e.pusher == key; });
  stack_.push_back({key, value});
  if (IsActiveAndEnabled()) Refresh();
}

void CharacterOutline::PopColor(const dusk::SceneObject& pusher) {
  const uint64_t key = KeyOf(pusher);
  std::erase_if(stack_, [&](const Entry& e) { return e.pusher == key; });
  if (IsActiveAndEnabled()) Refresh();
}

bool CharacterOutline::ShownColor(dusk::Color& color) const {
  if (!stack_.empty()) {
    color = stack_.back().color;
    return true;
  }
  if (!DisplayDefault) return false;
  color = DefaultColor;
  return true;
}

void CharacterOutline::Refresh() {
  dusk::Color color;
  if (!ShownColor(color)) {
    Remove();
    return;
  }
  // Cloned once and kept, so this body's colour and width do not leak into the shared asset.
  if (!material_) {
    const dusk::Asset<dusk::Material> look = dusk::Asset<dusk::Material>::Load(MaterialPath);
    if (look) {
      material_ = look->Clone();
    } else {
      dusk::log::Warning("outline material \"{}\" is missing", MaterialPath);
      material_ = std::make_shared<dusk::Material>(dusk::ShaderId::Outline);
    }
  }
  material_->SetColor("_Color", color);
  material_->SetFloat("_Width", Width);
  // The renderers share this material, so the new values already reach them; going on would add a
  // second slot to each.
  if (!outlined_.empty()) return;
  std::vector<dusk::SkinnedMeshRenderer*> renderers;
  Owner().GetComponentsInChildren(renderers);
  for (dusk::SkinnedMeshRenderer* renderer : renderers) {
    // A slot past the last one in use: the renderer draws the whole mesh again with it.
    renderer->SetSharedMaterial(renderer->MaterialCount(), material_);
    outlined_.push_back(renderer);
  }
}

void CharacterOutline::Remove() {
  for (const dusk::Ref<dusk::SkinnedMeshRenderer>& outlined : outlined_) {
    dusk::SkinnedMeshRenderer* renderer = outlined.Get();
    if (renderer == nullptr) continue;
    const auto& materials = renderer->SharedMaterials();
    // Looked up by material, not by a remembered index, since other slots may have come or gone
    // meanwhile.
    const auto ours = std::find(materials.begin(), materials.end(), material_);
    if (ours != materials.end()) renderer->RemoveMaterialSlot(static_cast<size_t>(ours - materials.begin()));
  }
  outlined_.clear();
}

}  // namespace duskline
