// The road of one battle: Play, the map scene's load, the battle start, the results and the way back to the menu.

#include <cmath>
#include <string>
#include <string_view>

#include "engine/animation/ClipAnimation.h"
#include "engine/assets/SceneLoader.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/battle/BattleSnapshot.h"
#include "game/battle/GameWorld.h"
#include "game/characters/Actor.h"
#include "game/core/AudioController.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameHelper.h"
#include "game/data/GameDataManager.h"
#include "game/data/Texts.h"
#include "game/data/UserData.h"
#include "game/data/UserDataLinks.h"
#include "game/hud/BattleHUDPanel.h"
#include "game/meta/GameMenu.h"
#include "game/meta/GuideManager.h"
#include "game/meta/quests/QuestsPanel.h"
#include "game/meta/rewards/BonusFlyer.h"
#include "game/meta/talents/PassiveTalentPanel.h"
#include "game/services/GameHelperAnalytics.h"
#include "game/weapons/BaseGun.h"
#include "game/weapons/CharacterInventory.h"

namespace duskline {
namespace {

// Sent as "ectype_type" with both the start and the end event of a battle, so the two carry the
// same mode.
constexpr const char* kCasualMode = "休闲模式";
/// The battle's own music, which takes over from the menu's when a battle starts.
constexpr std::string_view kBattleMusic = "Audio/Music/Battle";

// No chosen map is reported as id 0, so the analytics calls need no null check of their own.
int MapId(const BigMapInfo* map) { return map ? map->Id : 0; }

/// The resource path of a map's scene file.
std::string MapScenePath(const BigMapInfo& map) { return "Maps/" + map.SceneName + "/" + map.SceneName; }

void PlayButtonSound() {
  if (AudioController* audio = AudioController::Instance()) audio->SoundPlay(Texts::SoundPathBtnNormal);
}

}  // namespace

// Turns the player's level into a zero-based sub-level of the map. With an unlock level of 10 and
// 5 waves, level 12 gives 2, and level 17 has an offset of 7, which wraps to 7 % 5 = 2.
int GameMenu::SubLevelFor(int playerLevel, const BigMapInfo& map) {
  // Below the map's unlock level (no map unlocked yet) the offset would be negative: the first sub-level then.
  int offset = std::max(0, playerLevel - map.UnlockLevel);
  // A wave count of 0 must skip the modulo, which would divide by zero; the offset is then
  // returned unwrapped.
  if (map.WaveCount != 0 && offset >= map.WaveCount) return offset % map.WaveCount;
  return offset;
}

// The scene name is part of the test because the state stays Ready until GoToPlay runs Initialize:
// between the tap on Play and that moment only the name and the loading flag tell that a battle is
// on its way.
bool GameMenu::IsIdle() const { return state == GameState::Ready && !IsSceneLoading && loadedSceneName_.empty(); }

// Starts a battle on the chosen map. It only prepares and launches the load: SetSceneActive
// finishes that over later frames, and GoToPlay later switches the menu to Playing.
void GameMenu::Play() {
  // A second tap, or one during a battle, changes nothing.
  if (!IsIdle()) return;
  // Checked before anything is released, so that a refused start leaves the menu as it was.
  if (!CurrentBigMapInfo) {
    dusk::log::Error("Play: no map is chosen");
    return;
  }
  IsShowingWaveResult = false;
  if (dusk::SceneObject* slots = SlotButtons.Get()) slots->SetActive(false);
  ReleaseMainUI();
  // Fixed here for the whole battle; the wave and score reported on the way back are this value
  // plus one.
  CurrentSubLevel = SubLevelFor(UserData::AdditionalLevel, *CurrentBigMapInfo);
  if (GameWorld* world = GameWorld::Instance()) world->NewPlay();
  LoadSceneBG(IsSnapshotRestoring);
  GuideManager::Instance().OnGuideEvent(GuideEvent::OnClickPlay);
  UserData::SaveUserData();
}

// Frees the map entries and the two panels' content for the time of the battle. Restart builds the
// map entries again through OnUpdateMapMenu.
void GameMenu::ReleaseMainUI() {
  ReleaseMapItem();
  if (duskline::QuestsPanel* quests = QuestsPanel.Get()) quests->Release();
  if (duskline::PassiveTalentPanel* talents = PassiveTalentPanel.Get()) talents->Release();
}

void GameMenu::LoadSceneBG(bool isRestore) {
  const BigMapInfo* map = CurrentBigMapInfo;
  if (!map) return;
  std::string path = MapScenePath(*map);
  // Set before the routine starts, so IsIdle turns false at once and a second Play is refused.
  // Restart uses the same path to find the scene to unload, and clears it.
  loadedSceneName_ = path;
  // The battle's music and the zombies' voices render on other threads while the map loads, so that none is still
  // rendering, and taking a core from the battle, in its first frames.
  dusk::LoadClipAsync(kBattleMusic);
  for (const std::string_view voice : Texts::SoundPathsZombie) dusk::LoadClipAsync(voice);
  StartRoutine(SetSceneActive(dusk::SceneLoader::LoadAsync(path), map, isRestore));
}

// Waits for the scene, then hands it to the battle world. The load is held by a shared pointer
// taken by value, which keeps it alive across the frames the routine sleeps. Each failure goes
// through FailSceneLoad and ends the routine, so the loading flag and the loading screen never
// outlast it.
dusk::Routine GameMenu::SetSceneActive(std::shared_ptr<dusk::SceneLoad> operation, const BigMapInfo* map,
                                       bool isRestore) {
  EventDispatcher::TriggerEvent(Texts::EventShowLoading, true);
  IsSceneLoading = true;
  while (!operation->IsDone()) co_await dusk::EndOfFrame();
  // A finished load may still have failed; only the Done state yields a scene, and any other ends
  // in the null branch below.
  dusk::Scene* scene = operation->GetState() == dusk::SceneLoad::State::Done ? operation->GetScene() : nullptr;
  if (!scene) {
    FailSceneLoad("the scene " + operation->Path() + " could not be loaded");
    co_return;
  }
  dusk::World::Get().SetActiveScene(*scene);
  // Looked up after the load, since an instance fetched before the wait could be gone or replaced
  // by now.
  GameWorld* world = GameWorld::Instance();
  if (!world) {
    FailSceneLoad("there is no battle world");
    co_return;
  }
  // A map the battle cannot set up has been logged and torn down by the world.
  if (!world->Play(*map, isRestore)) {
    FailSceneLoad("the battle could not be set up");
    co_return;
  }
  GuideManager::Instance().OnGuideEvent(GuideEvent::StartPlay);
  if (!map->UnitInfos.empty()) world->LoadObstacles(map->UnitInfos);
  // Cleared before the closing events go out: GoToPlay returns at once while this flag is set, so
  // a handler that leads there would otherwise be turned away.
  IsSceneLoading = false;
  EventDispatcher::TriggerEvent(Texts::EventCloseChangeScenesLoading);
  EventDispatcher::TriggerEvent(Texts::EventShowLoading, false);
}

// The common way out of a failed start. It ends the loading state, leaves the battle if the world
// had started one, hides both loading screens and makes sure that the menu is back.
void GameMenu::FailSceneLoad(const std::string& why) {
  dusk::log::Error("Play: {}; back to the menu", why);
  IsSceneLoading = false;
  // A world that has not started a battle has nothing to exit, as when the scene itself could not
  // be loaded.
  if (GameWorld* world = GameWorld::Instance(); world && world->PlayStarted()) world->OnExitBattle();
  EventDispatcher::TriggerEvent(Texts::EventShowLoading, false);
  if (dusk::SceneObject* loading = ChangeScenesLoading.Get()) loading->SetActive(false);
  // The battle world may have brought the menu back already, map scene and all.
  if (state != GameState::Ready || !loadedSceneName_.empty()) Restart();
}

// Switches from the menu to the running battle: music, start event, HUD, then the counters of this
// battle and the Playing state. It does nothing while the scene is still loading.
void GameMenu::GoToPlay() {
  if (IsSceneLoading) return;
  if (AudioController* audio = AudioController::Instance()) {
    audio->BGMStop();
    // With sound off the music still starts, at volume 0.
    audio->BGMPlay(kBattleMusic, EnableSound() ? 1.0f : 0.0f);
  }
  const BigMapInfo* map = CurrentBigMapInfo;
  GameHelper::LogEventWithHeader("vq_start_play", {{"ectype_type", kCasualMode},
                                                   {"ectype_id", MapId(map)},
                                                   {"ectype_name", map ? map->RealShowName() : std::string()}});
  // The start mark for the play time in ToWin and ToLost and for the duration sent by
  // DoBackToMain.
  PlayStartTime = GameHelper::GameTime();
  if (BattleHUDPanel* hud = BattleHUD.Get()) {
    hud->Owner().SetActive(true);
    hud->OnPlay();
  }
  if (dusk::SceneObject* panel = menuPanel.Get()) panel->SetActive(false);
  if (dusk::SceneObject* slots = SlotButtons.Get()) slots->SetActive(false);
  if (duskline::GroupUFO* flyer = GroupUFO.Get()) flyer->DestroyUFO();
  // The per-battle counters must be zeroed before RestoreSnapshot below, or anything it puts back
  // into them would be wiped.
  LevelCacheNormalKillCount = LevelCacheHeadKillCount = 0;
  LevelCacheNormalKillCoin = LevelCacheHeadKillCoin = LevelCacheDiamond = 0;
  LevelPlaySeconds = 0;
  WaveCacheCoin = WaveCacheDiamond = WaveCacheExtraCoin = WaveCacheExtraDiamond = 0;
  Initialize();
  dusk::log::Info("Restore snapshot");
  if (IsSnapshotRestoring) {
    // Dropped before the restore, so that the next Play loads its map as a fresh battle.
    IsSnapshotRestoring = false;
    UserData::RestoreSnapshot();
  }
}

// Logs the state being left, then enters Playing, the state that CheckCancelGrenade asks for.
void GameMenu::Initialize() {
  GameHelper::LogEvent(Texts::StatisticsEventOnMainMenuShow);
  dusk::log::Info("initialize:{}", GameStateName(state));
  state = GameState::Playing;
  if (dusk::SceneObject* mask = LoadingMask.Get()) mask->SetActive(false);
}

void GameMenu::ShowSubLevelResultPanel() {
  if (AudioController* audio = AudioController::Instance()) audio->SoundPlay(Texts::SoundPathWin);
  // The trial flags are cleared before the event, so that its listeners already see the trial
  // ended.
  ClearTrialFlags();
  EventDispatcher::TriggerEvent(Texts::EventUpdateWeaponTrial);
  if (BattleHUDPanel* hud = BattleHUD.Get()) hud->ShowSubLevelResultPanel();
  EventDispatcher::TriggerEvent(Texts::EventUpdateRedDot);
  IsShowingRate = false;
  // At most one offer is made: the free trial is tried only when the quick unlock reports that it
  // did nothing, and during a guide neither is tried.
  if (!GuideManager::Instance().IsGuiding && !TriggerQuickUnlockWeapon()) TriggerWeaponMaxLevelFreeTrial();
}

// Books a won map once: the state doubles as the guard, so a repeated call while in LevelUp
// returns before anything is counted again.
void GameMenu::ToWin() {
  if (state == GameState::LevelUp) return;
  state = GameState::LevelUp;
  // Whole seconds, rounded down: a start at 10.0 and a win at 75.8 give 65.
  LevelPlaySeconds = static_cast<int>(std::floor(GameHelper::GameTime() - PlayStartTime));
  GameOverUpdateLevel();
  // Tells DoBackToMain that the level update has been done, so that it does not run
  // GameOverUpdateLevel again.
  IsUpdateUserLevel = true;
  UserData::PassBigMap(CurrentBigMapInfo);
  UserData::ClearBattleSnapshot();
  // Saved last, so that the passed map and the cleared snapshot go into the same save.
  UserData::SaveUserData();
  ShowWinPanel();
}

void GameMenu::ShowWinPanel() {
  if (AudioController* audio = AudioController::Instance()) audio->SoundPlay(Texts::SoundPathWin);
  if (BattleHUDPanel* hud = BattleHUD.Get()) hud->ShowWinPanel();
  IsShowingRate = false;
}

// Books a lost battle but shows no panel; ShowLosePanel is a separate call.
void GameMenu::ToLost() {
  if (AudioController* audio = AudioController::Instance()) audio->SoundPlay(Texts::SoundPathFailed);
  LevelPlaySeconds = static_cast<int>(std::floor(GameHelper::GameTime() - PlayStartTime));
  GameOverUpdateLevel();
  IsUpdateUserLevel = true;
  state = GameState::Lost;
  if (GameWorld* world = GameWorld::Instance()) world->OnPlayerHurtEnd();
  // The time scale is global, so a slowed or paused battle would otherwise carry over into what
  // follows.
  dusk::World::Get().SetTimeScale(1);
  UserData::ClearBattleSnapshot();
  UserData::SaveUserData();
}

void GameMenu::ShowLosePanel() {
  if (BattleHUDPanel* hud = BattleHUD.Get()) hud->ShowLosePanel();
}

// Maps the quit type to its event and result word: 2 is a failure, 1 a success, 0 a battle left
// midway. Any other value plays the button sound and leaves nothing. Only 1 and 2 mark a battle
// result, which DoBackToMain reads.
void GameMenu::OnClickBackToMain(int quitType) {
  PlayButtonSound();
  int mapId = MapId(CurrentBigMapInfo);
  std::string wave = std::to_string(CurrentSubLevel + 1);
  std::string result;
  switch (quitType) {
    case 2:
      GameHelper::LogEvent(Texts::StatisticsEventOnFailed, {{"wave", wave}, {"map", mapId}});
      GameDataManager::IsFromBattleResult = true;
      result = "fail";
      break;
    case 1:
      GameHelper::LogEvent(Texts::StatisticsEventOnSucceed, {{"level", UserData::AdditionalLevel}, {"map", mapId}});
      GameDataManager::IsFromBattleResult = true;
      UserData::AccumulativeBattleTimeOver = true;
      result = "success";
      break;
    case 0:
      GameHelper::LogEvent(Texts::StatisticsEventOnQuitBattle, {{"wave", wave}, {"map", mapId}});
      result = "uncompleted";
      break;
    default: return;
  }
  DoBackToMain(result);
}

// Leaves the battle in a fixed order: the world exits, levels and quests are updated, the figures
// for the end event are taken, and only then does Restart reset the menu.
void GameMenu::DoBackToMain(const std::string& result) {
  // Only a running battle can be left: a second tap on a result button finds the menu back in Ready.
  if (state == GameState::Ready && loadedSceneName_.empty()) return;
  GameWorld* world = GameWorld::Instance();
  if (world) world->OnExitBattle();
  if (BattleHUDPanel* hud = BattleHUD.Get()) {
    if (auto* anim = hud->Owner().GetComponent<dusk::ClipAnimation>()) anim->Player().Play("PanelClose");
  }
  // Catches a result that neither ToWin nor ToLost has booked. Both flags are reset in Restart, so
  // this must come before it.
  if (!IsUpdateUserLevel && GameDataManager::IsFromBattleResult) GameOverUpdateLevel();
  UpdateUserLevel();
  if (UserData::links.UpdateQuests) UserData::links.UpdateQuests();
  // Time and kills are read before Restart hands the menu over to its next state. The duration is
  // rounded up below, so 65.2 seconds are sent as 66, while LevelPlaySeconds rounds down.
  float elapsed = GameHelper::GameTime() - PlayStartTime;
  int kills = LevelCacheHeadKillCount + LevelCacheNormalKillCount;
  Restart();
  OnRefreshMainMenu();
  UserData::ClearBattleSnapshot();
  UserData::SaveUserData();
  const BigMapInfo* map = CurrentBigMapInfo;
  GameHelper::LogEventWithHeader("vq_end_play", {{"ectype_type", kCasualMode},
                                                 {"ectype_id", MapId(map)},
                                                 {"ectype_name", map ? map->RealShowName() : std::string()},
                                                 {"result", result},
                                                 {"duration", static_cast<int>(std::ceil(elapsed))},
                                                 {"kill_num", kills},
                                                 {"passed", "no"},
                                                 {"score", CurrentSubLevel + 1}});
  if (world) {
    world->LevelUpRewardStatisticsInfoDic.clear();
    world->AreaClearRewardStatisticsInfoDic.clear();
    world->AllGunRewardStatisticsInfoDic.clear();
  }
}

// Brings the menu back to Ready from a finished, abandoned or failed battle. It unloads the map
// scene, resets the battle flags, rebuilds the map list and then checks which prompts to show.
void GameMenu::Restart() {
  dusk::log::Info("Restart");
  if (AudioController* audio = AudioController::Instance())
    audio->BGMPlay(Texts::SoundPathMenuBGM, EnableSound() ? 1.0f : 0.0f);
  state = GameState::Ready;
  ClearTrialFlags();
  IsShowingLoginRewardPanel = false;
  IsShowingWaveResult = false;
  if (!loadedSceneName_.empty()) {
    // The scene may not be found, as after a failed load; the name is cleared all the same, or
    // IsIdle would stay false and Play would be refused.
    if (dusk::Scene* scene = dusk::World::Get().FindScene(loadedSceneName_)) dusk::SceneLoader::Unload(*scene);
    loadedSceneName_.clear();
  }
  dusk::World::Get().SetTimeScale(1);
  EventDispatcher::TriggerEvent(Texts::EventUpdateBtnSlots);
  EventDispatcher::TriggerEvent(Texts::EventOnAdditionalLevelChanged);
  if (dusk::SceneObject* panel = menuPanel.Get()) panel->SetActive(true);
  if (dusk::SceneObject* slots = SlotButtons.Get()) slots->SetActive(true);
  OnUpdateMapMenu();
  if (BattleHUDPanel* hud = BattleHUD.Get()) hud->Owner().SetActive(false);
  IsUpdateUserLevel = false;
  GameDataManager::IsFromBattleResult = false;
  CheckGDPR();
  OnRefreshMainMenu();
  // Runs before the weapon offers because it may open the rate panel and set IsShowingRate, which
  // holds them back.
  CheckRateShown();
  if (!GuideManager::Instance().IsGuiding && !IsShowingLoginRewardPanel && !IsShowingRate &&
      !TriggerQuickUnlockWeapon())
    TriggerWeaponMaxLevelFreeTrial();
  UpdateRedDot();
}

// Updates the user level and notes the weapons carried at the end of the battle. Without a player
// it returns early and the earlier weapon list stays. Slots without a gun are skipped.
void GameMenu::GameOverUpdateLevel() {
  UpdateUserLevel();
  GameWorld* world = GameWorld::Instance();
  Actor* player = world ? world->CurrentPlayer.Get() : nullptr;
  if (!player) return;
  LevelUseWeaponIds.clear();
  if (CharacterInventory* inventory = player->Inventory.Get()) {
    for (const WeaponDescription& slot : inventory->Weapons)
      if (const BaseGun* gun = slot.Gun()) LevelUseWeaponIds.push_back(gun->WeaponId);
  }
}

}  // namespace duskline
