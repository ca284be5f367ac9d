#pragma once
// An explosive barrel of a map. A shot or a blast that strikes it arms it with the striker as its owner; a moment
// later it bursts with the blast of the barrel weapon record, leaving a wreck.

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "game/characters/Hit.h"

namespace dusk {
class Template;
}  // namespace dusk

namespace duskline {

class Actor;

class ExplosiveBarrelScript final : public dusk::Component {
 public:
  static constexpr int BarrelWeaponId = 667;

  float randomTime = 0;  ///< s the burst waits, drawn each frame in [minTime, maxTime]
  bool routineStarted = false;
  bool explode = false;  ///< Set: the barrel bursts.
  dusk::Asset<dusk::Template> explosionPrefab;
  dusk::Asset<dusk::Template> destroyedBarrelPrefab;
  float minTime = 0.05f;          ///< s
  float maxTime = 0.25f;          ///< s
  float explosionRadius = 12.5f;  ///< Not read: the weapon record gives the radius.
  float explosionForce = 4000;    ///< Not read: the weapon record gives the force.
  int GroupId = 0;                ///< Not read.
  dusk::Ref<Actor> Owner;         ///< Whose side the blast fights for.
  Hit currentHitStruct;           ///< The blast's hit record; its damage is dealt.

  static void Describe(dusk::Schema<ExplosiveBarrelScript>& s);
  /// Named message "OnHit": the striker's hit arms the barrel, once.
  void OnHit(const Hit& hit);

 protected:
  void OnFrame() override;

 private:
  static dusk::Routine Burst(dusk::Ref<ExplosiveBarrelScript> self, float wait);
  void SpawnLeftover(const dusk::Asset<dusk::Template>& prefab);

  bool battleSeen_ = false;  ///< The menu has been out of Ready since the barrel was made.
};

}  // namespace duskline
