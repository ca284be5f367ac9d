// The game's rules over the content: its tables load whole and agree with each other; every id that a table or a
// constant names exists in the table it points into; each text has its three languages with the same placeholders,
// and our fonts have a glyph for every character of them.

#include <algorithm>
#include <exception>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "dev/AssetNames.h"
#include "dev/Checks.h"
#include "engine/ui/text/FontLibrary.h"
#include "engine/ui/text/Unicode.h"
#include "game/data/GameDataManager.h"
#include "game/data/StaticDatas.h"

namespace dusk::dev {
namespace {

using duskline::GameDataManager;

// Lets the tables rule pass over content that has no tables instead of reporting a failed load.
// One asset under "Datas/" is enough to count.
bool HasTables(const std::vector<AssetEntry>& all) {
  return std::any_of(all.begin(), all.end(), [](const AssetEntry& e) { return e.resource.starts_with("Datas/"); });
}

/// Reports each id of `ids` that `exists` does not know, naming who names it and where it should be.
template <typename Ids, typename Exists>
void Expect(const std::string& who, const Ids& ids, const char* table, Exists exists,
            std::vector<std::string>& errors) {
  // Each missing id gets its own message, and an empty list gives none. Id 90 named by
  // "Datas/Actors 7 WeaponId" reads "Datas/Actors 7 WeaponId names 90, which Datas/Weapons lacks".
  // A caller with a single id wraps it in a vector.
  for (int id : ids)
    if (!exists(id)) errors.push_back(who + " names " + std::to_string(id) + ", which " + table + " lacks");
}

// Needs the static tables loaded, since every lookup goes to `GameDataManager`. It does not stop
// at a fault but appends each one, so a single run lists them all.
void CheckIds(std::vector<std::string>& errors) {
  const auto actor = [](int id) { return GameDataManager::FindActorInfo(id) != nullptr; };
  const auto weapon = [](int id) { return GameDataManager::FindWeaponInfo(id) != nullptr; };
  const auto buff = [](int id) { return GameDataManager::FindBuffData(id) != nullptr; };
  const auto rescue = [](int id) { return GameDataManager::FindRescueInfo(id) != nullptr; };
  namespace S = duskline::StaticDatas;

  // ---- Constants
  Expect("StaticDatas.DefaultActorId", std::vector<int>{S::DefaultActorId}, "Datas/Actors", actor, errors);
  Expect("StaticDatas.DroneId", std::vector<int>{S::DroneId}, "Datas/Actors", actor, errors);
  Expect("StaticDatas.RandomEnemyRoleIdList", S::RandomEnemyRoleIdList, "Datas/Actors", actor, errors);
  Expect("StaticDatas.RandomBossRoleIdList", S::RandomBossRoleIdList, "Datas/Actors", actor, errors);
  // The dictionary maps slots to weapon ids, while `Expect` wants plain ids, so the ids are
  // gathered first. The slot is therefore not in the message.
  std::vector<int> slotWeapons;
  for (const auto& [slot, id] : S::DefaultWeaponIdDic) slotWeapons.push_back(id);
  Expect("StaticDatas.DefaultWeaponIdDic", slotWeapons, "Datas/Weapons", weapon, errors);
  Expect("StaticDatas.FixedTrialWeaponIds", S::FixedTrialWeaponIds, "Datas/Weapons", weapon, errors);
  Expect("StaticDatas.DefualtGrenadeWeaponId", std::vector<int>{S::DefualtGrenadeWeaponId}, "Datas/Weapons", weapon,
         errors);
  Expect("StaticDatas.BoomWeaponInfoId", std::vector<int>{S::BoomWeaponInfoId}, "Datas/Weapons", weapon, errors);
  Expect("StaticDatas.DefaultBuffAttachedIds", S::DefaultBuffAttachedIds, "Datas/BuffData", buff, errors);
  Expect("StaticDatas.AssignDropPropIds", S::AssignDropPropIds, "Datas/BuffData", buff, errors);
  Expect("StaticDatas.DropPropBuffIds", S::DropPropBuffIds, "Datas/BuffData", buff, errors);
  Expect("StaticDatas.RescueBuffIds", S::RescueBuffIds, "Datas/BuffData", buff, errors);
  Expect("StaticDatas.FirstLevelRescueId", std::vector<int>{S::FirstLevelRescueId}, "Datas/RescueInfo", rescue, errors);
  // These are enemy types, not integer ids, so `Expect` does not fit and the message is built by
  // hand with the enum's number.
  for (const duskline::ActorRollInfo& roll : S::SpecialEnemyRollInfos)
    if (!GameDataManager::SpecialEnemySpawnInfoDicByActorType.Find(roll.Type))
      errors.push_back("StaticDatas.SpecialEnemyRollInfos names the enemy type " +
                       std::to_string(static_cast<int>(roll.Type)) + ", which Datas/SpecialEnemySpawnInfo lacks");

  // ---- Tables
  for (const auto& [id, info] : GameDataManager::ActorInfos)
    if (info.WeaponId > 0)
      Expect("Datas/Actors " + std::to_string(id) + " WeaponId", std::vector<int>{info.WeaponId}, "Datas/Weapons",
             weapon, errors);
  // Every listed buff id is looked up, whatever its value. That differs from an actor's `WeaponId`
  // above, where zero or less is passed over as no weapon.
  for (const duskline::WeaponInfo& w : GameDataManager::WeaponInfos)
    Expect("Datas/Weapons " + std::to_string(w.ID) + " BuffIds", w.BuffIds, "Datas/BuffData", buff, errors);
  for (const duskline::BuffData& b : GameDataManager::BuffDatas) {
    const std::string who = "Datas/BuffData " + std::to_string(b.Id);
    Expect(who + " AdditionalBuffIds", b.AdditionalBuffIds, "Datas/BuffData", buff, errors);
    Expect(who + " AttachBuffIds", b.AttachBuffIds, "Datas/BuffData", buff, errors);
  }
  // `ActorId` must always exist, while the two buff ids are looked up only when above zero.
  for (const auto& [id, r] : GameDataManager::RescueInfoDic) {
    const std::string who = "Datas/RescueInfo " + std::to_string(id);
    Expect(who + " ActorId", std::vector<int>{r.ActorId}, "Datas/Actors", actor, errors);
    for (int b : {r.BuffId, r.CollectionBuffId})
      if (b > 0) Expect(who + " buff", std::vector<int>{b}, "Datas/BuffData", buff, errors);
    // The reward may be null, so that is tested first. Its `WeaponId` is looked up only when the
    // type is `Weapon`.
    if (r.MaxLevelReward && r.MaxLevelReward->Type == duskline::RewardType::Weapon)
      Expect(who + " MaxLevelReward", std::vector<int>{r.MaxLevelReward->WeaponId}, "Datas/Weapons", weapon, errors);
  }
  // Shared by levels and bosses, which have the same wave layout. The number in the message is the
  // wave's position in its list, counted from 0, and spawns with an actor of zero or less are
  // skipped.
  const auto waves = [&](const std::vector<duskline::WaveInfo>& list, const char* table) {
    for (size_t i = 0; i < list.size(); ++i)
      for (const duskline::SpawnInfo& s : list[i].SpawnInfos)
        if (s.Actor > 0)
          Expect(std::string(table) + " [" + std::to_string(i) + "] Actor", std::vector<int>{s.Actor}, "Datas/Actors",
                 actor, errors);
  };
  waves(GameDataManager::LevelInfos, "Datas/Levels");
  waves(GameDataManager::BossInfos, "Datas/Boss");
  for (const duskline::SpecialEnemySpawnInfo& s : GameDataManager::SpecialEnemySpawnInfos)
    Expect("Datas/SpecialEnemySpawnInfo CanUseActorIds", s.CanUseActorIds, "Datas/Actors", actor, errors);
  // A map with `UnitsId` of zero or less names no units and passes.
  for (const duskline::BigMapInfo& map : GameDataManager::BigMapInfos)
    if (map.UnitsId > 0 && !GameDataManager::AreaUnits.Find(map.UnitsId))
      errors.push_back("Datas/BigMapData " + std::to_string(map.Id) + " names units " + std::to_string(map.UnitsId) +
                       ", which Datas/AreaUnits lacks");
  // A follow-up the quest table lacks, or one that is always open, is skipped at the claim: a chain would stop there.
  const auto followUp = [](int id) {
    // The dictionary stores pointers, so `Find` gives a pointer to a pointer, null when the id is
    // absent. That is why null is tested before the double dereference.
    duskline::QuestsStaticData* const* q = GameDataManager::QuestsStaticDataDic.Find(id);
    return q && (*q)->AcceptType == duskline::AcceptType::OtherComplete;
  };
  for (const duskline::QuestsStaticData& q : GameDataManager::QuestsStaticDatas) {
    const std::string who = "Datas/QuestsStaticData " + std::to_string(q.Id);
    // A reward's `Id` is taken as a weapon id only for the `Weapon` type; rewards of other types
    // are not looked up.
    for (const duskline::QuestRewardInfo& reward : q.Rewards)
      if (reward.Type == duskline::RewardType::Weapon)
        Expect(who + " reward", std::vector<int>{reward.Id}, "Datas/Weapons", weapon, errors);
    // Unset means the quest opens no others. Since `followUp` also tests the accept type, a quest
    // that exists with another type is reported as lacking too, hence the type in the table's
    // name.
    if (q.OpenOtherIds)
      Expect(who + " OpenOtherIds", *q.OpenOtherIds, "Datas/QuestsStaticData (AcceptType 2)", followUp, errors);
  }
}

/// The placeholders of a text ("{0}", "{1:0.0}"), by their number, sorted.
std::multiset<std::string> Placeholders(const std::string& text) {
  // Group 1 is the number alone, so "{1:0.0}" and "{1}" both count as "1", and "{name}" does not
  // match. Static, so the pattern is compiled once rather than for each text.
  static const std::regex placeholder(R"(\{(\d+)(:[^}]*)?\})");
  // A multiset ignores order but keeps repeats: a translation may put {1} before {0}, but using
  // {0} twice where the key has it once is a difference.
  std::multiset<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it)
    found.insert((*it)[1].str());
  return found;
}

// Expects an object whose keys are texts themselves, each with an array of English, simplified and
// traditional Chinese in that order.
void CheckTexts(const AssetEntry& texts, std::vector<std::string>& errors) {
  if (!texts.parsed || !texts.json.IsObject()) {
    errors.push_back(texts.file + ": expected an object of texts");
    return;
  }
  // Stays null when the fonts cannot be loaded. That is reported once, and the texts are still
  // checked for everything but glyphs.
  std::unique_ptr<FontLibrary> fonts;
  try {
    fonts = FontLibrary::LoadDefault();
  } catch (const std::exception& e) {
    errors.push_back(texts.file + ": no fonts to check the glyphs against: " + e.what());
  }
  static constexpr const char* kLanguages[] = {"English", "simplified Chinese", "traditional Chinese"};
  for (const auto& [key, row] : texts.json.Members()) {
    const std::string where = texts.file + ": \"" + key + "\"";
    // The size is settled here so that the loop below can index the three entries.
    if (!row.IsArray() || row.Size() != 3) {
      errors.push_back(where + ": wants its three languages (English, simplified, traditional)");
      continue;
    }
    // The key sets the placeholders for all three languages, English included: with the key "Wave
    // {0}" each text must hold {0} exactly once.
    const std::multiset<std::string> wanted = Placeholders(key);
    for (size_t i = 0; i < 3; ++i) {
      // A missing or empty text skips only this language; the others of the row are still checked.
      if (!row[i].IsString() || row[i].AsString().empty()) {
        errors.push_back(where + ": no " + kLanguages[i] + " text");
        continue;
      }
      const std::string& text = row[i].AsString();
      if (Placeholders(text) != wanted)
        errors.push_back(where + ": the " + kLanguages[i] + " text has other placeholders");
      if (!fonts) continue;
      // Collects each missing character once, in order of appearance, so a text gives one message
      // however often it repeats them.
      std::u32string missing;
      // Works on decoded code points, so a Chinese character is looked up whole and not byte by
      // byte. The space and the control characters below it, such as line breaks, are not looked
      // up.
      for (char32_t c : DecodeUtf8(text))
        if (c > U' ' && !fonts->Has(c) && missing.find(c) == std::u32string::npos) missing += c;
      if (!missing.empty())
        errors.push_back(where + ": our fonts have no glyph for \"" + EncodeUtf8(missing) + "\" of the " +
                         kLanguages[i] + " text");
    }
  }
}

const bool kRegistered = [] {
  Checks& c = Checks::Get();
  c.AddRule({"tables", [](const std::vector<AssetEntry>& all, std::vector<std::string>& errors) {
               if (!HasTables(all)) return;
               // The tables are shared state of `GameDataManager`, so the rule starts by emptying
               // them of whatever an earlier load left.
               GameDataManager::Clear();
               std::string error;
               // After a failed load only its error is reported: ids checked against incomplete
               // tables would bring false complaints.
               if (!GameDataManager::LoadStaticDatas(error)) {
                 errors.push_back(error);
               } else {
                 CheckIds(errors);
                 CheckTableNames(AssetIndex(all), all, errors);
               }
               // Reached after success and failure alike, so the rule leaves no loaded tables
               // behind.
               GameDataManager::Clear();
             }});
  // Reads the asset's own JSON, so it does not depend on the tables rule having run. Content
  // without "Datas/texts" passes with nothing reported.
  c.AddRule({"texts", [](const std::vector<AssetEntry>& all, std::vector<std::string>& errors) {
               for (const AssetEntry& e : all)
                 if (e.resource == "Datas/texts") CheckTexts(e, errors);
             }});
  return true;
}();

}  // namespace
}  // namespace dusk::dev
