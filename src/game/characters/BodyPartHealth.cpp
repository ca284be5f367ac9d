/*
 * Passes each hit on as a scaled copy in an "OnHit" message, searching the parents for a target
 * only when none is known.
 */
#include "game/characters/BodyPartHealth.h"

#include "game/characters/CharacterHealth.h"

namespace duskline {

void BodyPartHealth::Describe(dusk::Schema<BodyPartHealth>& s) {
  s.Field("TargetOveride", &BodyPartHealth::TargetOveride)
      .Field("DamageScale", &BodyPartHealth::DamageScale)
      .Message("OnHit", &BodyPartHealth::OnHit);
}

void BodyPartHealth::OnHit(const Hit& hit) {
  CharacterHealth* target = TargetOveride.Get();
  if (!target) target = target_.Get();
  if (!target) {
    target = Owner().GetComponentInParent<CharacterHealth>();
    target_ = target;
  }
  if (!target) return;
  // Scaling a copy leaves the sender's hit unchanged: 40 damage at scale 0.5 goes on as 20.
  Hit scaled = hit;
  scaled.Damage *= DamageScale;
  target->dusk::Component::Owner().SendMessage("OnHit", scaled, false);
}

}  // namespace duskline
