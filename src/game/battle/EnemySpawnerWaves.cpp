// The spawner's routines: the sub-levels in order, each wave, and each spawn entry of a wave.
//
// Every wait polls every 0.1 s of scaled time unless said otherwise. The counters shared by a wave's spawn routines
// change only between waits, so no routine sees another's half-done step.

#include <algorithm>
#include <string>

#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/EnemySpawner.h"
#include "game/battle/GameWorld.h"
#include "game/characters/Actor.h"
#include "game/characters/CharacterMotor.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameHelper.h"
#include "game/data/GameDataManager.h"
#include "game/data/StaticDatas.h"
#include "game/data/Texts.h"
#include "game/data/UserData.h"
#include "game/hud/ThirdPersonInput.h"
#include "game/meta/GameMenu.h"
#include "game/meta/GuideManager.h"
#include "game/weapons/CharacterGrenade.h"
#include "game/weapons/CharacterInventory.h"

namespace duskline {

namespace {

// Runs the battle as nested routines. SpawnEnemies walks the sub-levels: it sets the counters,
// steps each wave through SpawnBatchEnemies, then closes the sub-level with rescue, result panel,
// re-arming and zone change. SpawnBatchEnemies starts one SpawnPlaceEnemies per entry and ends
// once nothing is left to spawn and the enemy table is empty. The entries report back through the
// shared counters, which ResetSubLevelCounts must fill before a wave starts. The menu state steers
// all of them: Lost holds spawning, and Ready means the battle was left.
constexpr float kPoll = 0.1f;  // s

// Without a menu the state reads as Ready, so waits on Lost end and the spawn routines stop as
// they do when a battle is left.
GameState MenuState() {
  const GameMenu* menu = GameMenu::Instance();
  return menu ? menu->state : GameState::Ready;
}

/// Counted among the sub-level's non-boss enemies: an actor of the table that is not a boss.
bool IsCountedNonBoss(int actorId) {
  // An actor id missing from the table is not counted. ResetSubLevelCounts applies the same test
  // when it adds up the total, and the two must agree or the non-boss remainder would not end at
  // 0.
  const ActorInfo* info = GameDataManager::FindActorInfo(actorId);
  return info && !info->IsBoss;
}

/// An entry spawns at least one enemy, whatever its `Total` says.
int EntryTotal(const SpawnInfo& entry) { return std::max(entry.Total, 1); }

/// The weapons the battle puts in the player's slots: the map's own assignment when it has one, else the profile's.
const dusk::OrderedMap<int, int>& BattleSlotWeapons() {
  const GameWorld* world = GameWorld::Instance();
  const BigMapInfo* map = world ? world->BigMapInfo : nullptr;
  if (map && !map->AssignSlotWeaponDic.empty()) return map->AssignSlotWeaponDic;
  return UserData::CharacterInventorys;
}

/// A map's own assignment fills every slot it names; of the profile's slots, only those it owns or lends on trial.
bool IsBattleSlot(int slot) {
  const GameWorld* world = GameWorld::Instance();
  const BigMapInfo* map = world ? world->BigMapInfo : nullptr;
  return (map && !map->AssignSlotWeaponDic.empty()) || CharacterInventory::IsSavedSlotUsable(slot);
}

}  // namespace

// Loads the prefab templates of the weapons this battle can arm: those in its slots, the chosen
// trial weapon, and those that may be unlocked on the way. A weapon id without a record is
// skipped.
void EnemySpawner::ReadSlotWeaponTemplates() {
  auto read = [](int weaponId) {
    if (const WeaponInfo* info = GameDataManager::FindWeaponInfo(weaponId))
      dusk::Template::Load("Weapons/" + info->PrefabName);
  };
  for (const auto& [slot, weapon] : BattleSlotWeapons())
    if (IsBattleSlot(slot)) read(weapon);
  if (const GameMenu* menu = GameMenu::Instance(); menu && menu->IsChooseTrialWeapon)
    read(menu->ShowingWeaponCanTrialId);
  // A weapon offered for unlocking between sub-levels goes into its slot at once, and the next wave arms it.
  const GameWorld* world = GameWorld::Instance();
  // The highest level this map can bring the player to: at level 12 on a map of 5 waves, weapons
  // with an unlock level up to 17 are read.
  const int reachable = UserData::AdditionalLevel + (world && world->BigMapInfo ? world->BigMapInfo->WaveCount : 0);
  const auto& shown = UserData::HasShownCanUnlockWeaponIds;
  for (const WeaponInfo& weapon : GameDataManager::WeaponInfos) {
    if (weapon.NoShowInLib || weapon.UnlockLevel > reachable) continue;
    if (weapon.UnlockType != WeaponUnlockType::ADTimes && weapon.UnlockType != WeaponUnlockType::LevelAndMoney)
      continue;
    // A weapon already unlocked, or whose unlock offer was already shown, will not be newly
    // offered, so its template is not read here.
    if (std::find(UserData::UnlockedWeaponIds.begin(), UserData::UnlockedWeaponIds.end(), weapon.ID) !=
            UserData::UnlockedWeaponIds.end() ||
        std::find(shown.begin(), shown.end(), weapon.ID) != shown.end())
      continue;
    read(weapon.ID);
  }
}

// With 10 sub-levels and a count of 3, the zone changes after indices 2, 5 and 8. Index 9 is the
// last and changes nothing, and a count of 0 keeps one zone throughout.
bool EnemySpawner::ChangesZoneAfter(int subLevel, int subLevelCount, int changeAreaWaveCount) {
  // A negative count changes the zone after its multiples too: -1 after every sub-level.
  return subLevel < subLevelCount - 1 && changeAreaWaveCount != 0 && (subLevel + 1) % changeAreaWaveCount == 0;
}

// Recounts the sub-level from currentEnemySpawnInfos, which must be assigned first. The world's
// remaining count includes bosses and goes down as enemies die, while the spawner's own remainders
// go down as enemies are spawned.
void EnemySpawner::ResetSubLevelCounts() {
  GameWorld* world = GameWorld::Instance();
  if (world) world->RemainSubLevelEnemyCount = 0;
  totalSubLevelEnemyExceptBossCount = 0;
  spawningEnemyCount = 0;
  waitToSpawned.clear();
  sublevelSpawnRemain = 0;
  if (world) world->SubLevelKillEnemyCount = 0;
  for (const WaveInfo& wave : currentEnemySpawnInfos) {
    for (const SpawnInfo& entry : wave.SpawnInfos) {
      const int total = EntryTotal(entry);
      if (world) world->RemainSubLevelEnemyCount += total;
      sublevelSpawnRemain += total;
      const ActorInfo* info = GameDataManager::FindActorInfo(entry.Actor);
      if (info && !info->IsBoss) totalSubLevelEnemyExceptBossCount += total;
    }
  }
  if (world) world->TotalSubLevelEnemyCount = world->RemainSubLevelEnemyCount;
  UserData::LastLevelEnemyCount = totalSubLevelEnemyExceptBossCount;
  remainSubLevelEnemyExceptBossCount = totalSubLevelEnemyExceptBossCount;
  // Negative means no crate. DrawAirDrop therefore has to run after this reset, or its draw would
  // be wiped.
  airDropIndex = -1;
}

// An enemy that could not be made never dies, so its share of the world's remaining count is taken
// off here along with the spawn counters. Otherwise the wave would wait for a spawn that does not
// come.
void EnemySpawner::ForgetFailedSpawn(bool countedNonBoss) {
  --enemySpawnRemain;
  --sublevelSpawnRemain;
  if (countedNonBoss) --remainSubLevelEnemyExceptBossCount;
  if (GameWorld* world = GameWorld::Instance()) --world->RemainSubLevelEnemyCount;
}

dusk::Routine EnemySpawner::SpawnEnemies(std::vector<std::vector<WaveInfo>> waveInfoLists) {
  while (MenuState() == GameState::Lost) co_await dusk::Seconds(kPoll);
  GameMenu* startMenu = GameMenu::Instance();
  int i = startMenu ? startMenu->CurrentSubLevel : 0;
  const int count = static_cast<int>(waveInfoLists.size());
  if (i < 0 || i >= count) {
    dusk::log::Error("the battle starts at sub-level {}, but the map has {}", i, count);
    // An index outside the map is moved to the nearest sub-level: 7 on a map of 5 starts at index
    // 4.
    i = std::clamp(i, 0, std::max(count - 1, 0));
  }
  for (; i < count; ++i) {
    // A zone change may still be carrying the player to the next zone: its points are set up when it arrives.
    while (GameWorld::Instance() && GameWorld::Instance()->IsZoneChanging()) co_await dusk::Seconds(kPoll);
    GameWorld* world = GameWorld::Instance();
    if (UserData::AdditionalLevel == 4) GuideManager::Instance().OnGuideEvent(GuideEvent::EnterLevel5);
    GuideManager::Instance().OnGuideEvent(GuideEvent::OnWaveEnter);
    // Held as a Ref because the player can be destroyed during the many waits below; each use asks
    // again with Get().
    dusk::Ref<Actor> player = world ? world->CurrentPlayer : dusk::Ref<Actor>{};

    currentEnemySpawnInfos = waveInfoLists[i];
    ResetSubLevelCounts();
    DrawAirDrop();
    // Counted before the survivor's 2 s, so that the HUD's enemy bar shows this sub-level during them, never a count
    // left from an earlier sub-level or battle.
    if (SpawnSurvival(player.Get())) co_await dusk::Seconds(2.0f);

    for (size_t j = 0; j < currentEnemySpawnInfos.size(); ++j) {
      if (j > 0) EventDispatcher::TriggerEvent(Texts::EventShowBossWarning);
      // The wave is stepped by hand instead of being started on its own, so that between any two
      // of its steps this loop can notice that the battle was left or the player died. Its own
      // wait is passed on through CurrentWait.
      dusk::Routine wave = SpawnBatchEnemies(currentEnemySpawnInfos[j].SpawnInfos);
      while (true) {
        if (MenuState() == GameState::Ready || !wave.Step()) break;
        GameMenu* menu = GameMenu::Instance();
        GameWorld* w = GameWorld::Instance();
        Actor* current = w ? w->CurrentPlayer.Get() : nullptr;
        if (menu && menu->state == GameState::Playing && !(current && current->IsAlive())) {
          menu->ToLost();
          // Player and state are read again because ToLost may have changed them; the panel shows
          // only if the player is still not alive and the state is Lost.
          current = w ? w->CurrentPlayer.Get() : nullptr;
          if (!(current && current->IsAlive()) && menu->state == GameState::Lost) menu->ShowLosePanel();
        }
        co_await wave.CurrentWait();
      }
    }

    // A battle left in mid-wave closes nothing: no level is won by leaving.
    if (MenuState() == GameState::Ready) co_return;

    // Closing the sub-level.
    UserData::AddAdditionalLevel();
    if (GameMenu* menu = GameMenu::Instance()) ++menu->CurrentSubLevel;
    world = GameWorld::Instance();
    if (world && world->IsUsingSuperFire) {
      // The count is raised before the comparison, so with a limit of 2 the first two closed
      // sub-levels pass, and the third resets the count and raises the event.
      if (++world->SuperFireUsingLevels > StaticDatas::SupferFireUseLevels) {
        world->SuperFireUsingLevels = 0;
        EventDispatcher::TriggerEvent(Texts::EventRecoverSuperFireVideo);
      }
    }
    const bool finished = i == count - 1;
    const int changeEvery = world && world->BigMapInfo ? world->BigMapInfo->ChangeAreaWaveCount : 0;
    const bool changeZone = ChangesZoneAfter(i, count, changeEvery);
    const bool nextIsBoss = false;
    if (Actor* p = player.Get())
      if (ThirdPersonInput* input = p->Owner().GetComponent<ThirdPersonInput>()) input->IsFireReady = false;

    while (MenuState() == GameState::Lost) co_await dusk::Seconds(kPoll);
    // The slot lent to the trial weapon gets its regular weapon back before the result panel
    // opens. The trial choice is read afresh once the panel has closed.
    if (GameMenu* menu = GameMenu::Instance(); menu && menu->IsChooseTrialWeapon) {
      if (Actor* p = player.Get()) {
        for (const auto& [slot, weapon] : BattleSlotWeapons())
          if (slot == menu->ShowingWeaponCanTrialSlotId) p->AddOneWeapon(weapon, slot, false);
      }
    }

    EventDispatcher::TriggerEvent(Texts::EventOnWaveClear);
    // The rescue runs to its end inside this routine, so the result panel waits for it and the
    // survivor is let go only afterwards.
    for (dusk::Routine rescue = RescueSurvival(); rescue.Step();) co_await rescue.CurrentWait();
    survival.Reset();

    if (!finished) {
      if (GameMenu* menu = GameMenu::Instance()) menu->ShowSubLevelResultPanel();
      if (Actor* p = player.Get()) {
        p->UpdateHealthByGetSkill(0, 1.0f, false);
        GameWorld* w = GameWorld::Instance();
        CharacterGrenade* grenades = p->GrenadeController.Get();
        if (w && w->TalentProperty.StudyFillUpThrowProp && grenades && grenades->WeaponInfo)
          grenades->ReplaceThrowItem(grenades->WeaponInfo->ID, 0, true);
      }
      EventDispatcher::TriggerEvent(Texts::EventShowBuffUIEffect, 1, true);
    }
    ++GameDataManager::LevelSucceedTimes;

    while (GameMenu::Instance() && GameMenu::Instance()->IsShowingWaveResult) co_await dusk::Seconds(kPoll);
    // Every usable slot is armed again after the panel, since choices made there can change the
    // slots. The trial weapon, if chosen, replaces the regular one in its slot.
    if (Actor* p = player.Get()) {
      const GameMenu* menu = GameMenu::Instance();
      for (const auto& [slot, weapon] : BattleSlotWeapons()) {
        if (!IsBattleSlot(slot)) continue;
        if (menu && menu->IsChooseTrialWeapon && slot == menu->ShowingWeaponCanTrialSlotId)
          p->AddOneWeapon(menu->ShowingWeaponCanTrialId, slot, true);
        else
          p->AddOneWeapon(weapon, slot, false);
      }
    }
    while (GuideManager::Instance().IsGuiding) co_await dusk::Seconds(kPoll);

    if (!finished) {
      Actor* p = player.Get();
      CharacterMotor* motor = p ? p->Motor() : nullptr;
      if (motor) motor->InputZoneClean();
      if (GameWorld* w = GameWorld::Instance()) {
        w->IsZoneCompleted = changeZone;
        w->ZoneCompleteTime = GameHelper::GameTime();
      }
      // Real time, so slowed game time does not stretch the pause between the two motor inputs.
      // The player and motor are looked up again afterwards, as either may be gone.
      co_await dusk::RealSeconds(0.5f);
      p = player.Get();
      motor = p ? p->Motor() : nullptr;
      if (motor) motor->InputZoneLeave();
      // Comes last because it may start a zone change, which the head of the loop waits out before
      // the next sub-level sets its counters and spawns.
      if (GameWorld* w = GameWorld::Instance()) w->ZoneComplete(nextIsBoss, changeZone);
      EventDispatcher::TriggerEvent(Texts::EventOnAdditionalLevelChanged);
    }
  }

  co_await dusk::NextFrame();
  while (MenuState() != GameState::Ready && MenuState() != GameState::Playing) co_await dusk::Seconds(kPoll);
  UserData::InfinityBigMapIndex = GameDataManager::GetInfinityRandomBigMapIndex();
  UserData::SeenSurvivalTimes = 0;
  // The steps above also run when the battle was left during the wait; the win is given only while
  // still Playing.
  if (GameMenu* menu = GameMenu::Instance(); menu && menu->state == GameState::Playing) {
    menu->ToWin();
    UserData::ContinuousDeathTimes = 0;
  }
}

dusk::Routine EnemySpawner::SpawnBatchEnemies(std::vector<SpawnInfo> spawnInfos) {
  // The end of the wave is judged by this table being empty, so entries left from the wave before
  // must not hold it open.
  if (GameWorld* world = GameWorld::Instance()) world->currentEnemies.clear();
  enemySpawnRemain = 0;
  // Summed over all entries before any of them starts, so an early entry cannot bring the count to
  // 0 while others are still to come. Entries with totals 3 and 0 give 4.
  for (const SpawnInfo& entry : spawnInfos) enemySpawnRemain += EntryTotal(entry);
  if (GameWorld* world = GameWorld::Instance()) world->RefreshBattleShopRewardProb(AcceptType::WaveEnemySpawn);
  for (const SpawnInfo& entry : spawnInfos) placeEnemiesSpawner = StartRoutine(SpawnPlaceEnemies(entry));
  while (true) {
    const GameWorld* world = GameWorld::Instance();
    const bool noneLeft = !world || world->currentEnemies.empty();
    // Both halves matter: the table can be empty between two spawns while enemies are still due.
    // After leaving to Ready the entries stop spawning, so their count may never reach 0 and only
    // the table decides.
    if ((MenuState() == GameState::Ready || enemySpawnRemain <= 0) && noneLeft) co_return;
    co_await dusk::Seconds(kPoll);
  }
}

// The entry is taken by value because the routine keeps reading it across its waits.
dusk::Routine EnemySpawner::SpawnPlaceEnemies(SpawnInfo spawnInfo) {
  std::string anchorName = std::to_string(spawnInfo.Place);
  if (GameWorld* world = GameWorld::Instance()) {
    // While a survivor is present, an entry placed inside the survivor's area moves to a random
    // point outside it, if the zone has one. The point is chosen once, before the delay, and
    // serves all enemies of the entry.
    if (survival && world->AnchorsInSurvivalArea.Contains(anchorName) && !world->AnchorsOutSurvivalArea.empty())
      anchorName = world->GetRandomAnchorIdFromOutSurvivalArea();
  }
  if (spawnInfo.Delay > 0.0f) co_await dusk::Seconds(spawnInfo.Delay);
  int remaining = EntryTotal(spawnInfo);
  if (MenuState() == GameState::Ready) co_return;
  const bool countedNonBoss = IsCountedNonBoss(spawnInfo.Actor);
  while (true) {
    while (MenuState() == GameState::Lost || GuideManager::Instance().IsGuiding) co_await dusk::Seconds(kPoll);

    // An anchor name the zone lacks spawns at the battle world's own place.
    dusk::Vec3 position = GetTransform().Position();
    dusk::Quat rotation = GetTransform().Rotation();
    if (GameWorld* world = GameWorld::Instance()) {
      const dusk::Transform& anchor = world->GetAnchorById(anchorName);
      position = anchor.Position();
      rotation = anchor.Rotation();
    }
    dusk::Ref<Actor> enemy = AddEnemyToWorld(spawnInfo.Actor, anchorName, position, rotation, rotation, nullptr, 0);
    // Goes down for failed spawns too, so an entry whose actor cannot be made still ends instead
    // of trying forever.
    --remaining;
    if (!enemy) {
      ForgetFailedSpawn(countedNonBoss);
    } else {
      --enemySpawnRemain;
      --sublevelSpawnRemain;
      if (countedNonBoss) --remainSubLevelEnemyExceptBossCount;
    }
    // The count drops by one per attempt, failed or not, so each value comes up once per
    // sub-level. With 5 enemies and an index of 2, the crate falls after the third attempt.
    if (airDropIndex >= 0 && sublevelSpawnRemain == airDropIndex) DropAirCrate();

    if (enemy && MenuState() != GameState::Ready && spawnInfo.IsAwaitDead) {
      float counted = 0.0f;
      // A MaxAwaitTime of 0 or less waits until the enemy is dead or gone. Otherwise only polls
      // with the enemy alive and the battle not Lost add to the time, so a limit of 1 s takes
      // about 10 of them.
      while (spawnInfo.MaxAwaitTime <= 0.0f || counted < spawnInfo.MaxAwaitTime) {
        if (MenuState() == GameState::Lost) {
          co_await dusk::Seconds(kPoll);
        } else if (Actor* alive = enemy.Get(); alive && alive->IsAlive()) {
          co_await dusk::Seconds(kPoll);
          counted += kPoll;
        } else {
          break;
        }
      }
    }

    // Checked before the interval, so an entry of 3 waits twice and ends right after its last
    // enemy.
    if (remaining <= 0) co_return;
    co_await dusk::Seconds(spawnInfo.Interval);
    if (MenuState() == GameState::Ready) co_return;
  }
}

}  // namespace duskline
