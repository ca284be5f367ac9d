// What the gun and the motor ask of a first-person view: fire, reload, interrupted loads, draw, unload and throws.

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "game/core/EventDispatcher.h"
#include "game/data/Texts.h"
#include "game/weapons/BaseGun.h"
#include "game/weapons/FirstPersonView.h"

namespace duskline {

namespace {
constexpr float kCrossFade = 0.05f;  // Share of the state's length.
}  // namespace

bool FirstPersonView::ObjectActive() const { return Owner().ActiveInHierarchy(); }

void FirstPersonView::Play(std::string_view state) {
  if (dusk::Animator* anim = Anim()) anim->Runtime().Play(state, 0);
}

void FirstPersonView::CrossFade(std::string_view state) {
  if (dusk::Animator* anim = Anim()) anim->Runtime().CrossFade(state, kCrossFade, 0);
}

void FirstPersonView::PlayShot(const dusk::Asset<dusk::AudioClip>& clip) {
  if (!shootAudioSource) return;
  shootAudioSource->Clip = clip;
  shootAudioSource->Play();
}

void FirstPersonView::PlayOnMain(const dusk::Asset<dusk::AudioClip>& clip) {
  if (!mainAudioSource) return;
  mainAudioSource->Clip = clip;
  mainAudioSource->Play();
}

void FirstPersonView::PlaySightFireState() {
  static constexpr const char* kScopeFire[] = {"", "Aim Fire Scope 1", "Aim Fire Scope 2", "Aim Fire Scope 3",
                                               "Aim Fire Scope 4"};
  if (!isAiming) {
    Play("Fire");
    return;
  }
  if (ironSights) Play("Aim Fire");
  for (int index = 1; index <= 4; ++index)
    if (*Scope(index).fitted) Play(kScopeFire[index]);
}

void FirstPersonView::PlayAimOrFire() { Play(isAiming ? "Aim Fire" : "Fire"); }

void FirstPersonView::EjectCasing(float delay) {
  if (!ObjectActive()) return;
  if (delay > 0)
    StartRoutine(CasingDelay(delay));
  else if (casingPrefab && Spawnpoints.casingSpawnPoint)
    casingPrefab->Instantiate(Spawnpoints.casingSpawnPoint->Position(), Spawnpoints.casingSpawnPoint->Rotation());
}

dusk::Routine FirstPersonView::CasingDelay(float seconds) {
  co_await dusk::Seconds(seconds);
  if (casingPrefab && Spawnpoints.casingSpawnPoint)
    casingPrefab->Instantiate(Spawnpoints.casingSpawnPoint->Position(), Spawnpoints.casingSpawnPoint->Rotation());
}

void FirstPersonView::OnFire() {
  PlayShot(SoundClips.shootSound);
  PlaySightFireState();
  EjectCasing(Spawnpoints.casingDelayTimer);
}

void FirstPersonView::SetGun(dusk::Ref<BaseGun> gun) {
  gun_ = gun;
  BaseGun* g = gun.Get();
  if (!g) return;
  // The gun's burst notices are its view's: a pooled gun makes a new view for each use, which takes them over. A
  // view destroyed before its gun leaves an empty handle here, and the notice then does nothing.
  const dusk::Ref<FirstPersonView> self(this);
  g->FireStarted = [self] {
    if (FirstPersonView* view = self.Get()) view->OnBurstStart();
  };
  g->FireStopped = [self] {
    if (FirstPersonView* view = self.Get()) view->OnBurstEnd();
  };
}

void FirstPersonView::OnBurstStart() {
  if (!burstAudioSource || !SoundClips.burstStartSound || !ObjectActive()) return;
  burstAudioSource->Clip = SoundClips.burstStartSound;
  burstAudioSource->Play();
}

void FirstPersonView::OnBurstEnd() {
  if (!burstAudioSource || !SoundClips.burstEndSound || !ObjectActive()) return;
  burstAudioSource->Clip = SoundClips.burstEndSound;
  burstAudioSource->Play();
}

void FirstPersonView::OnReload() {
  ReportReloadEndTime(ReloadEndTime);
  EventDispatcher::TriggerEvent(Texts::EventStartReloadBulllet);
  Reload();
}

void FirstPersonView::Reload() { Play(isReloading ? "Insert Bullet" : "Reload Open"); }

void FirstPersonView::OnInterruptLoad() {
  if (!isReloading) return;
  isReloading = false;
  dusk::Animator* anim = Anim();
  float reached = anim ? InterruptedLoadTime(anim->Runtime().CurrentState(0)) : 0.0f;
  if (reached >= ReloadEndTime)
    EndLoad();
  else
    CancelLoad();
  CrossFade("Idle");
}

void FirstPersonView::OnLoad() {
  if (UsesGunMap()) EnterGunMap();
  CrossFade("Draw");
}

// Hiding the view ends its routines: a grenade still waiting to leave the hand leaves now, or the motor would
// wait for it for ever.
void FirstPersonView::OnUnload() {
  if (isReloading) OnInterruptLoad();
  if (UsesGunMap()) LeaveGunMap();
  if (grenadePending_) {
    grenadePending_ = false;
    ReleaseGrenade();
  }
}

void FirstPersonView::OnThrowGrenade() {
  if (ObjectActive()) {
    grenadePending_ = true;
    StartRoutine(GrenadeSpawnDelay(grenadeSpawnDelay));
  }
  Play("GrenadeThrow");
}

dusk::Routine FirstPersonView::GrenadeSpawnDelay(float seconds) {
  co_await dusk::Seconds(seconds);
  if (!grenadePending_) co_return;
  grenadePending_ = false;
  ReleaseGrenade();
}

}  // namespace duskline
