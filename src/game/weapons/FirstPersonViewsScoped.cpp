// The two snipers: the scope camera and its lens, the weapon camera sliding onto the scope, and their shots.

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/render/Texture.h"
#include "engine/render/components/Camera.h"
#include "engine/render/components/MeshRenderer.h"
#include "engine/render/components/SkinnedMeshRenderer.h"
#include "engine/scene/World.h"
#include "game/weapons/BaseGun.h"
#include "game/weapons/FirstPersonViews.h"

namespace duskline {

namespace {
constexpr float kCameraSlide = 18;  // Share of the way per second: at the eye in about a tenth of a second.
constexpr int kScopePicture = 256;  // Pixels across the scope's picture: about what the lens covers on a phone.
// How far the lens's centre stands off the middle of the weapon camera's view, in shares of it, where the eye is
// still in line with the tube and the glass shows the whole picture, and where it sees only the dark of it.
constexpr float kEyeInLine = 0.1f;
constexpr float kEyeOffLine = 0.25f;
constexpr float kLowering = 0.1f;  // s: the gun down from the eye after a shot on the finger's release.
}  // namespace

template <typename Base>
float FirstPersonScopedView<Base>::GlassDarkness(bool aiming) const {
  if (aiming) return 0;
  if (!this->gunCamera || !scopeRender) return 1;
  const dusk::Vec3 lens = this->gunCamera->WorldToViewportPoint(scopeRender->GetTransform().Position());
  if (lens.z <= 0) return 1;
  const float off = std::max(std::abs(lens.x - 0.5f), std::abs(lens.y - 0.5f));
  return dusk::InverseLerp(kEyeInLine, kEyeOffLine, off);
}

template <typename Base>
void FirstPersonScopedView<Base>::OnCreated() {
  Base::OnCreated();
  if (scopeCamera && scopeCamera->Enabled()) scopeCamera->SetEnabled(false);
}

template <typename Base>
dusk::Material* FirstPersonScopedView<Base>::LensMaterial() const {
  return scopeRender ? scopeRender->MaterialInstance(0) : nullptr;
}

template <typename Base>
void FirstPersonScopedView<Base>::Init() {
  if (this->gunCamera) cameraIdlePosition = this->gunCamera->GetTransform().LocalPosition();
  LensMaterial();
  // The picture is made where the lens is first drawn, with the drawing context at hand.
  if (scopeRender && scopeCamera) {
    dusk::Ref<FirstPersonScopedView> self(this);
    scopeRender->onWillRender = [self]() {
      if (FirstPersonScopedView* view = self.Get()) view->MakeScopePicture();
    };
  }
  Base::Init();
}

template <typename Base>
void FirstPersonScopedView<Base>::MakeScopePicture() {
  if (!scopeCamera || scopeCamera->Target()) return;
  auto picture = std::make_shared<dusk::RenderTexture>(dusk::IVec2(kScopePicture));
  scopeCamera->SetTarget(picture);
  if (dusk::Material* lens = LensMaterial()) lens->SetTexture("_MainTex", picture->Color());
}

template <typename Base>
void FirstPersonScopedView<Base>::StepAim(bool aiming) {
  float share = std::clamp(kCameraSlide * dusk::GameTime().deltaTime, 0.0f, 1.0f);
  dusk::Transform* camera = this->gunCamera ? &this->gunCamera->GetTransform() : nullptr;
  dusk::Material* lens = LensMaterial();
  this->StepFov(aiming ? aimFOV : this->defaultFov);
  if (camera && !aiming) camera->SetLocalPosition(dusk::Lerp(camera->LocalPosition(), cameraIdlePosition, share));
  if (camera && aiming && this->scopeCameraBase)
    camera->SetPosition(dusk::Lerp(camera->Position(), this->scopeCameraBase->Position(), share));
  // The glass shows the scope's picture for as long as the eye is in line with the tube, which outlasts the aim: a
  // quick tap fires and lets go before the gun has come up, and the tube passes before the eye after it. Let go of
  // at once, the glass stood plain dark at the eye through the whole of such a shot. Off the line it darkens, and
  // lowered it is plain dark: the picture the scope camera left on it is of a moment ago.
  const float dark = GlassDarkness(aiming);
  const bool seen = dark < 1;
  if (lens) lens->SetColor("_Color", dusk::Lerp(defaultColor, fadeColor, dark));
  if (lens && scopeCamera && scopeCamera->Target())
    lens->SetTexture("_MainTex", seen ? scopeCamera->Target()->Color() : nullptr);
  if (scopeCamera && scopeCamera->Enabled() != seen) scopeCamera->SetEnabled(seen);
  this->isAiming = aiming;
  if (dusk::Animator* anim = this->Anim()) anim->Runtime().SetBool("Aim", aiming);
  if (aiming)
    this->PlayAimSoundOnce();
  else
    this->soundHasPlayed = false;
}

template <typename Base>
float FirstPersonScopedView<Base>::InterruptedLoadTime(const dusk::StateInfo& state) const {
  return state.IsTag("Inser Shell") ? state.normalizedTime : 0.0f;
}

template <typename Base>
void FirstPersonScopedView<Base>::PlayScopedShot() {
  dusk::Animator* anim = this->Anim();
  const BaseGun* gun = this->Gun().Get();
  if (!anim || !this->isAiming || !gun || !gun->FireOnKeyUp) {
    this->PlayAimOrFire();
    return;
  }
  // The finger is off and the scope overlay opens: the bolt is worked at the hip. Held at the eye through the aimed
  // shot's bolt, the eyepiece stood as a dark ring in the middle of the view once the overlay had gone. The clips
  // keep the same beat, so the cross-fade only takes the gun down.
  const dusk::StateInfo state = anim->Runtime().CurrentState(0);
  anim->Runtime().CrossFade("Fire", state.length > 0 ? kLowering / state.length : 0, 0);
}

template class FirstPersonScopedView<FirstPersonMagazineView>;
template class FirstPersonScopedView<FirstPersonSilencedView>;

// ---- Sniper: a magazine reload with the bullet shown, the casing at once.

void SniperScriptKVDX::OnFire() {
  PlayShotSound(true);
  PlayScopedShot();
  EjectCasing(0);
}

// ---- Bolt-action sniper: shell by shell, the casing after the bolt is worked.

void BoltActionSniperScriptKVDX::OnFire() {
  PlayShotSound(false);
  PlayScopedShot();
  EjectCasing(Spawnpoints.casingDelayTimer);
}

float BoltActionSniperScriptKVDX::ReloadProgress(const dusk::StateInfo& state) const {
  float third = ReloadEndTime / 3;
  float t = state.normalizedTime;
  if (state.IsName("Insert Bullet")) return third + t * third;
  if (state.IsName("Reload Close")) return 2 * third + t * third;
  return t * third;
}

}  // namespace duskline
