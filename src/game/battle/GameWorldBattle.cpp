// GameWorld: a battle's start and end. Play builds the battle inside the freshly loaded map scene; a map that
// cannot be played is logged and torn down again, the loading mask hidden and the menu restarted. OnExitBattle
// tears everything down; what lived in the map scene reads as none afterwards.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/StaticTriangles.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattleSnapshot.h"
#include "game/battle/EnemySpawner.h"
#include "game/battle/GameWorld.h"
#include "game/battle/ScenePointHandler.h"
#include "game/characters/Actor.h"
#include "game/characters/ActorBuffManager.h"
#include "game/characters/CharacterMotor.h"
#include "game/characters/WeaponDescription.h"
#include "game/core/AudioManager.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameHelper.h"
#include "game/core/GameLoader.h"
#include "game/core/GamePoolManager.h"
#include "game/core/SoundFxManager.h"
#include "game/data/BigMapInfo.h"
#include "game/data/BuffData.h"
#include "game/data/GameDataManager.h"
#include "game/data/StaticDatas.h"
#include "game/data/Texts.h"
#include "game/data/TextsPaths.h"
#include "game/data/UserData.h"
#include "game/data/WeaponInfo.h"
#include "game/hud/AmmoBar.h"
#include "game/hud/BattleHUDPanel.h"
#include "game/hud/GrenadeBar.h"
#include "game/hud/StaticCulling.h"
#include "game/hud/ThirdPersonCamera.h"
#include "game/meta/GameMenu.h"
#include "game/meta/GuideManager.h"
#include "game/meta/Saturate.h"
#include "game/meta/quests/QuestsManager.h"
#include "game/weapons/BaseGun.h"
#include "game/weapons/CharacterInventory.h"

namespace duskline {

namespace {

/// The map scene's navigation mesh, built from its static colliders when the scene has a surface without one.
void BuildNavigation() {
  dusk::Scene& scene = dusk::World::Get().ActiveScene();
  for (dusk::SceneObject* root : scene.Roots()) {
    dusk::NavMeshSurface* surface = root->GetComponentInChildren<dusk::NavMeshSurface>();
    if (!surface || surface->Mesh()) continue;
    dusk::TriangleSoup soup;
    for (const dusk::SceneObject* r : scene.Roots()) dusk::CollectStaticTriangles(*r, soup);
    dusk::NavMeshInput input;
    input.vertices = std::move(soup.vertices);
    input.indices = std::move(soup.indices);
    input.walkable.assign(input.indices.size() / 3, 1);
    surface->Build(input);
    return;
  }
}

/// Loads the templates of every weapon the battle may put in the player's hands: those of the profile's slots (a
/// slot bought or lent on trial mid-battle takes its weapon at the next wave's clear), the map's own, the trial
/// weapon on offer, the special slots', and the temporary weapons a supply crate may hold. Their views and sounds take
/// tens of milliseconds to build, which the map's load can spend and a frame in the middle of a fight cannot. The
/// asset cache keeps them for the battles after.
void LoadBattleWeapons(const BigMapInfo& map) {
  std::vector<int> weapons;
  for (const auto& [slot, weapon] : UserData::CharacterInventorys) weapons.push_back(weapon);
  for (const auto& [slot, weapon] : map.AssignSlotWeaponDic) weapons.push_back(weapon);
  for (const auto& [slot, weapon] : StaticDatas::DefualtSpecialSlotWeaponDic) weapons.push_back(weapon);
  weapons.push_back(UserData::CurrentSelectedWeaponId);
  if (const GameMenu* menu = GameMenu::Instance(); menu && menu->IsChooseTrialWeapon)
    weapons.push_back(menu->ShowingWeaponCanTrialId);
  std::vector<int> drops = StaticDatas::AssignDropPropIds;
  drops.insert(drops.end(), StaticDatas::DropPropBuffIds.begin(), StaticDatas::DropPropBuffIds.end());
  for (int id : drops) {
    BuffData* const* buff = GameDataManager::BuffDataDic.Find(id);
    if (buff && *buff && (*buff)->AffectType == BuffType::TempWeapon) weapons.push_back((*buff)->AffectValue);
  }
  std::sort(weapons.begin(), weapons.end());
  weapons.erase(std::unique(weapons.begin(), weapons.end()), weapons.end());
  for (int id : weapons)
    if (const WeaponInfo* info = GameDataManager::FindWeaponInfo(id))
      dusk::Template::Load(std::string(Texts::WeaponPath) + info->PrefabName);
}

}  // namespace

void GameWorld::NewPlay() {
  BuffProperty = EffectInfluenceData{};
  InitTalentInfluenceData();
  if (GameMenu* menu = GameMenu::Instance()) menu->IsUpdateUserLevel = false;
  AreaClearShopItemTotalBuyTimes = RefreshBattleShopTimes = SkillPanelShowTimes = 0;
  SkillAppearWeapon = false;
}

bool GameWorld::Play(const duskline::BigMapInfo& bigMapInfo, bool isRestore) {
  if (SetUpBattle(bigMapInfo, isRestore)) {
    playStarted = true;
    return true;
  }
  // Back to the menu: the mask comes down and the menu takes the map scene away again.
  OnExitBattle();
  EventDispatcher::TriggerEvent(Texts::EventShowLoading, false);
  if (GameMenu* menu = GameMenu::Instance()) menu->Restart();
  return false;
}

bool GameWorld::SetUpBattle(const duskline::BigMapInfo& map, bool isRestore) {
  if (GameMenu* menu = GameMenu::Instance()) menu->state = GameState::Playing;
  IsRunning = true;
  LoadActorMaterials();
  LoadBattleWeapons(map);
  BigMapInfo = &map;
  IsZoneCompleted = false;
  zoneChanging_ = false;

  CurrentAreaIndex = ReliveTimes = HitByExplosiveEnemyTimes = DroneCount = 0;
  InterveneTimesDic.clear();
  LevelUpRewardStatisticsInfoDic.clear();
  AreaClearRewardStatisticsInfoDic.clear();
  AllGunRewardStatisticsInfoDic.clear();
  WaitToSummoned.clear();
  EnemyForceTargets.clear();
  DespawnOnWaveClearProps.clear();
  FlyingGrenade.clear();
  IsUsingSuperFire = false;
  SuperFireUsingLevels = 0;
  RunHeadKillCount = RunNormalKillCount = 0;

  IsSniperMode = map.SniperMode;
  if (IsSniperMode && !SniperModeBulletCamera && BattleManager::Current) {
    if (dusk::Transform* camera = BattleManager::Current->GameFxSpawner("ScenePrefabs/SniperModeBulletCamera",
                                                                        dusk::Vec3(0.0f), dusk::kIdentity)) {
      SniperModeBulletCamera = &camera->Owner();
      camera->Owner().SetActive(false);
    }
  }
  IsCarrierMode = map.CarrierMode;
  BuildNavigation();
  SetUpView();

  if (!AnchorInfo) {
    dusk::Asset<dusk::Template> anchors = dusk::Template::Load(map.SceneAnchorPath);
    if (!anchors) {
      dusk::log::Error("map {}: anchor template \"{}\" is missing", map.Id, map.SceneAnchorPath);
      return false;
    }
    AnchorInfo = &anchors->Instantiate(dusk::Vec3(0.0f), dusk::kIdentity);
  }
  AnchorInfo->GetTransform().SetPosition(dusk::Vec3(0.0f));
  if (!GetTemplateInfos()) return false;

  // A restored battle starts in its snapshot's zone, when there is a snapshot; others at the menu's sub-level.
  CurrentAreaIndex = 0;
  if (isRestore && UserData::battleSnapshot)
    CurrentAreaIndex = UserData::battleSnapshot->CurrentAreaIndex;
  else if (const GameMenu* menu = GameMenu::Instance())
    CurrentAreaIndex = menu->CurrentSubLevel;
  if (CurrentAreaIndex < 0 || CurrentAreaIndex >= static_cast<int>(zoneTemplateInfos.size())) {
    dusk::log::Error("map {}: zone {} is not among its {} zones", map.Id, CurrentAreaIndex, zoneTemplateInfos.size());
    return false;
  }
  CurrentTemplateInfo = zoneTemplateInfos[static_cast<size_t>(CurrentAreaIndex)];
  PlayerSpawnAnchor = CurrentTemplateInfo.SpawnPoint;
  if (!PlayerSpawnAnchor && !CurrentTemplateInfo.CoverPoints.empty())
    PlayerSpawnAnchor = CurrentTemplateInfo.CoverPoints.front();
  if (IsCarrierMode)
    if (dusk::SceneObject* point = dusk::World::Get().FindWithTag("PlayerSpawnPoint"))
      PlayerSpawnAnchor = &point->GetTransform();
  if (!PlayerSpawnAnchor) {
    dusk::log::Error("map {}: zone {} has neither a spawn point nor a cover point", map.Id, CurrentAreaIndex + 1);
    return false;
  }
  PlayerDeadPos = PlayerSpawnAnchor->Position();
  NextAreaTarget.Reset();

  if (!InitPoints(false, false)) return false;
  if (!SpawnPlayer()) return false;
  Actor& player = *CurrentPlayer;
  UsedWeaponSlotIds.clear();
  if (const CharacterInventory* inventory = player.Inventory.Get())
    UsedWeaponSlotIds.push_back(inventory->CurrentSlotId());

  const float yaw = PlayerSpawnAnchor->EulerAnglesWorld().y;
  if (ThirdPersonCamera* camera = CurrentCamera.Get()) {
    camera->Target = player.Motor();
    camera->Horizontal = camera->HorizontalTarget = yaw;
  }

  if (EnemySpawner* old = enemySpawner.Get()) dusk::Destroy(old->Owner());
  dusk::SceneObject& spawnerObject = dusk::World::Get().Create("EnemySpawner");
  if (StaticDatas::BigLevelOneBoss)
    enemySpawner = spawnerObject.AddComponent<EnemySpawnerBigLevelOneBoss>();
  else
    enemySpawner = spawnerObject.AddComponent<EnemySpawnerSubLevelOneBoss>();
  enemySpawner->Init();

  player.OnSwitchCover(0, true);
  OnNextWaveSpawn(false);
  if (dusk::SceneObject* rig = CameraBase.Get())
    if (const CharacterMotor* motor = player.Motor()) {
      const dusk::Vec3 head = motor->HeadPosition();
      rig->GetTransform().SetPosition(head);
      rig->GetTransform().LookAt(head + player.GetTransform().Forward());
    }
  if (StaticCulling* culling = StaticCulling::Instance()) culling->AddCamera(MainCamera());
  RefreshBattleShopRewardProb(AcceptType::OnStartPlay);
  return true;
}

bool GameWorld::SpawnPlayer() {
  const ActorInfo* info = GameDataManager::FindActorInfo(UserData::SelectedActorId);
  if (!info) {
    dusk::log::Error("player actor {} has no record", UserData::SelectedActorId);
    return false;
  }
  const std::string path = std::string(Texts::AvatarPath) + info->Prefab;
  dusk::Asset<dusk::Template> prefab = dusk::Template::Load(path);
  if (!prefab) {
    dusk::log::Error("player template \"{}\" is missing", path);
    return false;
  }
  dusk::SceneObject& object = prefab->Instantiate(PlayerDeadPos, PlayerSpawnAnchor->Rotation());
  Actor* player = object.GetComponent<Actor>();
  if (!player) {
    dusk::log::Error("player template \"{}\" has no Actor", path);
    dusk::Destroy(object);
    return false;
  }
  CurrentPlayer = player;
  object.SetTag(std::string(GameHelper::PlayerTag));
  player->IsShowAvatar = false;
  player->Init(info, nullptr);
  if (IsCarrierMode) object.GetTransform().SetParent(PlayerSpawnAnchor.Get(), true);

  if (BattleHUDPanel* hud = BattleHUDPanel::Instance()) {
    const CharacterInventory* inventory = player->Inventory.Get();
    for (int slot = 0; slot < BattleHUDPanel::SlotCount; ++slot) {
      AmmoBar* bar = hud->WeaponAmmoBar(slot);
      if (!bar) continue;
      const WeaponDescription* weapon = inventory ? inventory->WeaponDic.Find(slot) : nullptr;
      if (weapon) {
        bar->Motor = player->Motor();
        bar->Target = weapon->Gun();
      } else {
        bar->Reset();
      }
      bar->Init();  // the lock shows for a slot the profile does not own
    }
    if (duskline::GrenadeBar* grenades = hud->GrenadeBar.Get()) {
      grenades->Motor = player->Motor();
      grenades->Init();
    }
  }

  if (CharacterMotor* motor = player->Motor()) {
    dusk::Ref<CharacterMotor> body = motor;
    motor->WeaponChanged.Add(*this, [this, body] {
      const CharacterMotor* m = body.Get();
      const BaseGun* gun = m ? m->EquippedWeapon().Gun() : nullptr;
      if (!gun) return;
      const WeaponInfo* info = GameDataManager::FindWeaponInfo(gun->WeaponId);
      ChangeCrossHair(info ? info->CrossHair : std::string());
      if (BattleHUDPanel* hud = BattleHUDPanel::Instance())
        if (dusk::SceneObject* zoom = hud->BtnZoom.Get()) zoom->SetActive(gun->ScopeId() > 0);
      if (gun->ScopeId() > 0) GuideManager::Instance().OnGuideEvent(GuideEvent::OnBattleZoomBtnShow);
    });
  }

  if (TalentProperty.DefaultDroneId > 0)
    for (int i = 0; i < TalentProperty.DefaultDroneCount; ++i)
      if (Actor* drone = SpawnActor(player, TalentProperty.DefaultDroneId, object.GetTransform().Position(),
                                    dusk::kIdentity, true))
        PlayerDrones[drone->UniqueId] = drone;
  if (player->ActorBuffManager)
    for (int buffId : NeedAttachToPlayerBuffIds) player->ActorBuffManager->AttachBuffToActor(buffId, &Owner(), nullptr);
  return true;
}

void GameWorld::OnExitBattle() {
  playStarted = false;
  IsRunning = false;
  Renderers.clear();
  FarRenderers.clear();
  shadowCulled_ = false;
  if (dusk::SceneObject* camera = SniperModeBulletCamera.Get()) camera->SetActive(false);
  if (IsUsingTempWeapon) EventDispatcher::TriggerEvent(Texts::EventRecoverTempWeapon);
  if (IsUsingSuperFire) EventDispatcher::TriggerEvent(Texts::EventRecoverSuperFireVideo);
  if (GameLoader* loader = GameLoader::Instance()) {
    loader->isGamePaused = false;
    loader->CheckPaused();
  }
  EventDispatcher::TriggerEvent(Texts::EventOnExitBattle);
  if (EnemySpawner* spawner = enemySpawner.Get()) {
    spawner->ExitBattle();
    dusk::Destroy(spawner->Owner());
  }
  enemySpawner.Reset();
  if (Actor* player = CurrentPlayer.Get()) dusk::Destroy(player->Owner());
  CurrentPlayer.Reset();
  StopAllRoutines();
  zoneChanging_ = false;
  for (auto* table : {&currentEnemies, &currentFriends, &PlayerDrones}) {
    for (const auto& [id, actor] : *table)
      if (Actor* a = actor.Get()) dusk::Destroy(a->Owner());
    table->clear();
  }
  if (BattleManager::Current) BattleManager::Current->OnDestroy();
  GamePoolManager& pool = GamePoolManager::Instance();
  if (pool.IsStarted()) pool.RecyleDespawnedObjects();
  AudioManager::CleanupAudioSources();
  // The last sub-level's kills join the run's totals, which the kill quests count (the menu's caches hold only the
  // last sub-level's).
  if (const GameMenu* menu = GameMenu::Instance()) {
    RunHeadKillCount += menu->LevelCacheHeadKillCount;
    RunNormalKillCount += menu->LevelCacheNormalKillCount;
  }
  QuestsManager& quests = QuestsManager::Instance();
  quests.Check(CompleteType::HeadKill, 0, 0, RunHeadKillCount);
  quests.Check(CompleteType::NormalKill, 0, 0, SaturatedAdd(RunHeadKillCount, RunNormalKillCount));
  RunHeadKillCount = RunNormalKillCount = 0;

  // What the map scene held goes with it; none of it is read again.
  BigMapInfo = nullptr;
  EnemyForceTargets.clear();
  WaitToSummoned.clear();
  FlyingGrenade.clear();
  DespawnOnWaveClearProps.clear();
  AreaObstacles.clear();
  zoneTemplateInfos.clear();
  CurrentTemplateInfo = {};
  LastTemplateInfo = {};
  PlayerSpawnAnchor.Reset();
  PlayerCovers.clear();
  PlayerCoversDict.clear();
  Anchors.clear();
  AnchorsInSurvivalArea.clear();
  AnchorsOutSurvivalArea.clear();
  NextAreaTarget.Reset();
  NextAreaTargetCover.Reset();
  NextAreaTargetUsed = true;
  OutOfViewPosList.clear();
  OutOfViewEnemyDistanceList.clear();
  startHurtEffect = 0;
}

// ---- Frame

void GameWorld::OnFrame() {
  const dusk::Time& time = dusk::GameTime();
  const GameMenu* menu = GameMenu::Instance();
  if (menu && menu->state == GameState::Playing) GameDataManager::TotalPlayDuration += time.unscaledDeltaTime;
  if (IsSuspended) return;
  UpdateOutOfViewEnemies();
  KillFallenEnemies();
  if (const Actor* player = CurrentPlayer.Get()) {
    const dusk::Vec3 p = player->GetTransform().Position();
    SoundFxManager::soundCentre = dusk::Vec2(p.x, p.z);
  }
  const float now = GameHelper::GameTime();
  if (!UserData::AccumulativeBattleTimeOver && IsRunning && now - lastAddBattleTimeTime >= addBattleTimeInterval) {
    UserData::AddAccumulativeBattleTime(addBattleTimeInterval);
    lastAddBattleTimeTime = now;
  }
  ServeSummonQueue();
  if (startHurtEffect > 0) {
    startHurtEffect -= time.unscaledDeltaTime;
    dusk::World& world = dusk::World::Get();
    if (startHurtEffect <= 0) {
      startHurtEffect = 0;
      world.SetTimeScale(1.0f);
    } else {
      world.SetTimeScale(dusk::Lerp(time.timeScale, 0.1f, time.unscaledDeltaTime * 5.0f));
    }
  }
  if (IsCarrierMode)
    if (ThirdPersonCamera* camera = CurrentCamera.Get(); camera && PlayerSpawnAnchor)
      camera->HorizontalTarget = PlayerSpawnAnchor->EulerAnglesWorld().y;
  UpdateShadowCulling();
  if (StaticCulling* culling = StaticCulling::Instance()) culling->DoUpdate();
}

void GameWorld::KillFallenEnemies() {
  // Deeper than any drop a map leads down to: a Desert Base boss thrown out past the fences fell for good, beyond
  // the reach of the map's kill volume, and its wave never ended.
  constexpr float kFallenDepth = 50;  // m below the player's feet
  const Actor* player = CurrentPlayer.Get();
  if (!player) return;
  const float floor = player->GetTransform().Position().y - kFallenDepth;
  // A death takes the actor off the lists: the fallen are gathered first.
  std::vector<dusk::Ref<Actor>> fallen;
  const auto gather = [&](const dusk::Ref<Actor>& ref) {
    if (const Actor* actor = ref.Get(); actor && actor->IsAlive() && actor->GetTransform().Position().y < floor)
      fallen.push_back(ref);
  };
  for (const auto& [id, ref] : currentEnemies) gather(ref);
  // The battle's own side falls the same way, and a caged survivor thrown out of its cage is what every enemy is made
  // to go for: while it fell, alive, they all walked after it and the wave never ended.
  for (const auto& [id, ref] : currentFriends) gather(ref);
  for (const dusk::Ref<Actor>& ref : EnemyForceTargets) gather(ref);
  for (const dusk::Ref<Actor>& ref : fallen)
    if (Actor* actor = ref.Get(); actor && actor->IsAlive()) actor->Die();
}

void GameWorld::OnPlayerHurt(bool /*isArmorBroken*/) {
  Actor* player = CurrentPlayer.Get();
  const CharacterMotor* motor = player ? player->Motor() : nullptr;
  if (!player || !motor || !player->IsHurtTips) return;
  if (!motor->IsAiming() && !motor->IsHoldAiming()) return;
  startHurtEffect = 2.0f;
  player->IsHurtTips = false;
}

void GameWorld::OnPlayerHurtEnd() {
  startHurtEffect = 0;
  dusk::World::Get().SetTimeScale(1.0f);
}

}  // namespace duskline
