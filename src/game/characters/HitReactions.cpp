/*
 * Answers a hit with a short-lived effect and a sound at the point of impact. Both components
 * receive the same OnHit message independently and choose by hit type, so an explosion uses the
 * Bullet set.
 */
#include "game/characters/HitReactions.h"

#include "engine/assets/Template.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/characters/Hit.h"
#include "game/core/AudioManager.h"
#include "game/core/GameRandom.h"

namespace duskline {

void HitEffect::Describe(dusk::Schema<HitEffect>& s) {
  s.Field("Bullet", &HitEffect::Bullet).Field("Melee", &HitEffect::Melee).Message("OnHit", &HitEffect::OnHit);
}

void HitEffect::OnHit(const duskline::Hit& hit) {
  const dusk::Asset<dusk::Template>& effect = IsMelee(hit.Type) ? Melee : Bullet;
  if (!effect) return;
  dusk::SceneObject& shown = effect->Instantiate(hit.Position + hit.Normal * Lift, dusk::kIdentity);
  shown.SetActive(true);
  dusk::Destroy(shown, Life);
}

void HitSounds::Describe(dusk::Schema<HitSounds>& s) {
  s.Field("Bullet", &HitSounds::Bullet).Field("Melee", &HitSounds::Melee).Message("OnHit", &HitSounds::OnHit);
}

void HitSounds::OnHit(const duskline::Hit& hit) {
  const auto& clips = IsMelee(hit.Type) ? Melee : Bullet;
  const auto* clip = PickRandom(clips);
  // Two checks are needed: the pick may yield nothing, and a picked entry may have no clip
  // assigned.
  if (clip && *clip) AudioManager::PlayClipAtPoint(*clip, hit.Position, 1.0f);
}

}  // namespace duskline
