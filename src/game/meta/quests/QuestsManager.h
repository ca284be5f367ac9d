#pragma once
// The quest engine: turns reports of gameplay facts (kills when a battle is left, diamonds gained, maps passed,
// quests claimed) into progress on the profile's quest records, marks a quest finished when its goal is reached, pays
// its rewards when it is claimed and opens its follow-ups. It has no screen: the quest list reads its records and
// calls `Reward`. Definitions come from the quest table; the records live in `UserData::QuestsDynamicInfoDic`.
//
// Rewards are paid after a delay (coins 1.5 s after the claim, the popup's diamonds 1.5 s after its take button);
// what is still owed when the application quits is paid at once, before the store closes. Main thread only.

#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Routine.h"
#include "game/core/CompareType.h"
#include "game/data/ProfileRecords.h"

namespace duskline {

class QuestsManager {
 public:
  /// Seconds of scaled time between a reward's claim (or the popup's take) and its payment.
  static constexpr float kPayDelay = 1.5f;

  static QuestsManager& Instance();
  /// Hooks the engine into the profile's links (start-up, reports, owed payments at quit).
  static void Link();

  /// `UpdateQuests`, then `UpdateDailyQuests`.
  void Init();
  /// Creates the missing achievement records and finishes the ones whose goal is already met.
  void UpdateQuests();
  /// On a new calendar day: every Daily record back to Doing with progress 0.
  void UpdateDailyQuests();
  /// A fresh record for `definition`, stored under its id (replacing any record there).
  QuestsDynamicInfo& AddQuestDynamicInfo(const QuestsStaticData& definition);
  QuestsDynamicInfo* GetQuestsDynamicInfo(int id);

  /// One report of a gameplay fact to every Doing record with that goal. `params1`, when given, is counted against
  /// each definition's first parameter instead of the usual progress rules.
  void Check(CompleteType completeType, int completeParam1, int completeParam2, int additionalCount,
             int overrideCount = 0, int completeParams = 0, bool forceOverrideCount = false,
             const std::vector<int>* params1 = nullptr, CompareType compareParam1 = CompareType::Equal);
  /// The analytics of a quest's rewards and its end.
  void ReportFinishEvent(const QuestsStaticData& definition);
  /// Tells the quest screens whether any record is Finished.
  void UpdateHasFinished();
  /// Claims the Finished quest `id`: Rewarded, weapons unlocked, coins scheduled (their fly effect from
  /// `position`, world space), follow-ups opened. Diamonds are the reward popup's to pay. Nothing for a record that
  /// is missing or not Finished.
  void Reward(int id, dusk::Vec3 position);
  /// Opens the follow-ups of claimed quest `id` and reports the claim to QuestsCompleted quests.
  void OnOtherRewarded(int id);

  // ---- Rewards claimed and not yet paid
  /// The open reward popup shows `count` diamonds (0: none, or closed) that its take button pays.
  void SetPopupDiamonds(int count);
  /// The popup's take button: its diamonds (`count`) are paid `kPayDelay` later.
  void SchedulePopupDiamonds(int count);
  /// Pays at once everything scheduled and the open popup's diamonds; saves through the wallet.
  void PayOwed();
  /// Forgets everything scheduled and the open popup's diamonds, unpaid (the profile that earned them was erased).
  void DropOwed();
  /// Coins and diamonds scheduled or shown in the popup and not yet paid.
  int OwedCoins() const;
  int OwedDiamonds() const;

 private:
  enum class Currency { Coin, Diamond };
  struct Payment {
    int id = 0;  ///< Ours, to find it again when its timer runs.
    Currency currency = Currency::Coin;
    int count = 0;
    dusk::RoutineHandle timer;
  };

  void Schedule(Currency currency, int count);
  void Pay(const Payment& payment);
  /// "vq_mission_reward" for one reward of quest `questId`.
  static void LogReward(int questId, const QuestRewardInfo& reward);
  /// "vq_mission_reward" for every reward, then "vq_mission_end".
  static void LogRewards(const QuestsStaticData& definition);

  std::vector<Payment> pending_;
  int nextPaymentId_ = 1;
  int popupDiamonds_ = 0;
};

/// Whether a record reached its goal: for PassTimer, a time at most the target; for the others, at least it.
bool QuestGoalReached(const QuestsStaticData& definition, int progress);

}  // namespace duskline
