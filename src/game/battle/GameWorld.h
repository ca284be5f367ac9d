#pragma once
// The battle world: one component of the persistent first scene, published while it lives (also outside battles,
// when it holds no player). Its battle frame, the battle services' timed teardown and the ragdoll steps stand still
// while the game is paused; the pause itself belongs to the loader.
//
// Each area adds its members in its own section below.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/math/Math.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "game/battle/BattleRewardStatistics.h"
#include "game/battle/TalentInfluenceData.h"
#include "game/battle/ZoneTemplateInfo.h"
#include "game/characters/Cover.h"
#include "game/characters/EffectInfluenceData.h"
#include "game/data/RescueInfo.h"

namespace dusk {
class Camera;
class Canvas;
class CanvasGroup;
class Renderer;
class SceneObject;
class Transform;
}  // namespace dusk

namespace duskline {

class Actor;
class Cover;
class EnemySpawner;
class PropBase;
class ThirdPersonCamera;
struct BigMapInfo;
struct UnitInfo;

class GameWorld final : public dusk::Component {
 public:
  /// The battle world, or nullptr before it was created and after it was destroyed.
  static GameWorld* Instance() { return instance_.Get(); }

  // ---- Projectiles, grenades, weapon slots (throwables)
  /// The camera rig that rides a sniper bullet; none outside sniper battles.
  dusk::Ref<dusk::SceneObject> SniperModeBulletCamera;
  /// Thrown grenades in flight.
  std::vector<dusk::Ref<dusk::SceneObject>> FlyingGrenade;
  /// The living enemy whose direction from `origin` is closest to the world object's forward (the first in table
  /// order on a tie); `withoutOrigin` skips an enemy standing at the origin itself. None when none lives.
  Actor* FindAngleClosestEnemy(const dusk::Transform& origin, bool withoutOrigin) const;
  /// The living enemy nearest to `origin`, nearer than `maxDistance` metres.
  Actor* FindDistanceClosestEnemy(const dusk::Transform& origin, bool withoutOrigin, float maxDistance) const;

  // ---- Start-up and pause state
  /// While false the character motors' late frame does nothing.
  bool IsRunning = false;
  /// Written only by GameLoader::CheckPaused: the game is paused (player, tutorial or an advertisement).
  bool IsSuspended = false;

  // ---- Actors of the battle (characters)
  /// The player during a battle; none outside one.
  dusk::Ref<Actor> CurrentPlayer;
  int CurrentAreaIndex = 0;
  dusk::OrderedMap<int, dusk::Ref<Actor>> PlayerDrones;  ///< By UniqueId.
  int DroneCount = 0;
  EffectInfluenceData BuffProperty;
  TalentInfluenceData TalentProperty;
  /// Actors the enemies must attack first; the first living one wins.
  std::vector<dusk::Ref<Actor>> EnemyForceTargets;
  bool NextAreaTargetUsed = true;
  dusk::Ref<Cover> NextAreaTargetCover;
  dusk::Ref<dusk::Transform> NextAreaTarget;
  dusk::Vec3 NextAreaTargetPos{0};
  /// The actors' shared material states, loaded with the world.
  std::shared_ptr<const dusk::Material> TransparentMaterial;
  std::shared_ptr<const dusk::Material> FrozenMaterial;
  std::shared_ptr<const dusk::Material> HologramMaterial;
  dusk::OrderedMap<int, dusk::Ref<Actor>> currentEnemies;  ///< By UniqueId, living and dead until removed.
  dusk::OrderedMap<int, dusk::Ref<Actor>> currentFriends;  ///< By UniqueId.

  /// An ally of `actorId` for a master of the player's group, set up and listed; for any other master an enemy
  /// spawn would be queued instead, and there is no actor.
  Actor* SpawnActor(Actor* master, int actorId, dusk::Vec3 position, dusk::Quat rotation, bool deadWithMaster);
  /// Called by both death flows: the actor leaves the tables, the forced targets and its master's slaves.
  void OnActorDied(Actor& actor);
  /// A destroyed actor leaves every table, without any death effect.
  void ForgetActor(Actor& actor);
  /// At the end of this frame: shows the battle HUD again (closing the defeat panel), returns the game to Playing and
  /// revives the player with that health.
  void OnBuffRelive(float health);
  void AddEnemyForceTarget(Actor& actor);
  void RemoveEnemyForceTarget(Actor& actor);
  /// Loads the shared transparent, frozen and hologram materials once (before the first battle's actors).
  void LoadActorMaterials();
  // ---- Zones and covers (locomotion)
  /// The current zone is cleared: bodies stop stepping out at cover corners.
  bool IsZoneCompleted = false;
  /// The current zone's cover points the player fights from, by cover index; replaced per zone.
  std::vector<dusk::Ref<dusk::Transform>> PlayerCovers;
  /// The cover standing at the player cover point of that index; none out of range, unknown or destroyed.
  Cover* GetPlayerCover(int index) const;

  // ---- Battle flow (battle)
  /// Resets the run before the map scene is loaded.
  void NewPlay();
  /// Sets the battle up in the active (map) scene. Bad data (a zone index outside the zones, a zone without a cover
  /// point, an unknown player id, a missing player or anchor template, a badly named zone) is logged, the battle is
  /// torn down again, the loading mask is hidden, the menu restarted (which unloads the map) and the result is false.
  bool Play(const duskline::BigMapInfo& bigMapInfo, bool isRestore);
  /// Tears the battle down; every handle into the map scene reads as none afterwards.
  void OnExitBattle();
  /// True from the end of a successful Play until OnExitBattle.
  bool PlayStarted() const { return playStarted; }
  /// Living enemies of the battle.
  int LivingEnemyCount() const;

  const duskline::BigMapInfo* BigMapInfo = nullptr;  ///< The battle's map; none outside a battle.
  dusk::Ref<dusk::SceneObject> AnchorInfo;           ///< The instantiated anchor template.
  std::vector<ZoneTemplateInfo> zoneTemplateInfos;
  ZoneTemplateInfo CurrentTemplateInfo;
  ZoneTemplateInfo LastTemplateInfo;
  dusk::Ref<dusk::Transform> PlayerSpawnAnchor;  ///< The player's pose at spawn and at zone changes.
  dusk::Vec3 PlayerDeadPos{0.0f};                ///< Where the player is placed: the spawn anchor's position.
  dusk::OrderedMap<std::string, dusk::Ref<dusk::Transform>> Anchors;  ///< The current zone's points by name.
  dusk::OrderedMap<std::string, dusk::Ref<dusk::Transform>> AnchorsInSurvivalArea;
  dusk::OrderedMap<std::string, dusk::Ref<dusk::Transform>> AnchorsOutSurvivalArea;
  /// The cover standing at each cover point of the current zone, keyed by the point's handle (`Ref::Key`): the
  /// nearest cover within `CoverPointReach` of the point, filled at every zone set-up.
  dusk::OrderedMap<uint64_t, dusk::Ref<Cover>> PlayerCoversDict;
  static constexpr float CoverPointReach = 3.0f;            ///< m
  std::vector<dusk::Ref<dusk::SceneObject>> AreaObstacles;  ///< Area units removed at zone completion.

  std::vector<SummonInfo> WaitToSummoned;      ///< First in, first out.
  std::vector<int> NeedAttachToPlayerBuffIds;  ///< Study-talent buffs attached at spawn; kept for the process.
  std::vector<int> UsedWeaponSlotIds;          ///< Weapon slots the player used in this battle.
  dusk::Ref<EnemySpawner> enemySpawner;

  int SubLevelKillEnemyCount = 0;
  int TotalSubLevelEnemyCount = 0;
  int RemainSubLevelEnemyCount = 0;  ///< Set by the spawner per sub-level; each enemy death takes one off.
  std::vector<int> LastLevelIds;     ///< The spawner's recent level picks; kept for the process.
  std::vector<int> LastBossIds;
  float ZoneCompleteTime = 0.0f;  ///< Game seconds.
  int ReliveTimes = 0;            ///< Revivals after a rewarded video in this battle.
  bool IsCarrierMode = false;
  bool IsUsingSuperFire = false;
  int SuperFireUsingLevels = 0;
  int AreaClearShopItemTotalBuyTimes = 0;
  int RefreshBattleShopTimes = 0;
  int SkillPanelShowTimes = 0;
  bool SkillAppearWeapon = false;
  /// The whole run's kills, by head shot and otherwise, complete once the battle is left (the menu's level caches
  /// start again every sub-level); the kill quests count these.
  int RunHeadKillCount = 0;
  int RunNormalKillCount = 0;
  float addBattleTimeInterval = 5.0f;  ///< Game seconds between battle-time credits.
  float lastAddBattleTimeTime = 0.0f;
  float lastSummonTime = 0.0f;   ///< Game seconds.
  float startHurtEffect = 0.0f;  ///< Real seconds of hurt slow motion left; 0: none.

  /// Queues a summon; one is served per frame at most, `EnemySpawnIntervalMin` apart.
  void AppendSummonQueue(Actor* master, int actorId, dusk::Vec3 position, dusk::Quat rotation);
  /// One more drone of each current drone's actor id.
  void DroneDouble();
  /// Revival after the defeat panel's rewarded video.
  void ContinueGame();
  /// Resets the menu's level caches; the argument is not used.
  void OnNextWaveSpawn(bool isStart);
  /// Rebuilds `TalentProperty` from the profile's talents.
  void InitTalentInfluenceData();
  Actor* FindDistanceClosestFriend(const dusk::Transform& origin, bool withoutOrigin, float maxDistance) const;
  /// The player's position, or without one the origin's plus a random offset of -5..5 m on x and z.
  dusk::Vec3 GetTargetPosition(const dusk::Transform& origin) const;
  void OnPlayerHurt(bool isArmorBroken);
  void OnPlayerHurtEnd();

  // Zones, anchors and cover points.
  /// Copies the zones of the anchor object's point handler; false (and logged) without one or on a bad zone name.
  bool GetTemplateInfos();
  /// Sets the current zone's points, covers and area units up; both arguments are unused. False (and logged) when
  /// the zone has no cover point outside carrier mode.
  bool InitPoints(bool activeCovers, bool isBoss);
  /// Places area units at the current zone's points; a unit without a template is logged and skipped.
  void LoadObstacles(const std::vector<UnitInfo>& unitInfos);
  /// The current zone's point of that name, or the world's own transform.
  dusk::Transform& GetAnchorById(const std::string& id);
  /// A random key of `AnchorsOutSurvivalArea`; empty when there is none.
  std::string GetRandomAnchorIdFromOutSurvivalArea() const;
  /// A random enemy point of the current zone; none when the zone has none.
  dusk::Transform* GetRandomEnemySpawnPoint() const;
  /// For the player, the first cover of the zone's points with no user (from a random start when asked); else none.
  Cover* GetFreeCover(const Actor& actor, bool isRandom) const;

  // Zone progression.
  /// A sub-level other than the map's last has ended (called by the spawner).
  void ZoneComplete(bool nextIsBoss, bool changeArea);
  /// Moves to the next zone; nothing but the index past the last zone.
  void NextZone(bool elevatorTransport, bool nextIsBoss);
  /// True while a zone change or restart is still on its way (the spawner waits for it before placing enemies).
  bool IsZoneChanging() const { return zoneChanging_; }
  /// Makes the player's motor leave its cover.
  void DeactiveLastLevelEvent();

  // View.
  dusk::Ref<dusk::SceneObject> CameraBase;  ///< The map's camera rig.
  dusk::Ref<ThirdPersonCamera> CurrentCamera;
  dusk::Ref<dusk::SceneObject> CrossHairRoot;
  dusk::Ref<dusk::Canvas> CrossHairCanvas;
  dusk::Ref<dusk::CanvasGroup> CrossHairGroup;
  dusk::Ref<dusk::Transform> CrossHairInst;  ///< Holds the current crosshair template.
  dusk::Vec3 lastCrossHairPosition{0.0f};
  std::vector<dusk::Vec2> OutOfViewPosList;       ///< Viewport positions of off-screen living enemies.
  std::vector<float> OutOfViewEnemyDistanceList;  ///< Parallel: distance to the player, clamped, m.
  dusk::OrderedMap<uint64_t, dusk::Ref<dusk::Renderer>> Renderers;     ///< Scenery culled by distance and frustum.
  dusk::OrderedMap<uint64_t, dusk::Ref<dusk::Renderer>> FarRenderers;  ///< Scenery culled by view angle.
  dusk::Vec3 lastCameraPosition{0.0f};
  dusk::Quat lastCameraRotation = dusk::kIdentity;
  /// The first camera below the rig; none without a rig.
  dusk::Camera* MainCamera();
  /// Whether a world point is on screen; `viewPos` gets its viewport point, mirrored when behind the camera.
  bool IsInView(dusk::Vec3 worldPos, dusk::Vec3& viewPos);
  /// Moves the crosshair to the aim point (when it changed) and sets its opacity.
  void UpdateCrossHair(dusk::Vec3 aimPosition, float alpha);
  /// Shows the crosshair template of that id ("1001" when empty); a missing one keeps the current crosshair.
  void ChangeCrossHair(const std::string& id);

  // ---- Intervention rules and reward statistics (battle)
  /// Rule id -> the times the rule fired in this battle.
  dusk::OrderedMap<int, int> InterveneTimesDic;
  /// Per reward id, emptied when a battle is set up.
  dusk::OrderedMap<int, StatisticsBattleRewardSelectedInfo> LevelUpRewardStatisticsInfoDic;
  dusk::OrderedMap<int, StatisticsBattleRewardSelectedInfo> AreaClearRewardStatisticsInfoDic;
  dusk::OrderedMap<int, StatisticsBattleRewardSelectedInfo> AllGunRewardStatisticsInfoDic;
  /// Evaluates the intervention rules of that moment against the player and counts the ones that fire; nothing
  /// without a player.
  void RefreshBattleShopRewardProb(AcceptType acceptType);
  /// Whether one condition of a rule holds for the player.
  bool ConditionHolds(const Condition& condition, const Actor& player) const;
  void StatisticsLevelUpReward(StatisticsParmType parmType, int id);
  /// Also counts advertised choices.
  void StatisticsAreaClearReward(StatisticsParmType parmType, int id);
  /// Also counts replacements.
  void StatisticsAllGunReward(StatisticsParmType parmType, int id);

  static void Describe(dusk::Schema<GameWorld>&) {}

  // ---- Characters (motor)
  /// Hits on the player by enemies holding an explosive gun.
  int HitByExplosiveEnemyTimes = 0;

  // ---- Weapons (guns)
  bool IsSniperMode = false;              ///< A sniper battle: sniper shots slow time down while their bullet flies.
  bool IsUsingTempWeapon = false;         ///< The player holds a temporary weapon (loading is refused meanwhile).
  std::vector<std::string> ZombieSounds;  ///< Resource paths of the zombie voices, listed when the world is created.
  /// An effect from the shared pool at a pose, returned after `life` seconds when above 0; none for an empty path
  /// or a missing template.
  dusk::SceneObject* SpawnEffect(std::string_view path, dusk::Vec3 position, dusk::Quat rotation, float life);

  // ---- Battle props (props)
  /// Props that go when a zone is completed (a landmine explodes); each leaves the list when it goes.
  std::vector<dusk::Ref<PropBase>> DespawnOnWaveClearProps;
  /// Every listed prop is force-despawned; the list is emptied.
  void ForceDespawnWaveClearProps();

  // ---- Visual helpers (hud)
  /// Euler degrees the camera shaker adds up (roll) and eases back to zero.
  dusk::Vec3 CurrentShakeAngles{0.0f};
  /// The template of the floating damage number, spawned from the pool for each hit on an actor not the player.
  std::string HitEnemyNumberPrefab = "UIPrefab/HitEnemyNumber";

 protected:
  void OnCreated() override;
  /// Creates the shared pool (the battle world's first frame).
  void OnStart() override;
  /// Releases the shared pool.
  void OnDestroyed() override;
  void OnFrame() override;

 private:
  dusk::Routine ReliveAtEndOfFrame(float health);

  // ---- Battle flow (battle)
  bool SetUpBattle(const duskline::BigMapInfo& map, bool isRestore);
  bool SpawnPlayer();
  void SetUpView();
  void FillPlayerCoversDict();
  void ServeSummonQueue();
  void UpdateOutOfViewEnemies();
  /// Enemies, friends and caged survivors fallen far below the player, out of every kill volume, die: see the .cpp.
  void KillFallenEnemies();
  void UpdateShadowCulling();
  dusk::Routine RestartZone();
  dusk::Routine InitNextZone(bool clearArea, bool isElevator, bool nextIsBoss);

  bool playStarted = false;
  bool zoneChanging_ = false;
  bool shadowCulled_ = false;  ///< The last culling pass ran: switching culling off draws the scenery again.

  static inline dusk::Ref<GameWorld> instance_;
};

}  // namespace duskline
