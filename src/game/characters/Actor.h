#pragma once
// The one character component of every combatant of a battle: the player, zombies and bosses, carried and
// bomb-carrying enemies, drones, summoned allies, mirror copies and caged survivors. What kind an actor is follows
// from the data set on it before `Init` (group, side, enemy type, record, master, survivor fields).
//
// Actors are instantiated from templates and destroyed, never pooled. The actor owns its buff manager; every
// other object it knows (master, slaves, cover, threat, survivor decorations) is held by a handle that reads as
// none once that object is gone.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/math/Math.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/characters/ActorDropInfo.h"
#include "game/characters/ActorState.h"
#include "game/characters/CharacterListeners.h"
#include "game/data/ActorInfo.h"
#include "game/data/BuffData.h"
#include "game/data/DataEnums.h"
#include "game/data/RescueInfo.h"

namespace dusk {
class Animator;
class AudioClip;
class Collider;
class Image;
class Renderer;
class RigidBody;
class SceneObject;
class Transform;
}  // namespace dusk

namespace duskline {

class ActorBuffManager;
class ActorRagdollAndIK;
class BalloonHandler;
class PropellerHandler;
class CharacterGrenade;
class CharacterHealth;
class CharacterInventory;
class CharacterMotor;
class Cover;
class DarkZone;
class GrassZone;
class LightZone;
class VisibilityZone;
class BaseGun;
class BodyPart;
struct Hit;

class Actor final : public dusk::Component,
                    public ICharacterHeightListener,
                    public ICharacterCoverListener,
                    public ICharacterHealthListener,
                    public IRagdollBehaviour {
 public:
  /// The effect points every actor template names; effects bound to an actor attach to them by name.
  static constexpr std::array<const char*, 9> EffectPointNames = {
      "ef_00", "ef_01", "ef_02", "Weapon_R", "Weapon_L", "Grenade_R", "Grenade_L", "fire_00", "Hand_R"};

  Actor();
  ~Actor() override;

  // ---- Identity and kind
  static inline int _uniqueId = 1;  ///< Next id to hand out; ids are never reused.
  int UniqueId = 0;
  int GroupId = 0;
  ActorState state = ActorState::Spawn;
  float stateDuration = 0.0f;  ///< s since the last state change.
  float BodyHeight = 1.8f;     ///< m
  float SkinWidth = 0.08f;     ///< m
  float ForceScale = 1.0f;
  bool IsCrawling = false;
  dusk::Ref<ActorRagdollAndIK> RagdollAndIK;  ///< The ragdoll's faint and get-up driver, if any.
  bool IsShowAvatar = true;                   ///< False for the player, whose weapons show in first person.
  dusk::Ref<Actor> Master;
  std::vector<dusk::Ref<Actor>> SlaveActors;  ///< Actors that die with this one.
  int Side = 3;
  bool IsAggressive = true;
  bool IsIgnoreAvoid = false;
  bool IsOnlyAvoidSameKind = false;
  const ActorInfo* Info = nullptr;  ///< The table record; shared, read-only.
  std::optional<duskline::DropInfo> DropInfo;
  std::vector<std::pair<std::string, dusk::Ref<dusk::Transform>>> EPDic;  ///< By `EffectPointNames`.
  dusk::Ref<dusk::Transform> FireBase;
  int CurrentCoverIndex = 0;
  bool IsMoveToNextCover = false;
  dusk::Ref<CharacterInventory> Inventory;
  dusk::Ref<CharacterGrenade> GrenadeController;
  bool Protected = false;  ///< The player's one-hit shield is up.
  bool IsRunElevator = false;
  bool IsRunToExitPoint = false;
  float CurrentSpeedWithoutAnim = 0.0f;  ///< m/s of movement that does not come from animation.
  dusk::Ref<Actor> CurrentAimActor;
  std::vector<dusk::Ref<dusk::Renderer>> Renderers;
  bool IsTransparent = false;
  bool IsBlind = false;
  using MaterialSet = std::vector<std::shared_ptr<const dusk::Material>>;
  std::vector<MaterialSet> defaultMaterials;
  std::vector<MaterialSet> transparentMaterials;
  std::vector<MaterialSet> frozenMaterials;
  std::vector<MaterialSet> hologramMaterials;
  int SpawnPresetPointId = 0;
  std::unique_ptr<duskline::ActorBuffManager> ActorBuffManager;
  bool IsForceEnemyTarget = false;
  bool IsHurtTips = false;  ///< Read and cleared by the battle world when the player is hurt.
  bool IsSurvival = false;
  bool IsRescued = false;
  const RescueInfo* SurvivalRescueInfo = nullptr;
  int SurvivalFightRemainWave = 0;
  /// This actor's overrides of buff templates, by template id.
  std::vector<std::pair<int, BuffParameterInjectionInfo>> BuffParameterInjectionInfoDic;
  duskline::EnemyType EnemyType = duskline::EnemyType::Normal;
  dusk::Ref<duskline::BalloonHandler> BalloonHandler;      ///< The balloon carrying this actor, if any.
  dusk::Ref<duskline::PropellerHandler> PropellerHandler;  ///< The propeller rig carrying this actor, if any.
  bool isDropped = false;
  float lastProtectedTime = 0.0f;  ///< Game time the shield was last raised.
  dusk::Vec3 cachedExitPointPos{};
  std::function<void(bool, bool)> cachedExitPointCallback;
  dusk::Ref<dusk::SceneObject> SurvivalCage;
  dusk::Ref<dusk::SceneObject> SurvivalHpBar;
  dusk::Ref<dusk::SceneObject> SurvivalFeature;
  dusk::Ref<dusk::SceneObject> SurvivalHeadTip;
  dusk::Ref<dusk::Image> ImgSurvivalHpProgress;
  dusk::Asset<dusk::AudioClip> SurvivalSound;  ///< The call for help; empty when none.
  bool StartPlaySurvivalSound = false;
  float LastPlaySurvivalSoundTime = 0.0f;
  float PlaySurvivalSoundBaseInterval = 10.0f;    ///< s
  float randomPlaySurvivalSoundInterval = 10.0f;  ///< s
  int spawnType = 0;                              ///< 1 plays the ground-emerging spawn.
  bool hasLife = false;
  float lifeTimer = 0.0f;  ///< s of life left.

  static void Describe(dusk::Schema<Actor>& s);

  // ---- Set-up and life
  void Init(const ActorInfo* info, const AIConfig* aiConfig);
  void PauseAI() {}
  void ResumeAI() {}

  // ---- Properties
  dusk::Vec3 FeetPosition() const;
  dusk::Vec3 Orientation() const;
  dusk::Vec3 TopPosition() const;
  dusk::Vec3 StandingTopPosition() const;
  dusk::Vec3 RelativeTopPosition() const;
  dusk::Vec3 RelativeStandingTopPosition() const;
  dusk::Vec3 BodyPosition() const;
  float BodyRadius() const;
  dusk::Vec3 HeadDirection() const;
  bool IsPlayer() const;
  bool IsFriend() const;
  bool IsAlive() const;
  bool IsAliving() const { return IsAlive(); }
  bool IsAttacking() const { return state == ActorState::Attack || state == ActorState::Throw; }
  bool IsReloading() const { return state == ActorState::Reload; }
  bool IsWalking() const { return state == ActorState::Walk; }
  ActorState currentState() const { return state; }
  bool IsArmed() const;
  float Health() const;
  float MaxHealth() const;
  float HealthFraction() const;
  Actor* Threat() const;
  float ThreatSeconds() const;
  bool IsAlerted() const { return _isAlerted; }
  Cover* GetCover() const;
  dusk::Collider* Collider() const;
  dusk::RigidBody* Body() const;
  CharacterMotor* Motor() const;
  duskline::CharacterHealth* CharacterHealth() const;
  float AttackRateFactor() const;
  float AttackCDFactor() const;
  /// The effect point of that name, or nullptr when the template has none.
  dusk::Transform* EffectPoint(std::string_view name) const;
  const BuffParameterInjectionInfo* FindInjection(int buffTemplateId) const;

  float GetViewDistance(float viewDistance, bool isAlerted) const;
  void OnEnterGrass(VisibilityZone* zone);
  void OnLeaveGrass(VisibilityZone* zone);
  void OnEnterLight(VisibilityZone* zone);
  void OnLeaveLight(VisibilityZone* zone);
  void OnEnterDarkness(VisibilityZone* zone);
  void OnLeaveDarkness(VisibilityZone* zone);

  // ---- Stat queries over the running buffs; the neutral value before `Init`
  bool IsFear() const;
  bool IsFrozen() const;
  bool IsLoseControl() const;
  bool IsInvincible() const;
  bool IsBigHead() const;
  bool IsCantFindTarget() const;
  float ReloadSpeed() const;
  float SlaveLifeFactor() const;
  float GetDamageFactor() const;
  int GetAdditionalAttack() const;
  bool IsInstantReloading() const;
  bool IsTrackAnother() const;
  bool IsSplitBullet() const;
  bool IsThroughBullet() const;
  bool IsOverdraft() const;
  float GetOneShotKillProb() const;
  int GetAdditionalMagazineSize() const;
  int GetAdditionalThrowMax() const;
  float ActorScaleFactor() const;
  float CoinFactor() const;
  /// 1 without a buff manager (a sender not yet set up).
  float GetBuffProbFactor() const;
  float GetSlowDown() const;
  float GetAdditionBuffDuration() const;
  float GetDamageOverflowFactor() const;
  float GetAttackFactor() const;
  bool IsOneHitKillTriggerOther() const;
  float GetExplosionDamageReduction() const;

  // ---- Attack values (whole numbers)
  float GetPlayerCurrentAttack() const;
  float GetPlayerAttackWithoutWeapon() const;
  /// The current player's attack without weapon (0 without a player) x `AttackFactor` + `Attack` of the record.
  float GetFriendDamage() const;
  float GetEnemyDamage() const;

  // ---- Listener roles of the motor, its health and its ragdoll
  void OnStandingHeight(float value) override;
  void OnCurrentHeight(float /*value*/) override {}
  void OnEnterCover(Cover& cover) override;
  void OnLeaveCover() override;
  void OnDead() override;
  void OnDead(bool isHeadKill);
  void OnResurrect() override;
  void OnIsRagdolledChanged(bool newValue) override;
  void OnIsConnectedChanged(bool /*value*/) override {}

  // ---- In battle
  void CancelFire();
  void OnBuffHit(const std::vector<int>& buffIds, dusk::SceneObject* attacker, const Hit& hit);
  void SetProtect(bool value);
  void OnAlerted() { _isAlerted = true; }
  void ForceDestroy();
  void Die();
  void Relive();
  void ToFaint();
  /// Makes the body a crawler, or one on its feet, in place of the variant its creation drew (one in five crawls):
  /// `IsCrawling`, its rig's crawl and the animator's idle and move variants follow.
  void SetCrawling(bool crawling);
  void ToState(ActorState newState);
  void OnManualWeaponReload();
  void OnSwitchCover(int coverIdx, bool isNextZoneCover);
  void OnRunToExitPoint(dusk::Vec3 pos, std::function<void(bool, bool)> callback);
  BaseGun* AddOneWeapon(int weaponId, int replaceSlot, bool trial);
  void ChangeWeapon(int /*wid*/) {}
  void RefreshFireRate() {}
  void UpdateThrowMax();
  void UpdateHealthByGetSkill(int changeValue, float changePercent, bool changeMax);
  void SetLife(float life);
  void SetForceEnemyTarget();
  void AttachMasterBuff();
  void ShowMesh(bool show);
  void UpdateMat();
  void EnterTransparentMat();
  void ExitTransparentMat();
  void EnterInvincibleMat() { UpdateMat(); }
  void ExitInvincibleMat() { UpdateMat(); }
  void EnterFrozen() { UpdateMat(); }
  void ExitFrozen() { UpdateMat(); }
  void OnEnterBeBigHead();
  void OnExitBeBigHead();
  void OnEnterBeActorScale();
  void OnExitBeActorScale();
  /// At most once per set-up: the coin drop of a killed enemy at the body part, or at the actor without one.
  void DoDrop(bool isHeadKill, BodyPart* part);

  // ---- Survivors
  void OnSurvivalSpawn(const RescueInfo* rescueInfo);
  void ShowSurvivalFeature();
  void SurvivalBeRescued();
  void SurvivalLeave();

 protected:
  void OnCreated() override;
  void OnSpawned() override;
  void OnDespawned() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  void OnEnterPlayerBigHead();
  void OnExitPlayerBigHead();
  void OnEnterPlayerActorScale();
  void OnExitPlayerActorScale();
  void OnWaveClear();
  void OnSurvivalHpChanged(float health);
  void InitHealth(const ActorInfo& info);
  void InitMaterials();
  void InitEffectPoints(dusk::Transform& root);
  void InitRescueInjections();
  void InitGraphs(const ActorInfo& info, const AIConfig* aiConfig);
  void UpdatePlayer();
  void UpdateSurvivalSound();
  void FireOwnEvent(BuffTriggerEvent triggerEvent, dusk::SceneObject* sender);
  static std::vector<std::pair<std::string_view, void (Actor::*)()>> BusListeners();
  dusk::Animator* MotorAnimator() const;
  /// The humanoid head bone of the body, or nullptr.
  dusk::Transform* HeadBone() const;
  /// Re-fits the balloon and the propeller rig carrying this actor, when there are any, to its head.
  void UpdateCarriers();
  int TalentDefaultHp() const;
  int TalentDefaultAttack() const;
  bool TalentStudyFillUpThrowProp() const;

  dusk::Ref<Cover> _cover;
  bool _hasStandingHeight = false;
  float _standingHeight = 0.0f;  ///< m, reported by the motor.
  float _height = 0.0f;          ///< m, measured at spawn.
  dusk::Ref<dusk::Collider> _collider;
  dusk::Ref<CharacterMotor> _motor;
  dusk::Ref<duskline::CharacterHealth> _health;
  dusk::Ref<dusk::RigidBody> _body;
  dusk::Ref<Actor> _possibleThreat;
  float _possibleThreatTime = 0.0f;
  std::vector<dusk::Ref<DarkZone>> _darkZones;
  std::vector<dusk::Ref<LightZone>> _lightZones;
  std::vector<dusk::Ref<GrassZone>> _grassZones;
  bool _isAlerted = false;
  bool initialized_ = false;                 ///< `Init` has run once.
  bool subscribed_ = false;                  ///< The bus listeners of `OnSpawned` are in place.
  bool survivalHpHooked_ = false;            ///< `OnSurvivalHpChanged` listens to the health.
  std::vector<int> appliedCollectionBuffs_;  ///< Survivor collection buffs given to this player already.
};

}  // namespace duskline
