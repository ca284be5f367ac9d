#pragma once
// Noises a body makes for the AI's hearing: landing, being hit, dying, reviving, jumping, teleporting and (unless
// it creeps) its footsteps. Each is heard within its own range around the body and credited to the body's actor.
// `HitAlerts` makes any hittable object raise a noise, credited to whoever struck it.

#include "engine/scene/Component.h"
#include "game/characters/CharacterListeners.h"

namespace duskline {

struct Hit;

class CharacterAlerts final : public dusk::Component,
                              public ICharacterPhysicsListener,
                              public ICharacterHealthListener {
 public:
  float Step = 10;       ///< m
  float Hurt = 10;       ///< m
  float Death = 10;      ///< m
  float Jump = 10;       ///< m
  float Land = 10;       ///< m
  float Resurrect = 10;  ///< m
  float Teleport = 10;   ///< m

  static void Describe(dusk::Schema<CharacterAlerts>& s);

  void OnLand() override { Raise(Land); }
  void OnFootstep(dusk::Vec3 position) override;
  void OnJump() override { Raise(Jump); }
  void OnTeleport(dusk::Vec3) override { Raise(Teleport); }
  void OnDead() override { Raise(Death); }
  void OnResurrect() override { Raise(Resurrect); }
  void OnHit(const duskline::Hit& hit);

 private:
  void Raise(float range);
};

class HitAlerts final : public dusk::Component {
 public:
  float Range = 0;  ///< m; 0: silent.

  static void Describe(dusk::Schema<HitAlerts>& s);
  void OnHit(const duskline::Hit& hit);
};

}  // namespace duskline
