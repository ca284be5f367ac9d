// The pump shotgun and the two launchers.

#include "engine/animation/Animator.h"
#include "engine/render/components/Light.h"
#include "engine/render/components/ParticleSystem.h"
#include "engine/render/components/SkinnedMeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/weapons/FirstPersonViews.h"

namespace duskline {

// ---- Pump shotgun

dusk::Ref<dusk::SceneObject> PumpShotgunScriptKVDX::Aim() const {
  // With no base spawn point set the result is an empty reference, so a caller has to test it
  // before use.
  const dusk::Ref<dusk::Transform>& point = Spawnpoints.baseSpawnPoint;
  return point ? dusk::Ref<dusk::SceneObject>(&point->Owner()) : dusk::Ref<dusk::SceneObject>();
}

// ---- Grenade launcher

void GrenadeLauncherScriptKVDX::OnFire() {
  Play("Fire");
  PlayShot(SoundClips.shootSound);
  PlayAimOrFire();
}

void GrenadeLauncherScriptKVDX::Reload() {
  Play("Reload");
  PlayOnMain(SoundClips.reloadSound);
}

bool GrenadeLauncherScriptKVDX::IsReloadState(const dusk::StateInfo& state) const { return state.IsName("Reload"); }

// Outside the "Reload" state no load counts as interrupted and the result is 0; inside it, a state
// at normalized time 0.4 gives 0.4.
float GrenadeLauncherScriptKVDX::InterruptedLoadTime(const dusk::StateInfo& state) const {
  return state.IsName("Reload") ? state.normalizedTime : 0.0f;
}

// ---- Rocket launcher

void RocketLauncherScriptKVDX::StepAim(bool aiming) {
  dusk::Animator* anim = Anim();
  StepFov(aiming ? aimFov : defaultFov);
  isAiming = aiming;
  if (anim) anim->Runtime().SetBool("Aim", aiming);
  if (aiming)
    PlayAimSoundOnce();
  else
    soundHasPlayed = false;
}

void RocketLauncherScriptKVDX::ShowTubeRocket(bool shown) {
  if (projectileRenderer) projectileRenderer->SetEnabled(shown);
}

void RocketLauncherScriptKVDX::OnFire() {
  Play("Fire");
  if (muzzleParticles) muzzleParticles->Emit(1);
  PlayShot(SoundClips.shootSound);
  // The light goes on only together with the routine that puts it out, so an inactive object is
  // never left with it burning.
  if (ObjectActive() && muzzleFlashLight) {
    muzzleFlashLight->SetEnabled(true);
    StartRoutine(MuzzleLight(lightDuration));
  }
  PlayAimOrFire();
  ShowTubeRocket(false);
}

dusk::Routine RocketLauncherScriptKVDX::MuzzleLight(float seconds) {
  co_await dusk::Seconds(seconds);
  // The light is tested again because it may have gone during the wait.
  if (muzzleFlashLight) muzzleFlashLight->SetEnabled(false);
}

// Both waits count from this call and run side by side: with autoReloadDelay 0.5 and
// showProjectileDelay 1.5, the rocket appears one second after the reload clip starts.
void RocketLauncherScriptKVDX::Reload() {
  if (!ObjectActive()) return;
  StartRoutine(ReloadAfterDelay(autoReloadDelay));
  StartRoutine(HideTubeRocket(showProjectileDelay));
}

dusk::Routine RocketLauncherScriptKVDX::ReloadAfterDelay(float seconds) {
  // Marks the stretch in which a reload is due but its animation has not been started, which
  // IsReloadState cannot tell from the animator's state.
  isReloadDelay = true;
  co_await dusk::Seconds(seconds);
  isReloadDelay = false;
  Play("Reload");
  PlayOnMain(SoundClips.reloadSound);
}

dusk::Routine RocketLauncherScriptKVDX::HideTubeRocket(float seconds) {
  ShowTubeRocket(false);
  co_await dusk::Seconds(seconds);
  ShowTubeRocket(true);
}

// Switching away ends the routines with the object: nothing may be left waiting on them.
void RocketLauncherScriptKVDX::OnUnload() {
  // After the base has unloaded, each step does what a stopped routine would still have done after
  // its wait: ReloadAfterDelay clears the flag, HideTubeRocket shows the rocket and MuzzleLight
  // puts out the light.
  FirstPersonView::OnUnload();
  isReloadDelay = false;
  ShowTubeRocket(true);
  if (muzzleFlashLight) muzzleFlashLight->SetEnabled(false);
}

bool RocketLauncherScriptKVDX::IsReloadState(const dusk::StateInfo& state) const { return state.IsName("Reload"); }

float RocketLauncherScriptKVDX::InterruptedLoadTime(const dusk::StateInfo& state) const {
  return state.IsName("Reload") ? state.normalizedTime : 0.0f;
}

}  // namespace duskline
