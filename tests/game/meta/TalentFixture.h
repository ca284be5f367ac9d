/*
 * Prepares a world for testing the talent and survivor screens, with JSON tables small enough to
 * check by hand. SetUp puts the tables in place, loads them, and then reads the profile before it
 * creates the menu and the battle world. Tests raise the rescue level with Rescued and read the
 * screens by object path with TextAt and Shown.
 */
#pragma once
// Training and study talents, survivors and the shipped talent and rescue templates, with a main menu (the wallet)
// and a battle world (the talent record) in the world.

#include <string>
#include <string_view>

#include "MenuFixture.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "game/battle/GameWorld.h"
#include "game/data/UserData.h"

namespace duskline::test {

class TalentFixture : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    // Type 0 rows are training talents, type 1 rows study talents. Talent 2 is finished after two
    // purchases, 3 opens at training level 3, and 102 and 103 share a buff type so that their
    // drones add up.
    tables["TalentInfo"] = R"([
      {"TalentType": 0, "Id": 1, "Name": "T1", "Desc": "{0} {1} {2} {3} {4} {5}", "DescNoAdd": "{0} {1} {2}", "MaxLevel": 10},
      {"TalentType": 0, "Id": 2, "Name": "T2", "Desc": "{0} {1} {2} {3} {4} {5}", "DescNoAdd": "{0} {1} {2}", "MaxLevel": 2},
      {"TalentType": 0, "Id": 3, "Name": "T3", "Desc": "{0} {1} {2} {3} {4} {5}", "DescNoAdd": "{0} {1} {2}", "MaxLevel": 10,
       "UnLockLevel": 3},
      {"TalentType": 1, "Id": 101, "Name": "Coins", "Desc": "c", "BuffType": 48, "GrowPercent": 0.1, "MaxLevel": 1, "UnLockLevel": 4},
      {"TalentType": 1, "Id": 102, "Name": "Drone", "Desc": "d", "BuffType": 49, "MaxLevel": 2, "UnLockLevel": 1},
      {"TalentType": 1, "Id": 103, "Name": "Drone2", "Desc": "d", "BuffType": 49, "MaxLevel": 1, "UnLockLevel": 2},
      {"TalentType": 1, "Id": 104, "Name": "Shield", "Desc": "s", "BuffType": 54, "Count": 10029, "MaxLevel": 1, "UnLockLevel": 1}])";
    tables["Weapons"] = R"([{"ID": 1001, "ReloadDuration": 2}, {"ID": 1023, "ReloadDuration": 2},
                            {"ID": 1012, "ReloadDuration": 2}, {"ID": 1006, "ReloadDuration": 2, "Name": "Flare",
                             "CNName": "Flare", "CTName": "Flare"}])";
    // Survivor 111 rewards weapon 1006 from the table above, while 114 names 999, which that table
    // lacks. Four rescues of 111 make a total rescue level of 2; seven, with two of 112, make 5.
    tables["RescueInfo"] = R"({
      "111": {"Id": 111, "ActorId": 201, "Name": "护士", "ENName": "Nurse", "TNName": "護士", "Desc": "生命+{0}",
              "ENDesc": "HP +{0}", "TNDesc": "生命+{0}", "NumberPerLevel": 3, "MaxLevel": 3,
              "BuffInjections": [{"IsReplaceAffectValue": true, "ReplaceAffectValue": 5}],
              "MaxLevelReward": {"Type": 5, "WeaponId": 1006}},
      "112": {"Id": 112, "ActorId": 201, "ENName": "Cook", "ENDesc": "Damage +{0}%", "IsDescPercent": true,
              "NumberPerLevel": 1, "MaxLevel": 4,
              "BuffInjections": [{"IsReplaceAffectPercent": true, "ReplaceAffectPercent": 0.05}]},
      "113": {"Id": 113, "ActorId": 201, "ENName": "Cadet", "ENDesc": "Nothing {0} {", "NumberPerLevel": 1, "MaxLevel": 1,
              "MaxLevelReward": {"Type": 0, "Count": 50}},
      "114": {"Id": 114, "ActorId": 201, "ENName": "Ghost", "NumberPerLevel": 1, "MaxLevel": 1,
              "MaxLevelReward": {"Type": 5, "WeaponId": 999}}})";
    GameDataManager::Clear();
    // A failed load ends SetUp here, and GoogleTest then skips the test body, so no test runs with
    // `world` still null.
    ASSERT_TRUE(Load()) << error;
    UserData::LoadUserData();
    UseShippedTemplates();
    MakeMenu();
    world = w.Create("World").AddComponent<GameWorld>();
    Frames(1);
  }
  /// Sets a survivor's rescue count and recomputes the total rescue level.
  static void Rescued(int id, int count) {
    // One short of `count`, because the next call adds the last rescue: for 7 this stores 6.
    // `count` must be at least 1.
    UserData::RescueIdCountDic.Set(id, count - 1);
    UserData::AddSurvivalRescue(id);
  }
  /// The text of the object at `path` below `root`; empty when there is none.
  static std::string TextAt(const dusk::SceneObject& root, std::string_view path) {
    dusk::Transform* at = root.GetTransform().Find(path);
    dusk::Text* text = at ? at->Owner().GetComponent<dusk::Text>() : nullptr;
    return text ? text->GetText() : std::string();
  }
  /// The object at `path` below `root` is shown.
  static bool Shown(const dusk::SceneObject& root, std::string_view path) {
    // Also false when the path leads nowhere or a parent is hidden.
    dusk::Transform* at = root.GetTransform().Find(path);
    return at && at->Owner().ActiveInHierarchy();
  }

  GameWorld* world = nullptr;
};

}  // namespace duskline::test
