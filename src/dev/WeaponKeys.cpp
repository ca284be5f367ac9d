// The keys of the player's weapon in hand: `shotsInHand` are the shots it has fired and `killsInHand` the enemies
// killed while it has been in hand, both since it was last taken in hand; they read as absent outside a battle.

#include "dev/Registry.h"
#include "game/battle/GameWorld.h"
#include "game/characters/Actor.h"
#include "game/characters/CharacterMotor.h"
#include "game/core/EventDispatcher.h"
#include "game/data/Texts.h"
#include "game/weapons/BaseGun.h"

namespace dusk::dev {
namespace {

struct Tally {
  int weapon = 0;  ///< The id of the gun in hand, 0 for none.
  int64_t shots = 0;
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

void OnFire() {
  FollowHand();
  ++tally.shots;
}

void OnKill() {
  FollowHand();
  ++tally.kills;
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
  r.AddStateKey("killsInHand", [](Driver&) { return InHand(&Tally::kills); });
  return true;
}();

}  // namespace
}  // namespace dusk::dev
