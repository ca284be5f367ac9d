/*
 * Shows one study talent and handles its claim, for either the rescue screen or the talent panel.
 * Each Init overload stores its screen, resets the other reference and lets Fill derive the card's
 * state from the profile. A claim updates the profile first and then has the holding screen
 * rebuild its cards, so the new level is displayed by a fresh Fill. claimable_ ties the two
 * together: Fill sets it and a claim uses it up.
 */
#include "game/meta/talents/TalentStudyItem.h"

#include <string>

#include "engine/base/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/GameDataManager.h"
#include "game/data/MenuRecords.h"
#include "game/data/Texts.h"
#include "game/data/UserData.h"
#include "game/meta/GameMenu.h"
#include "game/meta/GuideManager.h"
#include "game/meta/WeaponScreens.h"
#include "game/meta/rescue/RescuePanel.h"
#include "game/meta/talents/PassiveTalentPanel.h"

namespace duskline {

using WeaponScreens::SetActive;
using WeaponScreens::SetText;

void TalentStudyItem::Describe(dusk::Schema<TalentStudyItem>& schema) {
  schema.Field("BtnGet", &TalentStudyItem::BtnGet)
      .Field("GroupLock", &TalentStudyItem::GroupLock)
      .Field("TextLock", &TalentStudyItem::TextLock)
      .Field("ImgMaxLevel", &TalentStudyItem::ImgMaxLevel)
      .Field("TextDesc", &TalentStudyItem::TextDesc)
      .Field("TextName", &TalentStudyItem::TextName)
      .Field("TextLevel", &TalentStudyItem::TextLevel)
      .Field("ImgIcon", &TalentStudyItem::ImgIcon)
      .Message("OnClickBtnGet", &TalentStudyItem::OnClickBtnGet);
}

void TalentStudyItem::Init(const TalentInfo* talentInfo, dusk::Ref<RescuePanel> parent, int index) {
  parentPanel = parent;
  // Cards may be filled for either screen; with one reference reset, a claim rebuilds just the
  // screen that holds the card.
  talentPanel.Reset();
  Fill(talentInfo, index);
}

void TalentStudyItem::Init(const TalentInfo* talentInfo, dusk::Ref<PassiveTalentPanel> parent, int index) {
  talentPanel = parent;
  parentPanel.Reset();
  Fill(talentInfo, index);
}

void TalentStudyItem::Fill(const TalentInfo* talentInfo, int index) {
  talentStudyInfo = talentInfo;
  indexInParent = index;
  // Cleared before the null check, so a card without a record cannot be claimed.
  claimable_ = false;
  // The tutorial points at the first card's claim button, on whichever screen last built its cards.
  if (index == 0) GuideManager::Instance().GuideObjectDic[GuideObject::StudyGetBtn] = BtnGet;
  if (!talentInfo) return;
  const int* stored = UserData::TalentStudyDic.Find(talentInfo->Id);
  // A talent the profile has no entry for counts as level 0.
  tempTalentLevel = stored ? *stored : 0;
  const std::string max = "/" + std::to_string(talentInfo->MaxLevel);
  // Reaching the unlock level is enough: for a talent unlocked at 5, rescue level 4 locks the card
  // and 5 opens it. A locked card shows level 0 whatever is stored.
  if (UserData::RescueTotalLevel < talentInfo->UnLockLevel) {
    SetActive(GroupLock, true);
    SetActive(BtnGet, false);
    SetActive(ImgMaxLevel, false);
    SetText(TextLevel, dusk::Format(Texts::String_LVColon(), "0" + max));
    SetText(TextLock, dusk::Format(Texts::String_TalentStudyLockDesc(), talentInfo->UnLockLevel));
  } else {
    // With a top level of 3, level 2 shows "2/3" and the claim button, level 3 shows "3/3" and the
    // top mark.
    const bool top = tempTalentLevel >= talentInfo->MaxLevel;
    claimable_ = !top;
    SetActive(BtnGet, !top);
    SetActive(ImgMaxLevel, top);
    SetActive(GroupLock, false);
    SetText(TextLevel, dusk::Format(Texts::String_LVColon(), std::to_string(tempTalentLevel) + max));
  }
  SetText(TextDesc, GameDataManager::GetText(talentInfo->Desc));
  SetText(TextName, GameDataManager::GetText(talentInfo->Name));
  if (dusk::Image* icon = ImgIcon.Get()) icon->SetSprite(talentInfo->Icon);
}

void TalentStudyItem::OnClickBtnGet() {
  // A second tap in the same frame, or a card the profile has moved past, claims nothing.
  if (!talentStudyInfo || !claimable_) return;
  // Cleared before the calls below, so that a click arriving during them stops at the check above.
  claimable_ = false;
  // Must precede the rebuild, because the new cards read their levels from the profile.
  UserData::AddNewStudyTalent(talentStudyInfo->Id);
  SetActive(BtnGet, false);
  if (RescuePanel* panel = parentPanel.Get()) panel->CreateStudyItem();
  if (PassiveTalentPanel* panel = talentPanel.Get()) panel->CreateTalentStudyItem();
  // The talent panel's rebuild destroys the cards under its container, this one included, so from
  // here on no member of the card is used.
  GuideManager::Instance().OnGuideEvent(GuideEvent::OnClickStudyGet);
  if (GameMenu* menu = GameMenu::Instance()) menu->UpdateRedDot();
}

}  // namespace duskline
