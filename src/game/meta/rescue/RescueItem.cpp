/*
 * Fills one row of the rescue list from a survivor's table entry and the player's saved rescue
 * data. Init picks one of three looks: never rescued (lock, black portrait, 0/1), counting toward
 * a level (coloured portrait and bar), or top level with an unclaimed reward (highlight instead of
 * the bar). RescuePanel runs Init on a new row and again on the same row when the detail closes,
 * so both branches set what they hide as well as what they show. A tap passes the row itself back
 * to the panel, which remembers it for that refresh.
 */
#include "game/meta/rescue/RescueItem.h"

#include <string>

#include "engine/base/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/RescueInfo.h"
#include "game/data/Texts.h"
#include "game/data/UserData.h"
#include "game/meta/WeaponScreens.h"
#include "game/meta/rescue/RescuePanel.h"
#include "game/meta/rescue/RescueRules.h"

namespace duskline {

using WeaponScreens::SetActive;
using WeaponScreens::SetText;

void RescueItem::Describe(dusk::Schema<RescueItem>& schema) {
  schema.Field("TextName", &RescueItem::TextName)
      .Field("TextLevel", &RescueItem::TextLevel)
      .Field("ImgMaxLevel", &RescueItem::ImgMaxLevel)
      .Field("ImgUnmaxLevel", &RescueItem::ImgUnmaxLevel)
      .Field("GroupLight", &RescueItem::GroupLight)
      .Field("ImgIcon", &RescueItem::ImgIcon)
      .Field("ImgNew", &RescueItem::ImgNew)
      .Field("TextProgress", &RescueItem::TextProgress)
      .Field("ImgProgressBg", &RescueItem::ImgProgressBg)
      .Field("ImgProgress", &RescueItem::ImgProgress)
      .Field("GroupLock", &RescueItem::GroupLock)
      .Field("TextGetReward", &RescueItem::TextGetReward)
      .Message("OnClickItem", &RescueItem::OnClickItem);
}

void RescueItem::ShowProgress(bool show) {
  if (dusk::Text* text = TextProgress.Get()) text->Owner().SetActive(show);
  SetActive(ImgProgressBg, show);
  if (dusk::Image* bar = ImgProgress.Get()) bar->Owner().SetActive(show);
}

void RescueItem::Init(const RescueInfo* info, dusk::Ref<RescuePanel> parent) {
  cachedInfo = info;
  parentPanel = parent;
  if (!info) return;
  SetText(TextName, RescueRules::Name(*info));
  dusk::Image* icon = ImgIcon.Get();
  if (icon) icon->SetSprite(info->IconPath);
  // An id without an entry and a stored count of zero both take the locked branch.
  const int* stored = UserData::RescueIdCountDic.Find(info->Id);
  const int count = stored ? *stored : 0;
  if (count <= 0) {
    SetActive(GroupLock, true);
    SetActive(GroupLight, false);
    SetActive(TextGetReward, false);
    ShowProgress(true);
    SetText(TextProgress, "0/1");
    if (dusk::Image* bar = ImgProgress.Get()) bar->SetFillAmount(0);
    SetText(TextLevel, dusk::Format(Texts::String_Lv(), 0));
    SetActive(ImgMaxLevel, false);
    SetActive(ImgUnmaxLevel, true);
    // The tint stays on the image until it is set again, so the other branch has to put white
    // back.
    if (icon) icon->SetColor(dusk::Color(0, 0, 0, 1));
  } else {
    SetActive(GroupLock, false);
    int progress = 0;
    const int level = UserData::GetRescueLevel(info->Id, progress);
    const bool top = level >= info->MaxLevel;
    SetText(TextLevel,
            top ? dusk::Format(Texts::String_Lv(), Texts::String_Max()) : dusk::Format(Texts::String_Lv(), level));
    SetActive(ImgMaxLevel, top);
    SetActive(ImgUnmaxLevel, !top);
    if (icon) icon->SetColor(dusk::Color(1, 1, 1, 1));
    // At the top level with the reward already claimed this is false, and the bar returns in place
    // of the highlight.
    const bool waiting = top && UserData::HasUnreceivedReward(info->Id);
    ShowProgress(!waiting);
    SetActive(GroupLight, waiting);
    SetActive(TextGetReward, waiting);
    if (!waiting) {
      // With progress 3 and NumberPerLevel 5 the text is "3/5" and the bar fills to 0.6.
      SetText(TextProgress, std::to_string(progress) + "/" + std::to_string(info->NumberPerLevel));
      if (dusk::Image* bar = ImgProgress.Get())
        // A level that needs no rescue (a table value of 0) is full, not a division by zero.
        bar->SetFillAmount(
            info->NumberPerLevel > 0 ? static_cast<float>(progress) / static_cast<float>(info->NumberPerLevel) : 1.0f);
    }
  }
  SetActive(ImgNew, false);
}

void RescueItem::OnClickItem() {
  if (RescuePanel* panel = parentPanel.Get()) panel->OnClickItem(dusk::Ref<RescueItem>(this), cachedInfo);
}

}  // namespace duskline
