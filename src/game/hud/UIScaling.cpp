/*
 * Adapts the UI to the screen's shape by comparing width-to-height ratios of the screen and the
 * design. The canvas part checks the screen size every frame and reapplies its match when it
 * changes. The particle part records scales in OnCreated and applies its factor once, in OnStart.
 */
#include "game/hud/UIScaling.h"

#include <cmath>

#include "engine/render/components/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace duskline {

namespace {
constexpr float kSameSize = 0.5f;  // Pixels: a smaller change is no new screen size.

dusk::Vec2 Screen() {
  const dusk::IVec2 s = dusk::UiSystem::Get().ScreenSize();
  return dusk::Vec2(static_cast<float>(s.x), static_cast<float>(s.y));
}
}  // namespace

float UIScaler::MatchFor(dusk::Vec2 screen, dusk::Vec2 reference) {
  // Avoids a division by zero; the width match is the fallback.
  if (screen.y <= 0 || reference.y <= 0) return 0;
  return screen.x / screen.y > reference.x / reference.y ? 1.0f : 0.0f;
}

void UIScaler::OnCreated() {
  scaler = Owner().GetComponent<dusk::Canvas>();
  // Read before Apply, which compares against these values. Without a canvas the member defaults
  // stay.
  if (const dusk::Canvas* canvas = scaler.Get()) {
    standard_width = canvas->ReferenceResolution.x;
    standard_height = canvas->ReferenceResolution.y;
  }
  Apply();
}

void UIScaler::Apply() {
  const dusk::Vec2 screen = Screen();
  // Stored even without a canvas, otherwise OnFrame would see a new size on every frame.
  device_width = screen.x;
  device_height = screen.y;
  if (dusk::Canvas* canvas = scaler.Get())
    canvas->MatchWidthOrHeight = MatchFor(screen, dusk::Vec2(standard_width, standard_height));
}

void UIScaler::OnFrame() {
  const dusk::Vec2 screen = Screen();
  if (std::abs(screen.x - device_width) > kSameSize || std::abs(screen.y - device_height) > kSameSize) Apply();
}

float UIParticleScale::FactorFor(dusk::Vec2 screen, dusk::Vec2 design) {
  if (screen.y <= 0 || design.y <= 0) return 1;
  const float screenRatio = screen.x / screen.y, designRatio = design.x / design.y;
  // A 1080 x 2400 screen has ratio 0.45 against the design's 0.5625, which gives 0.8.
  return designRatio > screenRatio ? screenRatio / designRatio : 1.0f;
}

void UIParticleScale::OnCreated() {
  std::vector<dusk::ParticleSystem*> systems;
  Owner().GetComponentsInChildren(systems, true);
  for (dusk::ParticleSystem* system : systems)
    scaleDatas.push_back({&system->GetTransform(), system->GetTransform().LocalScale()});
}

void UIParticleScale::OnStart() {
  const float factor = FactorFor(Screen(), dusk::Vec2(designWidth, designHeight));
  for (const ScaleData& data : scaleDatas)
    if (dusk::Transform* t = data.transform.Get()) t->SetLocalScale(data.beginScale * factor);
}

}  // namespace duskline
