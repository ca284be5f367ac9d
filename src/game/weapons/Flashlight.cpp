/*
 * ContinuousUse leaves a request that OnFrame passes to the light and then clears, so it has to be
 * renewed before each frame to keep the light on.
 */
#include "game/weapons/Flashlight.h"

#include "engine/render/components/Light.h"
#include "engine/scene/SceneObject.h"

namespace duskline {

void Flashlight::OnCreated() { _light = GetComponent<dusk::Light>(); }

bool Flashlight::IsTurnedOn() const {
  const dusk::Light* light = _light.Get();
  // Once OnFrame has cleared the request, the light itself still gives the answer.
  return _isOn || (light && light->Enabled());
}

void Flashlight::ContinuousUse(CharacterMotor*, bool) { _isOn = true; }

void Flashlight::OnFrame() {
  if (dusk::Light* light = _light.Get()) light->SetEnabled(_isOn);
  _isOn = false;
}

}  // namespace duskline
