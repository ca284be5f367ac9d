/*
 * Runs the two tabs of the rescue screen and the round trip between a survivor's row and its
 * detail. Init shows the total level, opens tab 0 and builds the bonus rows; choosing a tab clears
 * and rebuilds that tab's list from current data. A tapped row is kept in cachedItem and
 * cachedInfo so that OnInfoClose can refresh it alone. The red dot follows an event the panel
 * listens to from creation to destruction, whichever tab is open.
 */
#include "game/meta/rescue/RescuePanel.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/core/EventDispatcher.h"
#include "game/data/GameDataManager.h"
#include "game/data/Texts.h"
#include "game/data/UserData.h"
#include "game/meta/GameMenu.h"
#include "game/meta/GuideManager.h"
#include "game/meta/WeaponScreens.h"
#include "game/meta/rescue/RescueInfoPanel.h"
#include "game/meta/rescue/RescueItem.h"
#include "game/meta/talents/TalentRules.h"
#include "game/meta/talents/TalentStudyItem.h"

namespace duskline {

using WeaponScreens::SetActive;

void RescuePanel::Describe(dusk::Schema<RescuePanel>& schema) {
  using P = RescuePanel;
  schema.Field("ItemParent", &P::ItemParent)
      .Field("RescueItem", &P::RescueItemTemplate)
      .Field("TextTotalRescueLevel", &P::TextTotalRescueLevel)
      .Field("RescueInfoPanel", &P::RescueInfoPanel)
      .Field("TalentPropertyItem", &P::TalentPropertyItem)
      .Field("RescuePropertyParent", &P::RescuePropertyParent)
      .Field("RescuePropertyParentRect", &P::RescuePropertyParentRect)
      .Field("TalentStudyItem", &P::TalentStudyItem)
      .Field("StudyParent", &P::StudyParent)
      .Field("BtnTabs", &P::BtnTabs)
      .Field("ImgBtnSelect", &P::ImgBtnSelect)
      .Field("GroupRescue", &P::GroupRescue)
      .Field("GroupStudy", &P::GroupStudy)
      .Field("StudyRedDot", &P::StudyRedDot)
      .Message("OnClickBtnTab", &P::OnClickBtnTab)
      .Message("OnClickClose", &P::OnClickClose);
}

void RescuePanel::Subscribe(bool add) {
  // Removal passes a listener built anew, so both calls must name the same object and method for
  // it to match the one added.
  EventListener listener(*this, &RescuePanel::UpdateStudyRedDot);
  if (add) {
    EventDispatcher::AddEventListener(Texts::EventUpdateRedDot, listener);
  } else {
    EventDispatcher::RemoveEventListener(Texts::EventUpdateRedDot, listener);
  }
}

// Tied to the component's lifetime, not to the screen being shown: OnClickClose only deactivates
// the object and leaves the subscription in place.
void RescuePanel::OnCreated() { Subscribe(true); }
void RescuePanel::OnDestroyed() { Subscribe(false); }

void RescuePanel::Init() {
  if (dusk::Text* text = TextTotalRescueLevel.Get()) text->SetText(std::to_string(UserData::RescueTotalLevel));
  // Publishes the second tab's button under the guide's key; with fewer than two tabs the entry is
  // left as it was.
  if (BtnTabs.size() > 1) GuideManager::Instance().GuideObjectDic[GuideObject::TalentStudyBtn] = BtnTabs[1];
  OnClickBtnTab(0);
  ClearTalentProperty();
  CreateTalentProperty();
  UpdateStudyRedDot();
}

void RescuePanel::OnClickBtnTab(int index) {
  // Another index would hide both groups and still fall into the study branch below, so it leaves
  // the current tab untouched.
  if (index != 0 && index != 1) return;
  for (size_t i = 0; i < ImgBtnSelect.size(); ++i) SetActive(ImgBtnSelect[i], static_cast<int>(i) == index);
  SetActive(GroupRescue, index == 0);
  SetActive(GroupStudy, index == 1);
  if (index == 0) {
    InitRescues();
  } else {
    CreateStudyItem();
    // Raised after the cards are built, so whatever reacts to the event can find them.
    GuideManager::Instance().OnGuideEvent(GuideEvent::OnClickStudyTab);
  }
}

void RescuePanel::InitRescues() {
  TalentRules::ClearChildren(ItemParent);
  unlockedRescueInfos.clear();
  lockedRescueInfos.clear();
  // The lists keep addresses of the dictionary's own values, so those entries must outlive the
  // lists and the rows made from them.
  for (const auto& [id, info] : GameDataManager::RescueInfoDic) {
    int progress = 0;
    (UserData::GetRescueLevel(id, progress) > 0 ? unlockedRescueInfos : lockedRescueInfos).push_back(&info);
  }
  // Rescued survivors come first, each half in dictionary order: if it yields 1, 2, 3, 4 and only
  // 2 and 4 are rescued, the rows run 2, 4, 1, 3.
  rescueInfos = unlockedRescueInfos;
  rescueInfos.insert(rescueInfos.end(), lockedRescueInfos.begin(), lockedRescueInfos.end());
  dusk::SceneObject* row = RescueItemTemplate.Get();
  dusk::Transform* parent = ItemParent.Get();
  if (!row || !parent) return;
  for (const RescueInfo* info : rescueInfos) {
    dusk::SceneObject& object = dusk::World::Get().Clone(*row, parent);
    object.SetName("Rescue" + std::to_string(info->Id));
    // The template may be inactive in the scene, so the clone is switched on explicitly.
    object.SetActive(true);
    if (RescueItem* item = object.GetComponent<RescueItem>()) item->Init(info, dusk::Ref<RescuePanel>(this));
  }
}

void RescuePanel::CreateStudyItem() {
  ClearStudyItem();
  studyInfos = TalentRules::StudyOrder(studyOverInfos, unstudyInfos);
  dusk::SceneObject* card = TalentStudyItem.Get();
  dusk::Transform* parent = StudyParent.Get();
  if (!card || !parent) return;
  for (size_t i = 0; i < studyInfos.size(); ++i) {
    dusk::SceneObject& object = dusk::World::Get().Clone(*card, parent);
    object.SetName("Study" + std::to_string(i));
    object.SetActive(true);
    // The qualified name is needed because inside this class plain TalentStudyItem means the card
    // template member.
    if (duskline::TalentStudyItem* item = object.GetComponent<duskline::TalentStudyItem>())
      item->Init(studyInfos[i], dusk::Ref<RescuePanel>(this), static_cast<int>(i));
  }
}

void RescuePanel::ClearStudyItem() { TalentRules::ClearChildren(StudyParent); }

void RescuePanel::CreateTalentProperty() {
  TalentRules::RebuildBonusRows(TalentPropertyItem, RescuePropertyParent, RescuePropertyParentRect);
}

void RescuePanel::ClearTalentProperty() { TalentRules::ClearChildren(RescuePropertyParent); }

void RescuePanel::UpdateStudyRedDot() { SetActive(StudyRedDot, TalentRules::StudyClaimable()); }

void RescuePanel::OnClickItem(dusk::Ref<RescueItem> item, const RescueInfo* info) {
  // Remembered before the detail opens, so its closing can find the row.
  cachedItem = item;
  cachedInfo = info;
  if (duskline::RescueInfoPanel* detail = RescueInfoPanel.Get()) {
    detail->Owner().SetActive(true);
    detail->Init(info, dusk::Ref<RescuePanel>(this));
  }
}

void RescuePanel::OnInfoClose() {
  // Running Init again picks up what changed while the detail was open, such as a claimed reward.
  // If the row no longer exists, only the memory of it is dropped.
  if (RescueItem* item = cachedItem.Get()) item->Init(cachedInfo, dusk::Ref<RescuePanel>(this));
  cachedItem.Reset();
  cachedInfo = nullptr;
}

void RescuePanel::OnClickClose() {
  // The detail is switched off too, so it is not still open when the screen is next shown.
  if (duskline::RescueInfoPanel* detail = RescueInfoPanel.Get()) detail->Owner().SetActive(false);
  Owner().SetActive(false);
}

}  // namespace duskline
