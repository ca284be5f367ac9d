#pragma once
// An actor's throwables: which item it throws, how many it may carry and how many remain, and the item's two hand
// models. It keeps the motor's grenade settings in step with its hand models.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/characters/GrenadeSettings.h"

namespace duskline {

class Actor;
class CharacterMotor;
struct WeaponInfo;

class CharacterGrenade final : public dusk::Component {
 public:
  GrenadeSettings Grenade;                     ///< Copied from the motor at set-up, back to it after each change.
  duskline::WeaponInfo* WeaponInfo = nullptr;  ///< The current item; none before the first known item.
  int cachedWepaonId = -1;                     ///< The item whose hand models exist.
  int MaxCount = 0;
  int RemainCount = 0;

  static void Describe(dusk::Schema<CharacterGrenade>& s);

  /// Binds the actor and its motor, takes the motor's settings, then ReplaceThrowItem.
  void Init(Actor& actor, int weaponId, int count, bool full);
  /// Sets the item and its count (filled up with `full`, else `count` more); an unknown item changes nothing.
  void ReplaceThrowItem(int weaponId, int count, bool full);
  /// Recomputes the capacity after the actor's capacity buffs change; growth is added to the remaining count.
  void UpdateThrowItemMaxCount();
  /// One fewer remaining, never below 0.
  void UseOne();

  Actor* GetActor() const { return actor.Get(); }

 protected:
  void OnDestroyed() override;

 private:
  int ComputeMaxCount() const;
  void ReturnHandModels();
  void CopyToMotor();

  dusk::Ref<Actor> actor;
  dusk::Ref<CharacterMotor> motor;
};

}  // namespace duskline
