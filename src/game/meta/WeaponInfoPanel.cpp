/*
 * Draws one weapon's detail and picks the action offered for it. The list opens the panel through
 * Init, which stores slot and weapon, lights the stars without animation and hands over to
 * OnSelectedWeapon; weapon events later lead to the same method. OnSelectedWeapon fills the show
 * fields, on which the button handlers rely, draws the common parts and then branches into trial,
 * maximum level, ShowUpgrade or ShowLocked. cacheStar carries the star count from one redraw to
 * the next, so that a newly won star can be told from one already lit.
 */
#include "game/meta/WeaponInfoPanel.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameHelper.h"
#include "game/data/GameDataManager.h"
#include "game/data/StaticDatas.h"
#include "game/data/Texts.h"
#include "game/data/UserData.h"
#include "game/data/WeaponInfo.h"
#include "game/meta/GroupWeaponAttr.h"
#include "game/meta/GuideManager.h"
#include "game/meta/WeaponListPanel.h"
#include "game/meta/WeaponScreens.h"

namespace duskline {

using namespace WeaponScreens;

namespace {

// Switches the whole object that carries the text, not just its content; an unset reference is
// skipped.
void Show(const dusk::Ref<dusk::Text>& text, bool show) {
  if (dusk::Text* t = text.Get()) t->Owner().SetActive(show);
}

void SetIcon(const dusk::Ref<dusk::Image>& image, const std::string& path) {
  if (dusk::Image* i = image.Get()) i->SetSprite(path);
}

void SetTint(const dusk::Ref<dusk::Image>& image, dusk::Color color) {
  if (dusk::Image* i = image.Get()) i->SetColor(color);
}

// The shadow label is a text of its own here, and the colour goes into its ShadowColor, given as
// an html string such as "#ff8a00".
void SetEffectColor(const dusk::Ref<dusk::Text>& text, std::string_view html) {
  if (dusk::Text* t = text.Get()) t->ShadowColor = GameHelper::GetColorByString(html);
}

// Changes whether the button reacts, while its object stays visible. An object without a Button is
// left alone.
void SetInteractable(const dusk::Ref<dusk::SceneObject>& object, bool interactable) {
  if (dusk::SceneObject* o = object.Get())
    if (dusk::Button* button = o->GetComponent<dusk::Button>()) button->Interactable = interactable;
}

}  // namespace

// The "Init" message is bound to InitFromList, which takes one request object, because Init itself
// needs three arguments.
void WeaponInfoPanel::Describe(dusk::Schema<WeaponInfoPanel>& schema) {
  schema.Field("TextName", &WeaponInfoPanel::TextName)
      .Field("TextDescShowWeapon", &WeaponInfoPanel::TextDescShowWeapon)
      .Field("ImgIcon", &WeaponInfoPanel::ImgIcon)
      .Field("ImgGrade", &WeaponInfoPanel::ImgGrade)
      .Field("ImgLock", &WeaponInfoPanel::ImgLock)
      .Field("TextLV", &WeaponInfoPanel::TextLV)
      .Field("TextAmmoNumber", &WeaponInfoPanel::TextAmmoNumber)
      .Field("Stars", &WeaponInfoPanel::Stars)
      .Field("StarUpEffect", &WeaponInfoPanel::StarUpEffect)
      .Field("ImgStarProgressBG", &WeaponInfoPanel::ImgStarProgressBG)
      .Field("ImgStarProgress", &WeaponInfoPanel::ImgStarProgress)
      .Field("TextLevelStarUp", &WeaponInfoPanel::TextLevelStarUp)
      .Field("GroupWeaponAttrs", &WeaponInfoPanel::GroupWeaponAttrs)
      .Field("BtnUnlock", &WeaponInfoPanel::BtnUnlock)
      .Field("ImgUnlockMoney", &WeaponInfoPanel::ImgUnlockMoney)
      .Field("TextUnlockMoney", &WeaponInfoPanel::TextUnlockMoney)
      .Field("BtnNoCoinUnlock", &WeaponInfoPanel::BtnNoCoinUnlock)
      .Field("ImgNoCoinUnlockMoney", &WeaponInfoPanel::ImgNoCoinUnlockMoney)
      .Field("TextNoCoinUnlockMoney", &WeaponInfoPanel::TextNoCoinUnlockMoney)
      .Field("BtnUnlockNow", &WeaponInfoPanel::BtnUnlockNow)
      .Field("BtnVideoUnlock", &WeaponInfoPanel::BtnVideoUnlock)
      .Field("TextVideoUnlockCount", &WeaponInfoPanel::TextVideoUnlockCount)
      .Field("TextADUnlockLevel", &WeaponInfoPanel::TextADUnlockLevel)
      .Field("GroupCantUnlock", &WeaponInfoPanel::GroupCantUnlock)
      .Field("TextGroupCantUnlockLevel", &WeaponInfoPanel::TextGroupCantUnlockLevel)
      .Field("ImgGroupCantUnlockMoney", &WeaponInfoPanel::ImgGroupCantUnlockMoney)
      .Field("TextGroupCantUnlockMoney", &WeaponInfoPanel::TextGroupCantUnlockMoney)
      .Field("TextUnlockDesc", &WeaponInfoPanel::TextUnlockDesc)
      .Field("BtnUpgrade", &WeaponInfoPanel::BtnUpgrade)
      .Field("ImgUpgradeMoney", &WeaponInfoPanel::ImgUpgradeMoney)
      .Field("TextUpgradeMoney", &WeaponInfoPanel::TextUpgradeMoney)
      .Field("TextUpgradeMoneyShadow", &WeaponInfoPanel::TextUpgradeMoneyShadow)
      .Field("BtnStarUp", &WeaponInfoPanel::BtnStarUp)
      .Field("ImgStarUpMoney", &WeaponInfoPanel::ImgStarUpMoney)
      .Field("TextStarUpMoney", &WeaponInfoPanel::TextStarUpMoney)
      .Field("TextStarUpMoneyShadow", &WeaponInfoPanel::TextStarUpMoneyShadow)
      .Field("ImgTrial", &WeaponInfoPanel::ImgTrial)
      .Field("GroupMax", &WeaponInfoPanel::GroupMax)
      .Message("Init", &WeaponInfoPanel::InitFromList)
      .Message("OnClickUnlock", &WeaponInfoPanel::OnClickUnlock)
      .Message("OnClickUnlockNow", &WeaponInfoPanel::OnClickUnlockNow)
      .Message("OnClickVideoUnlock", &WeaponInfoPanel::OnClickVideoUnlock)
      .Message("OnClickUpgrade", &WeaponInfoPanel::OnClickUpgrade)
      .Message("OnClickClose", &WeaponInfoPanel::OnClickClose);
}

// Adding and removing run through the same three lines, so an event added here is also removed
// with the same name and method. All three events end in a plain redraw by OnWeaponEvent.
void WeaponInfoPanel::Subscribe(bool add) {
  auto hook = [add](std::string_view name, EventListener listener) {
    if (add) {
      EventDispatcher::AddEventListener(name, listener);
    } else {
      EventDispatcher::RemoveEventListener(name, listener);
    }
  };
  hook(Texts::EventUpgradeWeapon, EventListener(*this, &WeaponInfoPanel::OnWeaponEvent));
  hook(Texts::EventOnWeaponUnlock, EventListener(*this, &WeaponInfoPanel::OnWeaponEvent));
  hook(Texts::EventUpdateVideoUnlockWeaponCount, EventListener(*this, &WeaponInfoPanel::OnWeaponEvent));
}

void WeaponInfoPanel::OnCreated() {
  Subscribe(true);
  // The guide finds the two buttons through this dictionary; the entries are made at creation,
  // before Init has chosen a weapon.
  GuideManager::Instance().GuideObjectDic[GuideObject::UpgradeWeaponBtn] = BtnUpgrade;
  GuideManager::Instance().GuideObjectDic[GuideObject::UnlockWeaponBtn] = BtnUnlock;
}
void WeaponInfoPanel::OnDestroyed() { Subscribe(false); }

// Init, OnSelectedWeapon and OnClickUpgrade share this test, so the stars, the level shown and the
// refusal to upgrade agree on what counts as a trial.
bool WeaponInfoPanel::ShownAsTrial(int weaponId) { return TrialLive() && TrialWeaponId() == weaponId; }

// Measures the way from the current star to the next within the table of level thresholds. With
// thresholds 5 and 10 and two stars at level 7, top is 10 and bottom 5, so levelsToGo is 10 - 7 -
// 1 = 2 and fill is 1 - 2/5 = 0.6. At level 9 levelsToGo is 0 and the bar is full: the next
// upgrade brings the star.
StarProgress WeaponInfoPanel::StarProgressAt(int level) {
  const std::vector<int>& threshold = StaticDatas::WeaponLevelStarLibrary;
  StarProgress p;
  p.stars = GameDataManager::CalculateStarByLevel(level);
  p.nextStars = GameDataManager::CalculateStarByLevel(level + 1);
  // Outside this range there is no threshold to aim at, and the index stars - 1 below would leave
  // the table. The result then keeps shown false, but its star counts are already valid.
  if (p.stars >= static_cast<int>(threshold.size()) || p.stars < 1) return p;
  p.shown = true;
  int top = threshold[static_cast<size_t>(p.stars - 1)];
  // The first star has no threshold before it, so its stretch begins at level 0.
  int bottom = p.stars >= 2 ? threshold[static_cast<size_t>(p.stars - 2)] : 0;
  p.levelsToGo = top - level - 1;
  // Two equal thresholds would make the divisor zero; the bar then counts as full.
  p.fill = top > bottom ? 1.0f - static_cast<float>(p.levelsToGo) / static_cast<float>(top - bottom) : 1.0f;
  return p;
}

void WeaponInfoPanel::InitFromList(const WeaponInfoRequest& request) {
  Init(request.slotId, request.weaponId, request.parentPanel);
}

// Sets the star baseline before the first draw. Because cacheStar already holds the weapon's stars
// when OnSelectedWeapon reaches ShowUpgrade, opening the panel plays no star animation; only a
// later rise does.
void WeaponInfoPanel::Init(int slotId, int weaponId, dusk::Ref<WeaponListPanel> parent) {
  cacheSlotId = slotId;
  cacheWeaponId = weaponId;
  parentPanel = parent;
  initialised_ = true;
  // The effect may still be on from the last star-up, so it is put out before another weapon is
  // shown.
  SetActive(StarUpEffect, false);
  // The level follows the same trial rule and upper limit as in OnSelectedWeapon; a differing
  // count here would look like a star won while the panel opens.
  int level = ShownAsTrial(weaponId) ? LastLevelIndex(weaponId)
                                     : std::min(UserData::GetWeaponLevel(weaponId), LastLevelIndex(weaponId));
  cacheStar = GameDataManager::CalculateStarByLevel(level);
  SetStarsLit(cacheStar);
  OnSelectedWeapon(weaponId);
}

void WeaponInfoPanel::SetStarsLit(int count) {
  // Only the stars the template draws: a remote star table may count more.
  for (size_t i = 0; i < Stars.size(); ++i) {
    dusk::SceneObject* star = Stars[i].Get();
    if (!star) continue;
    star->SetActive(static_cast<int>(i) < count);
    // A pop cut off by closing the panel can leave a star enlarged, so the scale goes back to 1 as
    // well.
    star->GetTransform().SetLocalScale({1, 1, 1});
  }
}

void WeaponInfoPanel::OnWeaponEvent(int weaponId) {
  if (initialised_) OnSelectedWeapon(weaponId);
}

// Redraws the panel for one weapon and sets the fields the buttons act on. Both Init and the
// events come here, and an upgrade calls it directly, so it must be able to run repeatedly and to
// switch on or off whatever the previous weapon left behind.
void WeaponInfoPanel::OnSelectedWeapon(int weaponId) {
  const WeaponInfo* info = GameDataManager::FindWeaponInfo(weaponId);
  const WeaponLevelInfo* shown = GameDataManager::GetWeaponLevelInfo(weaponId, 0);
  // An unknown weapon, or one without a first level record, leaves the earlier display and the
  // show fields untouched. The check has to come before the assignments, since the level records
  // are dereferenced further down.
  if (!info || !shown) return;
  showWeaponId = weaponId;
  showWeaponInfo = info;
  bool trial = ShownAsTrial(weaponId);
  int last = LastLevelIndex(weaponId);
  // A stored level may lie past the table's end: the last record stands for it.
  showWeaponLevel = trial ? last : std::clamp(UserData::GetWeaponLevel(weaponId), 0, last);
  SetActive(ImgTrial, trial);
  showWeaponLevelInfo = GameDataManager::GetWeaponLevelInfo(weaponId, showWeaponLevel);
  // At the last level the next record is the shown one itself, so the comparison of ammunition
  // below finds no gain.
  nextWeaponLevelInfo = GameDataManager::GetWeaponLevelInfo(weaponId, std::min(showWeaponLevel + 1, last));

  SetText(TextName, info->RealName());
  SetText(TextDescShowWeapon, info->RealDesc());
  SetIcon(ImgIcon, IconPath(weaponId));
  // The grade sprites belong to the list panel; without a live parent the grade image stays as it
  // is.
  if (WeaponListPanel* list = parentPanel.Get())
    SetGradeSprite(ImgGrade.Get(), list->ImgGradeSprites, static_cast<int>(info->Grade));

  struct Row {
    WeaponAttrType type;
    const std::string& name;
  };
  // Attack and reload stand first for any weapon, and the weapon's own three attributes follow. A
  // type of None hides its row.
  const Row rows[] = {{WeaponAttrType::Attack, Texts::String_Attack()},
                      {WeaponAttrType::Reload, Texts::String_Reload()},
                      {info->Attr1Type, info->Attr1RealName()},
                      {info->Attr2Type, info->Attr2RealName()},
                      {info->Attr3Type, info->Attr3RealName()}};
  // Bounded by both the template's rows and this table, so a template with fewer or more rows is
  // not read past its end.
  for (size_t i = 0; i < GroupWeaponAttrs.size() && i < std::size(rows); ++i) {
    GroupWeaponAttr* row = GroupWeaponAttrs[i].Get();
    if (!row) continue;
    bool used = rows[i].type != WeaponAttrType::None;
    row->Owner().SetActive(used);
    if (used) row->Init(weaponId, rows[i].type, rows[i].name, showWeaponLevel);
  }

  // Levels are counted from 0 inside and from 1 on screen: index 0 reads as level 1.
  SetText(TextLV, dusk::Format(Texts::String_LVColon(), showWeaponLevel + 1));
  std::string ammo = std::to_string(showWeaponLevelInfo->Ammo);
  // The gain of the next level is added in green: 30 now and 32 next gives "30" followed by "+2".
  // Without a rise the bare number stands.
  if (nextWeaponLevelInfo->Ammo > showWeaponLevelInfo->Ammo)
    ammo += "<color=#A7E218>+" + std::to_string(nextWeaponLevelInfo->Ammo - showWeaponLevelInfo->Ammo) + "</color>";
  SetText(TextAmmoNumber, dusk::Format(Texts::String_Ammo(), ammo));

  const dusk::Color white{1, 1, 1, 1};
  // The order of the branches matters: a trial weapon takes the first one whether or not it is
  // owned, so neither an unlock nor an upgrade is offered for it.
  if (trial) {
    // The loop goes over pointers to scene object references; TextADUnlockLevel is a text
    // reference and so needs its own call.
    for (const auto* o : {&BtnUnlock, &BtnNoCoinUnlock, &BtnUnlockNow, &GroupCantUnlock, &BtnVideoUnlock,
                          &ImgStarProgressBG, &ImgLock, &BtnUpgrade, &BtnStarUp})
      SetActive(*o, false);
    Show(TextADUnlockLevel, false);
    SetTint(ImgIcon, white);
    SetActive(GroupMax, true);
  } else if (IsUnlocked(weaponId)) {
    for (const auto* o : {&BtnUnlock, &BtnNoCoinUnlock, &BtnUnlockNow, &GroupCantUnlock, &BtnVideoUnlock, &ImgLock})
      SetActive(*o, false);
    Show(TextADUnlockLevel, false);
    // ShowLocked dims the icon, so the other branches must restore full white.
    SetTint(ImgIcon, white);
    // Past the last level there is nothing to buy, so the upgrade buttons and the star bar give
    // way to the maximum mark.
    if (showWeaponLevel >= last) {
      SetActive(BtnUpgrade, false);
      SetActive(BtnStarUp, false);
      SetActive(ImgStarProgressBG, false);
      SetActive(GroupMax, true);
    } else {
      ShowUpgrade();
    }
  } else {
    ShowLocked();
  }
}

// Fills in the labels for the locked state first and then decides which button or group is
// visible. It dereferences showWeaponInfo, so it may run only after OnSelectedWeapon has set it.
void WeaponInfoPanel::ShowLocked() {
  const WeaponInfo& info = *showWeaponInfo;
  SetActive(BtnUpgrade, false);
  SetActive(BtnStarUp, false);
  SetActive(GroupMax, false);
  // The bar shows the way to the second star, not what the last weapon shown left in it.
  StarProgress first = StarProgressAt(showWeaponLevel);
  first.shown = true;
  ShowStarProgress(first);
  SetActive(ImgLock, true);
  SetTint(ImgIcon, iconLockAlphaColor);
  std::string stage = LevelPassText(info.UnlockLevel);
  // Stage and price go into several widgets at once, because which of them is visible is decided
  // only further down.
  SetText(TextGroupCantUnlockLevel, stage);
  SetText(TextADUnlockLevel, stage);
  int amount = 0;
  std::string icon;
  // PriceOf hands back amount and icon through its last two arguments; they are used only when it
  // returns true.
  if (PriceOf(info.Coins, info.Diamond, amount, icon)) {
    std::string price = std::to_string(amount);
    SetIcon(ImgUnlockMoney, icon);
    SetText(TextUnlockMoney, price);
    SetIcon(ImgNoCoinUnlockMoney, icon);
    SetText(TextNoCoinUnlockMoney, price);
    SetIcon(ImgGroupCantUnlockMoney, icon);
    SetText(TextGroupCantUnlockMoney, price);
  }

  auto groupParts = [this](bool level, bool price, bool desc) {
    Show(TextGroupCantUnlockLevel, level);
    Show(TextGroupCantUnlockMoney, price);
    if (dusk::Image* i = ImgGroupCantUnlockMoney.Get()) i->Owner().SetActive(price);
    Show(TextUnlockDesc, desc);
  };
  // Shows one of the five action objects and hides the others. The comparison is by address, so
  // keep must point at the panel's own member; a pointer to a copied reference would match nothing
  // and hide all five.
  auto only = [this](const dusk::Ref<dusk::SceneObject>* keep) {
    for (const auto* o : {&BtnUnlock, &BtnNoCoinUnlock, &BtnUnlockNow, &GroupCantUnlock, &BtnVideoUnlock})
      SetActive(*o, o == keep);
  };

  bool reached = UserData::AdditionalLevel >= info.UnlockLevel;
  // This test comes before the choice by unlock type, so a weapon whose rule is met gets a working
  // button. One unlocked by videos gets BtnUnlockNow, whose handler takes no price; the others get
  // BtnUnlock, which pays.
  if (UserData::CheckWeaponCanUnlock(showWeaponId)) {
    only(info.UnlockType == WeaponUnlockType::ADTimes ? &BtnUnlockNow : &BtnUnlock);
    Show(TextADUnlockLevel, false);
    return;
  }
  switch (info.UnlockType) {
    case WeaponUnlockType::LevelAndMoney:
      // With the stage reached and the unlock still refused, money is what is lacking, so the
      // price button is shown; before that the group names the stage and the price together.
      only(reached ? &BtnNoCoinUnlock : &GroupCantUnlock);
      groupParts(true, true, false);
      Show(TextADUnlockLevel, false);
      break;
    case WeaponUnlockType::ADTimes: {
      only(&BtnVideoUnlock);
      int seen = UserData::GetWeaponVideoSeenCount(showWeaponId);
      SetText(TextVideoUnlockCount, dusk::Format(Texts::String_VideoUnlockCount(), seen, info.UnlockADTimes));
      Show(TextADUnlockLevel, !reached);
      // Once the count is full the button stays visible but dead. With 3 of 3 videos seen and the
      // stage not reached, the player sees the full count and the stage still needed.
      SetInteractable(BtnVideoUnlock, seen < info.UnlockADTimes);
      LogAdButtonShow(Texts::VideoParameterADUnlockWeapon);
      break;
    }
    case WeaponUnlockType::LoginReward:
    case WeaponUnlockType::Quest:
      only(&GroupCantUnlock);
      groupParts(false, false, true);
      SetText(TextUnlockDesc, info.UnlockDescReal());
      Show(TextADUnlockLevel, false);
      break;
    default:
      for (const auto* o : {&BtnUnlock, &BtnNoCoinUnlock, &BtnUnlockNow}) SetActive(*o, false);
      break;
  }
}

// When the progress is not shown, the text and fill keep their old values behind the hidden
// background.
void WeaponInfoPanel::ShowStarProgress(const StarProgress& p) {
  SetActive(ImgStarProgressBG, p.shown);
  if (!p.shown) return;
  SetText(TextLevelStarUp,
          p.levelsToGo > 0 ? dusk::Format(Texts::String_LevelStarUp(), p.levelsToGo) : Texts::String_StarUpNow());
  if (dusk::Image* bar = ImgStarProgress.Get()) bar->SetFillAmount(p.fill);
}

// Draws an owned weapon below its last level: the star bar, a pop for a star just won, and either
// the star-up or the plain upgrade button with its price.
void WeaponInfoPanel::ShowUpgrade() {
  StarProgress p = StarProgressAt(showWeaponLevel);
  ShowStarProgress(p);
  if (cacheStar < p.stars) {
    cacheStar = p.stars;
    // A hidden panel starts no routine: Init lights the stars when it opens again.
    if (Owner().ActiveInHierarchy()) {
      // A routine from an earlier star is stopped first, so two of them never move the one shared
      // effect.
      if (StarDelayActiveCo.id) StopRoutine(StarDelayActiveCo);
      StarDelayActiveCo = StartRoutine(StarDelayActive(p.stars - 1));
    }
  }
  // cacheStar has caught up with the current stars by now, so this is true when the next level
  // alone adds one. With 2 stars now and 3 at the next level, BtnStarUp replaces BtnUpgrade.
  bool starUp = cacheStar < p.nextStars;
  SetActive(BtnStarUp, starUp);
  SetActive(BtnUpgrade, !starUp);
  SetActive(GroupMax, false);

  int amount = 0;
  std::string icon;
  if (!PriceOf(showWeaponLevelInfo->Coins, showWeaponLevelInfo->Diamond, amount, icon)) return;
  // Only the colours depend on this; the button stays usable, because OnClickUpgrade answers a tap
  // without enough money with the video offer.
  bool affordable = UserData::CheckWeaponCanUpgrade(showWeaponId);
  std::string text = (affordable ? "<color=#ffe94c>" : "<color=#ff5a4a>") + std::to_string(amount) + "</color>";
  std::string_view shadow = affordable ? "#ff8a00" : "#890000";
  // The two buttons have separate price widgets, so starUp must choose the icon, the text and the
  // shadow alike.
  SetIcon(starUp ? ImgStarUpMoney : ImgUpgradeMoney, icon);
  SetText(starUp ? TextStarUpMoney : TextUpgradeMoney, text);
  SetEffectColor(starUp ? TextStarUpMoneyShadow : TextUpgradeMoneyShadow, shadow);
}

}  // namespace duskline
