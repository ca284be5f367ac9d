// The bot in a battle: it picks the nearest living enemy on screen, waits a reaction, then holds the aim pad (which
// fires) and drags so that the crosshair closes on the enemy's head or chest no faster than a person's finger. An
// empty gun is reloaded with the Reload button; a crowd gets a grenade when one is left, thrown by lifting the
// finger once the crosshair is on it.

#include <cmath>
#include <vector>

#include "dev/Bot.h"
#include "engine/animation/HumanBone.h"
#include "engine/math/Random.h"
#include "engine/platform/Input.h"
#include "engine/render/components/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/UiSystem.h"
#include "game/battle/GameWorld.h"
#include "game/characters/Actor.h"
#include "game/characters/CharacterMotor.h"
#include "game/meta/GameMenu.h"
#include "game/weapons/BaseGun.h"
#include "game/weapons/CharacterGrenade.h"

namespace dusk::dev {
namespace {

constexpr float kOnTarget = 12.0f;  ///< Pixels of aim error at which a grenade in hand is thrown.

const SceneObject* Control(const std::vector<SceneObject*>& controls, std::string_view name) {
  for (const SceneObject* c : controls)
    if (c->Name() == name) return c;
  return nullptr;
}

bool OnScreen(Vec2 viewport) {
  const float m = Bot::kScreenMargin;
  return viewport.x > m && viewport.x < 1 - m && viewport.y > m && viewport.y < 1 - m;
}

}  // namespace

bool Bot::AimPoint(const duskline::Actor& enemy, bool head, Vec2& viewport) const {
  duskline::GameWorld* world = duskline::GameWorld::Instance();
  const Camera* camera = world ? world->MainCamera() : nullptr;
  const duskline::CharacterMotor* motor = enemy.Motor();
  if (!camera || !motor) return false;
  const Transform* bone = motor->GetBone(head ? HumanBone::Head : HumanBone::Chest);
  const Vec3 point = bone ? bone->Position() : enemy.GetTransform().Position() + Vec3(0, 1.2f, 0);
  const Vec3 v = camera->WorldToViewportPoint(point);
  if (v.z > 0) {
    viewport = Vec2(v.x, v.y);
    return true;
  }
  // Behind the camera: a person turns toward the side it is on, as far as a screen's width at a time.
  const Transform& eye = camera->GetTransform();
  const Vec3 local = Rotate(Inverse(eye.Rotation()), point - eye.Position());
  viewport = Vec2(local.x >= 0 ? 1.5f : -0.5f, 0.5f);
  return true;
}

duskline::Actor* Bot::ChooseTarget(const duskline::GameWorld& world) {
  const duskline::Actor* player = world.CurrentPlayer.Get();
  if (!player) return nullptr;
  const Vec3 from = player->GetTransform().Position();
  // The nearest enemy in view first; without one in view, the nearest at all, to turn toward.
  duskline::Actor* best = nullptr;
  bool bestInView = false;
  float bestDistance = 0;
  for (const auto& [id, ref] : world.currentEnemies) {
    duskline::Actor* enemy = ref.Get();
    Vec2 point;
    if (!enemy || !enemy->IsAlive() || !AimPoint(*enemy, false, point)) continue;
    const bool inView = OnScreen(point);
    const float distance = Length(enemy->GetTransform().Position() - from);
    if (!best || (inView && !bestInView) || (inView == bestInView && distance < bestDistance)) {
      best = enemy;
      bestInView = inView;
      bestDistance = distance;
    }
  }
  return best;
}

int Bot::CrowdAround(const duskline::GameWorld& world, const duskline::Actor& enemy) const {
  const Vec3 centre = enemy.GetTransform().Position();
  int count = 0;
  for (const auto& [id, ref] : world.currentEnemies)
    if (const duskline::Actor* other = ref.Get(); other && other->IsAlive())
      if (Length(other->GetTransform().Position() - centre) <= kCrowdRadius) ++count;
  return count;
}

bool Bot::Fight(FrameInput& input) {
  const duskline::GameMenu* menu = duskline::GameMenu::Instance();
  duskline::GameWorld* world = duskline::GameWorld::Instance();
  if (!menu || menu->state != duskline::GameState::Playing || !world || !world->PlayStarted() || world->IsSuspended)
    return false;
  duskline::Actor* player = world->CurrentPlayer.Get();
  duskline::CharacterMotor* motor = player ? player->Motor() : nullptr;
  if (!motor || !player->IsAlive() || world->IsZoneCompleted || world->IsZoneChanging() || motor->IsMoving())
    return false;
  const std::vector<SceneObject*> controls = UiSystem::Get().TappableControls();
  // The aim pad is no button: it is found by name, and a panel over it keeps the bot from it.
  const SceneObject* pad = World::Get().Find("AimPad");
  const std::optional<Vec2> padPoint = pad ? UiSystem::Get().TapPoint(*pad) : std::nullopt;
  const Camera* camera = world->MainCamera();
  if (!padPoint || !camera) return false;
  const float dt = driver_.FrameSeconds();
  targetReactionLeft_ -= dt;
  input = {};

  // An empty gun: the finger comes off the pad and taps Reload.
  const duskline::BaseGun* gun = motor->ActiveWeapon().Gun();
  if (gun && gun->LoadedBulletsLeft() == 0 && !motor->IsReloading() && !motor->HasGrenadeInHand()) {
    if (fingerDown_) {
      input = Lift();
    } else if (const SceneObject* reload = Control(controls, "Reload"); reload && cooldownLeft_ <= 0) {
      input = Tap(*reload);
    }
    return true;
  }
  if (options_.holdFire) return false;

  Random& random = driver_.MonkeyRandom();
  duskline::Actor* target = target_.Get();
  Vec2 aim;
  const bool keep = target && target->IsAlive() && AimPoint(*target, aimHead_, aim) && OnScreen(aim);
  if (!keep) {
    // Out of view, the target gives way to one in view.
    duskline::Actor* chosen = ChooseTarget(*world);
    if (!chosen) return false;
    if (chosen != target) {
      target_ = target = chosen;
      aimHead_ = random.Next01() < kHeadShare;
      targetReactionLeft_ = random.Range(kTargetReactionMin, kTargetReactionMax);
    }
    if (!AimPoint(*target, aimHead_, aim)) return false;
  }
  if (targetReactionLeft_ > 0) return true;

  // A crowd is worth a grenade: it is taken out with the finger off the pad, then thrown like a shot.
  const duskline::CharacterGrenade* grenades = player->GrenadeController.Get();
  const SceneObject* grenadeButton = Control(controls, "Grenade");
  if (!motor->HasGrenadeInHand()) grenadeTaken_ = false;
  if (!grenadeTaken_ && grenades && grenades->RemainCount > 0 && grenadeButton && cooldownLeft_ <= 0 &&
      CrowdAround(*world, *target) >= kCrowd) {
    if (fingerDown_) {
      input = Lift();
    } else {
      grenadeTaken_ = true;
      input = Tap(*grenadeButton);
    }
    return true;
  }

  if (!fingerDown_) {
    input = Press(driver_.GetInput().UvOf(*padPoint));
    return true;
  }

  const IVec2 size = driver_.GetInput().ScreenSize();
  const Vec2 pixels{static_cast<float>(size.x), static_cast<float>(size.y)};
  const Vec3 cross = camera->WorldToViewportPoint(world->lastCrossHairPosition);
  const Vec2 error = (aim - Vec2(cross.x, cross.y)) * pixels;
  if (grenadeTaken_ && motor->HasGrenadeInHand() && Length(error) <= kOnTarget) {
    input = Lift();
    return true;
  }
  Vec2 speed = error * kAimGain;
  if (Length(speed) > kAimTopSpeed) speed = Normalize(speed) * kAimTopSpeed;
  // The crosshair follows the finger. Screen pixels count y up, the finger's position y down.
  const Vec2 step = speed * dt / pixels;
  const Vec2 uv = finger_ + Vec2(step.x, -step.y);
  if (uv.x < kFingerMargin || uv.x > 1 - kFingerMargin || uv.y < kFingerMargin || uv.y > 1 - kFingerMargin) {
    // At the edge a person lifts the finger and puts it down on the pad again.
    input = Lift();
    return true;
  }
  input = Move(uv);
  return true;
}

}  // namespace dusk::dev
