// The template fields of the first-person views, and their registration.

#include "engine/audio/AudioSource.h"
#include "engine/render/components/Camera.h"
#include "engine/render/components/Light.h"
#include "engine/render/components/MeshRenderer.h"
#include "engine/render/components/ParticleSystem.h"
#include "engine/render/components/SkinnedMeshRenderer.h"
#include "engine/render/components/SpriteRenderer.h"
#include "engine/scene/ComponentType.h"
#include "game/weapons/FirstPersonCasing.h"
#include "game/weapons/FirstPersonViews.h"

namespace duskline {

// Ties text names to the members of the first-person views, so that templates can fill those
// members by name, and gives each concrete view the name it is registered under. The three small
// structs describe their own fields, and FirstPersonView then takes each of them in as a single
// field. Every derived view starts with Inherit of its direct base and adds just its own members,
// so the schemas follow the class chain. The names are plain strings beside the member pointers:
// renaming a member leaves its text name as it was, and changing the text cuts off the templates
// that use it.
void weaponAttachmentRenderers::Describe(dusk::Schema<weaponAttachmentRenderers>& s) {
  using W = weaponAttachmentRenderers;
  s.Field("scope1Renderer", &W::scope1Renderer).Field("scope2Renderer", &W::scope2Renderer);
  s.Field("scope3Renderer", &W::scope3Renderer).Field("scope4Renderer", &W::scope4Renderer);
  s.Field("ironSightsRenderer", &W::ironSightsRenderer);
  s.Field("scope1RenderMesh", &W::scope1RenderMesh).Field("scope2RenderMesh", &W::scope2RenderMesh);
  s.Field("scope3RenderMesh", &W::scope3RenderMesh).Field("scope4RenderMesh", &W::scope4RenderMesh);
  s.Field("scope1SpriteRenderer", &W::scope1SpriteRenderer).Field("scope2SpriteRenderer", &W::scope2SpriteRenderer);
  s.Field("scope3SpriteRenderer", &W::scope3SpriteRenderer).Field("scope4SpriteRenderer", &W::scope4SpriteRenderer);
  s.Field("silencerRenderer", &W::silencerRenderer);
}

// OnFire passes casingDelayTimer to EjectCasing: above 0 the casing comes out of a routine that
// many seconds later, at 0 it comes at once. Without a casingSpawnPoint no casing is made.
void spawnpoints::Describe(dusk::Schema<spawnpoints>& s) {
  s.Field("casingDelayTimer", &spawnpoints::casingDelayTimer).Field("casingSpawnPoint", &spawnpoints::casingSpawnPoint);
  s.Field("bulletSpawnPoint", &spawnpoints::bulletSpawnPoint).Field("baseSpawnPoint", &spawnpoints::baseSpawnPoint);
}

void soundClips::Describe(dusk::Schema<soundClips>& s) {
  s.Field("shootSound", &soundClips::shootSound).Field("takeOutSound", &soundClips::takeOutSound);
  s.Field("holsterSound", &soundClips::holsterSound).Field("aimSound", &soundClips::aimSound);
  s.Field("silencerShootSound", &soundClips::silencerShootSound).Field("reloadSound", &soundClips::reloadSound);
  s.Field("reloadSoundOutOfAmmo", &soundClips::reloadSoundOutOfAmmo);
  s.Field("reloadSoundAmmoLeft", &soundClips::reloadSoundAmmoLeft);
  // The gun's FireStarted and FireStopped notices play these two. Either may stay empty: that
  // notice then returns before it touches the burst source, so whatever plays there goes on.
  s.Field("burstStartSound", &soundClips::burstStartSound).Field("burstEndSound", &soundClips::burstEndSound);
}

// Holds what a template sets up. State that changes in play, such as isAiming, isReloading and
// holstered, is left out of the schema; a new member of that sort does not belong here.
void FirstPersonView::Describe(dusk::Schema<FirstPersonView>& s) {
  using V = FirstPersonView;
  s.Field("gunCamera", &V::gunCamera).Field("scopeCameraBase", &V::scopeCameraBase);
  s.Field("fovSpeed", &V::fovSpeed).Field("defaultFov", &V::defaultFov).Field("arms", &V::arms);
  s.Field("scope1", &V::scope1).Field("scope2", &V::scope2).Field("scope3", &V::scope3).Field("scope4", &V::scope4);
  s.Field("scope1Texture", &V::scope1Texture).Field("scope2Texture", &V::scope2Texture);
  s.Field("scope3Texture", &V::scope3Texture).Field("scope4Texture", &V::scope4Texture);
  s.Field("scope1TextureSize", &V::scope1TextureSize).Field("scope2TextureSize", &V::scope2TextureSize);
  s.Field("scope3TextureSize", &V::scope3TextureSize).Field("scope4TextureSize", &V::scope4TextureSize);
  s.Field("scope1AimFOV", &V::scope1AimFOV).Field("scope2AimFOV", &V::scope2AimFOV);
  s.Field("scope3AimFOV", &V::scope3AimFOV).Field("scope4AimFOV", &V::scope4AimFOV);
  s.Field("ironSights", &V::ironSights).Field("alwaysShowIronSights", &V::alwaysShowIronSights);
  s.Field("ironSightsAimFOV", &V::ironSightsAimFOV).Field("WeaponAttachmentRenderers", &V::WeaponAttachmentRenderers);
  // grenadeSpawnDelay is in seconds, from the start of the throw animation to the motor's throw.
  // If the view is unloaded during the wait, the grenade leaves at once.
  s.Field("grenadeSpawnDelay", &V::grenadeSpawnDelay).Field("throwGrenadeLeft", &V::throwGrenadeLeft);
  // Playing a sound replaces the clip of its source, so the three sources let a shot, a burst
  // sound and a draw or aim sound overlap instead of cutting each other off.
  s.Field("muzzleFlashLight", &V::muzzleFlashLight).Field("mainAudioSource", &V::mainAudioSource);
  s.Field("shootAudioSource", &V::shootAudioSource).Field("burstAudioSource", &V::burstAudioSource);
  s.Field("casingPrefab", &V::casingPrefab);
  s.Field("Spawnpoints", &V::Spawnpoints).Field("SoundClips", &V::SoundClips);
  s.Field("DefaultClip", &V::DefaultClip).Field("TwoStarWidget", &V::TwoStarWidget);
  // ReloadEndTime is measured on the same scale as the animator's normalized time, not in seconds.
  // OnReload hands it to the motor, and OnInterruptLoad compares it with the time reached to
  // choose between ending and cancelling the load.
  s.Field("FiveStarClip", &V::FiveStarClip).Field("ReloadEndTime", &V::ReloadEndTime);
}

// Adds no field of its own, but still needs its Describe: Inherit is what brings in the names of
// FirstPersonView.
void PumpShotgunScriptKVDX::Describe(dusk::Schema<PumpShotgunScriptKVDX>& s) { s.Inherit<FirstPersonView>(); }

void GrenadeLauncherScriptKVDX::Describe(dusk::Schema<GrenadeLauncherScriptKVDX>& s) { s.Inherit<FirstPersonView>(); }

void RocketLauncherScriptKVDX::Describe(dusk::Schema<RocketLauncherScriptKVDX>& s) {
  using V = RocketLauncherScriptKVDX;
  s.Inherit<FirstPersonView>().Field("aimFov", &V::aimFov).Field("projectileRenderer", &V::projectileRenderer);
  s.Field("muzzleParticles", &V::muzzleParticles).Field("lightDuration", &V::lightDuration);
  // Both delays count from the start of the load, not one after the other. With the defaults of
  // 0.4 and 1.0 the animation starts at 0.4 s and the rocket shows again 0.6 s later.
  s.Field("autoReloadDelay", &V::autoReloadDelay).Field("showProjectileDelay", &V::showProjectileDelay);
}

void FirstPersonSilencedView::Describe(dusk::Schema<FirstPersonSilencedView>& s) {
  using V = FirstPersonSilencedView;
  s.Inherit<FirstPersonView>().Field("silencer", &V::silencer).Field("MuzzleP1", &V::MuzzleP1);
  s.Field("MuzzleP2", &V::MuzzleP2);
}

// Inherits from the silenced view, not straight from FirstPersonView, so silencer, MuzzleP1 and
// MuzzleP2 reach the magazine views as well.
void FirstPersonMagazineView::Describe(dusk::Schema<FirstPersonMagazineView>& s) {
  using V = FirstPersonMagazineView;
  s.Inherit<FirstPersonSilencedView>().Field("bulletInMagRenderer", &V::bulletInMagRenderer);
  s.Field("showBulletInMagDelay", &V::showBulletInMagDelay);
}

void HandgunScriptKVDX::Describe(dusk::Schema<HandgunScriptKVDX>& s) {
  s.Inherit<FirstPersonMagazineView>().Field("aimOffsetNoSilencer", &HandgunScriptKVDX::aimOffsetNoSilencer);
}

void AutomaticGunScriptKVDX::Describe(dusk::Schema<AutomaticGunScriptKVDX>& s) { s.Inherit<FirstPersonMagazineView>(); }

// The body stands in this source file and not in the header, so a scoped view over a new Base has
// to be described here too, as the two snipers below are.
template <typename Base>
void FirstPersonScopedView<Base>::Describe(dusk::Schema<FirstPersonScopedView>& s) {
  using V = FirstPersonScopedView;
  // The type of s depends on Base, so the word template is required: without it the compiler would
  // read the < after Inherit as a comparison.
  s.template Inherit<Base>().Field("scopeCamera", &V::scopeCamera).Field("scopeRender", &V::scopeRender);
  s.Field("fadeColor", &V::fadeColor).Field("defaultColor", &V::defaultColor).Field("aimFOV", &V::aimFOV);
}

void SniperScriptKVDX::Describe(dusk::Schema<SniperScriptKVDX>& s) {
  s.Inherit<FirstPersonScopedView<FirstPersonMagazineView>>();
}

// Built on the silenced view because it loads shell by shell: unlike the sniper above, it has no
// bulletInMagRenderer or showBulletInMagDelay for a template to set.
void BoltActionSniperScriptKVDX::Describe(dusk::Schema<BoltActionSniperScriptKVDX>& s) {
  s.Inherit<FirstPersonScopedView<FirstPersonSilencedView>>();
}

// Only the concrete classes are registered. The shared bases, among them FirstPersonView and the
// silenced, magazine and scoped views, reach templates through Inherit alone. A new view needs
// both a Describe and a line here.
void RegisterFirstPersonViews() {
  dusk::ComponentTypes::Add<PumpShotgunScriptKVDX>("PumpShotgunScriptKVDX");
  dusk::ComponentTypes::Add<GrenadeLauncherScriptKVDX>("GrenadeLauncherScriptKVDX");
  dusk::ComponentTypes::Add<HandgunScriptKVDX>("HandgunScriptKVDX");
  dusk::ComponentTypes::Add<RocketLauncherScriptKVDX>("RocketLauncherScriptKVDX");
  dusk::ComponentTypes::Add<SniperScriptKVDX>("SniperScriptKVDX");
  dusk::ComponentTypes::Add<AutomaticGunScriptKVDX>("AutomaticGunScriptKVDX");
  dusk::ComponentTypes::Add<BoltActionSniperScriptKVDX>("BoltActionSniperScriptKVDX");
  dusk::ComponentTypes::Add<FirstPersonCasing>("FirstPersonCasing");
}

}  // namespace duskline
