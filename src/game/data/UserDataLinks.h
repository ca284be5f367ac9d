#pragma once
// What the profile asks of the menus, the battle and the quests. Those systems fill these in when they start; an
// empty link is skipped (the wallet link falls back to changing the balance and saving).

#include <functional>
#include <string>
#include <vector>

#include "game/data/MenuRecords.h"

namespace duskline::UserData {

struct Links {
  /// The wallet's signed coin change: changes the balance, saves and logs the spend.
  std::function<void(int change, const std::string& reason)> PayCoin;
  std::function<void()> UpdateRedDot;
  /// A message box with the default title and buttons; `onOk` may be empty.
  std::function<void(const std::string& content, std::function<void()> onOk)> ShowMessageBox;
  std::function<void()> InitTalentInfluenceData;
  std::function<void()> QuestsInit;
  /// A quest report: goal, first and second parameter, added count, override count, parameter value.
  std::function<void(CompleteType, int, int, int, int, int)> QuestsCheck;
  std::function<void()> UpdateQuests;
  std::function<int()> LevelPlaySeconds;  ///< Whole seconds of the run just won.
  std::function<std::vector<int>()> LevelUseWeaponIds;
  std::function<int()> CurrentMapId;
  /// At quit, before the store closes: rewards claimed and not yet paid are paid and saved.
  std::function<void()> PayOwedRewards;
};

inline Links links;

}  // namespace duskline::UserData
