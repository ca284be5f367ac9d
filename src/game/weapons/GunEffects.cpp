#include "game/weapons/GunEffects.h"

#include "engine/render/components/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/battle/GameWorld.h"
#include "game/core/GameHelper.h"
#include "game/weapons/BaseGun.h"

namespace duskline {

namespace {
constexpr float kEventEffectLife = 2.0f;  // s an eject, pump or empty-fire effect lives

void PlayParticles(dusk::SceneObject& effect) {
  std::vector<dusk::ParticleSystem*> systems;
  effect.GetComponentsInChildren(systems, true);
  for (dusk::ParticleSystem* p : systems) p->Play(false);
}

/// An effect made on `point`, posed on it and drawn on its layer: the player's muzzle is on the first-person view,
/// which the weapon camera draws alone. A flash left on the battle's layer stood at the view's muzzle in the world,
/// where the sniper round's camera met it face on as it left the barrel.
dusk::SceneObject& MakeOn(const dusk::Template& effect, dusk::Transform& point) {
  dusk::SceneObject& made = effect.Instantiate(&point);
  made.GetTransform().SetLocalPose(dusk::Vec3(0.0f), dusk::kIdentity);
  GameHelper::SetLayer(made, point.Owner().Layer(), true);
  return made;
}
}  // namespace

void GunEffects::Describe(dusk::Schema<GunEffects>& s) {
  s.Field("Fire", &GunEffects::Fire)
      .Field("Shell", &GunEffects::Shell)
      .Field("Eject", &GunEffects::Eject)
      .Field("Rechamber", &GunEffects::Rechamber)
      .Field("Pump", &GunEffects::Pump)
      .Field("EmptyFire", &GunEffects::EmptyFire)
      .Field("HitActor", &GunEffects::HitActor)
      .Field("HitScene", &GunEffects::HitScene)
      .Field("HitAttach", &GunEffects::HitAttach)
      .Field("DontPlayFireParticle", &GunEffects::DontPlayFireParticle);
}

void GunEffects::OnCreated() { gun_ = GetComponent<BaseGun>(); }

void GunEffects::OnFire(float delay) {
  BaseGun* gun = gun_.Get();
  if (!fireInst_ && Fire) {
    dusk::Transform* aim = gun ? gun->CurrentAim() : nullptr;
    dusk::SceneObject& fire = MakeOn(*Fire, aim ? *aim : GetTransform());
    fireInst_ = fire;
    kept_.emplace_back(fire);
  }
  if (!shellInst_ && Shell) {
    dusk::Transform* point = gun ? gun->ShellPoint.Get() : nullptr;
    dusk::SceneObject& shell = MakeOn(*Shell, point ? *point : GetTransform());
    shellInst_ = shell;
    kept_.emplace_back(shell);
  }
  const bool muzzle = !DontPlayFireParticle;
  if (delay <= 0) {
    play(muzzle);
    return;
  }
  const int generation = playGeneration_;
  Invoke(delay, [this, generation, muzzle] {
    if (generation == playGeneration_ && IsActiveAndEnabled()) play(muzzle);
  });
}

void GunEffects::play(bool muzzleParticles) {
  if (dusk::SceneObject* fire = fireInst_.Get()) {
    fire->SetActive(true);
    if (muzzleParticles) PlayParticles(*fire);
  }
  if (dusk::SceneObject* shell = shellInst_.Get()) {
    shell->SetActive(true);
    PlayParticles(*shell);
  }
}

void GunEffects::spawn(const dusk::Asset<dusk::Template>& effect) {
  if (!effect) return;
  GameWorld* world = GameWorld::Instance();
  if (!world) return;
  const dusk::Transform& t = GetTransform();
  world->SpawnEffect(effect.Path(), t.Position(), t.Rotation(), kEventEffectLife);
}

void GunEffects::OnEject() { spawn(Eject); }
void GunEffects::OnRechamber() { spawn(Rechamber); }
void GunEffects::OnPump() { spawn(Pump); }
void GunEffects::OnEmptyFire() { spawn(EmptyFire); }

void GunEffects::OnDisabled() {
  ++playGeneration_;  // pending plays are dropped
  if (dusk::SceneObject* fire = fireInst_.Get()) fire->SetActive(false);
  if (dusk::SceneObject* shell = shellInst_.Get()) shell->SetActive(false);
  for (const auto& kept : kept_)
    if (dusk::SceneObject* k = kept.Get()) dusk::Destroy(*k);
  kept_.clear();
  fireInst_.Reset();
  shellInst_.Reset();
}

}  // namespace duskline
