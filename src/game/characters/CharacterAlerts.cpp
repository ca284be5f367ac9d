/*
 * Turns body events and hits into broadcasts that the AI can hear. One component sends from the
 * body's position in its own actor's name, the other from the point of impact in the attacker's
 * name.
 */
#include "game/characters/CharacterAlerts.h"

#include "engine/scene/SceneObject.h"
#include "game/ai/Alerts.h"
#include "game/characters/Actor.h"
#include "game/characters/CharacterMotor.h"
#include "game/characters/Hit.h"

namespace duskline {

void CharacterAlerts::Describe(dusk::Schema<CharacterAlerts>& s) {
  using C = CharacterAlerts;
  s.Field("Step", &C::Step)
      .Field("Hurt", &C::Hurt)
      .Field("Death", &C::Death)
      .Field("Jump", &C::Jump)
      .Field("Land", &C::Land)
      .Field("Resurrect", &C::Resurrect)
      .Field("Teleport", &C::Teleport)
      .Message("OnHit", &C::OnHit);
}

void CharacterAlerts::Raise(float range) {
  Alerts::Broadcast(Owner().GetTransform().Position(), range, false, Owner().GetComponent<Actor>(), false);
}

void CharacterAlerts::OnFootstep(dusk::Vec3) {
  // A crouching body or one in cover moves quietly.
  const CharacterMotor* motor = Owner().GetComponent<CharacterMotor>();
  // Without a motor neither test applies, so the footstep is heard.
  if (motor && (motor->IsCrouching() || motor->IsInCover())) return;
  Raise(Step);
}

void CharacterAlerts::OnHit(const duskline::Hit&) { Raise(Hurt); }

void HitAlerts::Describe(dusk::Schema<HitAlerts>& s) {
  s.Field("Range", &HitAlerts::Range).Message("OnHit", &HitAlerts::OnHit);
}

void HitAlerts::OnHit(const duskline::Hit& hit) {
  if (Range <= 0) return;
  // If the attacker is gone or has no actor, the noise is still raised, credited to nobody.
  dusk::SceneObject* attacker = hit.Attacker.Get();
  Alerts::Broadcast(hit.Position, Range, true, attacker ? attacker->GetComponent<Actor>() : nullptr, false);
}

}  // namespace duskline
