/*
 * Shows what a quest claim gave and settles its diamonds on the way out. Init fills the slots,
 * picks the buttons and reports the diamonds to QuestsManager as owed; a watched video doubles
 * that amount and lets OnFrame animate the counts; OnClickBtnGet schedules the payment and asks
 * for the popup to close. questsStaticData ties these steps together: while it is null, the video
 * button, the animation and the payment do nothing.
 */
#include "game/meta/quests/QuestRewardPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/AudioController.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameHelper.h"
#include "game/data/GameDataManager.h"
#include "game/data/Texts.h"
#include "game/meta/GameMenu.h"
#include "game/meta/Saturate.h"
#include "game/meta/WeaponScreens.h"
#include "game/meta/quests/QuestsManager.h"
#include "game/meta/rewards/RewardFlyTo.h"
#include "game/services/GameHelperAds.h"
#include "game/services/GameHelperAnalytics.h"

namespace duskline {
namespace {

// The slot lists are separate and may differ in length; an index past the end of one gives null,
// which the callers check.
template <typename T>
T* At(const std::vector<dusk::Ref<T>>& list, size_t index) {
  return index < list.size() ? list[index].Get() : nullptr;
}

void Show(const dusk::Ref<dusk::SceneObject>& object, bool show) {
  if (dusk::SceneObject* o = object.Get()) o->SetActive(show);
}

void PlayTap() {
  if (AudioController* audio = AudioController::Instance()) audio->SoundPlay(Texts::SoundPathBtnNormal, 1.0f, 1);
}

}  // namespace

void QuestRewardPanel::Describe(dusk::Schema<QuestRewardPanel>& schema) {
  schema.Field("QuestRewardItem", &QuestRewardPanel::QuestRewardItem)
      .Field("TextRewardCount", &QuestRewardPanel::TextRewardCount)
      .Field("TextRewardName", &QuestRewardPanel::TextRewardName)
      .Field("IngRewardIcon", &QuestRewardPanel::IngRewardIcon)
      .Field("SpriteIcons", &QuestRewardPanel::SpriteIcons)
      .Field("BtnDouble", &QuestRewardPanel::BtnDouble)
      .Field("BtnNormal", &QuestRewardPanel::BtnNormal)
      .Field("BtnGet", &QuestRewardPanel::BtnGet)
      .Field("rewardAnimTime", &QuestRewardPanel::rewardAnimTime)
      .Field("rewardJumpDuration", &QuestRewardPanel::rewardJumpDuration)
      .Field("doubleColor", &QuestRewardPanel::doubleColor)
      .Message("OnClickBtnDouble", &QuestRewardPanel::OnClickBtnDouble)
      .Message("OnClickBtnGet", &QuestRewardPanel::OnClickBtnGet);
}

// Holds at count until animTime, then climbs from 0 to twice the count. With count 30, animTime
// 0.5 and jumpDuration 0.5, t = 0.5 gives 30, t = 0.625 gives a quarter of 60, so 15, and t above
// 1 gives 60.
int QuestRewardPanel::CountShownAfter(float t, int count, float animTime, float jumpDuration) {
  const int doubled = SaturatedMul(2, count);
  if (t <= animTime) return count;
  // A jumpDuration of 0 falls through to the doubled count and so never reaches the division.
  if (t <= animTime + jumpDuration && jumpDuration > 0) {
    const float climbed = (t - animTime) / jumpDuration * static_cast<float>(doubled);
    return static_cast<int>(std::floor(std::min(climbed, static_cast<float>(doubled))));
  }
  return doubled;
}

// Adds up the quest's diamond rewards whether or not a slot shows them. OnClickBtnGet walks the
// same list, so the amounts owed and paid stay in step.
int QuestRewardPanel::DiamondCount() const {
  int count = 0;
  if (questsStaticData)
    for (const QuestRewardInfo& reward : questsStaticData->Rewards)
      if (reward.Type == RewardType::Diamond) count = SaturatedAdd(count, reward.Count);
  return count;
}

void QuestRewardPanel::Init(int id) {
  for (const auto& slot : QuestRewardItem) Show(slot, false);
  questsStaticData = nullptr;
  isShowDouble = isDoubleReward = false;
  // Cleared before the lookup, so that an unknown id leaves nothing owed from the popup shown
  // before.
  QuestsManager::Instance().SetPopupDiamonds(0);
  QuestsStaticData* const* found = GameDataManager::QuestsStaticDataDic.Find(id);
  if (!found) {
    dusk::log::Warning("quest {} not exits", id);
    return;
  }
  questsStaticData = *found;
  Show(BtnDouble, false);
  Show(BtnGet, false);
  Show(BtnNormal, false);
  const std::vector<QuestRewardInfo>& rewards = questsStaticData->Rewards;
  const size_t shown = std::min(rewards.size(), QuestRewardItem.size());
  for (size_t i = 0; i < shown; ++i) {
    const QuestRewardInfo& reward = rewards[i];
    Show(QuestRewardItem[i], true);
    dusk::Text* count = At(TextRewardCount, i);
    dusk::Text* name = At(TextRewardName, i);
    dusk::Image* icon = At(IngRewardIcon, i);
    // OnFrame tints diamond counts with doubleColor, so a reused slot has to go back to white.
    if (count) count->SetColor(dusk::Color(1, 1, 1, 1));
    if (reward.Type == RewardType::Weapon) {
      if (icon) icon->SetSprite("UIAssets/WeaponIcons/" + std::to_string(reward.Id));
      if (count) count->SetText("");
      const WeaponInfo* weapon = GameDataManager::FindWeaponInfo(reward.Id);
      if (name) name->SetText(weapon ? weapon->RealName() : std::string());
    } else if (reward.Type == RewardType::Diamond || reward.Type == RewardType::Coin) {
      const bool diamond = reward.Type == RewardType::Diamond;
      // One diamond reward in a slot is enough to offer the video, whatever the other rewards are.
      isShowDouble = isShowDouble || diamond;
      const size_t sprite = diamond ? 0 : 1;
      if (icon && sprite < SpriteIcons.size()) icon->SetSprite(SpriteIcons[sprite]);
      if (count) count->SetText(std::to_string(reward.Count));
      if (name) name->SetText(GameDataManager::GetText(diamond ? "钻石" : "金币"));
    }
  }
  Show(BtnDouble, isShowDouble);
  Show(BtnGet, isShowDouble);
  Show(BtnNormal, !isShowDouble);
  // Until the take button is pressed these diamonds are owed: a quit pays them.
  QuestsManager::Instance().SetPopupDiamonds(DiamondCount());
  if (isShowDouble) WeaponScreens::LogAdButtonShow(Texts::VideoQuestDoubleReward);
}

void QuestRewardPanel::OnClickBtnDouble() {
  // Checked before the loading display goes up, because a tap that starts no video gets no
  // callback to lower it again.
  if (!questsStaticData || GameHelper::RewardVideoPending() || isDoubleReward) return;
  PlayTap();
  GameHelper::LogEvent(Texts::StatisticsEventVideoQuestsReward);
  EventDispatcher::TriggerEvent(Texts::EventShowLoading, true);
  // The callbacks reach the popup through this Ref and skip it when it no longer exists.
  dusk::Ref<QuestRewardPanel> self(this);
  GameHelper::PlayRewardVideo(
      [self](const QuollixPlacement* placement) {
        if (QuestRewardPanel* panel = self.Get()) panel->OnVideoReward(placement);
      },
      [self] {
        if (QuestRewardPanel* panel = self.Get()) panel->OnVideoEnd();
      },
      [self](const QuollixError& error) {
        if (QuestRewardPanel* panel = self.Get()) panel->OnVideoFailed(error);
      },
      Texts::VideoQuestDoubleReward, WeaponScreens::CurrentMapId(), dusk::Ref<dusk::Component>(this));
}

void QuestRewardPanel::OnVideoReward(const QuollixPlacement*) {
  // Comes before the checks, so that a reward turned down by them still lowers the loading
  // display.
  EventDispatcher::TriggerEvent(Texts::EventShowLoading, false);
  // A popup taken meanwhile has paid already: a late reward doubles nothing.
  if (!questsStaticData || isDoubleReward || !Owner().ActiveInHierarchy()) return;
  GameHelper::LogEvent(Texts::StatisticsEventVideoQuestsRewardSucceed);
  Show(BtnDouble, false);
  Show(BtnGet, false);
  // BtnNormal replaces both other buttons: the video cannot be asked for twice, and taking now
  // pays the doubled amount.
  Show(BtnNormal, true);
  isDoubleReward = true;
  startTime = GameHelper::GameTime();
  const int count = DiamondCount();
  // Raised at once and not after the climb, so that a quit during the animation pays the double:
  // rewards of 10 and 5 diamonds make 30 owed.
  QuestsManager::Instance().SetPopupDiamonds(SaturatedMul(2, count));
}

void QuestRewardPanel::OnVideoEnd() { EventDispatcher::TriggerEvent(Texts::EventShowLoading, false); }

void QuestRewardPanel::OnVideoFailed(const QuollixError&) {
  EventDispatcher::TriggerEvent(Texts::EventShowLoading, false);
  WeaponScreens::ShowVideoFailed();
}

void QuestRewardPanel::OnFrame() {
  if (!isDoubleReward || !questsStaticData) return;
  const float t = GameHelper::GameTime() - startTime;
  const std::vector<QuestRewardInfo>& rewards = questsStaticData->Rewards;
  // Init puts reward i into slot i, so the reward's index also picks its text; a reward without a
  // text is skipped.
  for (size_t i = 0; i < rewards.size(); ++i) {
    if (rewards[i].Type != RewardType::Diamond) continue;
    dusk::Text* count = At(TextRewardCount, i);
    if (!count) continue;
    // The colour changes at the same moment as CountShownAfter starts to climb.
    count->SetColor(t <= rewardAnimTime ? dusk::Color(1, 1, 1, 1) : doubleColor);
    count->SetText(std::to_string(CountShownAfter(t, rewards[i].Count, rewardAnimTime, rewardJumpDuration)));
  }
}

void QuestRewardPanel::OnClickBtnGet() {
  PlayTap();
  QuestsManager& quests = QuestsManager::Instance();
  if (questsStaticData) {
    dusk::Image* firstIcon = At(IngRewardIcon, 0);
    for (const QuestRewardInfo& reward : questsStaticData->Rewards) {
      if (reward.Type != RewardType::Diamond) continue;
      // The payment follows isDoubleReward and not the number on screen, so a tap in the middle of
      // the climb still gets the full double.
      const int count = isDoubleReward ? SaturatedMul(2, reward.Count) : reward.Count;
      quests.SchedulePopupDiamonds(count);
      // The effect starts from the first slot's icon, whichever reward that slot shows; without an
      // icon the diamonds are still scheduled.
      if (firstIcon) RewardFlyTo::Menu(firstIcon->Owner(), DiamondSpawnerType::Diamond);
    }
  }
  // Taken once: a second tap before the popup hides finds nothing left to pay.
  questsStaticData = nullptr;
  // The diamonds are scheduled by now; leaving them owed as well would let a quit pay them a
  // second time.
  quests.SetPopupDiamonds(0);
  isDoubleReward = false;
  // Sent even when no quest is set, so a popup left empty by an unknown id can be closed too.
  EventDispatcher::TriggerEvent(Texts::EventCloseQuestRewardPanel);
  if (GameMenu* menu = GameMenu::Instance()) menu->UpdateRedDot();
}

}  // namespace duskline
