// The keys of the player's weapon in hand: `shotsInHand` are the shots it has fired, `zoomedShotsInHand` those of
// them fired zoomed, and `killsInHand` the enemies killed while it has been in hand, all since it was last taken in
// hand. `zoomed` tells whether the player zooms the gun in hand (1) or not (0), `sightsRaised` whether its
// first-person view holds it at the eye, `zoomButton` whether the HUD shows its zoom button and `scopeShown` whether
// the sniper scope's overlay covers the screen, `scopeOnTarget` whether that scope, held up, has come onto an enemy
// (its round goes when the finger lifts). `clip` is the state its first-person view plays ("Insert Bullet"
// while a shell goes in), the state being faded into during a cross-fade; `clipTime` is that state's normalised
// time in hundredths. They all read as absent outside a battle, the last two also for a gun seen from behind.

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "dev/Registry.h"
#include "engine/animation/Animator.h"
#include "engine/animation/StateHook.h"
#include "engine/ui/Image.h"
#include "game/battle/GameWorld.h"
#include "game/characters/Actor.h"
#include "game/characters/CharacterMotor.h"
#include "game/core/EventDispatcher.h"
#include "game/data/Texts.h"
#include "game/hud/BattleHUDPanel.h"
#include "game/hud/ThirdPersonController.h"
#include "game/weapons/BaseGun.h"
#include "game/weapons/IGunAction.h"

namespace dusk::dev {
namespace {

struct Tally {
  int weapon = 0;  ///< The id of the gun in hand, 0 for none.
  int64_t shots = 0;
  int64_t zoomedShots = 0;  ///< Of the shots, those fired while the player zoomed.
  int64_t kills = 0;
};
Tally tally;

const duskline::BaseGun* GunInHand() {
  const duskline::GameWorld* world = duskline::GameWorld::Instance();
  if (!world || !world->PlayStarted()) return nullptr;
  const duskline::Actor* player = world->CurrentPlayer.Get();
  const duskline::CharacterMotor* motor = player ? player->Motor() : nullptr;
  return motor ? motor->ActiveWeapon().Gun() : nullptr;
}

/// Starts the counts afresh whenever another gun, or none, is in hand.
void FollowHand() {
  const duskline::BaseGun* gun = GunInHand();
  const int weapon = gun ? gun->WeaponId : 0;
  if (weapon != tally.weapon) tally = Tally{weapon};
}

const duskline::ThirdPersonController* PlayerController() {
  const duskline::GameWorld* world = duskline::GameWorld::Instance();
  const duskline::Actor* player = world && world->PlayStarted() ? world->CurrentPlayer.Get() : nullptr;
  return player ? player->Owner().GetComponent<duskline::ThirdPersonController>() : nullptr;
}

void OnFire() {
  FollowHand();
  ++tally.shots;
  if (const duskline::ThirdPersonController* controller = PlayerController(); controller && controller->ZoomInput)
    ++tally.zoomedShots;
}

void OnKill() {
  FollowHand();
  ++tally.kills;
}

/// The base-layer state of the first-person view of the gun in hand, the target of a cross-fade; none without one.
std::optional<StateInfo> ViewState() {
  const duskline::BaseGun* gun = GunInHand();
  const Animator* animator = gun ? gun->FirstPersonAnimator.Get() : nullptr;
  if (!animator) return std::nullopt;
  const AnimatorRuntime& runtime = animator->Runtime();
  return runtime.IsInTransition(0) ? runtime.NextState(0) : runtime.CurrentState(0);
}

/// Whether the battle HUD shows what `shown` looks at; absent outside a battle.
std::optional<Json> HudShows(bool (*shown)(const duskline::BattleHUDPanel&)) {
  const duskline::BattleHUDPanel* hud = duskline::BattleHUDPanel::Instance();
  if (!hud || !GunInHand()) return std::nullopt;
  return Json(shown(*hud) ? 1 : 0);
}

std::optional<Json> InHand(int64_t Tally::*figure) {
  FollowHand();
  if (tally.weapon == 0) return std::nullopt;
  return Json(tally.*figure);
}

const bool kRegistered = [] {
  Registry& r = Registry::Get();
  r.AddStartHook([](Driver&, std::string&) {
    tally = {};
    for (const auto& [event, listener] : {std::pair{duskline::Texts::EventDoFire, duskline::EventListener(&OnFire)},
                                          std::pair{duskline::Texts::EventOnKill, duskline::EventListener(&OnKill)}}) {
      duskline::EventDispatcher::RemoveEventListener(event, listener);
      duskline::EventDispatcher::AddEventListener(event, listener);
    }
    return true;
  });
  r.AddFrameHook([](Driver&) { FollowHand(); });
  r.AddStateKey("shotsInHand", [](Driver&) { return InHand(&Tally::shots); });
  r.AddStateKey("zoomedShotsInHand", [](Driver&) { return InHand(&Tally::zoomedShots); });
  r.AddStateKey("killsInHand", [](Driver&) { return InHand(&Tally::kills); });
  r.AddStateKey("zoomed", [](Driver&) -> std::optional<Json> {
    const duskline::ThirdPersonController* controller = PlayerController();
    if (!controller || !GunInHand()) return std::nullopt;
    return Json(controller->ZoomInput ? 1 : 0);
  });
  r.AddStateKey("sightsRaised", [](Driver&) -> std::optional<Json> {
    const duskline::BaseGun* gun = GunInHand();
    if (!gun) return std::nullopt;
    const duskline::IGunAction* view = gun->GunAction.Get();
    return Json(view && view->IsAiming() ? 1 : 0);
  });
  r.AddStateKey("clip", [](Driver&) -> std::optional<Json> {
    std::optional<StateInfo> state = ViewState();
    if (!state) return std::nullopt;
    return Json(std::string(state->Name()));
  });
  r.AddStateKey("clipTime", [](Driver&) -> std::optional<Json> {
    std::optional<StateInfo> state = ViewState();
    if (!state) return std::nullopt;
    return Json(static_cast<int64_t>(std::floor(state->normalizedTime * 100.0f)));
  });
  r.AddStateKey("zoomButton", [](Driver&) {
    return HudShows([](const duskline::BattleHUDPanel& hud) {
      const SceneObject* button = hud.BtnZoom.Get();
      return button && button->ActiveInHierarchy();
    });
  });
  r.AddStateKey("scopeOnTarget", [](Driver&) -> std::optional<Json> {
    const duskline::ThirdPersonController* controller = PlayerController();
    if (!controller || !GunInHand()) return std::nullopt;
    return Json(controller->isAimScoping ? 1 : 0);
  });
  r.AddStateKey("scopeShown", [](Driver&) {
    return HudShows([](const duskline::BattleHUDPanel& hud) {
      const Image* scope = hud.ImgScope.Get();
      return scope && scope->Owner().ActiveInHierarchy();
    });
  });
  return true;
}();

}  // namespace
}  // namespace dusk::dev
