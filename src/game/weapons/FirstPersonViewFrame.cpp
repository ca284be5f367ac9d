// The per-frame step of a first-person view: the aimed pose, the animator's reload and inspect states, and the
// inspect and holster keys.

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/components/Camera.h"
#include "engine/render/components/SpriteRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/weapons/FirstPersonView.h"

namespace duskline {

namespace {

// Moves a view on by one frame. OnFrame first decides whether the view aims and lets StepAim set
// the field of view, the animator's aim bools and the reticles. AnimationCheck then reads the
// animator's state to keep isReloading and isInspecting up to date, and tells the motor about a
// load's progress and its end. The keys and the walk, run and holster bools come last, after the
// AfterAnimationCheck hook of the derived views.
constexpr const char* kScopeBools[] = {"", "Aim Scope 1", "Aim Scope 2", "Aim Scope 3", "Aim Scope 4"};

bool KeyPressed(std::string_view key) {
  dusk::Engine* engine = dusk::Engine::Current();
  return engine && engine->GetInput().KeyPressed(key);
}

}  // namespace

void FirstPersonView::OnFrame() {
  // isReloading and isInspecting were set by the previous frame's AnimationCheck, so aiming stops
  // one frame after the animator is seen in such a state.
  bool aiming = WantsAim() && !isReloading && !isInspecting && !GrenadeInHand();
  StepAim(aiming);
  AnimationCheck();
  AfterAnimationCheck();

  dusk::Animator* anim = Anim();
  if (KeyPressed("T") && anim) anim->Runtime().SetTrigger("Inspect");
  if (KeyPressed("E")) {
    holstered = !holstered;
    hasBeenHolstered = holstered;
    PlayOnMain(holstered ? SoundClips.holsterSound : SoundClips.takeOutSound);
  }
  if (anim) {
    dusk::AnimatorRuntime& runtime = anim->Runtime();
    runtime.SetBool("Holster", holstered);
    runtime.SetBool("Walk", IsWalking() && !IsRunning());
    runtime.SetBool("Run", IsRunning());
  }
}

void FirstPersonView::StepFov(float target) {
  if (!gunCamera) return;
  // With fovSpeed 15 and a frame of 0.02 s the share is 0.3, so a view at 60 heading for 40 goes
  // to 54. A frame of 0.1 s would give 1.5 and overshoot to 30; the clamp makes it land on 40.
  float share = std::clamp(fovSpeed * dusk::GameTime().deltaTime, 0.0f, 1.0f);
  gunCamera->FieldOfView += (target - gunCamera->FieldOfView) * share;
}

void FirstPersonView::PlayAimSoundOnce() {
  if (soundHasPlayed) return;
  PlayOnMain(SoundClips.aimSound);
  soundHasPlayed = true;
}

void FirstPersonView::StepAim(bool aiming) { StepSightAim(aiming); }

void FirstPersonView::StepSightAim(bool aiming) {
  dusk::Animator* anim = Anim();
  auto setBool = [anim](const char* name, bool value) {
    if (anim) anim->Runtime().SetBool(name, value);
  };
  if (!aiming) {
    StepFov(defaultFov);
    isAiming = false;
    if (ironSights) setBool("Aim", false);
    // Scopes count from 1, so entry 0 of kScopeBools is just a filler.
    for (int index = 1; index <= 4; ++index)
      if (*Scope(index).fitted) setBool(kScopeBools[index], false);
    // Lets PlayAimSoundOnce sound again at the next aim; while aiming lasts, the flag keeps it
    // silent.
    soundHasPlayed = false;
  } else {
    if (ironSights) StepFov(ironSightsAimFOV);
    for (int index = 1; index <= 4; ++index)
      if (Sight sight = Scope(index); *sight.fitted) StepFov(*sight.aimFov);
    isAiming = true;
    if (ironSights) setBool("Aim", true);
    for (int index = 1; index <= 4; ++index)
      if (*Scope(index).fitted) setBool(kScopeBools[index], true);
    PlayAimSoundOnce();
  }
  for (int index = 1; index <= 4; ++index)
    if (Sight sight = Scope(index); *sight.fitted && *sight.reticle) (*sight.reticle)->SetEnabled(aiming);
}

void FirstPersonView::AnimationCheck() {
  dusk::Animator* anim = Anim();
  // During a cross-fade the layer is already heading for its target: a reload state faded out of (an interrupted
  // load fading to idle) no longer counts, or it would mark the view reloading again and then complete the load
  // that the interrupt cancelled.
  dusk::StateInfo state;
  if (anim) state = anim->Runtime().IsInTransition(0) ? anim->Runtime().NextState(0) : anim->Runtime().CurrentState(0);
  if (IsReloadState(state)) {
    isReloading = true;
    ReportReloadTime(ReloadProgress(state));
  } else if (isReloading) {
    // A load ends when the animator leaves the reload states, so going from "Reload Open" to
    // "Insert Bullet" does not end it. OnInterruptLoad clears the flag itself, which keeps this
    // branch from ending the same load twice.
    isReloading = false;
    EndLoad();
  }
  isInspecting = state.IsName("Inspect");
}

bool FirstPersonView::IsReloadState(const dusk::StateInfo& state) const {
  return state.IsName("Reload Open") || state.IsName("Insert Bullet") || state.IsName("Reload Close");
}

float FirstPersonView::ReloadProgress(const dusk::StateInfo& state) const { return state.normalizedTime; }

// With ReloadEndTime at 0.7, an interrupt at 0.8 in a state with this tag ends the load, and one
// at 0.5 cancels it. Other states count as 0, so they cancel for any ReloadEndTime above 0.
float FirstPersonView::InterruptedLoadTime(const dusk::StateInfo& state) const {
  return state.IsTag("Inser Bullet") ? state.normalizedTime : 0.0f;
}

}  // namespace duskline
