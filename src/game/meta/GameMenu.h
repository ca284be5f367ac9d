#pragma once
// The main menu and the game state: one component of the persistent first scene, published while it lives. It runs
// the road of every battle (Play, the additive load of the map's scene, the battle start, the sub-level results,
// victory or defeat, back to the menu), keeps the run's caches that battle code and the result panels read, owns the
// wallet (every coin or diamond change goes through it and saves the profile), the red dots and the prompts, and
// the map list with its panel stack.
//
// The code is split by concern: GameMenu.cpp (life cycle, frame), GameMenuFlow.cpp (the battle road),
// GameMenuWallet.cpp (wallet, red dots, prompts), GameMenuMapList.cpp (map list, panels, small handlers),
// GameMenuWeapons.cpp (the weapon panels it shows, the end of the max-level trial), GameMenuRewards.cpp (the time
// rewards, the bonus flyer and the wheel).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace dusk {
class Camera;
class CanvasGroup;
class Image;
class RectTransform;
class SceneLoad;
class SceneObject;
class Text;
}  // namespace dusk

namespace duskline {

struct BigMapInfo;
class BattleHUDPanel;
class CenterOnChild;
class GuidePanel;
class CommentPanel;
class MapItem;
class MaxLevelWeaponTrialPanel;
class QuestsPanel;
class PassiveTalentPanel;
class RescuePanel;
class UpgradeWeaponPanel;
class WeaponListPanel;
class WeaponUpgradeOverPanel;
class LoginRewardPanel;
class MultiplicityEarningPanel;
class GroupUFO;
class UFOBonusPanel;
class SpinWheel;

/// There is no 3 or 4.
enum class GameState { Ready = 0, Playing = 1, LevelUp = 2, Lost = 5 };

/// "Ready", "Playing", "LevelUp" or "Lost".
const char* GameStateName(GameState state);

class GameMenu final : public dusk::Component {
 public:
  /// The menu, or none before it exists and after it is destroyed.
  static GameMenu* Instance() { return instance_.Get(); }

  // ---- Scene references
  dusk::Ref<dusk::Text> TextCoin;        ///< The menu's coin counter.
  dusk::Ref<dusk::Text> TextBattleCoin;  ///< The battle HUD's coin counter.
  dusk::Ref<dusk::Text> TextDiamond;     ///< The menu's diamond counter.
  dusk::Ref<dusk::Image> ImgCoin;        ///< Where reward fly effects end.
  dusk::Ref<dusk::Image> ImgBattleCoin;
  dusk::Ref<dusk::SceneObject> TalentLock;
  dusk::Ref<dusk::SceneObject> TalentUpLevel;  ///< Never driven: stays hidden.
  dusk::Ref<dusk::SceneObject> RescueRedDot;
  dusk::Ref<dusk::SceneObject> MainAchieveRedDot;
  dusk::Ref<CenterOnChild> MapScrollView;
  dusk::Ref<dusk::RectTransform> MapContent;
  dusk::Ref<dusk::SceneObject> MapItemTemplate;  ///< One entry of the map list, cloned per map.
  dusk::Ref<dusk::SceneObject> ImgMapArrowUp;
  dusk::Ref<dusk::SceneObject> ImgMapArrowDown;
  dusk::Ref<dusk::Text> TextBigLevelUp;
  dusk::Ref<dusk::Text> TextBigLevelMiddle;
  dusk::Ref<dusk::Text> TextBigLevelDown;
  dusk::Ref<dusk::Text> TextMapUnlockLevel;
  dusk::Ref<dusk::SceneObject> BtnStartGame;
  dusk::Ref<dusk::CanvasGroup> CGLogoUp;
  dusk::Ref<dusk::CanvasGroup> CGLogoDown;
  dusk::Ref<dusk::SceneObject> menuPanel;
  dusk::Ref<dusk::SceneObject> LoadingMask;
  dusk::Ref<dusk::SceneObject> ChangeScenesLoading;
  dusk::Ref<dusk::SceneObject> SlotButtons;
  dusk::Ref<dusk::SceneObject> BtnTalent;
  dusk::Ref<dusk::SceneObject> BtnPlay;
  dusk::Ref<dusk::SceneObject> BtnClearData;
  dusk::Ref<dusk::SceneObject> GroupTextFps;
  dusk::Ref<dusk::SceneObject> GrenadeArea;  ///< Holds the grenade bar; its child "Bg" is the cancel area.
  dusk::Ref<BattleHUDPanel> BattleHUD;       ///< The battle HUD panel (its object is shown for a battle).
  dusk::Ref<dusk::Camera> UICamera;
  dusk::Ref<duskline::WeaponListPanel> WeaponListPanel;
  dusk::Ref<duskline::UpgradeWeaponPanel> UpgradeWeaponPanel;
  dusk::Ref<duskline::WeaponUpgradeOverPanel> WeaponUpgradeOverPanel;
  dusk::Ref<duskline::MaxLevelWeaponTrialPanel> MaxLevelWeaponTrialPanel;
  dusk::Ref<duskline::GuidePanel> GuidePanel;  ///< Hosts the tutorial overlays.
  dusk::Ref<dusk::SceneObject> SettingPanel;
  dusk::Ref<duskline::CommentPanel> CommentPanel;
  dusk::Ref<duskline::QuestsPanel> QuestsPanel;
  dusk::Ref<duskline::PassiveTalentPanel> PassiveTalentPanel;
  dusk::Ref<duskline::RescuePanel> RescuePanel;
  dusk::Ref<duskline::LoginRewardPanel> LoginRewardPanel;
  dusk::Ref<duskline::MultiplicityEarningPanel> MultiplicityEarningPanel;
  dusk::Ref<duskline::GroupUFO> GroupUFO;
  dusk::Ref<duskline::UFOBonusPanel> UFOBonusPanel;
  dusk::Ref<duskline::SpinWheel> SpinWheelPanel;  ///< Opened by its menu button.

  // ---- Game state and run caches (32-bit, reset at every battle start)
  GameState state = GameState::Ready;
  int LevelCacheNormalKillCount = 0;
  int LevelCacheHeadKillCount = 0;
  int LevelCacheNormalKillCoin = 0;
  int LevelCacheHeadKillCoin = 0;
  int LevelCacheDiamond = 0;
  int LevelPlaySeconds = 0;  ///< Whole seconds of the finished run.
  std::vector<int> LevelUseWeaponIds;
  int WaveCacheCoin = 0;
  int WaveCacheDiamond = 0;
  int WaveCacheExtraCoin = 0;
  int WaveCacheExtraDiamond = 0;
  std::vector<int> AchieveFinished;  ///< Achievements finished and not yet rewarded.

  bool IsGDPRAgreed = false;
  bool IsUpdateUserLevel = false;  ///< The end-of-run bookkeeping already ran.
  /// A saved battle is being restored: no analytics meanwhile. Nothing sets it.
  bool IsSnapshotRestoring = false;
  float PlayStartTime = 0;        ///< Game-time seconds at battle start.
  float ShakeMinInterval = 0.2f;  ///< s between two haptic pulses.
  float lastShakeTime = 0;        ///< Scaled s of the last pulse.
  /// The chosen map; its slot weapons replace the saved slots in a battle.
  const BigMapInfo* CurrentBigMapInfo = nullptr;
  bool isStarted = false;
  int CurrentSubLevel = 0;  ///< Within the big map, from 0.
  bool IsSceneLoading = false;
  dusk::Color ColorCoinEnough{1, 1, 1, 1};
  dusk::Color ColorCoinNotEnough{1, 0.3f, 0.25f, 1};
  dusk::Color ShadowColorCoinEnough{0, 0, 0, 0.5f};
  dusk::Color ShadowColorCoinNotEnough{0.3f, 0, 0, 0.5f};

  // ---- Prompt flags
  bool IsShowingLoginRewardPanel = false;
  bool IsShowingQuickUnlockWeapon = false;
  bool IsShowingWeaponCanTrial = false;
  bool HasSeenWeaopnTrialVideo = false;
  /// The battle runs as the trial of one weapon at its top level.
  bool IsChooseTrialWeapon = false;
  int ShowingWeaponCanTrialId = 0;
  int ShowingWeaponCanTrialSlotId = 0;
  bool IsShowingWaveResult = false;  ///< The spawner waits while it is set.
  bool IsShowingRate = false;

  /// Open menu panels; the last one is the visible top.
  std::vector<dusk::Ref<dusk::SceneObject>> ActivePanelList;
  std::vector<dusk::Ref<MapItem>> mapItems;

  // ---- Profile settings, read and written directly
  int Coin() const;
  void SetCoin(int coin);
  int Diamond() const;
  void SetDiamond(int diamond);
  bool EnableVoice() const;  ///< Sound effects.
  bool EnableShake() const;  ///< Vibration.
  bool EnableSound() const;  ///< Music.
  bool IsCenterCrosshair() const;

  static void Describe(dusk::Schema<GameMenu>& schema);

  // ---- The battle road (GameMenuFlow.cpp)
  /// The Play button: starts a battle on `CurrentBigMapInfo`. Ignored unless the menu is idle.
  void Play();
  /// The sub-level within the map for a player level: never negative.
  static int SubLevelFor(int playerLevel, const BigMapInfo& map);
  void LoadSceneBG(bool isRestore);
  void GoToPlay();
  void Initialize();
  void ShowSubLevelResultPanel();
  void ToWin();
  void ShowWinPanel();
  void ToLost();
  void ShowLosePanel();
  /// 0 quit, 1 succeeded, 2 failed; any other value does nothing.
  void OnClickBackToMain(int quitType);
  /// `result`: "success", "fail" or "uncompleted".
  void DoBackToMain(const std::string& result);
  void Restart();
  void UpdateUserLevel();
  void UpdateGameConfig();
  void GameOverUpdateLevel();

  // ---- Wallet, red dots and prompts (GameMenuWallet.cpp)
  void AddCoin(int coin);
  void AddDiamond(int diamond);
  void PayCoin(int coin, const std::string& method);
  void PayDiamond(int diamond, const std::string& method);
  void AddLevelCacheCoin(int coin, bool isHeadKill, bool report);
  void AddLevelCacheDiamond(int diamond, bool report);
  void OnSpinRewardCoin(int count, const std::string& method);
  void OnSpinRewardDiamond(int count, const std::string& method);
  void UpdateRedDot();
  void UpdateRescueRedDot();
  void OnRefreshMainMenu();
  void OnStartEnd();
  /// Offers the best newly unlockable weapon once; false when there was none.
  bool TriggerQuickUnlockWeapon();
  void TriggerWeaponMaxLevelFreeTrial();
  /// The weapon of the next max-level trial offer and, through `slotId`, its slot.
  int GetTrialWeaponId(int& slotId);

  // ---- Map list, panels and small handlers (GameMenuMapList.cpp)
  void OnUpdateMapMenu();
  void OnScrollViewEndDrag(int index);
  void ReleaseMapItem();
  void OnPanelOpen(dusk::SceneObject* panel);
  void OnPanelClose(dusk::SceneObject* panel);
  void ShowChangeScenesLoading();
  void ShowLoading(bool show);
  void ShowUpgradeWeaponPanel(int weaponId);
  void ShowWeaponUpgradeOverPanel(int weaponId);
  void ShowMaxLevelWeaponTrialPanel(int weaponId);
  /// Ends the max-level trial; a current slot the player does not own (the trial's) goes back to slot 0.
  void ClearTrialFlags();
  /// A touch of the aim pad ended at `screenPoint`: drops the grenade in hand inside the cancel area.
  void CheckCancelGrenade(dusk::Vec2 screenPoint);
  void OnClickShowPassiveTalent();
  void OnClickShowRescue();
  /// A tap on a locked map's lock: the tip that says what opens it, shown by the menu's tip messages.
  void OnClickMainMenuLockIcon();

  // ---- Settings, the rate panel and the privacy agreement (GameMenuSettings.cpp)
  void OnClickBtnSetting();
  /// On the return to the menu: opens the rate panel once for each level of `OpenCommentGuidePassedLevel` the
  /// player has reached, and only when the settings name a store page.
  void CheckRateShown();
  /// The player accepted the user agreement and privacy policy: stored and saved, then `success`.
  void StartPrivateAgree(const std::function<void()>& success, const std::function<void()>& close);
  /// Asks whether the player really refuses the agreement: cancel runs `cancelHandler`, the other button quits.
  void PrivateQuitTip(std::function<void()> cancelHandler);

  // ---- Time rewards, the bonus flyer and the wheel (GameMenuRewards.cpp)
  void OpenLoginRewardPanel();
  void CloseLoginRewardPanel();
  void ShowCollectDailyEarnings();
  void ShowUFOBonusPanel();
  /// The wheel's menu button: a spin for a video, its ratio slices based on a level's kill coins.
  void OnClickShowSpinWheel();

  /// The map index in view that the start button belongs to: the current map's.
  int CurrentMapIndex() const;
  /// The menu is up with no battle loading, loaded or running: what Play needs, and when the backdrop shows.
  bool IsIdle() const;

 protected:
  void OnCreated() override;
  void OnStart() override;
  void OnFrame() override;
  void OnAfterFrame() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override { quitting_ = true; }
  void OnDisabled() override;
  void OnDestroyed() override;

 private:
  void OnStart_();
  void CheckGDPR();
  void OnlineDateChecker();
  void ShowCoinTexts();
  /// The profile save of a coin or diamond change: at the end of the frame when one is running, one save for every
  /// change of the frame; at once otherwise.
  void SaveWallet();
  dusk::Routine SaveAtEndOfFrame();
  void ReleaseMainUI();
  dusk::Routine SetSceneActive(std::shared_ptr<dusk::SceneLoad> operation, const BigMapInfo* map, bool isRestore);
  dusk::Routine StartCompletion();
  dusk::Routine DelayedSpinCredit(int count, std::string method, bool coins);
  /// The map's scene could not be had: logs, clears the loading state and returns to the menu.
  void FailSceneLoad(const std::string& why);
  void SubscribeEvents(bool add);

  float lastSendOnlineEventTime_ = 0;
  float lastDateCheckTime_ = 0;
  int64_t lastDateCheckDay_ = 0;  ///< Day number of the last checked date.
  dusk::Ref<dusk::RectTransform> grenadeCancelArea_;
  std::string loadedSceneName_;  ///< The map scene this battle loaded; empty when none.
  /// The application is quitting: the host has flushed and closed the store, which a save would open again.
  bool quitting_ = false;
  bool saveQueued_ = false;   ///< SaveAtEndOfFrame is waiting for the end of this frame.
  bool rateWaiting_ = false;  ///< The rate panel is due and waits for a tutorial step or the login panel to end.

  static inline dusk::Ref<GameMenu> instance_;
};

}  // namespace duskline
