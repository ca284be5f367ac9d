// The actor's creation, set-up, frame and destruction.

#include "game/characters/Actor.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/behaviour/GraphOwner.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/components/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/ai/FlockEntity.h"
#include "game/battle/BattleManager.h"
#include "game/battle/GameWorld.h"
#include "game/characters/ActorBuffManager.h"
#include "game/characters/CharacterHealth.h"
#include "game/characters/CharacterMotor.h"
#include "game/characters/Characters.h"
#include "game/characters/Cover.h"
#include "game/characters/Hit.h"
#include "game/characters/ragdoll/ActorRagdollAndIK.h"
#include "game/characters/ragdoll/TvRagdoll.h"
#include "game/core/EventDispatcher.h"
#include "game/core/EventListener.h"
#include "game/core/GameHelper.h"
#include "game/core/GameRandom.h"
#include "game/data/GameDataManager.h"
#include "game/data/StaticDatas.h"
#include "game/data/Texts.h"
#include "game/data/TextsPaths.h"
#include "game/data/UserData.h"
#include "game/hud/ThirdPersonCamera.h"
#include "game/meta/Saturate.h"
#include "game/weapons/CharacterGrenade.h"
#include "game/weapons/CharacterInventory.h"
#include "game/weapons/Grenade.h"

namespace duskline {

namespace {

constexpr std::string_view kGraphFolder = "Graphs/";
constexpr int kFirstCrawlIdle = 12;  ///< Idle variants from here on crawl.
constexpr int kCrawlMove = 8;        ///< The move variant that crawls.

GameWorld* World() { return GameWorld::Instance(); }

/// A remotely configured divisor below 1 counts as 1.
float Divisor(int value) { return static_cast<float>(std::max(1, value)); }

}  // namespace

// Defined here, where the included headers make the buff manager's type complete, as its
// unique_ptr needs for deletion.
Actor::Actor() = default;
Actor::~Actor() = default;

void Actor::Describe(dusk::Schema<Actor>& s) {
  s.Field("GroupId", &Actor::GroupId)
      .Field("BodyHeight", &Actor::BodyHeight)
      .Field("SkinWidth", &Actor::SkinWidth)
      .Field("IsShowAvatar", &Actor::IsShowAvatar)
      .Field("Side", &Actor::Side)
      .Field("IsAggressive", &Actor::IsAggressive)
      .Field("IsIgnoreAvoid", &Actor::IsIgnoreAvoid)
      .Field("IsOnlyAvoidSameKind", &Actor::IsOnlyAvoidSameKind)
      .Field("PlaySurvivalSoundBaseInterval", &Actor::PlaySurvivalSoundBaseInterval);
  s.Message("OnAlerted", &Actor::OnAlerted)
      .Message("OnEnterGrass", &Actor::OnEnterGrass)
      .Message("OnLeaveGrass", &Actor::OnLeaveGrass)
      .Message("OnEnterLight", &Actor::OnEnterLight)
      .Message("OnLeaveLight", &Actor::OnLeaveLight)
      .Message("OnEnterDarkness", &Actor::OnEnterDarkness)
      .Message("OnLeaveDarkness", &Actor::OnLeaveDarkness);
}

// ---- Creation

void Actor::OnCreated() {
  // These references are filled first because OnSpawned measures the collider and asks the motor,
  // and MotorAnimator goes through the motor.
  _collider = GetComponent<dusk::Collider>();
  _motor = GetComponent<CharacterMotor>();
  _health = GetComponent<duskline::CharacterHealth>();
  _body = GetComponent<dusk::RigidBody>();
  RagdollAndIK = GetComponent<ActorRagdollAndIK>();
  OnSpawned();

  const int a = GameRandom().Range(0, 15);
  int move = kCrawlMove;
  // One draw decides the idle variant and whether the actor crawls. A draw of 13 sets IdleValue
  // 13, MoveValue 8 and spawn type 1; a draw of 5 keeps IdleValue 5 and draws the move and the
  // spawn type separately.
  if (a >= kFirstCrawlIdle) {
    spawnType = 1;
    IsCrawling = true;
  } else {
    move = GameRandom().Range(0, 8);
    spawnType = GameRandom().Range(0, 2);
  }
  if (dusk::Animator* animator = MotorAnimator()) {
    animator->Runtime().SetFloat("SpawnType", static_cast<float>(spawnType));
    animator->Runtime().SetFloat("IdleValue", static_cast<float>(a));
    animator->Runtime().SetFloat("MoveValue", static_cast<float>(move));
  }
}

// Keeps the flag, the ragdoll rig and the animator in step. Standing up selects idle and move
// variant 0, not the variants drawn at creation, and spawnType stays as it was.
void Actor::SetCrawling(bool crawling) {
  IsCrawling = crawling;
  if (auto* rig = GetComponent<TvRagdoll>()) rig->SetIsCrawling(crawling);
  if (dusk::Animator* animator = MotorAnimator()) {
    animator->Runtime().SetFloat("IdleValue", crawling ? static_cast<float>(kFirstCrawlIdle) : 0.0f);
    animator->Runtime().SetFloat("MoveValue", crawling ? static_cast<float>(kCrawlMove) : 0.0f);
  }
}

void Actor::OnSpawned() {
  UniqueId = _uniqueId++;
  const CharacterMotor* motor = _motor.Get();
  // Extents are half sizes, so an extent of 0.9 gives a height of 1.8. With a ragdoll motor or no
  // collider the height keeps its earlier value.
  if (!(motor && motor->IsRagdollMotor) && _collider) _height = 2.0f * _collider->WorldBounds().extents.y;
  // The flag keeps a repeated spawn from adding the same listeners twice; OnDespawned clears it
  // after removing them.
  if (!subscribed_) {
    for (auto [name, method] : BusListeners()) EventDispatcher::AddEventListener(name, EventListener(*this, method));
    subscribed_ = true;
  }
}

// The single table behind both subscribing and unsubscribing, so an event added here is also
// removed on despawn.
std::vector<std::pair<std::string_view, void (Actor::*)()>> Actor::BusListeners() {
  return {{Texts::EventOnEnterPlayerBigHead, &Actor::OnEnterPlayerBigHead},
          {Texts::EventOnExitPlayerBigHead, &Actor::OnExitPlayerBigHead},
          {Texts::EventOnEnterPlayerActorScale, &Actor::OnEnterPlayerActorScale},
          {Texts::EventOnExitPlayerActorScale, &Actor::OnExitPlayerActorScale},
          {Texts::EventOnWaveClear, &Actor::OnWaveClear},
          {Texts::EventShowSurvivalFeature, &Actor::ShowSurvivalFeature}};
}

dusk::Animator* Actor::MotorAnimator() const {
  CharacterMotor* motor = _motor.Get();
  return motor ? motor->Animator() : nullptr;
}

// ---- Set-up

void Actor::Init(const ActorInfo* info, const AIConfig* aiConfig) {
  if (!info) {
    dusk::log::Warning("actor {} set up without a record; skipped", Owner().Name());
    return;
  }
  // A repeated set-up refreshes the record, health, speed and equipment, but keeps the materials,
  // graphs and buff manager of the first. Code added to this method has to suit both cases.
  const bool again = initialized_;
  Info = info;
  isDropped = false;
  InitEffectPoints(GetTransform());
  CurrentSpeedWithoutAnim = info->SpeedWithoutAnim;
  // Again on the living player (a rescue level-up): the materials in use may be the frozen or shield ones.
  if (!again) InitMaterials();

  SkinWidth = 0.08f;
  CharacterMotor* motor = _motor.Get();
  if (motor) motor->Speed = info->Speed * StaticDatas::EnemySpeedFactor;
  InitHealth(*info);
  // Propeller and fly enemies get a force scale of 0 whatever their record says.
  ForceScale = (EnemyType == EnemyType::Propeller || EnemyType == EnemyType::Fly) ? 0.0f : info->ForceScale;

  GrenadeController = GetComponent<CharacterGrenade>();
  if (CharacterGrenade* grenade = GrenadeController.Get()) {
    int weaponId = 0;
    if (IsPlayer()) {
      weaponId = StaticDatas::DefualtGrenadeWeaponId;
    } else if (motor) {
      // The template hangs the grenades in the motor's hands; the controller copies them from there.
      const Grenade* hand = nullptr;
      // The right hand is asked first and the left only when the right yields no grenade. With
      // neither, the weapon id stays 0.
      if (const dusk::SceneObject* right = motor->Grenade.Right.Get()) hand = right->GetComponent<Grenade>();
      if (!hand)
        if (const dusk::SceneObject* left = motor->Grenade.Left.Get()) hand = left->GetComponent<Grenade>();
      if (hand) weaponId = hand->WeaponId;
    }
    grenade->Init(*this, weaponId, 0, TalentStudyFillUpThrowProp());
  }

  // Emptied on each set-up so that InitRescueInjections rebuilds the list from the current rescue
  // levels. The buff manager is created before that call, which may trigger collection buffs.
  BuffParameterInjectionInfoDic.clear();
  if (!ActorBuffManager) {
    ActorBuffManager = std::make_unique<duskline::ActorBuffManager>();
    ActorBuffManager->Init(*this);
  }
  if (IsPlayer()) InitRescueInjections();

  Inventory = GetComponent<CharacterInventory>();
  if (CharacterInventory* inventory = Inventory.Get()) inventory->Init(*this);
  if (motor) motor->Init();

  IsRunElevator = IsRunToExitPoint = IsTransparent = false;

  // An enemy set up while the player is already enlarged was not there for the enter event on the
  // bus, so it gets the matching spawn trigger here. Any scale factor other than exactly 1 counts,
  // smaller ones included.
  if (GroupId == GameHelper::GroupEnemyId) {
    if (GameWorld* world = World(); world && world->CurrentPlayer) {
      Actor& player = *world->CurrentPlayer;
      if (player.IsBigHead()) FireOwnEvent(BuffTriggerEvent::BeBigHeadOnSpawn, &player.Owner());
      if (player.ActorScaleFactor() - 1.0f != 0.0f)
        FireOwnEvent(BuffTriggerEvent::BeActorScaleOnSpawn, &player.Owner());
    }
  }
  if (!again) InitGraphs(*info, aiConfig);
  if (FlockEntity* flock = GetComponent<FlockEntity>()) flock->Init(*this);

  DropInfo.reset();
  if (info->Type == ActorType::Drone)
    if (GameWorld* world = World()) world->DroneCount += 1;

  // Only a ground enemy with spawn type 1 gets the spawn effect, and that includes each one that
  // drew a crawling idle in OnCreated.
  const bool carried = EnemyType == EnemyType::Fly || EnemyType == EnemyType::Propeller;
  if (GroupId == GameHelper::GroupEnemyId && !carried && spawnType == 1)
    if (BattleManager* battle = BattleManager::Current)
      battle->GameFxSpawner(Texts::EnemySpawnEffectPath, GetTransform().Position(), GetTransform().Rotation(), 3.0f);

  if (GroupId == GameHelper::GroupEnemyId) {
    if (GameRandom().Range(0.0f, 1.0f) < 0.5f) GameHelper::PlayRandomZombieSound(GetTransform().Position());
    // The factor multiplies the head's present scale, so 1.2 on a scale of 1 gives 1.2. A setting
    // of 0 or less leaves the head alone.
    if (StaticDatas::DefaultHeadScaleFactor > 0)
      if (dusk::Transform* head = HeadBone())
        head->SetLocalScale(head->LocalScale() * StaticDatas::DefaultHeadScaleFactor);
    // The carrier was bound before this set-up: it fits itself to the head as it is now.
    UpdateCarriers();
  }
  // Set at the very end, so a call turned away for want of a record does not count as the first
  // set-up.
  initialized_ = true;
}

// Each name in EffectPointNames gets an entry, even when no such child is found, so readers must
// check the reference. FireBase differs: it falls back to the actor's own transform.
void Actor::InitEffectPoints(dusk::Transform& root) {
  EPDic.clear();
  for (const char* name : EffectPointNames)
    EPDic.emplace_back(name, dusk::Ref<dusk::Transform>(GameHelper::FindInChildren(&root, name)));
  dusk::Transform* fireBase = GameHelper::FindInChildren(&root, "Fire_Base");
  FireBase = fireBase ? fireBase : &GetTransform();
}

// Builds four material lists that run parallel to Renderers, so one index means the same renderer
// in all of them. A renderer with 2 materials gets 2 transparent ones, its own 2 plus the frozen
// one, and 3 hologram ones. It must run while the renderers still wear their own materials, since
// those are recorded as the defaults. Without a world the special entries are null.
void Actor::InitMaterials() {
  std::vector<dusk::Renderer*> renderers;
  Owner().GetComponentsInChildren(renderers, true);
  Renderers.assign(renderers.begin(), renderers.end());
  GameWorld* world = World();
  const auto transparent = world ? world->TransparentMaterial : nullptr;
  const auto frozen = world ? world->FrozenMaterial : nullptr;
  const auto hologram = world ? world->HologramMaterial : nullptr;
  defaultMaterials.clear();
  transparentMaterials.clear();
  frozenMaterials.clear();
  hologramMaterials.clear();
  for (dusk::Renderer* r : renderers) {
    const MaterialSet& own = r->SharedMaterials();
    defaultMaterials.push_back(own);
    transparentMaterials.emplace_back(own.size(), transparent);
    MaterialSet withFrozen = own;
    withFrozen.push_back(frozen);
    frozenMaterials.push_back(std::move(withFrozen));
    hologramMaterials.emplace_back(own.size() + 1, hologram);
  }
}

void Actor::InitHealth(const ActorInfo& info) {
  duskline::CharacterHealth* health = _health.Get();
  float maxHealth = 0.0f;
  if (GroupId == GameHelper::GroupEnemyId) {
    // Enemy health grows faster than linearly, because the level is multiplied by the number of
    // its section. With an additional level of 11, a section size of 5 and a factor of 0.5, level
    // is 12, m is 3 and t is 18; a record of 100 HP then gives 118 before the dynamic factor.
    const int level = SaturatedAdd(UserData::AdditionalLevel, 1);
    const int m = dusk::CeilToInt(static_cast<float>(level) / Divisor(StaticDatas::EnemyHPLevelSection));
    const float factor = info.IsBoss ? StaticDatas::EnemyBossHPFactor : StaticDatas::EnemyHPFactor;
    const int t = dusk::FloorToInt(factor * static_cast<float>(SaturatedMul(level, m)));
    maxHealth = StaticDatas::EnemyHpDynamicFactor * static_cast<float>(SaturatedAdd(info.HP, t));
  } else if (IsPlayer() || info.UsePlayerTalentHp) {
    // Enemies were handled above, so UsePlayerTalentHp has an effect only on actors outside the
    // enemy group.
    maxHealth = static_cast<float>(SaturatedAdd(TalentDefaultHp(), info.HP));
  } else {
    maxHealth = static_cast<float>(info.HP);
  }
  // Health is filled to the new maximum, so a second set-up also heals fully.
  if (health) {
    health->MaxHealth = maxHealth;
    health->Health = maxHealth;
  }
  // Sent after the health is written, because the values are read back from it. Rounding up shows
  // a remaining 0.4 as 1, not as 0.
  if (IsPlayer())
    EventDispatcher::TriggerEvent(Texts::EventUpdateHP, dusk::CeilToInt(Health()), dusk::CeilToInt(MaxHealth()));
}

// Collects the buff changes granted by the rescued survivors, scaled by each one's level.
// Survivors with a count below 1 or without a record contribute nothing.
void Actor::InitRescueInjections() {
  for (const auto& [id, count] : UserData::RescueIdCountDic) {
    if (count < 1) continue;
    int progress = 0;
    const int level = UserData::GetRescueLevel(id, progress);
    const RescueInfo* record = GameDataManager::RescueInfoDic.Find(id);
    if (!record) continue;
    for (const BuffParameterInjectionInfo& injection : record->BuffInjections) {
      // Scaling works on a copy, because the record belongs to the shared table and would
      // otherwise grow with each set-up. A value of 5 at level 3 becomes 15, and fields whose
      // replace flag is off stay unscaled.
      BuffParameterInjectionInfo copy = injection;
      if (copy.IsReplaceAffectValue) copy.ReplaceAffectValue = SaturatedMul(copy.ReplaceAffectValue, level);
      if (copy.IsReplaceAffectPercent) copy.ReplaceAffectPercent *= static_cast<float>(level);
      if (copy.IsReplaceProb) copy.ReplaceProb *= static_cast<float>(level);
      if (copy.IsReplaceSummonRadius) copy.ReplaceSummonRadius *= static_cast<float>(level);
      if (copy.IsReplaceSummonForceFactor) copy.ReplaceSummonForceFactor *= static_cast<float>(level);
      // There is one entry per buff template. When two survivors change the same template the
      // later one replaces the earlier; their values are not added.
      auto same = std::find_if(BuffParameterInjectionInfoDic.begin(), BuffParameterInjectionInfoDic.end(),
                               [&](const auto& e) { return e.first == copy.StaticBuffTemplateId; });
      if (same != BuffParameterInjectionInfoDic.end())
        same->second = copy;
      else
        BuffParameterInjectionInfoDic.emplace_back(copy.StaticBuffTemplateId, copy);
    }
    // A second set-up keeps the buffs of the first, so a collection buff is given once per survivor.
    if (record->CollectionBuffId > 0 && std::find(appliedCollectionBuffs_.begin(), appliedCollectionBuffs_.end(), id) ==
                                            appliedCollectionBuffs_.end()) {
      appliedCollectionBuffs_.push_back(id);
      GameHelper::TriggerPlayerBuff(record->CollectionBuffId);
    }
  }
}

// Chooses the AI configuration and loads its graphs. Propeller and fly enemies stay with their
// record's configuration and add a suffix, so a graph "Chase" loads as "Graphs/Chase_Fly"; for
// other actors the caller's configuration, when given, takes precedence over the record's. The
// owners are kept in the motor's lists, where OnDespawned finds them, so without a motor nothing
// is loaded.
void Actor::InitGraphs(const ActorInfo& info, const AIConfig* aiConfig) {
  CharacterMotor* motor = _motor.Get();
  if (!motor) return;
  const AIConfig* config = info.AIConfig ? &*info.AIConfig : nullptr;
  std::string suffix;
  if (EnemyType == EnemyType::Propeller) {
    suffix = "_Propeller";
  } else if (EnemyType == EnemyType::Fly) {
    suffix = "_Fly";
  } else if (aiConfig) {
    config = aiConfig;
  }
  if (!config) return;
  // Graph owners of one object share its blackboard, the motor's; each starts on its first frame.
  const auto add = [&](const std::string& name) {
    dusk::GraphOwner* owner = Owner().AddComponent<dusk::GraphOwner>();
    if (owner) owner->LoadGraph(std::string(kGraphFolder) + name + suffix);
    return owner;
  };
  for (const std::string& name : config->BTNames)
    if (dusk::GraphOwner* owner = add(name)) motor->BTOs.emplace_back(owner);
  for (const std::string& name : config->FSMNames)
    if (dusk::GraphOwner* owner = add(name)) motor->FSMOs.emplace_back(owner);
}

// ---- Frame

void Actor::OnFrame() {
  GameWorld* world = World();
  // A suspended world stops the whole actor frame, buffs and life timer included, so a pause does
  // not shorten a limited life. UpdatePlayer also relies on this check, as it uses the world
  // without testing it.
  if (!world || world->IsSuspended) return;
  // Registered again each frame, so the cover has the user's current position.
  if (Cover* cover = _cover.Get()) cover->RegisterUser(this, GetTransform().Position());
  if (IsPlayer()) UpdatePlayer();
  if (ActorBuffManager) ActorBuffManager->OnUpdate();
  if (hasLife) {
    lifeTimer -= dusk::GameTime().deltaTime;
    if (lifeTimer <= 0)
      if (CharacterMotor* motor = _motor.Get()) motor->ForceDead();
  }
  UpdateSurvivalSound();
}

void Actor::UpdatePlayer() {
  GameWorld* world = World();
  const float now = GameHelper::GameTime();
  const CharacterMotor* motor = _motor.Get();
  const bool shieldOn = world->BuffProperty.Protect && motor && motor->IsAlive;
  if (shieldOn) {
    // The interval runs from the last time the shield went up, not from when it was lost. With an
    // interval of 10, a shield raised at 50 and gone by 53 returns at 60 at the earliest. The flag
    // changes before UpdateMat here and in the branch below.
    if (!Protected && now - lastProtectedTime >= StaticDatas::ProtectInterval) {
      Protected = true;
      UpdateMat();
      lastProtectedTime = now;
    }
  } else if (Protected) {
    Protected = false;
    UpdateMat();
  }

  if (!world->NextAreaTargetUsed) {
    // Either taking the target cover or coming within 0.5 of the target position counts as
    // arriving, so an area without a target cover still completes.
    const bool arrived = (world->NextAreaTargetCover && _cover == world->NextAreaTargetCover) ||
                         dusk::Distance(GetTransform().Position(), world->NextAreaTargetPos) <= 0.5f;
    if (arrived) {
      // Marks the target as spent, so the camera turn and the event below happen once per target.
      world->NextAreaTargetUsed = true;
      IsMoveToNextCover = false;
      if (ThirdPersonCamera* camera = world->CurrentCamera.Get())
        if (const dusk::Transform* target = world->NextAreaTarget.Get())
          camera->HorizontalTarget = target->EulerAnglesWorld().y;
      EventDispatcher::TriggerEvent(Texts::EventShowSurvivalFeature);
    }
  }

  if (IsRunToExitPoint && dusk::Distance(GetTransform().Position(), cachedExitPointPos) <= 0.5f) {
    IsRunElevator = false;
    // Both flags are cleared before the callback, so it can start another run without having it
    // cancelled here. The callback is called through a copy, which lets it replace the cached one
    // while it is still running.
    IsRunToExitPoint = false;
    if (auto callback = cachedExitPointCallback) callback(true, false);
  }
}

// ---- Destruction

void Actor::OnDestroyed() { OnDespawned(); }

// Undoes what spawning and set-up attached to the outside: effects, graphs, cover, bus listeners
// and the world's reference. Lists are emptied and flags reset along the way, so a second call
// finds no graphs, cover or listeners left to release.
void Actor::OnDespawned() {
  if (ActorBuffManager) {
    // The player's buff manager is shut down through OnDestroy; for other actors only the effects
    // are despawned.
    if (IsPlayer())
      ActorBuffManager->OnDestroy();
    else
      ActorBuffManager->DespawnAllEffects();
  }
  if (CharacterMotor* motor = _motor.Get()) {
    for (auto& ref : motor->BTOs)
      if (dusk::GraphOwner* owner = ref.Get()) {
        // Each graph is stopped before its owner is destroyed, and the list is cleared afterwards
        // so the motor keeps no references to destroyed owners.
        owner->StopGraph();
        dusk::Destroy(*owner);
      }
    motor->BTOs.clear();
    for (auto& ref : motor->FSMOs)
      if (dusk::GraphOwner* owner = ref.Get()) {
        owner->StopGraph();
        dusk::Destroy(*owner);
      }
    motor->FSMOs.clear();
  }
  if (Cover* cover = _cover.Get()) cover->UnregisterUser(this);
  _cover.Reset();
  if (subscribed_) {
    // Each listener is rebuilt from the same object and method it was added with; no handle is
    // stored, so the pair alone identifies it.
    for (auto [name, method] : BusListeners()) EventDispatcher::RemoveEventListener(name, EventListener(*this, method));
    subscribed_ = false;
  }
  // A freed survivor leaves on its own: the world's friend table must not keep it.
  if (GameWorld* world = World()) world->ForgetActor(*this);
}

// The Actors registry follows the enabled state, while the bus listeners last until despawn: a
// disabled actor leaves the registry but stays subscribed to events.
void Actor::OnEnabled() { Actors::Register(this); }
void Actor::OnDisabled() { Actors::Unregister(this); }

}  // namespace duskline
