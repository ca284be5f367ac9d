/*
 * Runs the menu's life from creation to destruction. OnCreated publishes the instance, subscribes
 * the events and installs the callbacks through which the profile and the config service reach the
 * menu; OnStart resets the run state and time settings, and a routine finishes the start one frame
 * later. From then on OnFrame polls timers against game time for the online event, the haptic
 * pulse and the change of day. The profile is saved on loss of focus and on destruction, and
 * OnDestroyed takes back what OnCreated installed. The callbacks are process-wide, so they belong
 * to whichever menu is the published one.
 */
#include "game/meta/GameMenu.h"

#include <utility>

#include "engine/audio/AudioListener.h"
#include "engine/base/Log.h"
#include "engine/render/components/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/AudioController.h"
#include "game/core/EventDispatcher.h"
#include "game/data/GameConfigUpdate.h"
#include "game/data/GameDataManager.h"
#include "game/data/StaticDatas.h"
#include "game/data/Texts.h"
#include "game/data/UserData.h"
#include "game/data/UserDataLinks.h"
#include "game/hud/BattleHUDPanel.h"
#include "game/meta/CenterOnChild.h"
#include "game/meta/CommentPanel.h"
#include "game/meta/GuideManager.h"
#include "game/meta/GuidePanel.h"
#include "game/meta/MaxLevelWeaponTrialPanel.h"
#include "game/meta/MessageBoxModel.h"
#include "game/meta/UpgradeWeaponPanel.h"
#include "game/meta/WeaponListPanel.h"
#include "game/meta/WeaponUpgradeOverPanel.h"
#include "game/meta/quests/QuestsPanel.h"
#include "game/meta/rescue/RescuePanel.h"
#include "game/meta/rewards/BonusFlyer.h"
#include "game/meta/rewards/IdleEarnings.h"
#include "game/meta/rewards/LoginRewardPanel.h"
#include "game/meta/rewards/SpinWheel.h"
#include "game/meta/talents/PassiveTalentPanel.h"
#include "game/services/GameHelperAnalytics.h"
#include "game/services/ShakeManager.h"

namespace duskline {

// The cases have no default, and the last return catches values outside the enum: a GameState cast
// from 3 gives "Ready".
const char* GameStateName(GameState state) {
  switch (state) {
    case GameState::Ready: return "Ready";
    case GameState::Playing: return "Playing";
    case GameState::LevelUp: return "LevelUp";
    case GameState::Lost: return "Lost";
  }
  return "Ready";
}

// The strings are keys of their own and need not match the members: "MapItem" binds
// MapItemTemplate and "BattleHUDPanel" binds BattleHUD. Renaming a member therefore does not call
// for a new key.
void GameMenu::Describe(dusk::Schema<GameMenu>& schema) {
  schema.Field("TextCoin", &GameMenu::TextCoin)
      .Field("TextBattleCoin", &GameMenu::TextBattleCoin)
      .Field("TextDiamond", &GameMenu::TextDiamond)
      .Field("ImgCoin", &GameMenu::ImgCoin)
      .Field("ImgBattleCoin", &GameMenu::ImgBattleCoin)
      .Field("TalentLock", &GameMenu::TalentLock)
      .Field("TalentUpLevel", &GameMenu::TalentUpLevel)
      .Field("RescueRedDot", &GameMenu::RescueRedDot)
      .Field("MainAchieveRedDot", &GameMenu::MainAchieveRedDot)
      .Field("MapScrollView", &GameMenu::MapScrollView)
      .Field("MapContent", &GameMenu::MapContent)
      .Field("MapItem", &GameMenu::MapItemTemplate)
      .Field("ImgMapArrowUp", &GameMenu::ImgMapArrowUp)
      .Field("ImgMapArrowDown", &GameMenu::ImgMapArrowDown)
      .Field("TextBigLevelUp", &GameMenu::TextBigLevelUp)
      .Field("TextBigLevelMiddle", &GameMenu::TextBigLevelMiddle)
      .Field("TextBigLevelDown", &GameMenu::TextBigLevelDown)
      .Field("TextMapUnlockLevel", &GameMenu::TextMapUnlockLevel)
      .Field("BtnStartGame", &GameMenu::BtnStartGame)
      .Field("CGLogoUp", &GameMenu::CGLogoUp)
      .Field("CGLogoDown", &GameMenu::CGLogoDown)
      .Field("menuPanel", &GameMenu::menuPanel)
      .Field("LoadingMask", &GameMenu::LoadingMask)
      .Field("ChangeScenesLoading", &GameMenu::ChangeScenesLoading)
      .Field("SlotButtons", &GameMenu::SlotButtons)
      .Field("BtnTalent", &GameMenu::BtnTalent)
      .Field("BtnPlay", &GameMenu::BtnPlay)
      .Field("BtnClearData", &GameMenu::BtnClearData)
      .Field("GroupTextFps", &GameMenu::GroupTextFps)
      .Field("GrenadeArea", &GameMenu::GrenadeArea)
      .Field("BattleHUDPanel", &GameMenu::BattleHUD)
      .Field("UICamera", &GameMenu::UICamera)
      .Field("WeaponListPanel", &GameMenu::WeaponListPanel)
      .Field("UpgradeWeaponPanel", &GameMenu::UpgradeWeaponPanel)
      .Field("WeaponUpgradeOverPanel", &GameMenu::WeaponUpgradeOverPanel)
      .Field("MaxLevelWeaponTrialPanel", &GameMenu::MaxLevelWeaponTrialPanel)
      .Field("GuidePanel", &GameMenu::GuidePanel)
      .Field("QuestsPanel", &GameMenu::QuestsPanel)
      .Field("LoginRewardPanel", &GameMenu::LoginRewardPanel)
      .Field("MultiplicityEarningPanel", &GameMenu::MultiplicityEarningPanel)
      .Field("GroupUFO", &GameMenu::GroupUFO)
      .Field("UFOBonusPanel", &GameMenu::UFOBonusPanel)
      .Field("SpinWheelPanel", &GameMenu::SpinWheelPanel)
      .Field("ColorCoinEnough", &GameMenu::ColorCoinEnough)
      .Field("ColorCoinNotEnough", &GameMenu::ColorCoinNotEnough)
      .Field("ShadowColorCoinEnough", &GameMenu::ShadowColorCoinEnough)
      .Field("ShadowColorCoinNotEnough", &GameMenu::ShadowColorCoinNotEnough)
      .Field("SettingPanel", &GameMenu::SettingPanel)
      .Field("CommentPanel", &GameMenu::CommentPanel)
      .Message("Play", &GameMenu::Play)
      .Message("OnClickBackToMain", &GameMenu::OnClickBackToMain)
      .Message("OnClickBtnSetting", &GameMenu::OnClickBtnSetting)
      .Field("PassiveTalentPanel", &GameMenu::PassiveTalentPanel)
      .Field("RescuePanel", &GameMenu::RescuePanel)
      .Message("OnClickShowPassiveTalent", &GameMenu::OnClickShowPassiveTalent)
      .Message("OnClickShowRescue", &GameMenu::OnClickShowRescue)
      .Message("OnClickMainMenuLockIcon", &GameMenu::OnClickMainMenuLockIcon)
      .Message("OnClickShowSpinWheel", &GameMenu::OnClickShowSpinWheel);
}

int GameMenu::Coin() const { return UserData::Coin; }
// Writes the profile's value and nothing else: the counters are not redrawn and no save is made,
// so a caller that needs either must see to it.
void GameMenu::SetCoin(int coin) { UserData::Coin = coin; }
int GameMenu::Diamond() const { return UserData::Diamond; }
void GameMenu::SetDiamond(int diamond) { UserData::Diamond = diamond; }
bool GameMenu::EnableVoice() const { return UserData::EnableVoice; }
bool GameMenu::EnableShake() const { return UserData::EnableShake; }
bool GameMenu::EnableSound() const { return UserData::EnableSound; }
bool GameMenu::IsCenterCrosshair() const { return UserData::IsCenterCrosshair; }

// One list serves both directions, so an event added here is also removed at destruction. The
// listeners are not kept: removal builds them again from the same object and method.
void GameMenu::SubscribeEvents(bool add) {
  auto hook = [add](std::string_view name, EventListener listener) {
    if (add) {
      EventDispatcher::AddEventListener(name, listener);
    } else {
      EventDispatcher::RemoveEventListener(name, listener);
    }
  };
  hook(Texts::EventShowLoading, EventListener(*this, &GameMenu::ShowLoading));
  hook(Texts::EventSpinRewardDiamond, EventListener(*this, &GameMenu::OnSpinRewardDiamond));
  hook(Texts::EventSpinRewardCoin, EventListener(*this, &GameMenu::OnSpinRewardCoin));
  hook(Texts::EventShowChangeScenesLoading, EventListener(*this, &GameMenu::ShowChangeScenesLoading));
  // The closing of the loading screen is the cue for the battle, so this event leads to GoToPlay
  // and not to a method that merely hides something.
  hook(Texts::EventCloseChangeScenesLoading, EventListener(*this, &GameMenu::GoToPlay));
  hook(Texts::EventOnUserLevelUp, EventListener(*this, &GameMenu::UpdateUserLevel));
  hook(Texts::EventShowUpgradeWeaponPanel, EventListener(*this, &GameMenu::ShowUpgradeWeaponPanel));
  hook(Texts::EventShowWeaponUpgradeOverPanel, EventListener(*this, &GameMenu::ShowWeaponUpgradeOverPanel));
  hook(Texts::EventShowCollectDailyEarnings, EventListener(*this, &GameMenu::ShowCollectDailyEarnings));
  hook(Texts::EventOnClickUFO, EventListener(*this, &GameMenu::ShowUFOBonusPanel));
}

void GameMenu::OnCreated() {
  // Published before the steps below, so that code they reach through Instance() already finds
  // this menu.
  instance_ = this;
  // A new menu (a new process, or the first scene loaded again) starts the tutorial's run state afresh; the screens
  // it shows from here on register their controls again.
  GuideManager::Instance().Reset();
  isStarted = false;
  IsSceneLoading = false;
  dusk::AudioListener::SetPaused(!EnableVoice());
  ShowCoinTexts();
  UpdateUserLevel();
  // Shown once so that the HUD subscribes its events; its first frame hides it again (OnStart_).
  if (BattleHUDPanel* hud = BattleHUD.Get()) hud->Owner().SetActive(true);
  SubscribeEvents(true);
  UpdateGameConfig();
  if (dusk::SceneObject* area = GrenadeArea.Get()) {
    if (dusk::SceneObject* bg = area->FindChild("Bg")) grenadeCancelArea_ = bg->GetComponent<dusk::RectTransform>();
  }
  // Together with the day number stored below this is the starting point of OnlineDateChecker: its
  // first check comes ten seconds later, and the day on which the menu was created does not count
  // as a new one.
  lastDateCheckTime_ = dusk::GameTime().time;
  GuideManager::Instance().GuideObjectDic[GuideObject::PlayBtn] = BtnPlay;
  lastDateCheckDay_ = UserData::Clock().Today().DayNumber();
  if (CenterOnChild* list = MapScrollView.Get()) {
    // The callback holds a Ref and resolves it at each call, so a drag that ends without a menu is
    // ignored.
    dusk::Ref<GameMenu> self(this);
    list->ActionOnEndDrag = [self](int index) {
      if (GameMenu* menu = self.Get()) menu->OnScrollViewEndDrag(index);
    };
  }
  // The profile asks the wallet and the run through these while the menu lives.
  UserData::links.PayCoin = [](int change, const std::string& reason) {
    // These callbacks capture no menu but ask Instance() each time. They therefore follow a
    // replaced menu, and without one they do nothing or answer with 0 or an empty list.
    if (GameMenu* menu = Instance()) menu->PayCoin(change, reason);
  };
  UserData::links.UpdateRedDot = [] {
    if (GameMenu* menu = Instance()) menu->UpdateRedDot();
  };
  UserData::links.LevelPlaySeconds = [] { return Instance() ? Instance()->LevelPlaySeconds : 0; };
  UserData::links.LevelUseWeaponIds = [] { return Instance() ? Instance()->LevelUseWeaponIds : std::vector<int>{}; };
  UserData::links.CurrentMapId = [] {
    GameMenu* menu = Instance();
    // 0 stands for both "no menu" and "no map chosen yet".
    return menu && menu->CurrentBigMapInfo ? menu->CurrentBigMapInfo->Id : 0;
  };
  UserData::links.ShowMessageBox = [](const std::string& content, std::function<void()> onOk) {
    MessageBoxModel model;
    model.Content = content;
    model.OKCallback = std::move(onOk);
    EventDispatcher::TriggerEvent(Texts::EventShowMessageBox, true, model);
  };
  ConfigServices().refreshMenu = [] {
    GameMenu* menu = Instance();
    // False tells the caller that no menu was there to take up the new config.
    if (!menu) return false;
    menu->UpdateUserLevel();
    menu->UpdateGameConfig();
    return true;
  };
}

void GameMenu::OnStart() {
  if (BattleHUDPanel* hud = BattleHUD.Get())
    GuideManager::Instance().GuideObjectDic[GuideObject::PlayCtrlPanel] = hud->Owner().FindChild("AimPad");
  GuideManager::Instance().GuideObjectDic[GuideObject::TalentBtn] = BtnTalent;
  GameHelper::LogEventWithHeader("vq_module_conversion", {{"module_id", "2"}, {"module_name", "主界面显示"}});
  int big = 1;
  // Returns the sub-level and hands the big level back through `big`; both go into the header of
  // the analytics events.
  int sub = GameDataManager::ExchangeTotalLevelToBigSub(UserData::AdditionalLevel, false, big);
  int level = UserData::AdditionalLevel;
  GameHelper::SetEventHeader(level, level, big, big, sub, sub);
  OnStart_();
  // The listeners were subscribed in OnCreated, so this first announcement of the level reaches
  // the menu's own handlers as well as others.
  EventDispatcher::TriggerEvent(Texts::EventOnAdditionalLevelChanged);
  state = GameState::Ready;
  // Time scale and fixed step belong to the world and not to this scene, so values left by a
  // battle would otherwise carry over into the menu.
  dusk::World::Get().SetTimeScale(1);
  dusk::World::Get().SetFixedDeltaTime(StaticDatas::DefualtFixedDeltaTime);
  IsSnapshotRestoring = false;
  OnUpdateMapMenu();
  StartRoutine(StartCompletion());
}

// Runs the part of the start that must wait a frame. isStarted turns true only after OnStartEnd
// has returned, and the map list, filled from OnStart, is shown last. Disabling the menu during
// that frame stops the routine, and isStarted then stays false.
dusk::Routine GameMenu::StartCompletion() {
  co_await dusk::NextFrame();
  GameHelper::LogEventWithHeader("vq_module_conversion", {{"module_id", "2"}, {"module_name", "主界面显示"}});
  OnStartEnd();
  isStarted = true;
  if (CenterOnChild* list = MapScrollView.Get()) list->Owner().SetActive(true);
}

void GameMenu::OnStart_() {
  dusk::log::Info("OnStart");
  // The track is requested even when music is off, then at volume 0.
  if (AudioController* audio = AudioController::Instance())
    audio->BGMPlay(Texts::SoundPathMenuBGM, EnableSound() ? 1.0f : 0.0f);
  if (BattleHUDPanel* hud = BattleHUD.Get()) hud->Owner().SetActive(false);
  IsUpdateUserLevel = false;
  GameDataManager::IsFromBattleResult = false;
  CheckGDPR();
  UpdateRedDot();
}

// Both flags must be set for the early return. The menu's own flag starts false in each new menu,
// so a profile that already holds the consent does not by itself skip the save.
void GameMenu::CheckGDPR() {
  // Consent is granted without asking; the profile keeps it.
  if (IsGDPRAgreed && UserData::IsGDPRAgreed) return;
  IsGDPRAgreed = true;
  UserData::IsGDPRAgreed = true;
  UserData::SaveUserData();
}

void GameMenu::OnFrame() {
  float now = dusk::GameTime().time;
  // The mark moves to the current time and not by a fixed 60 s, so a long gap logs one event: with
  // the mark at 60, a frame at 185 logs once and the next is due at 245.
  if (now - lastSendOnlineEventTime_ >= 60.0f) {
    lastSendOnlineEventTime_ = now;
    GameHelper::LogEvent(Texts::StatisticsEventOnlineTime);
  }
  // Limits the haptic calls: at the default interval of 0.2 s, DoShake runs at most five times per
  // second of game time.
  if (now - lastShakeTime >= ShakeMinInterval) {
    lastShakeTime = now;
    ShakeManager::DoShake();
  }
  OnlineDateChecker();
  GuideManager::Instance().OnUpdate();
  // A rate panel that could not open yet is tried again in each idle frame for as long as the flag
  // stays set.
  if (rateWaiting_ && IsIdle()) CheckRateShown();
}

void GameMenu::OnAfterFrame() { GuideManager::Instance().OnLateUpdate(); }

void GameMenu::OnlineDateChecker() {
  float now = dusk::GameTime().time;
  // Reading the calendar is limited to once in ten seconds, so a new day may be noticed up to
  // about that much game time late.
  if (now - lastDateCheckTime_ < 10.0f) return;
  lastDateCheckTime_ = now;
  int64_t today = UserData::Clock().Today().DayNumber();
  // Tests for a different day and not a later one: a clock set back from day 100 to day 99 also
  // refreshes the daily data.
  if (today == lastDateCheckDay_) return;
  lastDateCheckDay_ = today;
  // The data is refreshed before the event and the red dots, so listeners and dots see the new
  // day's values.
  UserData::RefreshDailyData();
  EventDispatcher::TriggerEvent(Texts::EventOnlineNewDay);
  UpdateRedDot();
}

// Losing focus is treated as a possible end of the session, since a mobile system may end a
// background app without another call. The profile is saved first, then the quit event is logged
// with the state and level; regaining focus does nothing.
void GameMenu::OnApplicationFocus(bool focused) {
  if (focused) return;
  UserData::SaveUserData();
  GameHelper::LogEvent(
      UserData::IsNewUser ? Texts::StatisticsEventQuitGameNewUer : Texts::StatisticsEventQuitGameOldUer,
      {{"state", GameStateName(state)}, {"level", UserData::AdditionalLevel}});
}

void GameMenu::OnDisabled() {
  // Disabling stopped the routine that was to save this frame's wallet changes.
  if (!saveQueued_) return;
  // The stopped routine can no longer clear the flag itself; left set, it would claim a save that
  // is not coming.
  saveQueued_ = false;
  if (!quitting_) UserData::SaveIfDue();
}

void GameMenu::OnDestroyed() {
  if (CenterOnChild* list = MapScrollView.Get()) list->ActionOnEndDrag = nullptr;
  // Saved while the links are still installed, before the teardown below removes them.
  if (!quitting_) UserData::SaveUserData();
  SubscribeEvents(false);
  // When the first scene is loaded again, a new menu may be published before the old one is
  // destroyed. The instance and links are then the new menu's, and the old one must leave them
  // alone.
  if (instance_ == this) {
    instance_.Reset();
    UserData::links.PayCoin = nullptr;
    UserData::links.UpdateRedDot = nullptr;
    UserData::links.LevelPlaySeconds = nullptr;
    UserData::links.LevelUseWeaponIds = nullptr;
    UserData::links.CurrentMapId = nullptr;
    UserData::links.ShowMessageBox = nullptr;
    ConfigServices().refreshMenu = nullptr;
  }
}

// The menu and the battle HUD show the same wallet, so both coin counters get one string. A
// counter that is not set is skipped.
void GameMenu::ShowCoinTexts() {
  std::string coins = std::to_string(Coin());
  if (dusk::Text* text = TextCoin.Get()) text->SetText(coins);
  if (dusk::Text* text = TextBattleCoin.Get()) text->SetText(coins);
  if (dusk::Text* text = TextDiamond.Get()) text->SetText(std::to_string(Diamond()));
}

void GameMenu::UpdateUserLevel() {
  // The talent module is always open.
  if (dusk::SceneObject* lock = TalentLock.Get()) lock->SetActive(false);
}

// Called at creation and again from refreshMenu, so changed config switches show or hide these
// objects without a reload of the scene.
void GameMenu::UpdateGameConfig() {
  if (dusk::SceneObject* button = BtnClearData.Get()) button->SetActive(StaticDatas::ShowClearData);
  if (dusk::SceneObject* fps = GroupTextFps.Get()) fps->SetActive(StaticDatas::ShowFPS);
}

}  // namespace duskline
