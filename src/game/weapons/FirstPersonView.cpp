// Set-up of a first-person view by the weapon's star level: magazines, widgets, emission, sights and the laser.

#include "game/weapons/FirstPersonView.h"

#include <algorithm>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/render/Material.h"
#include "engine/render/components/Light.h"
#include "engine/render/components/Renderer.h"
#include "engine/render/components/SkinnedMeshRenderer.h"
#include "engine/render/components/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace duskline {

namespace {

void ShowPart(const dusk::Ref<dusk::Transform>& part, bool shown) {
  if (part) part->Owner().SetActive(shown);
}

void EnableRenderer(const dusk::Ref<dusk::SkinnedMeshRenderer>& renderer, bool enabled) {
  if (renderer) renderer->SetEnabled(enabled);
}

}  // namespace

void FirstPersonView::OnCreated() { anim_ = GetComponent<dusk::Animator>(); }

void FirstPersonView::OnStart() {
  if (shootAudioSource) shootAudioSource->Clip = SoundClips.shootSound;
}

void FirstPersonView::OnDestroyed() { LeaveGunMap(); }

// The bullet spawn point serves as the muzzle; a view without one gives an empty reference.
dusk::Ref<dusk::SceneObject> FirstPersonView::Aim() const {
  const dusk::Ref<dusk::Transform>& point = Spawnpoints.bulletSpawnPoint;
  return point ? dusk::Ref<dusk::SceneObject>(&point->Owner()) : dusk::Ref<dusk::SceneObject>();
}

dusk::Ref<dusk::Transform> FirstPersonView::Barrel() const { return GetTransform().Parent(); }

dusk::Animator* FirstPersonView::Anim() const { return anim_.Get(); }

// Gathers pointers to one scope's fields so that the star and sight steps can treat the four
// alike. They point into this view, so writing through them changes it. An index other than 1 to 3
// gives scope 4, so callers must keep to 1..4.
FirstPersonView::Sight FirstPersonView::Scope(int index) {
  weaponAttachmentRenderers& r = WeaponAttachmentRenderers;
  switch (index) {
    case 1:
      return {&scope1,        &r.scope1Renderer,  &r.scope1RenderMesh, &r.scope1SpriteRenderer,
              &scope1Texture, &scope1TextureSize, &scope1AimFOV};
    case 2:
      return {&scope2,        &r.scope2Renderer,  &r.scope2RenderMesh, &r.scope2SpriteRenderer,
              &scope2Texture, &scope2TextureSize, &scope2AimFOV};
    case 3:
      return {&scope3,        &r.scope3Renderer,  &r.scope3RenderMesh, &r.scope3SpriteRenderer,
              &scope3Texture, &scope3TextureSize, &scope3AimFOV};
    default:
      return {&scope4,        &r.scope4Renderer,  &r.scope4RenderMesh, &r.scope4SpriteRenderer,
              &scope4Texture, &scope4TextureSize, &scope4AimFOV};
  }
}

void FirstPersonView::Init() {
  if (arms) arms->SetActive(false);

  AttachLaser();
  ShowStars(WeaponStars());
}

// The order matters: ApplyStars decides the fitted scope and the iron sights, and ApplySights then
// turns those flags into visible parts. The whole sequence can run again for another star count,
// since each part is switched off as well as on.
void FirstPersonView::ShowStars(int stars) {
  stars_ = stars;
  ApplyStars();
  ApplyEmission();
  InitAttachments();
  if (muzzleFlashLight) muzzleFlashLight->SetEnabled(false);
  if (LogsOneScope() && ironSights && (scope1 || scope2 || scope3 || scope4))
    dusk::log::Info(
        "Only use one scope attachment, animations won't work properly if several scope attachments are "
        "being used");
  ApplySights();
}

// Four stars show the default magazine, the widget and the scope; at five the five-star magazine
// replaces the default one, and the other two stay.
void FirstPersonView::ApplyStars() {
  ShowPart(DefaultClip, stars_ < 5);
  ShowPart(TwoStarWidget, stars_ > 1);
  if (int fitted = FittedScope(); fitted > 0) {
    Sight sight = Scope(fitted);
    *sight.fitted = stars_ > 3;
    // Iron sights give way only to a scope that has a model. At four stars without a scope
    // renderer the scope is still flagged as fitted, yet the iron sights remain.
    ironSights = !(stars_ > 3 && *sight.renderer);
  } else {
    ironSights = true;
  }
  ShowPart(FiveStarClip, stars_ > 4);
}

namespace {

/// The switch is a float that the material file sets, not one that every shader declares.
bool CarriesEmission(const dusk::Material& material) {
  const auto& properties = material.Properties();
  return std::any_of(properties.begin(), properties.end(), [](const dusk::MaterialProperty& p) {
    return p.name == "_Emission" && p.type == dusk::MaterialProperty::Type::Float;
  });
}

}  // namespace

void FirstPersonView::ApplyEmission() {
  std::vector<dusk::Renderer*> renderers;
  Owner().GetComponentsInChildren(renderers, true);
  float emission = stars_ >= 5 ? 1.0f : 0.0f;
  for (dusk::Renderer* renderer : renderers) {
    for (size_t slot = 0; slot < renderer->MaterialCount(); ++slot) {
      const auto& shared = renderer->SharedMaterials()[slot];
      // The shared material is checked first, so an instance is requested only for slots that have
      // the switch, and the value goes to that instance.
      if (!shared || !CarriesEmission(*shared)) continue;
      if (dusk::Material* own = renderer->MaterialInstance(slot)) own->SetFloat("_Emission", emission);
    }
  }
}

// ApplyStars writes the flag of a single scope, so another scope flagged in the view's own data is
// shown here too.
void FirstPersonView::ApplySights() {
  for (int index = 1; index <= 4; ++index) {
    Sight sight = Scope(index);
    // A scope without a renderer is skipped whole, its lens and reticle left as they are.
    if (!*sight.renderer) continue;
    bool fitted = *sight.fitted;
    (*sight.renderer)->SetEnabled(fitted);
    if (*sight.lens) (*sight.lens)->SetActive(fitted);
    if (fitted && *sight.reticle) {
      (*sight.reticle)->Sprite = *sight.texture;
      (*sight.reticle)->GetTransform().SetLocalScale(dusk::Vec3(*sight.textureSize));
    }
  }
  const dusk::Ref<dusk::SkinnedMeshRenderer>& iron = WeaponAttachmentRenderers.ironSightsRenderer;
  // This flag outranks the star choice: with a scope fitted and ironSights false, the model stays
  // visible, because the last branch below hides it only when the flag is off.
  if (alwaysShowIronSights) EnableRenderer(iron, true);
  if (ironSights)
    EnableRenderer(iron, true);
  else if (!alwaysShowIronSights)
    EnableRenderer(iron, false);
}

void FirstPersonView::OnEnterArmsViewing() {
  if (arms) arms->SetActive(true);
  // Set even when the view has no arms object, so IsArmsViewing follows the calls and not the
  // model.
  armsViewing_ = true;
}

void FirstPersonView::OnLeaveArmsViewing() {
  if (arms) arms->SetActive(false);
  armsViewing_ = false;
}

}  // namespace duskline
