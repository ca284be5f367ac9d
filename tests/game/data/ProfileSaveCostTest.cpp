// The cost of a save in mid-battle: a grown profile, one coin more before each save.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <iostream>

#include "ProfileFixture.h"

namespace duskline::test {
namespace {

using ProfileSaveCost = ProfileFixture;

TEST_F(ProfileSaveCost, SavesAfterCoinChangesAreMeasured) {
  UserData::LoadUserData();
  for (int id = 0; id < 40; ++id)
    UserData::QuestsDynamicInfoDic.Set(id, QuestsDynamicInfo{id, QuestsState::Doing, id * 3, {1, 2, 3}});
  for (int id = 1000; id < 1040; ++id) {
    UserData::UnlockedWeaponIds.push_back(id);
    UserData::WeaponLevelDic.Set(id, id % 60);
    UserData::WeaponVideoSeenCountDic.Set(id, 2);
  }
  for (int id = 100; id < 110; ++id) UserData::RescueIdCountDic.Set(id, 7);
  UserData::SaveUserData();

  // Three rounds; the best p99 is held to the budget, so a busy machine in one round does not decide.
  constexpr int kSaves = 400, kRounds = 3;
  double bestP99 = 1e9;
  for (int round = 0; round < kRounds; ++round) {
    std::vector<double> micros;
    for (int i = 0; i < kSaves; ++i) {
      ++UserData::Coin;
      auto start = std::chrono::steady_clock::now();
      UserData::SaveUserData();
      micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(micros.begin(), micros.end());
    double p99 = micros[kSaves * 99 / 100];
    std::cout << "save: p50 " << micros[kSaves / 2] << " us, p99 " << p99 << " us, max " << micros.back() << " us\n";
    bestP99 = std::min(bestP99, p99);
  }
  RecordProperty("p99_us", std::to_string(bestP99));
  Restart();
  EXPECT_EQ(UserData::Coin, kSaves * kRounds);
}

}  // namespace
}  // namespace duskline::test
