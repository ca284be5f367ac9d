#pragma once

#include <string_view>

namespace duskline {

/// The kinds of reward given by login rewards, quests, the spin wheel and battle interventions.
enum class RewardType {
  Diamond = 0,
  DiamondRatio = 1,
  Coin = 2,
  BonusRatio = 3,
  Buff = 4,
  Weapon = 5,
  EnemySpawnProb = 6
};

/// The value's own name; empty for a value outside the enumeration.
constexpr std::string_view EnumName(RewardType type) {
  switch (type) {
    case RewardType::Diamond: return "Diamond";
    case RewardType::DiamondRatio: return "DiamondRatio";
    case RewardType::Coin: return "Coin";
    case RewardType::BonusRatio: return "BonusRatio";
    case RewardType::Buff: return "Buff";
    case RewardType::Weapon: return "Weapon";
    case RewardType::EnemySpawnProb: return "EnemySpawnProb";
  }
  return {};
}

}  // namespace duskline
