// The shipped buff table follows the rules the engine leaves to its authors.

#include <gtest/gtest.h>

#include <algorithm>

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
  /// Every buff reached from `id` through attach lists and chains, `id` included.
  static std::vector<const BuffData*> Reached(int id) {
    std::vector<const BuffData*> out;
    std::vector<int> open = {id};
    while (!open.empty()) {
      const int next = open.back();
      open.pop_back();
      const BuffData* b = GameDataManager::FindBuffData(next);
      if (!b || std::find(out.begin(), out.end(), b) != out.end()) continue;
      out.push_back(b);
      open.insert(open.end(), b->AdditionalBuffIds.begin(), b->AdditionalBuffIds.end());
      open.insert(open.end(), b->AttachBuffIds.begin(), b->AttachBuffIds.end());
    }
    return out;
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
    for (const BuffData* r : Reached(id)) {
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

}  // namespace
}  // namespace duskline
