/*
 * Draws one row of the quest list and handles the taps on it. Init binds the row to a quest id and
 * a list position, then derives the texts, bar and buttons from that quest's record. An update
 * event runs Init again on the row with the matching id, while a scroll event stores the view
 * position that decides which way a tooltip opens. OnClickGet claims through QuestsManager and
 * then asks for the reward popup. Filling, claiming or opening a tooltip on one row also closes
 * the tooltips of its sibling rows.
 */
#include "game/meta/quests/QuestsItem.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/AudioController.h"
#include "game/core/EventDispatcher.h"
#include "game/data/GameDataManager.h"
#include "game/data/Texts.h"
#include "game/data/UserData.h"
#include "game/meta/quests/QuestsManager.h"

namespace duskline {
namespace {

void Show(const dusk::Ref<dusk::SceneObject>& object, bool show) {
  if (dusk::SceneObject* o = object.Get()) o->SetActive(show);
}

template <typename T>
T* At(const std::vector<dusk::Ref<T>>& list, size_t index) {
  return index < list.size() ? list[index].Get() : nullptr;
}

void SetText(const dusk::Ref<dusk::Text>& text, const std::string& value) {
  if (dusk::Text* t = text.Get()) t->SetText(value);
}

}  // namespace

void QuestsItem::Describe(dusk::Schema<QuestsItem>& schema) {
  schema.Field("BG", &QuestsItem::BG)
      .Field("BGGray", &QuestsItem::BGGray)
      .Field("TextDesc", &QuestsItem::TextDesc)
      .Field("ImgProgress", &QuestsItem::ImgProgress)
      .Field("TextProgress", &QuestsItem::TextProgress)
      .Field("BtnGet", &QuestsItem::BtnGet)
      .Field("GroupLock", &QuestsItem::GroupLock)
      .Field("RewardItems", &QuestsItem::RewardItems)
      .Field("ImgItemIcons", &QuestsItem::ImgItemIcons)
      .Field("TextItemCount", &QuestsItem::TextItemCount)
      .Field("GroupRewardDesc", &QuestsItem::GroupRewardDesc)
      .Field("GroupUpRewardDesc", &QuestsItem::GroupUpRewardDesc)
      .Field("TextRewardName", &QuestsItem::TextRewardName)
      .Field("TextUpRewardName", &QuestsItem::TextUpRewardName)
      .Field("CoinSprite", &QuestsItem::CoinSprite)
      .Field("DiamondSprite", &QuestsItem::DiamondSprite)
      .Field("progressColor", &QuestsItem::progressColor)
      .Field("progressColorGray", &QuestsItem::progressColorGray)
      .Message("OnClickGet", &QuestsItem::OnClickGet)
      .Message("OnClickRewardShowDesc", &QuestsItem::OnClickRewardShowDesc)
      .Message("OnClickBtnCloseDesc", &QuestsItem::OnClickBtnCloseDesc);
}

// Adding and removing share one function so that both handle the same listeners; one that is added
// but not removed would outlive the row.
void QuestsItem::Subscribe(bool add) {
  EventListener update(*this, &QuestsItem::UpdateItem);
  EventListener scroll(*this, &QuestsItem::UpdateScrollViewCurrentIndex);
  if (add) {
    EventDispatcher::AddEventListener(Texts::EventUpdateQuestsItem, update);
    EventDispatcher::AddEventListener(Texts::EventUpdateScrollViewCurrentIndex, scroll);
  } else {
    EventDispatcher::RemoveEventListener(Texts::EventUpdateQuestsItem, update);
    EventDispatcher::RemoveEventListener(Texts::EventUpdateScrollViewCurrentIndex, scroll);
  }
}

// Tied to the row's life and not to Init, which runs again on each refresh and would register the
// row repeatedly.
void QuestsItem::OnCreated() { Subscribe(true); }
void QuestsItem::OnDestroyed() { Subscribe(false); }

// Looked up anew on each call, by the id the row has now; null means there is no record for that
// quest.
const QuestsDynamicInfo* QuestsItem::Record() const { return UserData::QuestsDynamicInfoDic.Find(questId_); }

// PassTimer values are shown divided by 60 and rounded down, so 150 of 600 reads 2/10. Progress is
// not capped here: 12 of 10 reads 12/10, while the bar stops at full.
std::string QuestsItem::ProgressText(const QuestsStaticData& definition, int progress) {
  if (definition.CompleteType == CompleteType::PassTimer)
    return std::to_string(progress / 60) + "/" + std::to_string(definition.CompleteCount / 60);
  return std::to_string(progress) + "/" + std::to_string(definition.CompleteCount);
}

// A required count of 0 gives a full bar and avoids dividing by zero. Otherwise 3 of 12 gives
// 0.25, and progress past the goal gives 1.
float QuestsItem::ProgressFraction(const QuestsStaticData& definition, int progress) {
  if (definition.CompleteCount == 0) return 1.0f;
  return std::clamp(static_cast<float>(progress) / static_cast<float>(definition.CompleteCount), 0.0f, 1.0f);
}

// Without progress, tip and description share one grey. With progress the tip has its own colour,
// and it is left out when either the tip or that colour is empty.
std::string QuestsItem::DescriptionText(const QuestsStaticData& definition, int progress) {
  const std::string& tip =
      definition.DescTip.empty() ? definition.DescTip : GameDataManager::GetText(definition.DescTip);
  const std::string& desc = GameDataManager::GetText(definition.Desc);
  if (progress <= 0) return "<color=#9E9E9EFF>" + tip + desc + "</color>";
  if (definition.DescTipColor.empty() || definition.DescTip.empty()) return "<color=#E8D1FF>" + desc + "</color>";
  // DescTipColor has to be a complete opening colour tag, because its closing tag is added right
  // after the tip.
  return definition.DescTipColor + tip + "</color><color=#E8D1FF>" + desc + "</color>";
}

void QuestsItem::Init(int questId, int index) {
  for (const auto& slot : RewardItems) Show(slot, false);
  CloseEveryRowDesc();
  questId_ = questId;
  curIndex = index;
  const QuestsDynamicInfo* record = Record();
  // The id is already set, since Record searches by it, and the reward slots are already hidden,
  // so a quest without a record shows no rewards.
  if (!record || !record->StaticData) return;
  const QuestsStaticData& definition = *record->StaticData;

  const size_t shown = std::min(definition.Rewards.size(), RewardItems.size());
  for (size_t i = 0; i < shown; ++i) {
    const QuestRewardInfo& reward = definition.Rewards[i];
    Show(RewardItems[i], true);
    dusk::Image* icon = At(ImgItemIcons, i);
    dusk::Text* count = At(TextItemCount, i);
    if (reward.Type == RewardType::Weapon) {
      if (icon) icon->SetSprite("UIAssets/WeaponIcons/" + std::to_string(reward.Id));
      if (count) count->SetText("");
    } else if (reward.Type == RewardType::Diamond || reward.Type == RewardType::Coin) {
      if (icon) icon->SetSprite(reward.Type == RewardType::Diamond ? DiamondSprite : CoinSprite);
      if (count) count->SetText("x" + std::to_string(reward.Count));
    }
  }

  const bool finished = record->QuestsState == QuestsState::Finished;
  Show(BtnGet, finished);
  Show(BG, finished);
  Show(GroupLock, !finished);
  Show(BGGray, !finished);
  // A row can be given another quest, so the name is renewed with each fill: quest 7 gives
  // QuestGet7.
  if (dusk::SceneObject* button = BtnGet.Get()) button->SetName("QuestGet" + std::to_string(questId));

  if (dusk::Image* bar = ImgProgress.Get()) bar->SetFillAmount(ProgressFraction(definition, record->Progress));
  if (dusk::Text* text = TextProgress.Get()) {
    text->SetText(ProgressText(definition, record->Progress));
    text->SetColor(record->Progress <= 0 ? progressColorGray : progressColor);
  }
  SetText(TextDesc, DescriptionText(definition, record->Progress));
}

void QuestsItem::UpdateItem(int id) {
  // Init would hide the rewards and stop if the record were missing, so in that case the row is
  // left as it is.
  if (id == questId_ && Record()) Init(questId_, curIndex);
}

// index belongs to the scroll view; this row's own position is curIndex. OnClickRewardShowDesc
// compares the two.
void QuestsItem::UpdateScrollViewCurrentIndex(int index, int maxCount) {
  currentIndex = index;
  maxContentCount = maxCount;
}

void QuestsItem::OnClickGet() {
  const QuestsDynamicInfo* record = Record();
  if (!record || record->QuestsState != QuestsState::Finished) return;
  // The claim rebuilds the list, which may give this row another quest: the id is taken first.
  const int id = questId_;
  dusk::SceneObject* button = BtnGet.Get();
  const dusk::Vec3 from = button ? button->GetTransform().Position() : Owner().GetTransform().Position();
  QuestsManager::Instance().Reward(id, from);
  // Comes after the claim, because the popup pays diamonds alone and relies on weapons and coins
  // having been given.
  EventDispatcher::TriggerEvent(Texts::EventOpenQuestRewardPanel, id);
  if (AudioController* audio = AudioController::Instance()) audio->SoundPlay(Texts::SoundPathBtnNormal, 1.0f, 1);
  CloseEveryRowDesc();
}

void QuestsItem::OnClickRewardShowDesc(int index) {
  // Closing first keeps tooltips from piling up across the rows, and lets a tap on a coin or
  // diamond reward simply close the open one.
  CloseEveryRowDesc();
  const QuestsDynamicInfo* record = Record();
  if (!record || !record->StaticData || index < 0) return;
  const auto slot = static_cast<size_t>(index);
  const std::vector<QuestRewardInfo>& rewards = record->StaticData->Rewards;
  // A weapon is drawn as an icon with no text, so it is the one reward type that gets a name
  // tooltip.
  if (slot >= rewards.size() || rewards[slot].Type != RewardType::Weapon) return;
  const WeaponInfo* weapon = GameDataManager::FindWeaponInfo(rewards[slot].Id);
  const std::string name = weapon ? weapon->RealName() : std::string();
  // The lowest row in view opens its tooltip upwards, so that it stays on screen.
  const bool up = curIndex >= maxContentCount - 1 && curIndex == currentIndex - 1;
  // With maxContentCount 4 and currentIndex 6, row 5 opens upwards (5 >= 3 and 5 == 6 - 1), while
  // row 4 opens downwards. Both groups are set, so that one shows and the other hides.
  if (dusk::SceneObject* below = At(GroupRewardDesc, slot)) below->SetActive(!up);
  if (dusk::SceneObject* above = At(GroupUpRewardDesc, slot)) above->SetActive(up);
  if (dusk::Text* text = At(TextRewardName, slot)) text->SetText(name);
  if (dusk::Text* text = At(TextUpRewardName, slot)) text->SetText(name);
}

void QuestsItem::OnClickBtnCloseDesc() { CloseEveryRowDesc(); }

void QuestsItem::CloseAllDesc() {
  for (const auto& desc : GroupRewardDesc) Show(desc, false);
  for (const auto& desc : GroupUpRewardDesc) Show(desc, false);
}

// Reaches the other rows through the shared parent, whose children include this row; children
// without a QuestsItem are passed over. A row without a parent closes just its own tooltips.
void QuestsItem::CloseEveryRowDesc() {
  dusk::Transform* parent = Owner().GetTransform().Parent();
  if (!parent) {
    CloseAllDesc();
    return;
  }
  for (dusk::Transform* child : parent->Children())
    if (QuestsItem* row = child->Owner().GetComponent<QuestsItem>()) row->CloseAllDesc();
}

}  // namespace duskline
