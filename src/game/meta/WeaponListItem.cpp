/*
 * Draws one weapon cell and turns a tap on it into an equip, a trial or a video request. Init
 * binds a weapon record and a slot, then UpdateRedDot, UpdateImgBG and UpdateWeaponTrial fill the
 * cell from UserData and from the trial flags in GameMenu. Cells do not call each other: an action
 * writes that shared state and raises events, which the cells hear through Subscribe and use to
 * redraw themselves. A tap on the trial weapon leads, after its video if that is still unwatched,
 * to OnChooseTrialWeapon; other taps lead to DoSelectedWeapon, at once or after a confirmation
 * box.
 */
#include "game/meta/WeaponListItem.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/EventDispatcher.h"
#include "game/data/GameDataManager.h"
#include "game/data/Texts.h"
#include "game/data/UserData.h"
#include "game/meta/GameMenu.h"
#include "game/meta/GroupStarCtrl.h"
#include "game/meta/GuideManager.h"
#include "game/meta/MessageBoxModel.h"
#include "game/meta/WeaponListPanel.h"
#include "game/meta/WeaponScreens.h"
#include "game/services/GameHelperAds.h"
#include "game/services/GameHelperAnalytics.h"

namespace duskline {

using namespace WeaponScreens;

namespace {

// Switches the object that owns the text, not the text itself; an unset reference is skipped, so a
// cell may lack the widget.
void ShowText(const dusk::Ref<dusk::Text>& text, bool show) {
  if (dusk::Text* t = text.Get()) t->Owner().SetActive(show);
}

void ShowImage(const dusk::Ref<dusk::Image>& image, bool show) {
  if (dusk::Image* i = image.Get()) i->Owner().SetActive(show);
}

}  // namespace

// Pairs each widget member with its name and exposes OnClickSelect as a message. The record, slot,
// parent panel and trial flag are left out because Init supplies them at run time.
void WeaponListItem::Describe(dusk::Schema<WeaponListItem>& schema) {
  schema.Field("ImgUsed", &WeaponListItem::ImgUsed)
      .Field("ImgSelected", &WeaponListItem::ImgSelected)
      .Field("ImgIcon", &WeaponListItem::ImgIcon)
      .Field("TextName", &WeaponListItem::TextName)
      .Field("ImgGrade", &WeaponListItem::ImgGrade)
      .Field("TextLevel", &WeaponListItem::TextLevel)
      .Field("StarCtrl", &WeaponListItem::StarCtrl)
      .Field("GroupNoUnlocked", &WeaponListItem::GroupNoUnlocked)
      .Field("GroupCanUnlock", &WeaponListItem::GroupCanUnlock)
      .Field("TextUnlockLevelCanUnlock", &WeaponListItem::TextUnlockLevelCanUnlock)
      .Field("ImgUnlockMoneyCanUnlock", &WeaponListItem::ImgUnlockMoneyCanUnlock)
      .Field("TextUnlockMoneyCanUnlock", &WeaponListItem::TextUnlockMoneyCanUnlock)
      .Field("TextUnlockVideoCountCanUnlock", &WeaponListItem::TextUnlockVideoCountCanUnlock)
      .Field("GroupLocked", &WeaponListItem::GroupLocked)
      .Field("TextUnlockLevelLocked", &WeaponListItem::TextUnlockLevelLocked)
      .Field("ImgUnlockMoneyLocked", &WeaponListItem::ImgUnlockMoneyLocked)
      .Field("TextUnlockMoneyLocked", &WeaponListItem::TextUnlockMoneyLocked)
      .Field("TextUnlockDesc", &WeaponListItem::TextUnlockDesc)
      .Field("TextUnlockVideoCount", &WeaponListItem::TextUnlockVideoCount)
      .Field("ImgCanUpgrade", &WeaponListItem::ImgCanUpgrade)
      .Field("ImgTrialNow", &WeaponListItem::ImgTrialNow)
      .Field("ImgCanTrial", &WeaponListItem::ImgCanTrial)
      .Field("GroupMaxLevelFreeTrial", &WeaponListItem::GroupMaxLevelFreeTrial)
      .Message("OnClickSelect", &WeaponListItem::OnClickSelect);
}

// One list of event and handler pairs serves both adding and removing, so an event added here is
// also dropped when the cell is destroyed.
void WeaponListItem::Subscribe(bool add) {
  auto hook = [add](std::string_view name, EventListener listener) {
    if (add) {
      EventDispatcher::AddEventListener(name, listener);
    } else {
      EventDispatcher::RemoveEventListener(name, listener);
    }
  };
  hook(Texts::EventUpdateRedDot, EventListener(*this, &WeaponListItem::UpdateRedDot));
  hook(Texts::EventUpdateWeaponTrial, EventListener(*this, &WeaponListItem::UpdateWeaponTrial));
  hook(Texts::EventOnSelectedWeaponToSlot, EventListener(*this, &WeaponListItem::OnSelectedWeapon));
  // The event carries the id of the unlocked weapon to the cells; the id check in UpdateImgBG lets
  // only the matching one redraw.
  hook(Texts::EventOnWeaponUnlock, EventListener(*this, &WeaponListItem::UpdateImgBG));
}

void WeaponListItem::OnCreated() { Subscribe(true); }
void WeaponListItem::OnDestroyed() { Subscribe(false); }

// Gives 0 for a cell that has no record yet, the same value EquippedWeapon gives for a slot
// without an entry.
int WeaponListItem::WeaponId() const { return cacheWeaponInfo ? cacheWeaponInfo->ID : 0; }

bool WeaponListItem::IsInUse() const {
  if (TrialShownIn(currentSlotId)) return WeaponId() == TrialWeaponId();
  // The Contains check matters when the slot has no entry: EquippedWeapon then returns 0, which
  // would match a cell without a record, whose WeaponId is also 0.
  return UserData::CharacterInventorys.Contains(currentSlotId) && EquippedWeapon(currentSlotId) == WeaponId();
}

// Binds the cell to a record and draws it completely. With a null record only the three bindings
// are stored and the widgets stay as they are. The record is kept as a pointer, so it has to
// outlive the cell.
void WeaponListItem::Init(const WeaponInfo* info, int slotId, dusk::Ref<WeaponListPanel> groupWeaponListNew) {
  cacheWeaponInfo = info;
  parentPanel = groupWeaponListNew;
  currentSlotId = slotId;
  if (!info) return;
  if (dusk::Image* icon = ImgIcon.Get()) icon->SetSprite(IconPath(info->ID));
  SetText(TextName, info->RealName());
  // The grade sprites belong to the list panel, so without a panel the grade image keeps its
  // current sprite.
  if (WeaponListPanel* panel = parentPanel.Get())
    SetGradeSprite(ImgGrade.Get(), panel->ImgGradeSprites, static_cast<int>(info->Grade));
  bool used = IsInUse();
  SetActive(ImgUsed, used);
  SetActive(ImgSelected, used);
  // Has to be set before UpdateRedDot: both that method and UpdateImgBG, which it calls, read the
  // flag to choose between the trial look and the normal one.
  isTrial = TrialLive() && info->ID == TrialWeaponId();
  UpdateRedDot();
  UpdateWeaponTrial();
}

// The dot shows just for the equipped, unlocked weapon that can be upgraded, and not while the
// trial weapon stands in for it in this slot. The method then redraws the body too, so a red-dot
// event is enough to refresh level, price and lock state.
void WeaponListItem::UpdateRedDot() {
  if (!cacheWeaponInfo) return;
  int id = cacheWeaponInfo->ID;
  bool show = !isTrial && !TrialShownIn(currentSlotId) && IsUnlocked(id) && EquippedWeapon(currentSlotId) == id &&
              UserData::CheckWeaponCanUpgrade(id);
  SetActive(ImgCanUpgrade, show);
  UpdateImgBG(id);
}

void WeaponListItem::PlaceIcon(bool locked) {
  dusk::Image* icon = ImgIcon.Get();
  dusk::RectTransform* rect = icon ? icon->Owner().GetComponent<dusk::RectTransform>() : nullptr;
  if (!rect) return;
  // The template's place is recorded once, before the first change. Later calls compute from these
  // stored values, so repeated locking does not shrink or shift the icon further each time.
  if (!iconPlaceKnown_) {
    iconPosition_ = rect->AnchoredPosition();
    iconSize_ = rect->SizeDelta();
    iconPlaceKnown_ = true;
  }
  // Locked: three quarters of the size, its right edge at the cell's middle, where the lock details begin.
  constexpr float kLockedScale = 0.76f;
  const dusk::Vec2 size = locked ? iconSize_ * kLockedScale : iconSize_;
  // Half the new width plus a gap of 6. An icon 100 wide becomes 76 wide and moves left by 38 + 6
  // = 44.
  const float shift = locked ? -(size.x * 0.5f + 6.0f) : 0.0f;
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(iconPosition_ + dusk::Vec2(shift, 0.0f));
}

// Redraws stars, level, price and lock details. The text and price widgets of both lock groups are
// filled first, whatever the state; after that the method decides which group is visible. An
// unlocked weapon hides them all and returns early.
void WeaponListItem::UpdateImgBG(int weaponId) {
  const WeaponInfo* info = cacheWeaponInfo;
  if (!info || weaponId != info->ID) return;
  int last = LastLevelIndex(info->ID);
  // A stored level may lie beyond the table's end: the cell shows the last one.
  int level = isTrial ? last : std::clamp(UserData::GetWeaponLevel(info->ID), 0, last);
  if (GroupStarCtrl* stars = StarCtrl.Get()) stars->InitStar(GameDataManager::CalculateStarByLevel(level));
  std::string pass = LevelPassText(info->UnlockLevel);
  SetText(TextUnlockLevelCanUnlock, pass);
  SetText(TextUnlockLevelLocked, pass);
  SetText(TextLevel, Texts::String_LVPoint() + " " + std::to_string(level + 1));
  int watched = UserData::GetWeaponVideoSeenCount(info->ID);
  SetText(TextUnlockVideoCountCanUnlock, dusk::Format(Texts::String_VideoCount(), watched, info->UnlockADTimes));
  int amount = 0;
  std::string icon;
  // One currency is shown, coins before diamonds: 0 coins and 30 diamonds give the diamond icon
  // and "30". With neither, the price widgets keep what they had.
  if (PriceOf(info->Coins, info->Diamond, amount, icon)) {
    for (const auto* image : {&ImgUnlockMoneyCanUnlock, &ImgUnlockMoneyLocked})
      if (dusk::Image* i = image->Get()) i->SetSprite(icon);
    SetText(TextUnlockMoneyCanUnlock, std::to_string(amount));
    SetText(TextUnlockMoneyLocked, std::to_string(amount));
  }
  if (IsUnlocked(info->ID)) {
    SetActive(GroupNoUnlocked, false);
    PlaceIcon(false);
    return;
  }
  // A weapon on trial can still be locked; its lock overlay is hidden and its icon keeps the full
  // size, so the cell looks like a usable weapon.
  SetActive(GroupNoUnlocked, !isTrial);
  PlaceIcon(!isTrial);
  if (UserData::CheckWeaponCanUnlock(info->ID)) {
    SetActive(GroupCanUnlock, true);
    SetActive(GroupLocked, false);
    bool byVideo = info->UnlockType == WeaponUnlockType::ADTimes;
    // Video and money share the same space, so exactly one of the two is switched on. Other unlock
    // types leave these three widgets untouched.
    if (byVideo || info->UnlockType == WeaponUnlockType::LevelAndMoney) {
      ShowImage(ImgUnlockMoneyCanUnlock, !byVideo);
      ShowText(TextUnlockMoneyCanUnlock, !byVideo);
      ShowText(TextUnlockVideoCountCanUnlock, byVideo);
    }
    return;
  }
  // Each of the cases with widgets sets all five of them, on or off, so nothing left visible in
  // the template or by an earlier redraw shows through.
  switch (info->UnlockType) {
    case WeaponUnlockType::LevelAndMoney:
      ShowText(TextUnlockLevelLocked, true);
      ShowImage(ImgUnlockMoneyLocked, true);
      ShowText(TextUnlockMoneyLocked, true);
      ShowText(TextUnlockDesc, false);
      ShowText(TextUnlockVideoCount, false);
      break;
    case WeaponUnlockType::ADTimes:
      ShowText(TextUnlockLevelLocked, true);
      ShowImage(ImgUnlockMoneyLocked, false);
      ShowText(TextUnlockMoneyLocked, false);
      ShowText(TextUnlockDesc, false);
      // The table's text is the pattern; a placeholder it cannot fill stays as written.
      SetText(TextUnlockVideoCount, dusk::Format(info->UnlockDescReal(), watched, info->UnlockADTimes));
      ShowText(TextUnlockVideoCount, true);
      break;
    case WeaponUnlockType::LoginReward:
    case WeaponUnlockType::Quest:
      ShowText(TextUnlockLevelLocked, false);
      ShowImage(ImgUnlockMoneyLocked, false);
      ShowText(TextUnlockMoneyLocked, false);
      SetText(TextUnlockDesc, info->UnlockDescReal());
      ShowText(TextUnlockDesc, true);
      ShowText(TextUnlockVideoCount, false);
      break;
    // No detail widget is changed here, but the locked group below is still shown.
    case WeaponUnlockType::None: break;
  }
  SetActive(GroupCanUnlock, false);
  SetActive(GroupLocked, true);
}

// Recomputes the trial flag and picks the marks from two facts. Video not watched: ImgTrialNow and
// ImgCanTrial are on. Watched but not in use: ImgCanTrial alone. Watched and in use:
// GroupMaxLevelFreeTrial alone.
void WeaponListItem::UpdateWeaponTrial() {
  // A withdrawn offer takes the marks off at once, not only when the list is built again.
  isTrial = cacheWeaponInfo && TrialLive() && cacheWeaponInfo->ID == TrialWeaponId();
  if (!isTrial) {
    SetActive(GroupMaxLevelFreeTrial, false);
    SetActive(ImgTrialNow, false);
    SetActive(ImgCanTrial, false);
    return;
  }
  GameMenu* menu = GameMenu::Instance();
  bool watched = menu && menu->HasSeenWeaopnTrialVideo;
  bool inUse = TrialInUse();
  SetActive(ImgTrialNow, !watched);
  SetActive(ImgCanTrial, !watched || !inUse);
  SetActive(GroupMaxLevelFreeTrial, watched && inUse);
  if (!watched) LogAdButtonShow(Texts::VideoParameterTrialWeapon);
}

// Handles the tap in three ways: the trial weapon is taken or its video requested, an unlocked
// weapon that would replace a trial in use asks first, and anything else is selected directly.
void WeaponListItem::OnClickSelect() {
  if (!cacheWeaponInfo) return;
  int id = cacheWeaponInfo->ID;
  GameMenu* menu = GameMenu::Instance();
  if (isTrial) {
    if (menu && menu->HasSeenWeaopnTrialVideo) {
      OnChooseTrialWeapon();
      // Raised after the choice is stored, because UpdateWeaponTrial reads the in-use flag to pick
      // its marks.
      EventDispatcher::TriggerEvent(Texts::EventUpdateWeaponTrial);
    } else if (!GameHelper::RewardVideoPending()) {
      GameHelper::LogEvent("ClickTrialWeaponVideo", {{"level", UserData::AdditionalLevel}});
      // The video callbacks can run after the list has been rebuilt and this cell destroyed. They
      // therefore hold a Ref and check it on each call instead of capturing the bare pointer.
      dusk::Ref<WeaponListItem> self(this);
      GameHelper::PlayRewardVideo(
          [self](const QuollixPlacement* placement) {
            if (WeaponListItem* cell = self.Get()) cell->OnVideoReward(placement);
          },
          [self] {
            if (WeaponListItem* cell = self.Get()) cell->OnVideoEnd();
          },
          [self](const QuollixError& error) {
            if (WeaponListItem* cell = self.Get()) cell->OnVideoFailed(error);
          },
          Texts::VideoParameterTrialWeapon, UserData::AdditionalLevel, dusk::Ref<dusk::Component>(this));
    }
    EventDispatcher::TriggerEvent(Texts::EventShowWeaponInfo, id);
    return;
  }
  // The question is needed only if the tap would end the trial: same slot, trial in use, and a
  // weapon that can be equipped. Tapping a locked weapon changes no equipment, so it skips the
  // box.
  if (TrialSlot() == currentSlotId && TrialInUse() && IsUnlocked(id)) {
    MessageBoxModel model;
    model.Content = Texts::String_CancelMaxLevelTrialTip();
    model.Owner = dusk::Ref<dusk::Object>(this);
    dusk::Ref<WeaponListItem> self(this);
    // Selection waits for the OK button; until then neither the trial flag nor the equipped weapon
    // has changed.
    model.OKCallback = [self] {
      if (WeaponListItem* cell = self.Get()) cell->DoSelectedWeapon();
    };
    EventDispatcher::TriggerEvent(Texts::EventShowMessageBox, true, model);
    return;
  }
  DoSelectedWeapon();
}

// Puts the trial weapon in use by setting a flag in the menu only. The slot's entry in
// CharacterInventorys is not touched, so the previously equipped weapon is still recorded there
// when the trial ends.
void WeaponListItem::OnChooseTrialWeapon() {
  if (GameMenu* menu = GameMenu::Instance()) menu->IsChooseTrialWeapon = true;
  EventDispatcher::TriggerEvent(Texts::EventUpdateWeaponSlotInfo, currentSlotId);
  EventDispatcher::TriggerEvent(Texts::EventOnSelectedWeaponToSlot, WeaponId());
}

// Equips the weapon if it is unlocked; a locked one is still marked as selected and shown in the
// detail panel. The inventory and the trial flag are written before the events go out, since the
// listening cells recompute their in-use marks from them.
void WeaponListItem::DoSelectedWeapon() {
  if (!cacheWeaponInfo) return;
  int id = cacheWeaponInfo->ID;
  int slot = currentSlotId;
  if (IsUnlocked(id)) {
    auto& fresh = UserData::NewUnlockWeaponIds;
    // Selecting the weapon ends its status as newly unlocked; the erase also copes with an id that
    // is absent or listed twice.
    fresh.erase(std::remove(fresh.begin(), fresh.end(), id), fresh.end());
    GameMenu* menu = GameMenu::Instance();
    // Equipping in the trial's slot takes the trial weapon out of use; a choice in another slot
    // leaves the trial running.
    if (menu && TrialSlot() == slot) menu->IsChooseTrialWeapon = false;
    UserData::CharacterInventorys[slot] = id;
    EventDispatcher::TriggerEvent(Texts::EventUpdateWeaponSlotInfo, slot);
  }
  EventDispatcher::TriggerEvent(Texts::EventOnSelectedWeaponToSlot, id);
  // Only a selection that goes through counts for the tutorial: a declined unequip box leaves its step up.
  GuideManager::Instance().OnGuideEvent(GuideEvent::SelectWeapon);
  EventDispatcher::TriggerEvent(Texts::EventShowWeaponInfo, id);
  EventDispatcher::TriggerEvent(Texts::EventUpdateRedDot);
  EventDispatcher::TriggerEvent(Texts::EventUpdateWeaponTrial);
}

// Runs in each subscribed cell, so the newly chosen one gains the selected mark and the former one
// loses it. The in-use mark is recomputed separately, because a locked weapon can be selected
// without being equipped.
void WeaponListItem::OnSelectedWeapon(int id) {
  SetActive(ImgSelected, id == WeaponId());
  SetActive(ImgUsed, IsInUse());
  if (GameMenu* menu = GameMenu::Instance()) menu->UpdateRedDot();
}

void WeaponListItem::OnVideoReward(const QuollixPlacement*) {
  EventDispatcher::TriggerEvent(Texts::EventShowLoading, false);
  GameHelper::LogEvent("ClickTrialWeaponVideoSucceed", {{"level", UserData::AdditionalLevel}});
  if (GameMenu* menu = GameMenu::Instance()) {
    // TrialLive needs one of these two flags. Setting the watched flag as the offer flag is
    // cleared keeps the trial live; clearing the offer alone would end it.
    menu->HasSeenWeaopnTrialVideo = true;
    menu->IsShowingWeaponCanTrial = false;
  }
  EventDispatcher::TriggerEvent(Texts::EventUpdateWeaponTrial);
  OnChooseTrialWeapon();
}

void WeaponListItem::OnVideoEnd() { EventDispatcher::TriggerEvent(Texts::EventShowLoading, false); }

// Withdraws the offer: with the video unwatched, TrialLive turns false and the event makes the
// cells drop their trial marks.
void WeaponListItem::OnVideoFailed(const QuollixError&) {
  EventDispatcher::TriggerEvent(Texts::EventShowLoading, false);
  ShowVideoFailed();
  if (GameMenu* menu = GameMenu::Instance()) menu->IsShowingWeaponCanTrial = false;
  EventDispatcher::TriggerEvent(Texts::EventUpdateWeaponTrial);
}

}  // namespace duskline
