// Haptics: requests only while vibration is on, the last request wins, and the main menu plays at most one pulse
// per 0.2 s however often the gun asks.

#include <gtest/gtest.h>

#include <vector>

#include "../meta/MenuFixture.h"
#include "game/data/UserData.h"
#include "game/services/ShakeManager.h"

namespace duskline::test {
namespace {

class ShakeManagerTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    ShakeManager::ShakeType = 0;
    ShakeManager::SetPulse([this](dusk::Haptic h) { pulses.push_back(h); });
  }
  void TearDown() override {
    ShakeManager::SetPulse({});
    MenuFixture::TearDown();
  }
  std::vector<dusk::Haptic> pulses;
};

TEST_F(ShakeManagerTest, TheLastRequestPlaysOnceAndIsCleared) {
  ShakeManager::LightShake();
  ShakeManager::HeavyShake();
  EXPECT_EQ(ShakeManager::ShakeType, 3);
  ShakeManager::DoShake();
  ShakeManager::DoShake();
  EXPECT_EQ(pulses, std::vector<dusk::Haptic>{dusk::Haptic::Heavy});
  ShakeManager::MediumShake();
  ShakeManager::DoShake();
  EXPECT_EQ(pulses.back(), dusk::Haptic::Medium);
  EXPECT_EQ(ShakeManager::ShakeType, 0);
}

TEST_F(ShakeManagerTest, WithVibrationOffNothingIsAskedOrPlayedButTheRequestClears) {
  ShakeManager::LightShake();
  UserData::EnableShake = false;
  ShakeManager::HeavyShake();
  EXPECT_EQ(ShakeManager::ShakeType, 1);  // The earlier request stays until played.
  ShakeManager::DoShake();
  EXPECT_TRUE(pulses.empty());
  EXPECT_EQ(ShakeManager::ShakeType, 0);
}

TEST_F(ShakeManagerTest, TheMenuPlaysAtMostOnePulsePerFifthOfASecond) {
  MakeMenu();
  Frames(13);  // Past the first interval: the next pulse may come at once.
  pulses.clear();
  // A fast gun: a request every frame for 0.4 s at 60 frames a second.
  for (int i = 0; i < 24; ++i) {
    ShakeManager::LightShake();
    Frames(1);
  }
  EXPECT_EQ(pulses.size(), 2u);
  for (dusk::Haptic h : pulses) EXPECT_EQ(h, dusk::Haptic::Light);
}

}  // namespace
}  // namespace duskline::test
