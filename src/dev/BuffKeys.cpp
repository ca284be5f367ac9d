// `buff ID`: hands the player a buff in battle as a claimed supply crate does, so that a scenario can show what each
// drop does to the fight. The keys read what the drops change:
// - `burning`, `frozen`, `asleep`, `stunned`, `afraid`, `blind`, `slowed`: living enemies under a running buff of that
//   kind (damage over time for `burning`). A buff carried by a hit lands only on a zombie that survives the hit, so
//   these need zombies that take more than one round;
// - `hidden`: 1 while the zombies cannot see the player (it is transparent), else 0;
// - `drones`: the player's living drones;
// - `attackFactor`: what multiplies the player's attack (hundredths);
// - `maxHealth`: the player's max health;
// - `burningGround`: the burning pools on the field (a Skybreaker rocket leaves one where it bursts).
// Each is absent outside a battle.

#include <charconv>
#include <cmath>

#include "dev/Driver.h"
#include "dev/Objects.h"
#include "dev/Registry.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/GameWorld.h"
#include "game/battle/PropAreas.h"
#include "game/characters/Actor.h"
#include "game/characters/ActorBuffManager.h"
#include "game/data/BuffData.h"
#include "game/data/GameDataManager.h"
#include "game/weapons/GameHelperShots.h"

namespace dusk::dev {
namespace {

const duskline::GameWorld* Battle() {
  const duskline::GameWorld* world = duskline::GameWorld::Instance();
  return world && world->PlayStarted() ? world : nullptr;
}

const duskline::Actor* Player() {
  const duskline::GameWorld* world = Battle();
  return world ? world->CurrentPlayer.Get() : nullptr;
}

template <typename Test>
std::optional<Json> CountEnemies(Test test) {
  const duskline::GameWorld* world = Battle();
  if (!world) return std::nullopt;
  int64_t count = 0;
  for (const auto& [id, ref] : world->currentEnemies)
    if (const duskline::Actor* enemy = ref.Get(); enemy && enemy->IsAlive() && test(*enemy)) ++count;
  return Json(count);
}

/// The key counting living enemies that run a buff of that kind.
StateKey Carrying(duskline::BuffType kind) {
  return [kind](Driver&) {
    return CountEnemies([kind](const duskline::Actor& enemy) {
      if (!enemy.ActorBuffManager) return false;
      for (const duskline::BuffInstance& b : enemy.ActorBuffManager->runningBuffs)
        if (b && b->StaticData.AffectType == kind) return true;
      return false;
    });
  };
}

bool GiveBuff(Driver&, const Args& args, std::string& error) {
  int id = 0;
  const std::string& word = args[0];
  if (auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), id);
      ec != std::errc() || ptr != word.data() + word.size()) {
    error = "not a buff id: " + word;
    return false;
  }
  if (!duskline::GameDataManager::FindBuffData(id)) {
    error = "no buff " + word;
    return false;
  }
  if (!Player()) {
    error = "no player in battle";
    return false;
  }
  duskline::GameHelper::TriggerPlayerBuff(id);
  return true;
}

const bool kRegistered = [] {
  Registry& r = Registry::Get();
  Command give;
  give.usage = "buff ID";
  give.check = [](const Args& args) { return args.size() == 1 ? std::string() : std::string("takes 1 argument"); };
  give.run = GiveBuff;
  r.AddCommand("buff", std::move(give));
  r.AddStateKey("burning", Carrying(duskline::BuffType::DOT));
  r.AddStateKey("frozen", Carrying(duskline::BuffType::Frozen));
  r.AddStateKey("asleep", Carrying(duskline::BuffType::Sleep));
  r.AddStateKey("stunned", Carrying(duskline::BuffType::Stun));
  r.AddStateKey("afraid", Carrying(duskline::BuffType::Fear));
  r.AddStateKey("blind",
                [](Driver&) { return CountEnemies([](const duskline::Actor& enemy) { return enemy.IsBlind; }); });
  r.AddStateKey("slowed", [](Driver&) {
    return CountEnemies([](const duskline::Actor& enemy) { return enemy.GetSlowDown() < 1.0f; });
  });
  r.AddStateKey("hidden", [](Driver&) -> std::optional<Json> {
    const duskline::Actor* player = Player();
    if (!player) return std::nullopt;
    return Json(static_cast<int64_t>(player->IsTransparent ? 1 : 0));
  });
  r.AddStateKey("drones", [](Driver&) -> std::optional<Json> {
    const duskline::GameWorld* world = Battle();
    if (!world) return std::nullopt;
    int64_t count = 0;
    for (const auto& [id, ref] : world->PlayerDrones)
      if (const duskline::Actor* drone = ref.Get(); drone && drone->IsAlive()) ++count;
    return Json(count);
  });
  r.AddStateKey("attackFactor", [](Driver&) -> std::optional<Json> {
    const duskline::Actor* player = Player();
    if (!player) return std::nullopt;
    return std::round(static_cast<double>(player->GetAttackFactor()) * 100.0) / 100.0;
  });
  r.AddStateKey("maxHealth", [](Driver&) -> std::optional<Json> {
    const duskline::Actor* player = Player();
    if (!player) return std::nullopt;
    return std::round(static_cast<double>(player->MaxHealth()) * 100.0) / 100.0;
  });
  r.AddStateKey("burningGround", [](Driver&) -> std::optional<Json> {
    if (!Battle()) return std::nullopt;
    int64_t count = 0;
    ForEachLiveObject([&](const SceneObject& o) {
      if (o.ActiveInHierarchy() && o.GetComponent<duskline::PropLaya>()) ++count;
    });
    return Json(count);
  });
  return true;
}();

}  // namespace
}  // namespace dusk::dev
