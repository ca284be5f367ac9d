// The dropped item: it lies for its drop's life, shrinks and flies to the battle coin counter, shows the reward
// effect on the counter with the coin sound and goes back to the pool.

#include "engine/base/Log.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/components/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/GameWorld.h"
#include "game/battle/Pickups.h"
#include "game/core/AudioController.h"
#include "game/core/GameHelper.h"
#include "game/core/GamePoolManager.h"
#include "game/core/Layers.h"
#include "game/meta/GameMenu.h"

namespace duskline {

namespace {

constexpr float kFlightSeconds = 0.6f;
constexpr float kFlightScale = 0.3f;
constexpr float kCounterDistance = 5.0f;  // m in front of the battle camera
constexpr float kEffectLife = 2.0f;       // s
constexpr float kEffectScale = 50.0f;     // canvas units per metre of the effect
constexpr std::string_view kCoinEffect = "Effects/VurEzaz/common/effects_reward_01_03";
constexpr std::string_view kDiamondEffect = "Effects/VurEzaz/common/effects_reward_02_03";
constexpr std::string_view kCoinSound = "Audio/coin";

/// The battle coin counter of the HUD, while it is shown.
dusk::RectTransform* CoinCounter() {
  GameMenu* menu = GameMenu::Instance();
  dusk::Image* icon = menu ? menu->ImgBattleCoin.Get() : nullptr;
  return icon && icon->Owner().ActiveInHierarchy() ? icon->GetComponent<dusk::RectTransform>() : nullptr;
}

}  // namespace

void PropHandler::Describe(dusk::Schema<PropHandler>& s) { s.Field("life", &PropHandler::life); }

void PropHandler::OnCreated() { templateScale_ = GetTransform().LocalScale(); }

void PropHandler::Init(const DropInfo& info) {
  flight_.Kill();
  GetTransform().SetLocalScale(templateScale_);
  if (dusk::RigidBody* body = GetComponent<dusk::RigidBody>()) body->SetKinematic(false);
  dropInfo = info;
  startTime = GameHelper::GameTime();
  isRewarding = false;
  life = info.Life;
  bound_ = true;
}

void PropHandler::OnFrame() {
  const GameMenu* menu = GameMenu::Instance();
  if (menu && menu->state == GameState::Ready) {
    Return();
    return;
  }
  if (bound_ && !isRewarding && GameHelper::GameTime() - startTime >= life) Reward();
}

void PropHandler::Reward() {
  if (isRewarding) return;
  isRewarding = true;
  dusk::Transform& transform = GetTransform();
  dusk::Vec3 target = transform.Position();
  if (const dusk::Camera* camera = dusk::Camera::Main()) {
    dusk::Vec3 screen = camera->WorldToScreenPoint(target);
    // On a screen-space canvas a world unit is a screen pixel.
    if (const dusk::RectTransform* icon = CoinCounter()) screen = icon->WorldCenter();
    target = camera->ScreenToWorldPoint({screen.x, screen.y, kCounterDistance});
  }
  if (dusk::RigidBody* body = GetComponent<dusk::RigidBody>()) body->SetKinematic(true);
  flight_ = dusk::Tweens::Sequence(&Owner());
  flight_.Join(dusk::Tweens::Scale(transform, templateScale_ * kFlightScale, kFlightSeconds))
      .Join(dusk::Tweens::Move(transform, target, kFlightSeconds))
      .OnComplete([self = dusk::Ref<PropHandler>(this)] {
        if (PropHandler* handler = self.Get()) handler->Arrive();
      });
}

void PropHandler::Arrive() {
  const bool isDiamond = dropInfo.Type == DropType::Diamond;
  if (isDiamond || dropInfo.Type == DropType::Coin) {
    if (isDiamond) {
      if (GameMenu* menu = GameMenu::Instance()) menu->AddLevelCacheDiamond(dropInfo.RewardCount, false);
    }
    dusk::RectTransform* icon = CoinCounter();
    GameWorld* world = GameWorld::Instance();
    if (icon && world) {
      dusk::SceneObject* effect = world->SpawnEffect(isDiamond ? kDiamondEffect : kCoinEffect, icon->WorldCenter(),
                                                     dusk::kIdentity, kEffectLife);
      if (effect) {
        effect->GetTransform().SetParent(&icon->GetTransform(), true);
        effect->GetTransform().SetLocalScale(effect->GetTransform().LocalScale() * kEffectScale);
        GameHelper::SetLayer(*effect, Layers::UILayer, true);
      }
    }
    if (AudioController* audio = AudioController::Instance()) audio->SoundPlay(kCoinSound);
  }
  Return();
}

void PropHandler::Return() {
  flight_.Kill();
  bound_ = false;
  GamePoolManager& pool = GamePoolManager::Instance();
  if (pool.IsStarted() && pool.IsSpawned(Owner())) {
    pool.Despawn(&Owner());
  } else {
    dusk::Destroy(Owner());
  }
}

void PropHandler::OnDespawned() {
  // A use ends here: its flight and shrinking must not reach the next one.
  flight_.Kill();
  dusk::Tweens::KillTarget(GetTransform());
  dusk::Tweens::KillTarget(Owner());
  GetTransform().SetLocalScale(templateScale_);
  bound_ = false;
  isRewarding = false;
}

}  // namespace duskline
