#include "game/hud/HitEnemyNumberHandler.h"

#include <cmath>
#include <string>

#include "engine/physics/RigidBody.h"
#include "engine/render/components/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/battle/GameWorld.h"
#include "game/core/GamePoolManager.h"
#include "game/hud/VisualRandom.h"

namespace duskline {

namespace {
constexpr float kHeadKillStrength = 1.1f;
constexpr float kHeadKillFontSize = 65, kFontSize = 60;  // Canvas units.
constexpr float kSwellSeconds = 0.1f, kShrinkSeconds = 0.6f;
constexpr float kSwell = 1.2f, kShrunk = 0.001f;
// m: nearer the camera than this a number is drawn smaller in proportion, so that on screen it is never larger than
// there. Of full size, a hit on a zombie at the cover put digits half the screen high over the view.
constexpr float kFullSizeDistance = 6;

float Signed(float lo, float hi) {
  const float size = VisualRandom().Range(lo, hi);
  return VisualRandom().Next01() > 0.5f ? size : -size;
}
}  // namespace

dusk::Vec3 HitEnemyNumberHandler::ThrowForce(float a) {
  const float x = Signed(100, 120);
  const float y = VisualRandom().Range(600.0f, 620.0f);
  const float z = Signed(100, 120);
  return dusk::Vec3(x, y, z) * a;
}

void HitEnemyNumberHandler::Init(bool isHeadKill, double damage) {
  const float a = isHeadKill ? kHeadKillStrength : 1.0f;
  if (dusk::Text* text = TextDamage.Get()) {
    text->SetText(std::to_string(std::llround(damage)));
    text->SetColor(isHeadKill ? headKillColor : dusk::Color{1, 1, 1, 1});
    text->FontSize = isHeadKill ? kHeadKillFontSize : kFontSize;
  }
  // A world-space canvas draws through a camera: the battle's.
  GameWorld* world = GameWorld::Instance();
  const dusk::Camera* camera = world ? world->MainCamera() : nullptr;
  if (auto* canvas = Owner().GetComponentInChildren<dusk::Canvas>(); canvas && !canvas->WorldCamera)
    canvas->WorldCamera = world ? world->MainCamera() : nullptr;
  dusk::Transform& t = GetTransform();
  const float size =
      camera ? dusk::Clamp01(dusk::Distance(t.Position(), camera->GetTransform().Position()) / kFullSizeDistance)
             : 1.0f;
  if (dusk::RigidBody* body = rb.Get()) {
    body->SetVelocity(dusk::Vec3(0.0f));
    body->AddForce(ThrowForce(a));
  }
  tween_.Kill();
  dusk::Ref<dusk::SceneObject> self(&Owner());
  tween_ = dusk::Tweens::Sequence(self);
  tween_.Append(dusk::Tweens::Scale(t, dusk::Vec3(kSwell * a * size), kSwellSeconds))
      .Append(dusk::Tweens::Scale(t, dusk::Vec3(kShrunk), kShrinkSeconds))
      .AppendCallback([self] {
        if (dusk::SceneObject* o = self.Get()) GamePoolManager::Instance().Despawn(o);
      });
}

void HitEnemyNumberHandler::OnDespawned() { tween_.Kill(); }

void HitEnemyNumberHandler::Describe(dusk::Schema<HitEnemyNumberHandler>& s) {
  s.Field("TextDamage", &HitEnemyNumberHandler::TextDamage)
      .Field("headKillColor", &HitEnemyNumberHandler::headKillColor);
  s.Field("rb", &HitEnemyNumberHandler::rb);
}

}  // namespace duskline
