// The shipped buff table follows the rules the engine leaves to its authors.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/data/DataFixture.h"
#include "game/data/GameDataManager.h"
#include "game/data/StaticDatas.h"

namespace duskline {
namespace {

class ShippedBuffs : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { test::LoadShippedTables(); }
  static void TearDownTestSuite() { GameDataManager::Clear(); }

  static bool Has(const std::vector<BuffTriggerEvent>& events, BuffTriggerEvent e) {
    return std::find(events.begin(), events.end(), e) != events.end();
  }
};

TEST_F(ShippedBuffs, EveryBuffIsAddableTimedAndSafe) {
  for (const BuffData& b : GameDataManager::BuffDatas) {
    SCOPED_TRACE(b.Id);
    EXPECT_FALSE(b.IgnoreBoss);  // it would be dropped on every actor
    if (b.AffectType == BuffType::DOT || b.AffectType == BuffType::HOT) {
      EXPECT_GT(b.Interval, 0);
    }
    for (int id : b.AdditionalBuffIds) EXPECT_NE(GameDataManager::FindBuffData(id), nullptr) << id;
    for (int id : b.AttachBuffIds) EXPECT_NE(GameDataManager::FindBuffData(id), nullptr) << id;
    const bool needsHit = b.AffectType == BuffType::Boom || b.AffectType == BuffType::BoomUseDamage ||
                          b.AffectType == BuffType::PlayerMirror ||
                          (b.AffectType == BuffType::Summon && b.SummonType == SummonType::Prop);
    if (needsHit) {
      EXPECT_FALSE(Has(b.TriggerEvents, BuffTriggerEvent::AtOnce)) << "would appear at the origin";
    }
  }
}

TEST_F(ShippedBuffs, TheDefaultBuffsAreEndlessAndCarryTheSizeChains) {
  bool bigHead = false;
  bool scale = false;
  for (int id : StaticDatas::DefaultBuffAttachedIds) {
    const BuffData* b = GameDataManager::FindBuffData(id);
    ASSERT_NE(b, nullptr) << id;
    EXPECT_LT(b->Duration, 0) << id;
    for (const BuffData* r : test::ReachedBuffs(id)) {
      bigHead |= r->AffectType == BuffType::BeBigHead && Has(r->TriggerEvents, BuffTriggerEvent::BeBigHeadOnSpawn) &&
                 Has(r->ExitEvents, BuffTriggerEvent::OnExitPlayerBigHead) && r->Duration < 0;
      scale |= r->AffectType == BuffType::BeActorScale &&
               Has(r->TriggerEvents, BuffTriggerEvent::BeActorScaleOnSpawn) &&
               Has(r->ExitEvents, BuffTriggerEvent::OnExitPlayerActorScale) && r->Duration < 0;
    }
  }
  EXPECT_TRUE(bigHead);
  EXPECT_TRUE(scale);
}

TEST_F(ShippedBuffs, DropAndRescueBuffsReachThePlayerWithANameAndIcon) {
  std::vector<int> ids = {10021, 10022, 10025, 10029, 10035, 10053, 10055,
                          10066, 10068, 10070, 10072, 10080, 40001, 40002};
  for (int id = 20001; id <= 20046; ++id)
    if (id != 20008 && id != 20028 && id != 20033 && id != 20039 && id != 20041 && id != 20044) ids.push_back(id);
  for (int id : ids) {
    SCOPED_TRACE(id);
    const BuffData* b = GameDataManager::FindBuffData(id);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(Has(b->TriggerEvents, BuffTriggerEvent::AtOnce) || Has(b->TriggerEvents, BuffTriggerEvent::Attach));
    EXPECT_FALSE(b->Name.empty());
    EXPECT_FALSE(b->Desc.empty());
    EXPECT_FALSE(b->Icon.empty());
  }
}

// Between them the drops use every kind of buff that does something in battle, as their own kind or as the quantity
// an amount is taken from, and set down every prop a summon can place.
TEST_F(ShippedBuffs, DropsUseEveryKindWithAnEffectAndEverySummonableProp) {
  std::vector<int> kinds;
  std::vector<std::string> props;
  for (int id : StaticDatas::DefaultDropPropBuffIds(true))
    for (const BuffData* r : test::ReachedBuffs(id)) {
      kinds.push_back(static_cast<int>(r->AffectType));
      kinds.push_back(static_cast<int>(r->ReferenceType));
      if (r->AffectType == BuffType::Summon && r->SummonType == SummonType::Prop) props.push_back(r->SummonPropPath);
    }
  const auto used = [&](int k) { return std::find(kinds.begin(), kinds.end(), k) != kinds.end(); };
  // Left out: 0, and 4, 5, 10 to 13, 20, 50, 51 and 62 to 64, which no rule of the battle reads (29 to 47 are the
  // talents' own); 28 only marks a pass-on buff for mirror copies and does nothing while it runs; 48, 49 and 52 to 55
  // act as study talents; 83 and 85 are what 82 and 84 set off on the enemies through the buffs every actor carries
  // (tested above); 59 needs a mirror body no actor row has yet; 75 hides every renderer under its owner, which on
  // the player is its gun in hand and on a zombie a target.
  const std::vector<int> none = {0,  4,  5,  10, 11, 12, 13, 20, 28, 48, 49, 50,
                                 51, 52, 53, 54, 55, 59, 62, 63, 64, 75, 83, 85};
  for (int k = 1; k <= 88; ++k) {
    if (std::find(none.begin(), none.end(), k) != none.end() || (k >= 29 && k <= 47)) continue;
    EXPECT_TRUE(used(k)) << "no drop uses buff kind " << k;
  }
  // The shield wall is left out: a hit on it is a hit on its owner, so it would shield the player from nothing.
  for (const char* prop : {"Props/Prop_BlackHole", "Props/Prop_DamageArea", "Props/Prop_Vortex", "Props/Prop_Landmine",
                           "Props/Prop_DisguiseBox"}) {
    EXPECT_NE(std::find(props.begin(), props.end(), prop), props.end()) << "no drop sets down " << prop;
  }
}

}  // namespace
}  // namespace duskline
