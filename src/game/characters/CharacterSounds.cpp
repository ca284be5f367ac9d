/*
 * Turns a body's events into sounds by picking a random clip from the list for that event and
 * playing it at a point. Play does this for all events, either at once or through a delayed call.
 * Two timers, run down each frame, keep landing and hurt sounds from piling up.
 */
#include "game/characters/CharacterSounds.h"

#include "engine/scene/World.h"
#include "game/characters/Hit.h"
#include "game/core/AudioManager.h"
#include "game/core/GameRandom.h"

namespace duskline {

void CharacterSounds::Describe(dusk::Schema<CharacterSounds>& s) {
  using C = CharacterSounds;
  s.Field("Footstep", &C::Footstep)
      .Field("Death", &C::Death)
      .Field("Jump", &C::Jump)
      .Field("Land", &C::Land)
      .Field("Block", &C::Block)
      .Field("Hurt", &C::Hurt)
      .Field("Hit", &C::Hit)
      .Field("BigHit", &C::BigHit)
      .Field("BigDamageThreshold", &C::BigDamageThreshold)
      .Message("OnTakenHit", &C::OnTakenHit)
      .Message("OnBlock", &C::OnBlock);
}

void CharacterSounds::Play(const Clips& clips, dusk::Vec3 position, float delay) {
  const auto* picked = PickRandom(clips);
  if (!picked || !*picked) return;
  const auto& clip = *picked;
  // The delayed call below captures its own copy of the clip handle, so it does not depend on the
  // list staying as it is.
  if (delay <= 0) {
    AudioManager::PlayClipAtPoint(clip, position, 1.0f);
    return;
  }
  // Invoke does nothing once this component is gone.
  Invoke(delay, [clip, position] { AudioManager::PlayClipAtPoint(clip, position, 1.0f); });
}

void CharacterSounds::OnLand() {
  if (landTimer_ > 0) return;
  landTimer_ = LandInterval;
  Play(Land, GetTransform().Position());
}

void CharacterSounds::OnDead() { Play(Death, GetTransform().Position(), DeathDelay); }

void CharacterSounds::OnBlock(const duskline::Hit& hit) { Play(Block, hit.Position); }

void CharacterSounds::OnTakenHit(const duskline::Hit& hit) {
  if (hurtTimer_ <= 0) {
    hurtTimer_ = HurtInterval;
    Play(Hurt, hit.Position, HurtDelay);
  }
  // Not throttled, unlike the hurt sound: two hits 0.2 s apart give two hit sounds but one Hurt.
  // Damage equal to the threshold already counts as big.
  Play(hit.Damage >= BigDamageThreshold ? BigHit : Hit, hit.Position);
}

void CharacterSounds::OnFrame() {
  const float dt = dusk::GameTime().deltaTime;
  hurtTimer_ -= dt;
  landTimer_ -= dt;
}

}  // namespace duskline
