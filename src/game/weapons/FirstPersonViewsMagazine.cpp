// The silencer, the magazine reload with its visible bullet, the handgun and the automatic gun.

#include "engine/animation/Animator.h"
#include "engine/render/components/SkinnedMeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/weapons/FirstPersonViews.h"

namespace duskline {

// ---- Silencer

void FirstPersonSilencedView::InitAttachments() {
  // Three stars or more bring the silencer. The flag is set first because the steps below depend
  // on it, as do the shot sound and the handgun's turn in the arms view.
  silencer = Stars() > 2;
  dusk::Ref<dusk::SceneObject> aim = Aim();
  if (silencer && MuzzleP1 && MuzzleP2 && aim) aim->GetTransform().SetPosition(MuzzleP2->Position());
  if (WeaponAttachmentRenderers.silencerRenderer) WeaponAttachmentRenderers.silencerRenderer->SetEnabled(silencer);
}

void FirstPersonSilencedView::PlayShotSound(bool needsModel) {
  // The handgun passes false and sounds silenced on the flag alone; the automatic gun passes true
  // and also needs the silencer's renderer, else it plays the plain shot.
  bool silenced = silencer && (!needsModel || WeaponAttachmentRenderers.silencerRenderer);
  PlayShot(silenced ? SoundClips.silencerShootSound : SoundClips.shootSound);
}

// ---- Magazine with a visible bullet

void FirstPersonMagazineView::ShowBulletInMag(bool shown) {
  if (bulletInMagRenderer) bulletInMagRenderer->SetEnabled(shown);
}

void FirstPersonMagazineView::Reload() {
  // The clip is chosen by the rounds left as the reload starts, so the count must not be refilled
  // before this call.
  if (currentAmmo() > 0) {
    Play("Reload Ammo Left");
    PlayOnMain(SoundClips.reloadSoundAmmoLeft);
    ShowBulletInMag(true);
    return;
  }
  Play("Reload Out Of Ammo");
  PlayOnMain(SoundClips.reloadSoundOutOfAmmo);
  ShowBulletInMag(false);
  // The float argument picks the overload that waits, a bool the one that acts at once. An int
  // would fit both equally and not compile.
  if (bulletInMagRenderer && ObjectActive()) StartRoutine(ShowBulletInMag(showBulletInMagDelay));
}

dusk::Routine FirstPersonMagazineView::ShowBulletInMag(float seconds) {
  co_await dusk::Seconds(seconds);
  ShowBulletInMag(true);
}

bool FirstPersonMagazineView::IsReloadState(const dusk::StateInfo& state) const {
  return state.IsName("Reload Out Of Ammo") || state.IsName("Reload Ammo Left");
}

float FirstPersonMagazineView::InterruptedLoadTime(const dusk::StateInfo& state) const {
  return IsReloadState(state) ? state.normalizedTime : 0.0f;
}

// ---- Handgun

HandgunScriptKVDX::HandgunScriptKVDX() { scope3TextureSize = 0.025f; }

// The turn is set after the base has entered the view. OnLeaveArmsViewing undoes it under the same
// condition and returns to no rotation at all, so the silencer flag must not change in between.
void HandgunScriptKVDX::OnEnterArmsViewing() {
  FirstPersonMagazineView::OnEnterArmsViewing();
  if (!silencer) GetTransform().SetLocalRotation(dusk::Euler(dusk::Vec3(0, aimOffsetNoSilencer, 0)));
}

void HandgunScriptKVDX::OnLeaveArmsViewing() {
  FirstPersonMagazineView::OnLeaveArmsViewing();
  if (!silencer) GetTransform().SetLocalRotation(dusk::kIdentity);
}

void HandgunScriptKVDX::OnFire() {
  PlayShotSound(false);
  PlaySightFireState();
  EjectCasing(0);
}

void HandgunScriptKVDX::AfterAnimationCheck() {
  dusk::Animator* anim = Anim();
  if (!anim) return;
  bool empty = currentAmmo() == 0;
  anim->Runtime().SetBool("Out Of Ammo Slider", empty);
  // Layer 1 exists only with two layers or more. An empty gun gives it full weight, and a single
  // round takes it back to 0.
  if (anim->Runtime().LayerCount() > 1) anim->Runtime().SetLayerWeight(1, empty ? 1.0f : 0.0f);
}

// ---- Automatic gun

void AutomaticGunScriptKVDX::OnFire() {
  PlayShotSound(true);
  PlaySightFireState();
  EjectCasing(0);
}

}  // namespace duskline
