// The bot in a battle: it picks the nearest living enemy in sight on screen, waits a reaction, then holds the aim pad
// (which fires) and drags so that the crosshair closes on the enemy's head or chest, whichever shows, no faster than
// a person's finger. An empty gun gives way to a loaded one in another slot, else it is reloaded with the Reload
// button, and so is a half-empty one while no enemy is in sight; a crowd or a boss gets a grenade when one is left,
// thrown by lifting the finger once the crosshair is on it; a boss behind a standing shield is shot in its core. With
// no enemy in sight, a supply crate in sight is shot, and left after a while when the shots do not claim it. A
// sniper fires when the finger lifts: the bot puts the finger down on the side of the pad away from the enemy, so that
// one stroke reaches it, holds its scope until the reticle rests on it, lets go, and lets the next round be chambered
// before it lets go again. The other guns zoom by themselves while they fire. An enemy off the screen to a side is
// turned toward along the horizon first.

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "dev/Bot.h"
#include "dev/Objects.h"
#include "engine/animation/HumanBone.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Input.h"
#include "engine/render/components/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/UiSystem.h"
#include "game/ai/Util.h"
#include "game/battle/GameWorld.h"
#include "game/battle/PropBuffTrigger.h"
#include "game/battle/PropForceFieldEmitter.h"
#include "game/characters/Actor.h"
#include "game/characters/BodyPart.h"
#include "game/characters/CharacterMotor.h"
#include "game/core/Layers.h"
#include "game/data/UserData.h"
#include "game/hud/ThirdPersonController.h"
#include "game/meta/GameMenu.h"
#include "game/weapons/BaseGun.h"
#include "game/weapons/CharacterGrenade.h"
#include "game/weapons/CharacterInventory.h"
#include "game/weapons/IGunAction.h"

namespace dusk::dev {
namespace {

constexpr float kOnTarget = 12.0f;  ///< Pixels of aim error at which a grenade in hand is thrown.

const SceneObject* Control(const std::vector<const SceneObject*>& controls, std::string_view name) {
  for (const SceneObject* c : controls)
    if (c->Name() == name) return c;
  return nullptr;
}

/// The actor a collider belongs to: its body or one of its hit boxes.
const duskline::Actor* ActorOf(const Collider& collider) {
  const SceneObject& object = collider.Owner();
  if (const auto* motor = object.GetComponentInParent<duskline::CharacterMotor>()) return motor->GetActor();
  if (const auto* part = object.GetComponent<duskline::BodyPart>()) return part->Owner.Get();
  return nullptr;
}

/// The world point of an enemy's head or chest; a body without bones is aimed at above its feet.
Vec3 PartPoint(const duskline::Actor& enemy, bool head) {
  const duskline::CharacterMotor* motor = enemy.Motor();
  const Transform* bone = motor ? motor->GetBone(head ? HumanBone::Head : HumanBone::Chest) : nullptr;
  return bone ? bone->Position() : enemy.GetTransform().Position() + Vec3(0, head ? 1.6f : 1.2f, 0);
}

/// The core of a boss's standing shield, the one place a shot hurts it while the shield stands.
std::optional<Vec3> ShieldCore(const duskline::Actor& enemy) {
  const auto* emitter = enemy.Owner().GetComponentInChildren<duskline::PropForceFieldEmitter>();
  const SphereCollider* core = emitter && emitter->IsStanding() ? emitter->EmitterHole.Get() : nullptr;
  if (!core) return std::nullopt;
  return core->WorldBounds().center;
}

bool OnScreen(Vec2 viewport) {
  const float m = Bot::kScreenMargin;
  return viewport.x > m && viewport.x < 1 - m && viewport.y > m && viewport.y < 1 - m;
}

}  // namespace

bool Bot::Project(Vec3 point, Vec2& viewport) const {
  duskline::GameWorld* world = duskline::GameWorld::Instance();
  const Camera* camera = world ? world->MainCamera() : nullptr;
  if (!camera) return false;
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

bool Bot::SightPoint(const duskline::Actor& enemy, bool head, Vec3& point) const {
  duskline::GameWorld* world = duskline::GameWorld::Instance();
  const Camera* camera = world ? world->MainCamera() : nullptr;
  const duskline::Actor* player = world ? world->CurrentPlayer.Get() : nullptr;
  if (!camera || !player) return false;
  const Vec3 eye = camera->GetTransform().Position();
  // The wanted part first, then the other, then the rest of the trunk and arms: a body bent over a cover or lying
  // behind it shows its back above the bones, so each bone is also sighted above its middle.
  const duskline::CharacterMotor* motor = enemy.Motor();
  const HumanBone wanted = head ? HumanBone::Head : HumanBone::Chest;
  const HumanBone bones[] = {wanted,
                             head ? HumanBone::Chest : HumanBone::Head,
                             HumanBone::Spine,
                             HumanBone::Hips,
                             HumanBone::LeftUpperArm,
                             HumanBone::RightUpperArm};
  for (const HumanBone bone : bones) {
    const Transform* transform = motor ? motor->GetBone(bone) : nullptr;
    const Vec3 base = transform ? transform->Position() : PartPoint(enemy, bone == HumanBone::Head);
    // A bone with a hit box of its own is sighted at the box, whose top is what shows first over a cover: a head
    // bone sits at the neck, below the skull the box wraps.
    const Collider* box = transform ? transform->Owner().GetComponent<Collider>() : nullptr;
    const Bounds bounds = box ? box->WorldBounds() : Bounds{base, Vec3(0.0f)};
    const Vec3 top = box ? bounds.center + Vec3(0, bounds.extents.y * kSightTop, 0) : base + Vec3(0, kSightLift, 0);
    for (const Vec3& p : {bounds.center, top}) {
      // The sight line runs a little past its point, which may lie inside the body's boxes.
      const RaycastHit hit = duskline::Util::GetClosestRaycastHit(
          eye, p + Normalize(p - eye) * kSightOvershoot, 0, duskline::Layers::InputAimLayerMasks, &player->Owner());
      if (hit.collider && ActorOf(*hit.collider) == &enemy) {
        point = hit.point;
        return true;
      }
    }
    if (!transform) break;
  }
  return false;
}

duskline::Actor* Bot::ChooseTarget(const duskline::GameWorld& world, bool& seen) {
  seen = false;
  const duskline::Actor* player = world.CurrentPlayer.Get();
  if (!player) return nullptr;
  const Vec3 from = player->GetTransform().Position();
  // In sight on screen first, then in sight elsewhere, then the nearest at all; nearer first within each.
  duskline::Actor* best = nullptr;
  int bestRank = 0;
  float bestDistance = 0;
  for (const auto& [id, ref] : world.currentEnemies) {
    duskline::Actor* enemy = ref.Get();
    if (!enemy || !enemy->IsAlive()) continue;
    Vec3 point;
    Vec2 viewport;
    const bool inSight = SightPoint(*enemy, false, point);
    if (!Project(inSight ? point : PartPoint(*enemy, false), viewport)) continue;
    const bool onScreen = inSight && OnScreen(viewport);
    const int rank = onScreen ? 2 : enemy == givenUpTarget_.Get() ? -1 : inSight ? 1 : 0;
    const float distance = Length(enemy->GetTransform().Position() - from);
    if (!best || rank > bestRank || (rank == bestRank && distance < bestDistance)) {
      best = enemy;
      bestRank = rank;
      bestDistance = distance;
    }
  }
  seen = bestRank == 2;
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
  // The HUD's slot and grenade buttons are press buttons, found as `tap` finds them; the walk over the canvases is
  // made only in a frame that may tap one.
  std::optional<std::vector<const SceneObject*>> found;
  const auto controls = [&found]() -> const std::vector<const SceneObject*>& {
    if (!found) found = PressableControls();
    return *found;
  };
  // The aim pad is no button: it is found by name, and a panel over it keeps the bot from it.
  const SceneObject* pad = World::Get().Find("AimPad");
  const std::optional<Vec2> padPoint = pad ? UiSystem::Get().TapPoint(*pad) : std::nullopt;
  const Camera* camera = world->MainCamera();
  if (!padPoint || !camera) return false;
  const float dt = driver_.FrameSeconds();
  targetReactionLeft_ -= dt;
  // The bolt is worked in the battle's time, which a sniper's shot slows.
  releaseWait_ = std::max(0.0f, releaseWait_ - dt * World::Get().GetTime().timeScale);
  input = {};

  // An empty gun is reloaded at once; a half-empty one while nothing is in sight, as a person does in a lull. A
  // temporary weapon is never reloaded (its Reload button does nothing): a person who finds that out turns to the
  // enemies with what is left in it.
  const duskline::BaseGun* gun = motor->ActiveWeapon().Gun();
  if (motor->IsChangingWeapon()) return true;
  const bool canReload =
      gun && !world->IsUsingTempWeapon && !gun->IsFullyLoaded() && !motor->IsReloading() && !motor->HasGrenadeInHand();
  // Rather than wait out a reload under fire, a person takes up another loaded gun.
  if (gun && gun->LoadedBulletsLeft() <= 0 && !motor->HasGrenadeInHand() && SwitchToLoaded(*player, controls(), input))
    return true;
  if (canReload && gun->LoadedBulletsLeft() <= 0) return TapReload(controls(), input);
  if (options_.holdFire) return false;

  Random& random = driver_.MonkeyRandom();
  duskline::Actor* target = target_.Get();
  Vec3 point;
  Vec2 aim;
  bool seen =
      target && target->IsAlive() && SightPoint(*target, aimHead_, point) && Project(point, aim) && OnScreen(aim);
  if (!seen) {
    // Out of sight, the target gives way to one in sight.
    duskline::Actor* chosen = ChooseTarget(*world, seen);
    if (!seen && canReload &&
        static_cast<float>(gun->LoadedBulletsLeft()) < kLullReload * static_cast<float>(gun->MagazineSize))
      return TapReload(controls(), input);
    // With no enemy to shoot, a person shoots the supply crate in sight for what it holds. One that the shots do not
    // claim (lying on the cover in front of the player's face, the muzzle inside it) is given up after a while: the
    // person turns to the enemies, which may be behind it.
    if (Vec2 crate; !seen && !motor->HasGrenadeInHand() && CrateInSight(crate)) {
      if (fingerDown_) crateFiring_ += dt;
      if (crateFiring_ >= kCrateGiveUp) {
        givenUpCrate_ = shotCrate_;
        givenUpCrateAt_ = shotCrateAt_;
      }
      return Steer(crate, false, *padPoint, dt, input);
    }
    if (!chosen) return false;
    // One off the screen that the view does not reach after a while (beside the player, beyond the aim's limits) is
    // given up for the next, as a person turns to the enemies that can be shot; it is taken again once it shows.
    turningFor_ = seen || chosen != target ? 0 : turningFor_ + dt;
    if (turningFor_ >= kTurnGiveUp) {
      givenUpTarget_ = chosen;
      turningFor_ = 0;
      chosen = ChooseTarget(*world, seen);
    }
    if (chosen != target) {
      target_ = target = chosen;
      aimHead_ = random.Next01() < kHeadShare;
      targetReactionLeft_ = random.Range(kTargetReactionMin, kTargetReactionMax);
    }
    // One out of sight is waited for where it will show.
    if (!SightPoint(*target, aimHead_, point)) point = PartPoint(*target, aimHead_);
    if (!Project(point, aim)) return false;
    // Off the screen to a side, a person turns toward it along the horizon, and up or down only once it is on the
    // screen: one at the player's side or feet lies almost square to the view, and chasing its point there drags the
    // view up into the sky, against its limits, where no enemy can be seen at all.
    if (aim.x < kScreenMargin || aim.x > 1 - kScreenMargin) aim.y = 0.5f;
  }
  // Behind a standing shield only the core can be hurt: a person aims at it instead of the head or chest.
  if (const std::optional<Vec3> core = ShieldCore(*target); core && seen && !Project(*core, aim)) return false;
  if (targetReactionLeft_ > 0) return true;
  // A gun lowered against what stands in front (the player out of its cover behind a low wall) cannot fire: a
  // person lifts the finger and lets the player settle before trying again.
  if (fingerDown_ && motor->IsWeaponBlocked()) {
    targetReactionLeft_ = kBlockedPause;
    input = Lift();
    return true;
  }

  // A crowd or a boss is worth a grenade: it is taken out with the finger off the pad, then thrown like a shot.
  const duskline::CharacterGrenade* grenades = player->GrenadeController.Get();
  if (!motor->HasGrenadeInHand()) grenadeTaken_ = false;
  if (!grenadeTaken_ && grenades && grenades->RemainCount > 0 && cooldownLeft_ <= 0 &&
      (CrowdAround(*world, *target) >= kCrowd || (target->Info && target->Info->IsBoss)))
    if (const SceneObject* grenadeButton = Control(controls(), "Grenade")) {
      if (fingerDown_) {
        input = Lift();
      } else {
        grenadeTaken_ = true;
        input = Tap(*grenadeButton);
      }
      return true;
    }

  return Steer(aim, true, *padPoint, dt, input);
}

bool Bot::Steer(Vec2 aim, bool atEnemy, Vec2 padPoint, float dt, FrameInput& input) {
  duskline::GameWorld* world = duskline::GameWorld::Instance();
  const Camera* camera = world ? world->MainCamera() : nullptr;
  const duskline::Actor* player = world ? world->CurrentPlayer.Get() : nullptr;
  const duskline::CharacterMotor* motor = player ? player->Motor() : nullptr;
  if (!camera || !motor) return false;
  const IVec2 size = driver_.GetInput().ScreenSize();
  const Vec2 pixels{static_cast<float>(size.x), static_cast<float>(size.y)};
  const Vec3 cross = camera->WorldToViewportPoint(world->lastCrossHairPosition);
  const Vec2 error = (aim - Vec2(cross.x, cross.y)) * pixels;
  const duskline::BaseGun* gun = motor->ActiveWeapon().Gun();
  if (!fingerDown_) {
    scopedFor_ = 0;
    // Lifting a gun that fires on release spends a round wherever the reticle is, so its stroke must reach the
    // target: the finger goes down on the side of the pad away from it, as far as the stroke needs.
    const bool oneStroke = gun && gun->FireOnKeyUp && !motor->HasGrenadeInHand();
    input = Press(driver_.GetInput().UvOf(oneStroke ? StrokeStart(padPoint, error) : padPoint));
    return true;
  }
  if (grenadeTaken_ && motor->HasGrenadeInHand() && Length(error) <= kOnTarget) {
    input = Lift();
    return true;
  }
  // A sniper: the shot goes when the finger lifts, once the scope is at the eye and has come to rest with its
  // reticle on an enemy (the point alone may lie a pixel off a far one's edge), or on a crate's point.
  const duskline::IGunAction* view = gun ? gun->GunAction.Get() : nullptr;
  scopedFor_ = view && view->IsAiming() ? scopedFor_ + dt : 0;
  const auto* controller = player->Owner().GetComponent<duskline::ThirdPersonController>();
  const duskline::CharacterMotor* underReticle = controller ? controller->CurrentAimMotor() : nullptr;
  const bool onTarget = atEnemy ? underReticle && underReticle->IsAlive : Length(error) <= kReleaseOnTarget;
  if (gun && gun->FireOnKeyUp && onTarget && !motor->HasGrenadeInHand() && scopedFor_ >= kScopeSettle &&
      releaseWait_ <= 0 && gun->LoadedBulletsLeft() > 0 && motor->IsWeaponReady() && !motor->IsReloading()) {
    releaseWait_ = gun->Rate > 0 ? 1 / gun->Rate : 0;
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

Vec2 Bot::StrokeStart(Vec2 padPoint, Vec2 error) const {
  const SceneObject* pad = World::Get().Find("AimPad");
  const Input& screen = driver_.GetInput();
  if (!pad) return padPoint;
  // Kept inside the margin, in the finger's 0..1 (y down) and back.
  const float m = kFingerMargin + kStrokeSlack;
  const Vec2 from = screen.UvOf(padPoint);
  const Vec2 perPixel = screen.UvOf(padPoint + Vec2(1.0f)) - from;
  const Vec2 wanted = from - error * kStrokeRoom * perPixel;
  const Vec2 to{Clamp(wanted.x, m, 1 - m), Clamp(wanted.y, m, 1 - m)};
  const Vec2 away = (to - from) / perPixel;
  // Nearer the pad's centre where the point lies off the pad, under a button.
  for (const float share : {1.0f, 0.75f, 0.5f, 0.25f}) {
    const Vec2 point = padPoint + away * share;
    const SceneObject* top = UiSystem::Get().TopmostAt(point);
    if (top && top->GetTransform().IsChildOf(pad->GetTransform())) return point;
  }
  return padPoint;
}

bool Bot::CrateInSight(Vec2& viewport) {
  duskline::GameWorld* world = duskline::GameWorld::Instance();
  const Camera* camera = world ? world->MainCamera() : nullptr;
  const duskline::Actor* player = world ? world->CurrentPlayer.Get() : nullptr;
  if (!camera || !player) return false;
  const Vec3 eye = camera->GetTransform().Position();
  float nearest = 0;
  bool found = false;
  uint64_t key = 0;
  Vec3 at{0};
  ForEachLiveObject([&](const SceneObject& object) {
    const auto* crate = object.GetComponent<duskline::PropBuffTrigger>();
    const Collider* box = crate ? object.GetComponent<Collider>() : nullptr;
    if (!box || crate->isHitted || !object.ActiveInHierarchy()) return;
    const Vec3 p = box->WorldBounds().center;
    // The pool hands the same crate out again for a later drop, which falls elsewhere: that one is shot again.
    const uint64_t k = Ref<SceneObject>(const_cast<SceneObject*>(&object)).Key();
    if (k == givenUpCrate_ && Length(p - givenUpCrateAt_) < kCrateMoved) return;
    const RaycastHit hit = duskline::Util::GetClosestRaycastHit(eye, p + Normalize(p - eye) * kSightOvershoot, 0,
                                                                duskline::Layers::InputAimLayerMasks, &player->Owner());
    Vec2 point;
    if (!hit.collider || &hit.collider->Owner() != &object || !Project(hit.point, point) || !OnScreen(point)) return;
    const float distance = Length(p - eye);
    if (found && distance >= nearest) return;
    found = true;
    nearest = distance;
    viewport = point;
    key = k;
    at = p;
  });
  // The time fired at a crate counts from the first look at it; another crate, or the same one moved, starts anew.
  if (found && (key != shotCrate_ || Length(at - shotCrateAt_) >= kCrateMoved)) crateFiring_ = 0;
  shotCrate_ = found ? key : 0;
  shotCrateAt_ = at;
  return found;
}

bool Bot::SwitchToLoaded(const duskline::Actor& player, const std::vector<const SceneObject*>& controls,
                         FrameInput& input) {
  const duskline::CharacterInventory* inventory = player.Inventory.Get();
  if (!inventory || cooldownLeft_ > 0) return false;
  // An empty temporary weapon is given up by tapping its own button, as a person does: the battle then hands back
  // the gun held before it.
  constexpr int kTemporarySlot = 4;
  if (inventory->CurrentSlotId() == kTemporarySlot) {
    const SceneObject* button = Control(controls, "TempSlot");
    if (!button) return false;
    input = fingerDown_ ? Lift() : Tap(*button);
    return true;
  }
  for (const auto& [slot, weapon] : inventory->WeaponDic) {
    const duskline::BaseGun* gun = weapon.Gun();
    if (slot == inventory->CurrentSlotId() || !gun || gun->LoadedBulletsLeft() <= 0) continue;
    // A slot the profile does not own shows a lock, though the battle may have put a gun in it.
    const std::vector<int>& owned = duskline::UserData::SlotOwnedList;
    if (std::find(owned.begin(), owned.end(), slot) == owned.end()) continue;
    // The slot buttons are named by slot id; the special slots have buttons of their own, never tapped here.
    const SceneObject* button = Control(controls, "Slot" + std::to_string(slot));
    if (!button) continue;
    if (fingerDown_) {
      input = Lift();
    } else {
      input = Tap(*button);
    }
    return true;
  }
  return false;
}

bool Bot::TapReload(const std::vector<const SceneObject*>& controls, FrameInput& input) {
  if (fingerDown_) {
    input = Lift();
  } else if (const SceneObject* reload = Control(controls, "Reload"); reload && cooldownLeft_ <= 0) {
    input = Tap(*reload);
  }
  return true;
}

}  // namespace dusk::dev
