#pragma once
// Effects of what a body does: landing, footsteps, jumps, death, revival, teleports, shutdown, blocks and hits
// taken. Every effect comes from the battle services' pool at the body's rotation and returns to it after its life;
// an effect with an `EffectHandler` is bound to the actor's effect point it names and lives by the handler.

#include <cstdint>

#include "engine/math/Math.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/characters/CharacterListeners.h"

namespace dusk {
class SceneObject;
class Template;
}  // namespace dusk

namespace duskline {

struct Hit;

class CharacterEffects final : public dusk::Component,
                               public ICharacterPhysicsListener,
                               public ICharacterHealthListener,
                               public ICharacterActionListener {
 public:
  using Effect = dusk::Asset<dusk::Template>;
  Effect Step, Land, Death, Resurrection, Jump, Hurt, Block, Hit, BigHit, Teleport, Shutdown;
  float BigDamageThreshold = 50;               ///< Damage from which a hit shows `BigHit`.
  static constexpr float HurtInterval = 0.5f;  ///< s between two `Hurt` effects.
  static constexpr float LandInterval = 0.4f;  ///< s between two `Land` effects.
  static constexpr float EffectLife = 3.0f;    ///< s

  static void Describe(dusk::Schema<CharacterEffects>& s);

  void OnLand() override;
  void OnFootstep(dusk::Vec3 position) override;
  void OnJump() override;
  void OnTeleport(dusk::Vec3 position) override;
  void OnDead() override;
  void OnResurrect() override;
  void OnEnterShutdown() override;
  void OnLeaveShutdown() override;
  /// Named message "OnTakenHit".
  void OnTakenHit(const duskline::Hit& hit);
  /// Named message "OnBlock".
  void OnBlock(const duskline::Hit& hit);

  /// The effect from the pool at `position` with the body's rotation and that scale; none for an empty or missing
  /// template. Bound when it carries a handler (a point it cannot be bound to is logged, and it lives by `life`).
  dusk::SceneObject* Spawn(const Effect& effect, dusk::Vec3 position, dusk::Vec3 scale, float life);

 protected:
  void OnFrame() override;

 private:
  float hurtTimer_ = 0;  ///< s left before the next `Hurt`.
  float landTimer_ = 0;  ///< s left before the next `Land`.
  dusk::Ref<dusk::SceneObject> shutdownEffect_;
  uint32_t shutdownUse_ = 0;  ///< The pool's use of shutdownEffect_ that this body spawned.
};

}  // namespace duskline
