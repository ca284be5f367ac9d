// The keys of `state` and `expect`, and the engine's and the profile's shares of the state hash. The game's keys come
// first, in the order they are printed. A key of a part that is not running (the battle's outside one) reads as
// absent, as do those of parts still to come.

#include <cmath>

#include "dev/Driver.h"
#include "dev/GameParts.h"
#include "dev/Objects.h"
#include "dev/Process.h"
#include "dev/Registry.h"
#include "engine/behaviour/Graph.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/battle/GameWorld.h"
#include "game/characters/Actor.h"
#include "game/characters/ActorBuffManager.h"
#include "game/characters/CharacterMotor.h"
#include "game/data/ActorInfo.h"
#include "game/data/BigMapInfo.h"
#include "game/data/UserData.h"
#include "game/hud/VisualRandom.h"
#include "game/meta/GameMenu.h"
#include "game/meta/GuideManager.h"
#include "game/weapons/BaseGun.h"
#include "game/weapons/CharacterGrenade.h"
#include "game/weapons/CharacterInventory.h"

namespace dusk::dev {
namespace {

constexpr float kPositionQuantum = 1000.0f;  ///< Steps per metre: positions hash to the millimetre.

/// The battle world while a battle runs; none in the menu.
const duskline::GameWorld* Battle() {
  const duskline::GameWorld* world = duskline::GameWorld::Instance();
  return world && world->PlayStarted() ? world : nullptr;
}

const duskline::BaseGun* GunInHand() {
  const duskline::GameWorld* world = Battle();
  const duskline::Actor* player = world ? world->CurrentPlayer.Get() : nullptr;
  const duskline::CharacterMotor* motor = player ? player->Motor() : nullptr;
  return motor ? motor->ActiveWeapon().Gun() : nullptr;
}

std::optional<Json> CountEnemies(duskline::EnemyType type) {
  const duskline::GameWorld* world = Battle();
  if (!world) return std::nullopt;
  int64_t count = 0;
  for (const auto& [id, ref] : world->currentEnemies)
    if (const duskline::Actor* enemy = ref.Get(); enemy && enemy->IsAlive() && enemy->EnemyType == type) ++count;
  return Json(count);
}

enum class Survivor { Caged, Fighting, Leaving };

std::optional<Json> CountSurvivors(Survivor stage) {
  const duskline::GameWorld* world = Battle();
  if (!world) return std::nullopt;
  int64_t count = 0;
  for (const auto& [id, ref] : world->currentFriends) {
    const duskline::Actor* friendly = ref.Get();
    if (!friendly || !friendly->IsAlive() || !friendly->IsSurvival) continue;
    const Survivor at = !friendly->IsRescued                    ? Survivor::Caged
                        : friendly->SurvivalFightRemainWave > 0 ? Survivor::Fighting
                                                                : Survivor::Leaving;
    if (at == stage) ++count;
  }
  return Json(count);
}

const bool kKeys = [] {
  Registry& r = Registry::Get();
  r.AddStateKey("state", [](Driver&) -> std::optional<Json> {
    const duskline::GameMenu* menu = duskline::GameMenu::Instance();
    if (!menu) return std::nullopt;
    return Json(duskline::GameStateName(menu->state));
  });
  r.AddStateKey("level", [](Driver&) -> std::optional<Json> { return Json(duskline::UserData::AdditionalLevel); });
  r.AddStateKey("coins", [](Driver&) -> std::optional<Json> { return Json(duskline::UserData::Coin); });
  r.AddStateKey("diamonds", [](Driver&) -> std::optional<Json> { return Json(duskline::UserData::Diamond); });
  r.AddStateKey("map", [](Driver&) -> std::optional<Json> {
    const duskline::GameWorld* world = Battle();
    if (!world || !world->BigMapInfo) return std::nullopt;
    return Json(world->BigMapInfo->Id);
  });
  // The number the battle HUD shows after the map's: the menu's sub-level, counted from 1.
  r.AddStateKey("subLevel", [](Driver&) -> std::optional<Json> {
    const duskline::GameMenu* menu = duskline::GameMenu::Instance();
    if (!Battle() || !menu) return std::nullopt;
    return Json(menu->CurrentSubLevel + 1);
  });
  r.AddStateKey("enemies", [](Driver&) -> std::optional<Json> {
    if (const duskline::GameWorld* world = Battle()) return Json(world->LivingEnemyCount());
    return std::nullopt;
  });
  r.AddStateKey("health", [](Driver&) -> std::optional<Json> {
    const duskline::GameWorld* world = Battle();
    const duskline::Actor* player = world ? world->CurrentPlayer.Get() : nullptr;
    if (!player) return std::nullopt;
    return std::round(static_cast<double>(player->Health()) * 100.0) / 100.0;
  });
  // The slot of the weapon in the player's hand, and the grenades left to throw.
  r.AddStateKey("slot", [](Driver&) -> std::optional<Json> {
    const duskline::GameWorld* world = Battle();
    const duskline::Actor* player = world ? world->CurrentPlayer.Get() : nullptr;
    const duskline::CharacterInventory* inventory = player ? player->Inventory.Get() : nullptr;
    if (!inventory) return std::nullopt;
    return Json(inventory->CurrentSlotId());
  });
  // The weapon id of the gun in the player's hand and the rounds left in its magazine.
  r.AddStateKey("weapon", [](Driver&) -> std::optional<Json> {
    const duskline::BaseGun* gun = GunInHand();
    if (!gun) return std::nullopt;
    return Json(gun->WeaponId);
  });
  r.AddStateKey("ammo", [](Driver&) -> std::optional<Json> {
    const duskline::BaseGun* gun = GunInHand();
    if (!gun) return std::nullopt;
    return Json(gun->LoadedBulletsLeft());
  });
  // The specials of the battle in view: living bomb carriers and balloon-borne enemies; survivors caged, freed and
  // fighting, or sent away once their waves are fought; and, from the profile, the survivors freed so far.
  // The record of the living boss (the first one when several fight), 0 while none does.
  r.AddStateKey("boss", [](Driver&) -> std::optional<Json> {
    const duskline::GameWorld* world = Battle();
    if (!world) return std::nullopt;
    for (const auto& [id, ref] : world->currentEnemies)
      if (const duskline::Actor* enemy = ref.Get(); enemy && enemy->IsAlive() && enemy->Info && enemy->Info->IsBoss)
        return Json(enemy->Info->Id);
    return Json(0);
  });
  r.AddStateKey("bombers", [](Driver&) -> std::optional<Json> { return CountEnemies(duskline::EnemyType::Bomb); });
  r.AddStateKey("balloons", [](Driver&) -> std::optional<Json> { return CountEnemies(duskline::EnemyType::Fly); });
  r.AddStateKey("caged", [](Driver&) -> std::optional<Json> { return CountSurvivors(Survivor::Caged); });
  r.AddStateKey("freed", [](Driver&) -> std::optional<Json> { return CountSurvivors(Survivor::Fighting); });
  r.AddStateKey("leaving", [](Driver&) -> std::optional<Json> { return CountSurvivors(Survivor::Leaving); });
  r.AddStateKey("rescues", [](Driver&) -> std::optional<Json> {
    int64_t total = 0;
    for (const auto& [id, count] : duskline::UserData::RescueIdCountDic) total += count;
    return Json(total);
  });
  // Buffs running on the player: a claimed crate's buff shows here.
  r.AddStateKey("buffs", [](Driver&) -> std::optional<Json> {
    const duskline::GameWorld* world = Battle();
    const duskline::Actor* player = world ? world->CurrentPlayer.Get() : nullptr;
    if (!player || !player->ActorBuffManager) return std::nullopt;
    return Json(static_cast<int64_t>(player->ActorBuffManager->runningBuffs.size()));
  });
  r.AddStateKey("grenades", [](Driver&) -> std::optional<Json> {
    const duskline::GameWorld* world = Battle();
    const duskline::Actor* player = world ? world->CurrentPlayer.Get() : nullptr;
    const duskline::CharacterGrenade* grenades = player ? player->GrenadeController.Get() : nullptr;
    if (!grenades) return std::nullopt;
    return Json(grenades->RemainCount);
  });
  // The id of the tutorial step whose overlay is up, 0 when none.
  r.AddStateKey("guiding", [](Driver&) -> std::optional<Json> {
    if (!duskline::GameMenu::Instance()) return std::nullopt;
    return Json(duskline::GuideManager::Instance().GuidingId());
  });
  r.AddStateKey("deaths", [](Driver&) -> std::optional<Json> {
    if (!duskline::GameMenu::Instance()) return std::nullopt;
    return Json(RunDeaths());
  });
  r.AddStateKey("videos", [](Driver&) -> std::optional<Json> {
    std::optional<int> watched = RunVideosWatched();
    if (!watched) return std::nullopt;
    return Json(*watched);
  });
  // The levels (from 0) of the weapons the profile carries in its owned slots, added up: upgrades raise it.
  r.AddStateKey("weaponLevels", [](Driver&) -> std::optional<Json> {
    int64_t sum = 0;
    for (const int slot : duskline::UserData::SlotOwnedList)
      if (const int* weapon = duskline::UserData::CharacterInventorys.Find(slot))
        sum += duskline::UserData::GetWeaponLevel(*weapon);
    return Json(sum);
  });
  // The slots the profile owns and the weapons it has unlocked: a slot or a weapon bought or earned by video counts.
  r.AddStateKey("slots", [](Driver&) -> std::optional<Json> {
    return Json(static_cast<int64_t>(duskline::UserData::SlotOwnedList.size()));
  });
  r.AddStateKey("weapons", [](Driver&) -> std::optional<Json> {
    return Json(static_cast<int64_t>(duskline::UserData::UnlockedWeaponIds.size()));
  });
  // A stage's result panel is open (the bot stops on it before it answers).
  r.AddStateKey("winPanel", [](Driver&) -> std::optional<Json> {
    const SceneObject* panel = World::Get().Find("WinPanel");
    return Json(panel && panel->ActiveInHierarchy());
  });

  r.AddStateKey("seconds", [](Driver& d) -> std::optional<Json> {
    return std::round(d.GetEngine().GetVirtualClock()->Monotonic() * 1000.0) / 1000.0;
  });
  r.AddStateKey("objects", [](Driver&) -> std::optional<Json> {
    int64_t count = 0;
    ForEachLiveObject([&](const SceneObject&) { ++count; });
    return Json(count);
  });
  r.AddStateKey("rssMb", [](Driver&) -> std::optional<Json> { return ResidentMegabytes(); });
  r.AddStateKey("hash", [](Driver& d) -> std::optional<Json> {
    Hasher h;
    for (const HashPart& part : Registry::Get().HashParts()) part(d, h);
    return h.Hex();
  });

  r.AddHashPart([](Driver&, Hasher& h) {
    ForEachLiveObject([&](const SceneObject& o) {
      h.Text(o.Name());
      h.U64(o.ActiveSelf() ? 1 : 0);
      const Vec3 p = o.GetTransform().Position() * kPositionQuantum;
      h.I32(RoundToInt(p.x));
      h.I32(RoundToInt(p.y));
      h.I32(RoundToInt(p.z));
    });
  });
  r.AddHashPart([](Driver&, Hasher& h) { h.U64(GraphRandom().State()); });
  // The shakes' and scraps' generator: a shake moves the aim and a scrap is a body in the physics.
  r.AddHashPart([](Driver&, Hasher& h) { h.U64(duskline::VisualRandom().State()); });
  r.AddHashPart([](Driver&, Hasher& h) {
    h.I32(duskline::UserData::AdditionalLevel);
    h.I32(duskline::UserData::Coin);
    h.I32(duskline::UserData::Diamond);
  });
  return true;
}();

}  // namespace
}  // namespace dusk::dev
