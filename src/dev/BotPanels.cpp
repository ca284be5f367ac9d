// The bot in front of the menus and panels: it closes the offers it does not want, takes the multiplied reward
// (watching the video to its end), goes on with Next or Get, revives once by video and otherwise retries, follows the
// tutorial, and at the menu first spends on the guns the next map lends (buying one it lacks, then raising it), then,
// unless that map fights with its lent guns alone, raises the level of each weapon it carries while it can pay for
// that (through the slot's list and the weapon's detail, as a person does), then taps Play. Each new button waits a
// person's reaction before it is tapped.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "dev/Bot.h"
#include "dev/GameParts.h"
#include "dev/Objects.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiSystem.h"
#include "game/battle/GameWorld.h"
#include "game/core/GameLauncherHost.h"
#include "game/data/BigMapInfo.h"
#include "game/data/GameDataManager.h"
#include "game/data/UserData.h"
#include "game/meta/CenterOnChild.h"
#include "game/meta/GameMenu.h"
#include "game/meta/GuideManager.h"
#include "game/meta/WeaponInfoPanel.h"
#include "game/meta/WeaponScreens.h"
#include "game/services/BuiltinAdProvider.h"

namespace dusk::dev {
namespace {

bool Within(const SceneObject& object, std::string_view ancestor) {
  for (const SceneObject* o = object.Parent(); o; o = o->Parent())
    if (o->Name() == ancestor) return true;
  return false;
}

const SceneObject* Named(const std::vector<SceneObject*>& controls, std::string_view name,
                         std::string_view ancestor = {}) {
  for (const SceneObject* c : controls)
    if (c->Name() == name && (ancestor.empty() || Within(*c, ancestor))) return c;
  return nullptr;
}

/// The video card is up: it is watched to its end, never closed.
bool VideoPlaying() {
  duskline::GameLauncherHost* host = GameLaunch();
  const duskline::BuiltinAdProvider* ads = host ? host->Ads() : nullptr;
  return ads && ads->Showing();
}

bool VideosAvailable() {
  duskline::GameLauncherHost* host = GameLaunch();
  const duskline::BuiltinAdProvider* ads = host ? host->Ads() : nullptr;
  return ads && ads->Mode() == duskline::BuiltinAdMode::Ok;
}

/// The map the menu will play next; null: none.
const duskline::BigMapInfo* NextMap() {
  const duskline::GameMenu* menu = duskline::GameMenu::Instance();
  return menu ? menu->CurrentBigMapInfo : nullptr;
}

/// A gun the map the menu will play next lends, whose purchase or next level the profile can pay now; 0: none. The
/// map lends it at the level the player has raised it to, so a player about to fight with it spends on it first.
/// `slot` is the slot whose list shows it.
int LentWeaponToPay(int& slot) {
  const duskline::BigMapInfo* map = NextMap();
  if (!map) return 0;
  for (const auto& [lentSlot, weapon] : map->AssignSlotWeaponDic) {
    const duskline::WeaponInfo* info = duskline::GameDataManager::FindWeaponInfo(weapon);
    if (!info || !duskline::WeaponScreens::IsSlotOwned(info->SlotLimit)) continue;
    if (duskline::WeaponScreens::TrialLive() && duskline::WeaponScreens::TrialWeaponId() == weapon) continue;
    const bool payable = duskline::WeaponScreens::IsUnlocked(weapon) ? duskline::UserData::CheckWeaponCanUpgrade(weapon)
                                                                     : duskline::UserData::CheckWeaponCanUnlock(weapon);
    if (payable) {
      slot = info->SlotLimit;
      return weapon;
    }
  }
  return 0;
}

/// A weapon to spend on now, with `slot` the slot whose list shows it: a gun the next map lends, else one the
/// profile carries into battle in an owned slot that it can pay the next level of; 0: none. Before a map that lends
/// its own guns nothing carried is raised: the player fights there with the lent guns alone, so the coins are kept
/// for them until they can be paid. The weapon of a max-level trial on offer is not one: its screens show it at its
/// last level with no upgrade, and its list cell is the offer, whose tap asks for a video.
int UpgradableWeapon(int& slot) {
  if (const int lent = LentWeaponToPay(slot)) return lent;
  if (const duskline::BigMapInfo* map = NextMap(); map && !map->AssignSlotWeaponDic.empty()) return 0;
  for (const int owned : duskline::UserData::SlotOwnedList) {
    const int* weapon = duskline::UserData::CharacterInventorys.Find(owned);
    if (!weapon || *weapon == 0) continue;
    if (duskline::WeaponScreens::TrialLive() && duskline::WeaponScreens::TrialWeaponId() == *weapon) continue;
    if (duskline::UserData::CheckWeaponCanUpgrade(*weapon)) {
      slot = owned;
      return *weapon;
    }
  }
  return 0;
}

/// The step toward the next upgrade on the weapon screens in view: the purchase, upgrade (or star-up) of the weapon
/// shown in its detail, that weapon in its slot's list, or the slot in the menu; none when nothing can be paid for,
/// or when the detail shows another weapon.
const SceneObject* UpgradeStep(const std::vector<SceneObject*>& controls) {
  int slot = 0;
  const int weapon = UpgradableWeapon(slot);
  if (weapon == 0) return nullptr;
  for (std::string_view button : {"BtnUnlock", "BtnUpgrade", "BtnStarUp"})
    if (const SceneObject* up = Named(controls, button, "WeaponInfoPanel")) {
      const auto* detail = up->GetComponentInParent<duskline::WeaponInfoPanel>();
      return detail && detail->showWeaponId == weapon ? up : nullptr;
    }
  if (const SceneObject* item = Named(controls, "WeaponItem" + std::to_string(weapon), "WeaponListPanel")) return item;
  if (Named(controls, "Close", "WeaponListPanel")) return nullptr;  // another slot's list: it is closed first
  const duskline::GameMenu* menu = duskline::GameMenu::Instance();
  if (!menu || menu->state != duskline::GameState::Ready || menu->IsSceneLoading) return nullptr;
  return Named(controls, "WeaponSlot" + std::to_string(slot));
}

}  // namespace

const SceneObject* Bot::ChooseControl() {
  if (VideoPlaying()) return nullptr;
  const std::vector<SceneObject*> controls = UiSystem::Get().TappableControls();

  // A tutorial step is followed: the control it points at, when it can be tapped.
  const duskline::GuideManager& guide = duskline::GuideManager::Instance();
  if (guide.IsGuiding) {
    const int id = guide.GuidingId();
    const duskline::GuideInfo* info = duskline::UserData::GuideInfoDic.Find(id);
    const SceneObject* target = info && info->StaticData ? guide.Target(info->StaticData->GuideObject) : nullptr;
    // A step that points at nothing goes on with its own Next button.
    if (!target)
      if (const SceneObject* next = Named(controls, "Next", "GuideCanvas")) return next;
    // Pressable, not only tappable: the battle's slot buttons and pads answer a press.
    for (const SceneObject* c : PressableControls())
      for (const SceneObject* o = c; target && o; o = o->Parent())
        if (o == target) return c;
  }

  // A message box first: its offers are closed, its notices acknowledged.
  if (const SceneObject* close = Named(controls, "Close", "MessageBox")) return close;
  if (const SceneObject* ok = Named(controls, "OK", "MessageBox")) return ok;
  // The menu's own offers: today's sign-in reward and the idle earnings are taken, the rate request is closed.
  if (const SceneObject* claim = Named(controls, "Claim", "LoginRewardPanel")) return claim;
  if (const SceneObject* collect = Named(controls, "CollectPlain", "MultiplicityEarningPanel")) return collect;
  // The max-level trial is declined: it covers the slot buttons that an upgrade goes through.
  for (std::string_view panel : {"CommentPanel", "UFOBonusPanel", "SpinWheelPanel", "MaxLevelWeaponTrialPanel"})
    if (const SceneObject* close = Named(controls, "Close", panel)) return close;
  // Money for a level of a carried weapon is spent before the next battle.
  if (options_.upgrades)
    if (const SceneObject* upgrade = UpgradeStep(controls)) return upgrade;
  // The weapon screens' lists and video offers are closed: the bot plays with what it carries.
  for (std::string_view panel : {"UpgradeWeaponPanel", "WeaponUpgradeOverPanel", "WeaponListPanel"})
    if (const SceneObject* close = Named(controls, "Close", panel)) return close;

  const SceneObject* multiple = Named(controls, "BtnMultiple", "WinPanel");
  if (!multiple && !Named(controls, "BtnNext", "WinPanel") && !Named(controls, "BtnGet", "WinPanel"))
    multipleTaken_ = false;  // no result panel in view: the next one is a new offer
  if (multiple && !multipleTaken_ && VideosAvailable()) return multiple;
  if (const SceneObject* get = Named(controls, "BtnGet", "WinPanel")) return get;
  if (const SceneObject* next = Named(controls, "BtnNext", "WinPanel")) return next;

  const duskline::GameWorld* world = duskline::GameWorld::Instance();
  const SceneObject* revive = Named(controls, "BtnContinue", "LosePanel");
  if (revive && world && world->ReliveTimes == 0 && VideosAvailable()) return revive;
  if (const SceneObject* retry = Named(controls, "BtnRetry", "LosePanel")) return retry;
  // A revival the bot does not want waits for Retry, which shows a moment later.
  if (revive) return nullptr;

  if (const SceneObject* resume = Named(controls, "Resume", "PausePanel")) return resume;
  const duskline::GameMenu* menu = duskline::GameMenu::Instance();
  if (menu && menu->state == duskline::GameState::Ready && !menu->IsSceneLoading) {
    // Any other screen over the menu (talents, quests, settings...) is left by its close button.
    if (const SceneObject* close = Named(controls, "Close")) return close;
    if (const SceneObject* play = Named(controls, "Play")) return play;
  }
  return nullptr;
}

bool Bot::ScrollToPlayable(FrameInput& input) {
  const duskline::GameMenu* menu = duskline::GameMenu::Instance();
  if (!menu || menu->state != duskline::GameState::Ready || menu->IsSceneLoading || cooldownLeft_ > 0) return false;
  const SceneObject* list = menu->MapScrollView.Get() ? &menu->MapScrollView.Get()->Owner() : nullptr;
  if (!list || !list->ActiveInHierarchy() || Named(UiSystem::Get().TappableControls(), "Play")) return false;
  // A locked map in view hides Play: the list is dragged down, back toward the maps before it.
  const int steps = kDragFrames;
  for (int i = 1; i <= steps; ++i)
    queued_.push_back(
        {FrameInput::Pointer::Move, Lerp(kScrollFrom, kScrollTo, static_cast<float>(i) / steps), {}, {}, {}});
  queued_.push_back({FrameInput::Pointer::Up, kScrollTo, {}, {}, {}});
  cooldownLeft_ = kScrollSettle;
  input = Press(kScrollFrom);
  return true;
}

FrameInput Bot::Answer(const SceneObject& control) {
  const float dt = driver_.FrameSeconds();
  const uint64_t key = Ref<SceneObject>(const_cast<SceneObject*>(&control)).Key();
  if (key != answering_) {
    answering_ = key;
    reactionLeft_ = driver_.MonkeyRandom().Range(kPanelReactionMin, kPanelReactionMax);
  }
  reactionLeft_ -= dt;
  if (reactionLeft_ > 0 || cooldownLeft_ > 0) return {};
  if (control.Name() == "BtnMultiple") multipleTaken_ = true;
  // The same button again, should the screen not answer, only after a new reaction.
  answering_ = 0;
  return Tap(control);
}

}  // namespace dusk::dev
