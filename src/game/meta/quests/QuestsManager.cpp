/*
 * Moves quest records from Doing to Finished to Rewarded and pays what a claim earns. Init binds
 * the records to their table entries, Check turns a gameplay report into progress, and Reward
 * settles a claim; its OnOtherRewarded opens follow-ups and feeds the claim back into Check as a
 * report of its own. The records live in UserData, so the only state held here is money claimed
 * but not yet paid. A scheduled payment waits in pending_ and leaves it through its timer, PayOwed
 * or DropOwed. Screens learn of changes through dispatcher events.
 */
#include "game/meta/quests/QuestsManager.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameHelper.h"
#include "game/core/GameLoader.h"
#include "game/core/TimerDelay.h"
#include "game/data/GameDataManager.h"
#include "game/data/Texts.h"
#include "game/data/UserData.h"
#include "game/data/UserDataLinks.h"
#include "game/meta/GameMenu.h"
#include "game/meta/Saturate.h"
#include "game/meta/rewards/RewardFlyTo.h"
#include "game/services/GameHelperAnalytics.h"

namespace duskline {
namespace {

constexpr const char* kQuestReward = "任务奖励";

// A missing list and an empty one mean the same: the quest counts plainly instead of ticking off
// ids.
bool HasListed(const QuestsStaticData& definition) {
  return definition.CompleteParams && !definition.CompleteParams->empty();
}

/// The live table entry of quest `id`, which may have its target rewritten; none when the table lacks it.
QuestsStaticData* Definition(int id) {
  QuestsStaticData* const* found = GameDataManager::QuestsStaticDataDic.Find(id);
  return found ? *found : nullptr;
}

/// A definition with listed ids counts those: its target becomes their number.
void FitTarget(QuestsStaticData& definition) {
  // Three listed ids give a target of 3, whatever the table said. Running it again yields the same
  // number, so callers may repeat it freely.
  if (HasListed(definition)) definition.CompleteCount = static_cast<int>(definition.CompleteParams->size());
}

// Finishing pays nothing: the record waits in this state until Reward claims it. A record without
// a definition changes state but sends no analytics.
void Finish(QuestsDynamicInfo& record) {
  record.QuestsState = QuestsState::Finished;
  if (record.StaticData) QuestsManager::Instance().ReportFinishEvent(*record.StaticData);
}

}  // namespace

// With a target of 60, a PassTimer time of 45 or 60 succeeds and 61 does not; with a target of 10,
// any other goal succeeds from 10 upwards.
bool QuestGoalReached(const QuestsStaticData& definition, int progress) {
  if (definition.CompleteType == CompleteType::PassTimer) return progress <= definition.CompleteCount;
  return progress >= definition.CompleteCount;
}

QuestsManager& QuestsManager::Instance() {
  static QuestsManager manager;
  return manager;
}

void QuestsManager::Link() {
  UserData::links.QuestsInit = [] { Instance().Init(); };
  // The last value arrives in Check as completeParams, the id matched against a definition's list.
  // The remaining parameters keep their defaults, so a report through this link cannot force an
  // override of 0.
  UserData::links.QuestsCheck = [](CompleteType type, int first, int second, int add, int override, int value) {
    Instance().Check(type, first, second, add, override, value);
  };
  UserData::links.UpdateQuests = [] { Instance().UpdateQuests(); };
  UserData::links.PayOwedRewards = [] { Instance().PayOwed(); };
}

void QuestsManager::Init() {
  // Every record runs on the live table entry, opened quests as well as achievements, so that a saved record never
  // keeps goals or rewards the table no longer has.
  for (auto& [id, record] : UserData::QuestsDynamicInfoDic) {
    // A record whose id the table lacks keeps the StaticData it had, which is why later code tests
    // that pointer before using it.
    if (QuestsStaticData* definition = Definition(id)) {
      FitTarget(*definition);
      record.StaticData = definition;
    }
  }
  UpdateQuests();
  UpdateDailyQuests();
}

// Passes over the table repeat until one creates nothing. A record made in one pass is therefore
// tested against its goal in the next, so a quest with a target of 0 is created and finished
// within the same call.
void QuestsManager::UpdateQuests() {
  bool created = true;
  while (created) {
    created = false;
    for (QuestsStaticData& definition : GameDataManager::QuestsStaticDatas) {
      // Daily and follow-up quests are not created here; follow-ups get their records from
      // OnOtherRewarded.
      if (definition.AcceptType != AcceptType::Default || definition.ActiveSceneId > 1) continue;
      QuestsDynamicInfo* record = UserData::QuestsDynamicInfoDic.Find(definition.Id);
      if (!record) {
        AddQuestDynamicInfo(definition);
        created = true;
        continue;
      }
      record->StaticData = &definition;
      FitTarget(definition);
      // A fresh PassTimer record holds 0, which the at-most test would take for a record time.
      if (record->QuestsState == QuestsState::Doing && definition.CompleteType != CompleteType::PassTimer &&
          record->Progress >= definition.CompleteCount)
        Finish(*record);
    }
  }
}

void QuestsManager::UpdateDailyQuests() {
  const dusk::DateTime today = UserData::Clock().Today();
  // Any difference in day number counts as a new day, including a clock set back. Storing the date
  // before the reset makes further calls on the same day return here.
  if (today.DayNumber() == UserData::LastLoginDate.DayNumber()) return;
  UserData::LastLoginDate = today;
  for (auto& [id, record] : UserData::QuestsDynamicInfoDic) {
    if (!record.StaticData || record.StaticData->AcceptType != AcceptType::Daily) continue;
    // The earlier state does not matter: a Daily record that was already claimed becomes playable
    // again.
    record.QuestsState = QuestsState::Doing;
    record.Progress = 0;
  }
}

// The returned reference points into the map's storage, so it must not be kept while further
// records are added.
QuestsDynamicInfo& QuestsManager::AddQuestDynamicInfo(const QuestsStaticData& definition) {
  QuestsDynamicInfo record;
  record.Id = definition.Id;
  record.StaticData = &definition;
  record.QuestsState = definition.AcceptType == AcceptType::Default ? QuestsState::Doing : QuestsState::Unaccept;
  // The parameter is const, so the target is adjusted through the table's own pointer, and only
  // when the caller passed that very entry and not a copy.
  if (QuestsStaticData* live = Definition(definition.Id); live == &definition) FitTarget(*live);
  UserData::QuestsDynamicInfoDic.Set(definition.Id, std::move(record));
  return *UserData::QuestsDynamicInfoDic.Find(definition.Id);
}

QuestsDynamicInfo* QuestsManager::GetQuestsDynamicInfo(int id) { return UserData::QuestsDynamicInfoDic.Find(id); }

// Filters the Doing records by goal type and parameters, works out the new progress by one of four
// rules, then tests the goal. The rules exclude each other in this order: count params1, tick off
// listed ids, add, override.
void QuestsManager::Check(CompleteType completeType, int completeParam1, int completeParam2, int additionalCount,
                          int overrideCount, int completeParams, bool forceOverrideCount,
                          const std::vector<int>* params1, CompareType compareParam1) {
  std::vector<int> updated;
  // By index: a listener of the events below may add records, which moves the map's storage.
  for (size_t i = 0; i < UserData::QuestsDynamicInfoDic.size(); ++i) {
    QuestsDynamicInfo& record = UserData::QuestsDynamicInfoDic.At(i).second;
    const QuestsStaticData* definition = record.StaticData;
    if (!definition || record.QuestsState != QuestsState::Doing || definition->CompleteType != completeType) continue;
    // A parameter of -1 in the table accepts any reported value. With params1 this test is
    // skipped, because the entries themselves are compared with the parameter below.
    if (definition->CompleteParam1 != -1 && !params1 &&
        !GameHelper::DoCompareByType(compareParam1, definition->CompleteParam1, completeParam1))
      continue;
    if (definition->CompleteParam2 != -1 && definition->CompleteParam2 != completeParam2) continue;

    int progress = record.Progress;
    if (params1) {
      // The count replaces the old progress. With a first parameter of 5, the Equal comparison and
      // entries 5, 3, 5, the progress becomes 2.
      progress = static_cast<int>(std::count_if(params1->begin(), params1->end(), [&](int entry) {
        return GameHelper::DoCompareByType(compareParam1, entry, definition->CompleteParam1);
      }));
    } else if (HasListed(*definition)) {
      const std::vector<int>& listed = *definition->CompleteParams;
      std::vector<int>& done = record.ParamsCompletedList;
      // An id counts once, and only if it is listed. For the list 3, 7, 9, reporting 7 twice and
      // then 4 leaves the progress at 1 of 3.
      if (std::find(listed.begin(), listed.end(), completeParams) != listed.end() &&
          std::find(done.begin(), done.end(), completeParams) == done.end())
        done.push_back(completeParams);
      progress = static_cast<int>(done.size());
    } else if (overrideCount < 1 && !forceOverrideCount) {
      // An override below 1 means none was given, so the report adds to the progress. Setting the
      // progress to 0 needs forceOverrideCount.
      progress = SaturatedAdd(progress, additionalCount);
    } else {
      progress = overrideCount;
    }
    record.Progress = progress;
    if (QuestGoalReached(*definition, progress)) Finish(record);
    updated.push_back(record.Id);
  }
  // Listeners are told only after the loop, and by id, since references to records could dangle
  // once a listener adds one. A record is announced even if the report left its progress
  // unchanged.
  for (int id : updated) EventDispatcher::TriggerEvent(Texts::EventUpdateQuestsItem, id);
  UpdateHasFinished();
}

void QuestsManager::LogReward(int questId, const QuestRewardInfo& reward) {
  EventValue type;
  std::string name;
  int count = 0;
  // Reward types without a case are still logged, with an empty name and a count of 0. So is a
  // weapon missing from the table, though its type is filled in.
  switch (reward.Type) {
    case RewardType::Diamond:
    case RewardType::Coin:
      type = GameHelper::GetRewardName(reward.Type);
      name = GameHelper::GetRewardName(reward.Type);
      count = reward.Count;
      break;
    case RewardType::Weapon:
      type = GameHelper::GetRewardName(reward.Type);
      if (const WeaponInfo* weapon = GameDataManager::FindWeaponInfo(reward.Id)) {
        name = weapon->Name;
        count = 1;
      }
      break;
    default: break;
  }
  GameHelper::LogEventWithHeader(
      "vq_mission_reward",
      {{"mission_id", questId}, {"reward_type", type}, {"reward_name", name}, {"reward_num", count}});
}

void QuestsManager::LogRewards(const QuestsStaticData& definition) {
  for (const QuestRewardInfo& reward : definition.Rewards) LogReward(definition.Id, reward);
  GameHelper::LogEventWithHeader("vq_mission_end", {{"mission_id", definition.Id}});
}

void QuestsManager::ReportFinishEvent(const QuestsStaticData& definition) { LogRewards(definition); }

void QuestsManager::UpdateHasFinished() {
  bool finished = std::any_of(UserData::QuestsDynamicInfoDic.begin(), UserData::QuestsDynamicInfoDic.end(),
                              [](const auto& entry) { return entry.second.QuestsState == QuestsState::Finished; });
  // An open quest panel rebuilds its rows on this event. Its handler must not call back into this
  // method, or the two would call each other without end.
  EventDispatcher::TriggerEvent(Texts::EventUpdateQuestsPanel);
  EventDispatcher::TriggerEvent(Texts::EventUpdateQuestsHasFinished, finished);
}

void QuestsManager::Reward(int id, dusk::Vec3 position) {
  QuestsDynamicInfo* record = GetQuestsDynamicInfo(id);
  // A second tap, or a record gone meanwhile, pays nothing.
  if (!record || record->QuestsState != QuestsState::Finished || !record->StaticData) return;
  // Set before anything is paid, so a nested or repeated claim stops at the check above.
  record->QuestsState = QuestsState::Rewarded;
  const QuestsStaticData& definition = *record->StaticData;
  // Each reward is logged as soon as it is handled, after the unlock's own event.
  for (const QuestRewardInfo& reward : definition.Rewards) {
    if (reward.Type == RewardType::Weapon) {
      UserData::UnlockWeapon(reward.Id, true);
    } else if (reward.Type == RewardType::Coin) {
      Schedule(Currency::Coin, reward.Count);
      RewardFlyTo::Menu(position, DiamondSpawnerType::Coin);
    }
    LogReward(definition.Id, reward);
  }
  GameHelper::LogEventWithHeader("vq_mission_end", {{"mission_id", definition.Id}});
  // Read before the follow-ups are opened. The definition lives in the table and outlasts the
  // record, while the record pointer may go stale as soon as OnOtherRewarded adds to the map.
  const int activeCount = definition.ActiveCount;
  OnOtherRewarded(id);
  UpdateHasFinished();
  // A negative ActiveCount marks a repeatable quest: its claimed record is dropped, and
  // UpdateQuests creates a new one with no progress if the definition is one it handles.
  if (activeCount < 0) {
    UserData::QuestsDynamicInfoDic.Erase(id);
    UpdateQuests();
    // The list was rebuilt before the fresh record existed.
    UpdateHasFinished();
  }
}

void QuestsManager::OnOtherRewarded(int id) {
  const QuestsDynamicInfo* claimed = GetQuestsDynamicInfo(id);
  // Falls back to the table when the record is gone, so follow-ups can still be opened by id
  // alone.
  const QuestsStaticData* definition = claimed ? claimed->StaticData : Definition(id);
  if (definition && definition->OpenOtherIds) {
    for (int other : *definition->OpenOtherIds) {
      const QuestsStaticData* next = Definition(other);
      if (!next || next->AcceptType != AcceptType::OtherComplete) continue;
      QuestsDynamicInfo* record = GetQuestsDynamicInfo(other);
      if (!record) record = &AddQuestDynamicInfo(*next);
      // A fresh follow-up record starts as Unaccept and becomes Doing here. One that is already
      // Finished or Rewarded is left alone, so claiming the opener again does not reset it.
      if (record->QuestsState == QuestsState::Unaccept || record->QuestsState == QuestsState::Doing)
        record->QuestsState = QuestsState::Doing;
    }
  }
  // The claimed id goes in as completeParams: a quest that lists ids ticks this one off, while a
  // plain counter goes up by 1.
  Check(CompleteType::QuestsCompleted, 0, 0, 1, 0, id, false, nullptr, CompareType::Equal);
}

// ---- Owed payments

void QuestsManager::Schedule(Currency currency, int count) {
  if (count == 0) return;
  Payment payment{nextPaymentId_++, currency, count, {}};
  const int paymentId = payment.id;
  pending_.push_back(payment);
  // The timer captures the payment's id and not its address, because pending_ may reallocate or be
  // emptied before the delay ends.
  pending_.back().timer = TimerDelay::Schedule(kPayDelay, [paymentId] {
    QuestsManager& self = Instance();
    auto it = std::find_if(self.pending_.begin(), self.pending_.end(),
                           [paymentId](const Payment& p) { return p.id == paymentId; });
    // Not found means PayOwed or DropOwed has already dealt with it; paying here as well would pay
    // twice.
    if (it == self.pending_.end()) return;
    const Payment due = *it;
    // Removed before it is paid, so anything that asks for the owed amounts during Pay no longer
    // counts it.
    self.pending_.erase(it);
    self.Pay(due);
  });
}

void QuestsManager::Pay(const Payment& payment) {
  if (GameMenu* menu = GameMenu::Instance()) {
    if (payment.currency == Currency::Coin)
      menu->PayCoin(payment.count, kQuestReward);
    else
      menu->PayDiamond(payment.count, kQuestReward);
    return;
  }
  // Without the menu (at the very end of the process) the profile takes the payment directly.
  int& balance = payment.currency == Currency::Coin ? UserData::Coin : UserData::Diamond;
  // This path bypasses the menu, so it has to keep the diamond total and save the profile itself.
  balance = SaturatedAdd(balance, payment.count);
  if (payment.currency == Currency::Diamond)
    UserData::TotalGetDiamondCount = SaturatedAdd(UserData::TotalGetDiamondCount, payment.count);
  UserData::SaveUserData();
}

void QuestsManager::SetPopupDiamonds(int count) { popupDiamonds_ = count; }

void QuestsManager::SchedulePopupDiamonds(int count) {
  // The amount moves from the popup to pending_. With 50 shown, OwedDiamonds gives 50 before and
  // after the tap; without the reset it would give 100.
  popupDiamonds_ = 0;
  Schedule(Currency::Diamond, count);
}

void QuestsManager::PayOwed() {
  std::vector<Payment> due;
  // Emptying pending_ first means that a timer firing late, or a second call, finds nothing left
  // to pay.
  due.swap(pending_);
  // Scheduled ids start at 1, so 0 cannot clash with one. The empty handle makes the loop skip
  // stopping a timer.
  if (popupDiamonds_ != 0) due.push_back({0, Currency::Diamond, popupDiamonds_, {}});
  popupDiamonds_ = 0;
  GameLoader* loader = GameLoader::Instance();
  for (const Payment& payment : due) {
    if (loader && payment.timer) loader->StopRoutine(payment.timer);
    dusk::log::Info("A quest reward of {} {} is paid before quitting", payment.count,
                    payment.currency == Currency::Coin ? "coins" : "diamonds");
    Pay(payment);
  }
}

void QuestsManager::DropOwed() {
  GameLoader* loader = GameLoader::Instance();
  // The handles are stored only in pending_, so the timers have to be stopped before the list is
  // cleared.
  for (const Payment& payment : pending_)
    if (loader && payment.timer) loader->StopRoutine(payment.timer);
  pending_.clear();
  popupDiamonds_ = 0;
}

int QuestsManager::OwedCoins() const {
  int owed = 0;
  for (const Payment& p : pending_)
    if (p.currency == Currency::Coin) owed = SaturatedAdd(owed, p.count);
  return owed;
}

int QuestsManager::OwedDiamonds() const {
  // Diamonds in the open popup are owed although nothing is scheduled yet; coins have no such
  // stage.
  int owed = popupDiamonds_;
  for (const Payment& p : pending_)
    if (p.currency == Currency::Diamond) owed = SaturatedAdd(owed, p.count);
  return owed;
}

}  // namespace duskline
