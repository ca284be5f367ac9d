#pragma once
// The health of a character. Damage arrives as the named message "OnTakenHit" from the character's motor, which has
// applied the damage rules; at 0 health the motor's death runs. Health survives the body's return to the pool.

#include <unordered_map>

#include "engine/scene/Component.h"
#include "game/characters/CharacterListeners.h"
#include "game/characters/Hit.h"

namespace duskline {

class Actor;
class CharacterMotor;

class CharacterHealth final : public dusk::Component, public ICharacterHealthListener {
 public:
  static constexpr const char* TypeName = "CharacterHealth";

  float Health = 100;
  float MaxHealth = 100;
  float Regeneration = 0;  ///< Health per second while alive.
  float DamageMultiplier = 1;
  bool IsTakingDamage = true;     ///< False makes the character immune.
  bool IsRegisteringHits = true;  ///< False: shots pass through the body's own solid collider.

  CharacterEvent<> Died;          ///< Once per death.
  CharacterEvent<float> Hurt;     ///< The new health, lower than before.
  CharacterEvent<float> Healed;   ///< The new health, higher than before.
  CharacterEvent<float> Changed;  ///< The new health.

  static void Describe(dusk::Schema<CharacterHealth>& s);

  /// The enabled health component of an object; none when it has none.
  static CharacterHealth* Get(const dusk::SceneObject* object);
  static bool Contains(const dusk::SceneObject* object);

  CharacterMotor* Motor() const;
  /// The motor's actor.
  Actor* Owner() const;
  bool IsDead() const { return isDead_; }

  /// Applies a hit that went through the damage rules.
  void Deal(Hit hit);
  /// Named message "OnTakenHit".
  void OnTakenHit(const Hit& hit);
  /// Adds health; a dead body brought above zero revives.
  void Heal(float amount);

  void OnDead() override;
  void OnResurrect() override;

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnAfterFrame() override;

 private:
  void CheckChange();

  dusk::Ref<CharacterMotor> motor_;
  bool isDead_ = false;
  float previousHealth_ = 100;
  static std::unordered_map<const dusk::SceneObject*, dusk::Ref<CharacterHealth>> registry_;
};

}  // namespace duskline
