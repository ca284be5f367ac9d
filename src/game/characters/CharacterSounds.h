#pragma once
// Sounds of what a body does: one random clip of the event's list, played at the body (a footstep where the foot
// lands, a hit where it struck), at once or a moment later.

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/math/Math.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "game/characters/CharacterListeners.h"

namespace duskline {

struct Hit;

class CharacterSounds final : public dusk::Component,
                              public ICharacterPhysicsListener,
                              public ICharacterHealthListener {
 public:
  using Clips = std::vector<dusk::Asset<dusk::AudioClip>>;
  Clips Footstep, Death, Jump, Land, Block, Hurt, Hit, BigHit;
  float BigDamageThreshold = 50;               ///< Damage from which a hit plays `BigHit`.
  static constexpr float HurtInterval = 0.5f;  ///< s between two `Hurt` sounds.
  static constexpr float LandInterval = 0.4f;  ///< s between two `Land` sounds.
  static constexpr float DeathDelay = 0.3f;    ///< s
  static constexpr float HurtDelay = 0.1f;     ///< s

  static void Describe(dusk::Schema<CharacterSounds>& s);

  void OnLand() override;
  void OnFootstep(dusk::Vec3 position) override { Play(Footstep, position); }
  void OnJump() override { Play(Jump, GetTransform().Position()); }
  void OnTeleport(dusk::Vec3) override {}
  void OnDead() override;
  void OnResurrect() override {}
  /// Named message "OnTakenHit".
  void OnTakenHit(const duskline::Hit& hit);
  /// Named message "OnBlock".
  void OnBlock(const duskline::Hit& hit);

  /// A random clip of the list at `position`, after `delay` seconds when positive; nothing for an empty list.
  void Play(const Clips& clips, dusk::Vec3 position, float delay = 0);

 protected:
  void OnFrame() override;

 private:
  float hurtTimer_ = 0;  ///< s
  float landTimer_ = 0;  ///< s
};

}  // namespace duskline
