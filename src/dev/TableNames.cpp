// The names the game builds from its table rows, resolved as the game's code builds them.

#include <set>

#include "dev/AssetNames.h"
#include "game/data/GameDataManager.h"
#include "game/data/StaticDatas.h"
#include "game/data/TextsPaths.h"

namespace dusk::dev {

using duskline::GameDataManager;
namespace S = duskline::StaticDatas;
namespace T = duskline::Texts;

namespace {

/// Reports `name` when no file answers to it, naming who builds it.
void Expect(const AssetIndex& index, const std::string& who, const std::string& name,
            std::vector<std::string>& errors) {
  if (!index.HasFile(name)) errors.push_back(who + " names \"" + name + "\", which is missing");
}

std::string Row(const char* table, int id) { return std::string("Datas/") + table + " " + std::to_string(id); }

/// Every weapon a player can hold, and so whose icon the game shows: the ownable ones, the slots' defaults, the
/// trials, the grenade, the rewards of survivors and quests and the temporary weapons of the drops.
std::set<int> PlayerWeapons() {
  std::set<int> ids;
  for (const duskline::WeaponInfo& w : GameDataManager::WeaponInfos)
    if (w.UnlockType != duskline::WeaponUnlockType::None) ids.insert(w.ID);
  for (const auto& [slot, id] : S::DefaultWeaponIdDic) ids.insert(id);
  ids.insert(S::FixedTrialWeaponIds.begin(), S::FixedTrialWeaponIds.end());
  ids.insert(S::DefualtGrenadeWeaponId);
  for (const auto& [id, r] : GameDataManager::RescueInfoDic)
    if (r.MaxLevelReward && r.MaxLevelReward->Type == duskline::RewardType::Weapon)
      ids.insert(r.MaxLevelReward->WeaponId);
  for (const duskline::QuestsStaticData& q : GameDataManager::QuestsStaticDatas)
    for (const duskline::QuestRewardInfo& reward : q.Rewards)
      if (reward.Type == duskline::RewardType::Weapon) ids.insert(reward.Id);
  for (const duskline::BuffData& b : GameDataManager::BuffDatas)
    if (b.AffectType == duskline::BuffType::TempWeapon) ids.insert(b.AffectValue);
  return ids;
}

/// Actors that waves spawn, any of which a balloon or a propeller may carry.
std::set<int> WaveActors() {
  std::set<int> ids;
  for (const auto* library : {&GameDataManager::LevelInfos, &GameDataManager::BossInfos})
    for (const duskline::WaveInfo& wave : *library)
      for (const duskline::SpawnInfo& s : wave.SpawnInfos)
        if (s.Actor > 0) ids.insert(s.Actor);
  for (const duskline::SpecialEnemySpawnInfo& s : GameDataManager::SpecialEnemySpawnInfos)
    ids.insert(s.CanUseActorIds.begin(), s.CanUseActorIds.end());
  ids.insert(S::RandomEnemyRoleIdList.begin(), S::RandomEnemyRoleIdList.end());
  ids.insert(S::RandomBossRoleIdList.begin(), S::RandomBossRoleIdList.end());
  return ids;
}

}  // namespace

void CheckTableNames(const AssetIndex& index, const std::vector<AssetEntry>& all, std::vector<std::string>& errors) {
  const std::set<int> carried = WaveActors();
  for (const auto& [id, info] : GameDataManager::ActorInfos) {
    const std::string who = Row("Actors", id);
    if (!info.Prefab.empty()) Expect(index, who + " Prefab", std::string(T::AvatarPath) + info.Prefab, errors);
    if (!info.AIConfig) continue;
    // Actor::InitGraphs: "Graphs/" + the name, with the carrier's suffix when the actor hangs from one.
    std::vector<std::string> graphs = info.AIConfig->BTNames;
    graphs.insert(graphs.end(), info.AIConfig->FSMNames.begin(), info.AIConfig->FSMNames.end());
    for (const std::string& graph : graphs) {
      Expect(index, who + " AIConfig", "Graphs/" + graph, errors);
      if (!carried.contains(id)) continue;
      for (const char* suffix : {"_Fly", "_Propeller"})
        Expect(index, who + " AIConfig, carried", "Graphs/" + graph + suffix, errors);
    }
  }

  const std::set<int> held = PlayerWeapons();
  for (const duskline::WeaponInfo& w : GameDataManager::WeaponInfos) {
    const std::string who = Row("Weapons", w.ID);
    if (!w.PrefabName.empty()) {
      Expect(index, who + " PrefabName", std::string(T::WeaponPath) + w.PrefabName, errors);
      Expect(index, who + " CrossHair", w.CrossHairPath(), errors);
    }
    if (held.contains(w.ID))
      Expect(index, who + " icon", std::string(T::WeaponIconDirPath) + std::to_string(w.ID), errors);
  }
  for (int id : held)
    if (!GameDataManager::FindWeaponInfo(id))
      errors.push_back("the player's weapon " + std::to_string(id) + " is not in Datas/Weapons");

  // PropBuffTrigger::ShowWeapon: a crate offering a temporary weapon shows its model.
  for (const duskline::BuffData& b : GameDataManager::BuffDatas)
    if (b.AffectType == duskline::BuffType::TempWeapon)
      Expect(index, Row("BuffData", b.Id) + " AffectValue",
             std::string(T::WeaponDropModelPath) + std::to_string(b.AffectValue), errors);

  // GameMenuFlow: a map's scene is "Maps/<SceneName>/<SceneName>".
  for (const duskline::BigMapInfo& map : GameDataManager::BigMapInfos)
    Expect(index, Row("BigMapData", map.Id) + " SceneName", "Maps/" + map.SceneName + "/" + map.SceneName, errors);

  // Extensions::ToLocale: a translated sprite name alone lies under "UIAssets/".
  for (const AssetEntry& e : all) {
    if (e.resource != "Datas/images" || !e.parsed) continue;
    for (const auto& [key, names] : e.json.Members())
      for (size_t i = 0; i < names.Size(); ++i) {
        const std::string& name = names[i].AsString();
        if (name.empty()) continue;
        Expect(index, "Datas/images \"" + key + "\"", name.find('/') == std::string::npos ? "UIAssets/" + name : name,
               errors);
      }
  }
}

}  // namespace dusk::dev
