#pragma once
// The record of one drop a killed enemy leaves (coins, diamonds, health); the drop flies to the HUD after `Life`.

#include <string>

namespace duskline {

enum class DropType { None = 0, Coin = 1, Diamond = 2, HP = 3 };

struct DropInfo {
  DropType Type = DropType::None;
  int RewardCount = 0;
  std::string PrefabPath;
  float Life = 0.0f;  ///< s before the drop flies to the HUD.
  bool IsHeadKill = false;
};

}  // namespace duskline
