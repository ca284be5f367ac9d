/*
 * Runs a panel with a training tab and a study tab, both filled from orders that TalentRules
 * computes. Init clones the training rows once and opens tab 0; later visits refill those rows in
 * place, while study cards and bonus rows are destroyed and cloned again. The members items,
 * talentInfos and finishedCount belong together: row i shows record i, and the first finishedCount
 * records are the finished ones. Release drops the built objects and clears initOver, which makes
 * the next Init clone the rows again.
 */
#include "game/meta/talents/PassiveTalentPanel.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/UserData.h"
#include "game/meta/GameMenu.h"
#include "game/meta/GuideManager.h"
#include "game/meta/WeaponScreens.h"
#include "game/meta/talents/PassiveTalentItem.h"
#include "game/meta/talents/TalentRules.h"
#include "game/meta/talents/TalentStudyItem.h"

namespace duskline {

using WeaponScreens::SetActive;

void PassiveTalentPanel::Describe(dusk::Schema<PassiveTalentPanel>& schema) {
  schema.Field("TalentParent", &PassiveTalentPanel::TalentParent)
      .Field("TalentParentRect", &PassiveTalentPanel::TalentParentRect)
      .Field("TalentItem", &PassiveTalentPanel::TalentItem)
      .Field("TextTrainningLevel", &PassiveTalentPanel::TextTrainningLevel)
      .Field("TalentStudyItem", &PassiveTalentPanel::TalentStudyItem)
      .Field("TalentStudyParent", &PassiveTalentPanel::TalentStudyParent)
      .Field("TalentPropertyItem", &PassiveTalentPanel::TalentPropertyItem)
      .Field("TalentPropertyParent", &PassiveTalentPanel::TalentPropertyParent)
      .Field("TalentPropertyParentRect", &PassiveTalentPanel::TalentPropertyParentRect)
      .Field("BtnTabs", &PassiveTalentPanel::BtnTabs)
      .Field("ImgBtnSelect", &PassiveTalentPanel::ImgBtnSelect)
      .Field("GroupTraining", &PassiveTalentPanel::GroupTraining)
      .Field("GroupStudy", &PassiveTalentPanel::GroupStudy)
      .Field("itemHeight", &PassiveTalentPanel::itemHeight)
      .Message("OnClickBtnTab", &PassiveTalentPanel::OnClickBtnTab)
      .Message("OnClickClose", &PassiveTalentPanel::OnClickClose);
}

void PassiveTalentPanel::Init() {
  // Rows are cloned on the first Init or the first one after Release; otherwise the existing rows
  // are refilled by the tab 0 click below.
  if (!initOver) CreatePassiveItem();
  if (BtnTabs.size() > 1) GuideManager::Instance().GuideObjectDic[GuideObject::TalentStudyBtn] = BtnTabs[1];
  UpdateTalentTrainingLevel();
  OnClickBtnTab(0);
}

void PassiveTalentPanel::CreatePassiveItem() {
  // Passes false because there are no rows to refill yet; only the order and finishedCount are
  // needed.
  SortTalentItems(false);
  items.clear();
  dusk::SceneObject* row = TalentItem.Get();
  dusk::Transform* parent = TalentParent.Get();
  if (row && parent) {
    for (size_t i = 0; i < talentInfos.size(); ++i) {
      dusk::SceneObject& object = dusk::World::Get().Clone(*row, parent);
      object.SetName("Talent" + std::to_string(i));
      object.SetActive(true);
      if (PassiveTalentItem* item = object.GetComponent<PassiveTalentItem>()) {
        item->InitItem(talentInfos[i], dusk::Ref<PassiveTalentPanel>(this), static_cast<int>(i));
        items.emplace_back(item);
      }
    }
  }
  // Set even when the template or container is missing, so the cloning is not tried again until
  // Release.
  initOver = true;
}

void PassiveTalentPanel::SortTalentItems(bool isRefresh) {
  // TrainingOrder writes finishedCount through its reference parameter, so the order and the
  // scroll offset come from the same pass over the profile.
  talentInfos = TalentRules::TrainingOrder(finishedCount);
  if (isRefresh) RefreshTalentItems();
}

void PassiveTalentPanel::RefreshTalentItems() {
  // Bounded by both lengths, since the record list is rebuilt on its own; rows are neither added
  // nor removed here.
  for (size_t i = 0; i < items.size() && i < talentInfos.size(); ++i)
    if (PassiveTalentItem* item = items[i].Get())
      item->InitItem(talentInfos[i], dusk::Ref<PassiveTalentPanel>(this), static_cast<int>(i));
}

void PassiveTalentPanel::ShowTab(int index) {
  for (size_t i = 0; i < ImgBtnSelect.size(); ++i) SetActive(ImgBtnSelect[i], static_cast<int>(i) == index);
  SetActive(GroupTraining, index == 0);
  SetActive(GroupStudy, index == 1);
}

// Handles indices 0 and 1; any other index leaves the panel as it is.
void PassiveTalentPanel::OnClickBtnTab(int index) {
  if (index == 1) {
    ShowTab(1);
    CreateTalentStudyItem();
    GuideManager::Instance().OnGuideEvent(GuideEvent::OnClickStudyTab);
  } else if (index == 0) {
    // Has to run before the scroll below, which reads the finishedCount it sets.
    SortTalentItems(true);
    // Moves the container by the height of the finished rows and keeps its x: with itemHeight 250
    // and 3 finished talents, y becomes 750.
    if (dusk::RectTransform* rect = TalentParentRect.Get())
      rect->SetAnchoredPosition(dusk::Vec2(rect->AnchoredPosition().x, itemHeight * static_cast<float>(finishedCount)));
    ClearTalentProperty();
    CreateTalentProperty();
    ShowTab(0);
  }
}

// Also called by a card after a claim, so the split and the order are computed afresh from the
// profile.
void PassiveTalentPanel::CreateTalentStudyItem() {
  ClearTalentStudyItem();
  talentStudyInfos = TalentRules::StudyOrder(talentStudyOverInfos, talentUnstudyInfos);
  dusk::SceneObject* card = TalentStudyItem.Get();
  dusk::Transform* parent = TalentStudyParent.Get();
  // The old cards are gone by now, so a missing template or container leaves the tab empty.
  if (!card || !parent) return;
  for (size_t i = 0; i < talentStudyInfos.size(); ++i) {
    dusk::SceneObject& object = dusk::World::Get().Clone(*card, parent);
    object.SetName("Study" + std::to_string(i));
    object.SetActive(true);
    // Filled as the rescue screen fills its cards, so that a claim here works the same way.
    if (duskline::TalentStudyItem* item = object.GetComponent<duskline::TalentStudyItem>())
      item->Init(talentStudyInfos[i], dusk::Ref<PassiveTalentPanel>(this), static_cast<int>(i));
  }
}

void PassiveTalentPanel::ClearTalentStudyItem() { TalentRules::ClearChildren(TalentStudyParent); }

void PassiveTalentPanel::CreateTalentProperty() {
  TalentRules::RebuildBonusRows(TalentPropertyItem, TalentPropertyParent, TalentPropertyParentRect);
}

void PassiveTalentPanel::ClearTalentProperty() { TalentRules::ClearChildren(TalentPropertyParent); }

void PassiveTalentPanel::UpdateTalentTrainingLevel() {
  if (dusk::Text* text = TextTrainningLevel.Get()) text->SetText(std::to_string(UserData::TalentBuyTimes));
}

void PassiveTalentPanel::OnClickClose() {
  // Hides the panel but keeps its rows for the next Init.
  Owner().SetActive(false);
  if (GameMenu* menu = GameMenu::Instance()) menu->OnRefreshMainMenu();
}

void PassiveTalentPanel::Release() {
  // References are dropped before their objects are destroyed. The record lists and finishedCount
  // may stay, as the next Init computes the training order again before using them.
  items.clear();
  TalentRules::ClearChildren(TalentParent);
  ClearTalentProperty();
  ClearTalentStudyItem();
  initOver = false;
}

}  // namespace duskline
