#pragma once
// The visible side of a gun's shots: the muzzle flash and the shell, made once under the aim and shell points and
// replayed for each shot after its delay, and the eject, rechamber, pump and empty-fire effects. The hit templates
// travel in hit records for the struck character's reaction.

#include <vector>

#include "engine/assets/Template.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "game/weapons/IGunListener.h"

namespace duskline {

class BaseGun;

class GunEffects : public dusk::Component, public IGunListener {
 public:
  dusk::Asset<dusk::Template> Fire, Shell, Eject, Rechamber, Pump, EmptyFire;
  dusk::Asset<dusk::Template> HitActor, HitScene, HitAttach;
  bool DontPlayFireParticle = false;

  void OnFire(float delay) override;
  void OnEject() override;
  void OnRechamber() override;
  void OnPump() override;
  void OnEmptyFire() override;

  static void Describe(dusk::Schema<GunEffects>& s);

 protected:
  void OnCreated() override;
  void OnDisabled() override;

 private:
  /// Activates the muzzle and shell effects and plays their particles.
  void play(bool muzzleParticles);
  void spawn(const dusk::Asset<dusk::Template>& effect);

  dusk::Ref<BaseGun> gun_;
  dusk::Ref<dusk::SceneObject> fireInst_, shellInst_;
  std::vector<dusk::Ref<dusk::SceneObject>> kept_;  ///< Effects made here, destroyed when disabled.
  int playGeneration_ = 0;                          ///< Pending delayed plays of an earlier enable are dropped.
};

}  // namespace duskline
