/*
 * Fills one row of the talent list and handles its buy button. InitItem stores the talent, works
 * out whether it is locked, open or at its top level, and caches the level, price and training
 * record that OnClickBtnGrow later checks. A purchase records the talent, takes the coins through
 * the menu and has the panel rebuild itself, which may refill this very row. The description is
 * therefore refreshed last, from the stored levels.
 */
#include "game/meta/talents/PassiveTalentItem.h"

#include "engine/base/Format.h"
#include "engine/math/Math.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/data/GameDataManager.h"
#include "game/data/MenuRecords.h"
#include "game/data/StaticDatas.h"
#include "game/data/Texts.h"
#include "game/data/UserData.h"
#include "game/meta/GameMenu.h"
#include "game/meta/GuideManager.h"
#include "game/meta/WeaponScreens.h"
#include "game/meta/talents/PassiveTalentPanel.h"
#include "game/meta/talents/TalentRules.h"

namespace duskline {

using WeaponScreens::SetActive;
using WeaponScreens::SetText;

void PassiveTalentItem::Describe(dusk::Schema<PassiveTalentItem>& schema) {
  schema.Field("GroupLock", &PassiveTalentItem::GroupLock)
      .Field("GroupUnLock", &PassiveTalentItem::GroupUnLock)
      .Field("TextLevel", &PassiveTalentItem::TextLevel)
      .Field("TextTalentName", &PassiveTalentItem::TextTalentName)
      .Field("TextTalentDesc", &PassiveTalentItem::TextTalentDesc)
      .Field("TextBuyPrice", &PassiveTalentItem::TextBuyPrice)
      .Field("BtnGrow", &PassiveTalentItem::BtnGrow)
      .Field("GroupBtnGrow", &PassiveTalentItem::GroupBtnGrow)
      .Field("ImgTalent", &PassiveTalentItem::ImgTalent)
      .Field("ImgMaxLevel", &PassiveTalentItem::ImgMaxLevel)
      .Field("TextLockCondition", &PassiveTalentItem::TextLockCondition)
      .Message("OnClickBtnGrow", &PassiveTalentItem::OnClickBtnGrow);
}

void PassiveTalentItem::InitItem(const TalentInfo* talent, dusk::Ref<PassiveTalentPanel> parent, int index) {
  talentInfo = talent;
  talentParent = parent;
  // Only the first row offers its button to the guide, and it does so even when it has no talent.
  if (dusk::Button* button = BtnGrow.Get(); button && index == 0)
    GuideManager::Instance().GuideObjectDic[GuideObject::BuyTalentBtn] = &button->Owner();
  // The row keeps its old texts here, but the null `talentInfo` makes a click buy nothing.
  if (!talent) return;
  // A talent with no stored level counts as level 0.
  const int* stored = UserData::TalentLevelDic.Find(talent->Id);
  tempTalentLevel = stored ? *stored : 0;
  const std::string levelText =
      dusk::Format(Texts::String_LVColon(), std::to_string(tempTalentLevel) + "/" + std::to_string(talent->MaxLevel));
  // Compares the total number of purchases, not this talent's level: with an unlock level of 5,
  // four purchases leave it locked and the fifth opens it. It must be set before
  // UpdateTalentBasicCount, which passes it on to the description.
  locked_ = UserData::TalentBuyTimes < talent->UnLockLevel;
  SetText(TextLevel, levelText);
  if (dusk::Text* level = TextLevel.Get()) level->Owner().SetActive(true);
  if (locked_) {
    SetActive(ImgMaxLevel, false);
    SetText(TextLockCondition, dusk::Format(Texts::String_TalentLockDesc(), talent->UnLockLevel));
    SetActive(GroupLock, true);
    SetActive(GroupUnLock, false);
    UpdateTalentBasicCount(talent);
  } else {
    const bool top = tempTalentLevel >= talent->MaxLevel;
    SetActive(ImgMaxLevel, top);
    SetActive(GroupUnLock, !top);
    SetActive(GroupLock, false);
    tempTalentInfo = GameDataManager::GetTalentTrainingInfoById(talent->Id);
    // The price depends on the total rescue level alone, not on the talent. Without a training
    // record the old price stays, and the click refuses to buy.
    if (tempTalentInfo) {
      UpdateTalentBasicCount(tempTalentInfo);
      buyPrice = StaticDatas::CalculaeTalentTrainingBuyPrice(UserData::RescueTotalLevel);
    }
    // Having exactly the price is enough: 100 coins buy at 100.
    const bool affordable = UserData::Coin >= buyPrice;
    if (dusk::Text* price = TextBuyPrice.Get()) {
      price->SetText(std::to_string(buyPrice));
      dusk::Color colour;
      dusk::ParseHtmlColor(affordable ? "#FFE94C" : "#FF5A4A", colour);
      price->SetColor(colour);
    }
    if (dusk::Button* button = BtnGrow.Get()) button->Interactable = affordable;
    if (dusk::CanvasGroup* group = GroupBtnGrow.Get()) group->Alpha = affordable ? 1.0f : 0.8f;
  }
  if (dusk::Image* icon = ImgTalent.Get()) icon->SetSprite(talent->Icon);
  SetText(TextTalentName, GameDataManager::GetText(talent->Name));
}

void PassiveTalentItem::UpdateTalentBasicCount(const TalentInfo* info) {
  if (!info) return;
  // Looks the level up afresh instead of using `tempTalentLevel`, which InitItem cached and which
  // may be behind after a purchase.
  const int* stored = UserData::TalentLevelDic.Find(info->Id);
  SetText(TextTalentDesc, TalentRules::TrainingDescription(*info, stored ? *stored : 0, locked_));
}

void PassiveTalentItem::OnClickBtnGrow() {
  GameMenu* menu = GameMenu::Instance();
  // The coins are paid through the wallet: without it nothing is bought.
  if (menu && talentInfo && tempTalentInfo && !locked_ && UserData::Coin >= buyPrice &&
      tempTalentLevel < talentInfo->MaxLevel) {
    // Copied before the purchase, so the sum paid is the one just checked even if the row is
    // refilled on the way.
    const int id = talentInfo->Id;
    const int price = buyPrice;
    UserData::AddNewTalent(id);
    // A negative amount takes coins away.
    menu->PayCoin(-price, "BuyTalent");
    if (PassiveTalentPanel* panel = talentParent.Get()) {
      panel->ClearTalentProperty();
      panel->SortTalentItems(true);
      panel->CreateTalentProperty();
      panel->UpdateTalentTrainingLevel();
    }
    // The refresh may have given this row another talent: its description follows the talent it holds now.
    if (talentInfo) UpdateTalentBasicCount(GameDataManager::GetTalentTrainingInfoById(talentInfo->Id));
  }
  GuideManager::Instance().OnGuideEvent(GuideEvent::OnBuyTalent);
}

}  // namespace duskline
