// The two snipers: the scope camera and its lens, the weapon camera sliding onto the scope, and their shots.

#include <algorithm>
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/render/Texture.h"
#include "engine/render/components/Camera.h"
#include "engine/render/components/MeshRenderer.h"
#include "engine/render/components/SkinnedMeshRenderer.h"
#include "engine/scene/World.h"
#include "game/weapons/FirstPersonViews.h"

namespace duskline {

namespace {
constexpr float kCameraSlide = 6;   // Share of the way per second.
constexpr int kScopePicture = 256;  // Pixels across the scope's picture: about what the lens covers on a phone.
}  // namespace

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
  if (lens) lens->SetColor("_Color", aiming ? defaultColor : fadeColor);
  // Lowered, the glass is plain dark: the picture the scope camera left on it is of a moment ago.
  if (lens && scopeCamera && scopeCamera->Target())
    lens->SetTexture("_MainTex", aiming ? scopeCamera->Target()->Color() : nullptr);
  if (scopeCamera && scopeCamera->Enabled() != aiming) scopeCamera->SetEnabled(aiming);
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

template class FirstPersonScopedView<FirstPersonMagazineView>;
template class FirstPersonScopedView<FirstPersonSilencedView>;

// ---- Sniper: a magazine reload with the bullet shown, the casing at once.

void SniperScriptKVDX::OnFire() {
  PlayShotSound(true);
  PlayAimOrFire();
  EjectCasing(0);
}

// ---- Bolt-action sniper: shell by shell, the casing after the bolt is worked.

void BoltActionSniperScriptKVDX::OnFire() {
  PlayShotSound(false);
  PlayAimOrFire();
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
