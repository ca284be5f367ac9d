// The caged survivor: spawned as an ally, freed when a wave it survived ends, fights on for some waves and leaves.

#include <vector>

#include "engine/animation/ClipAnimation.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"
#include "engine/behaviour/GraphOwner.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/components/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/battle/GameWorld.h"
#include "game/characters/Actor.h"
#include "game/characters/ActorBuffManager.h"
#include "game/characters/CharacterHealth.h"
#include "game/characters/CharacterMotor.h"
#include "game/characters/Hit.h"
#include "game/core/AudioManager.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameHelper.h"
#include "game/core/GameRandom.h"
#include "game/core/TimerDelay.h"
#include "game/data/GameDataManager.h"
#include "game/data/StaticDatas.h"
#include "game/data/Texts.h"
#include "game/data/TextsPaths.h"
#include "game/data/UserData.h"
#include "game/meta/GuideManager.h"
#include "game/weapons/GameHelperShots.h"

namespace duskline {

namespace {

GameWorld* World() { return GameWorld::Instance(); }

/// A decoration from a template, parented to `parent` with a zero local rotation; nullptr when missing.
dusk::SceneObject* Decorate(std::string_view path, dusk::Transform& parent, dusk::Vec3 localPosition) {
  // A missing template costs only the decoration: it is logged and null is returned, so callers
  // test the result before using it.
  dusk::Asset<dusk::Template> prefab = dusk::Template::Load(path);
  if (!prefab) {
    dusk::log::Warning("survivor decoration \"{}\" is missing", path);
    return nullptr;
  }
  dusk::SceneObject& object = prefab->Instantiate(parent.Position(), parent.Rotation());
  // Attached without keeping the world pose, then given its local position and rotation, so any
  // offset stored in the template's root is overridden.
  object.GetTransform().SetParent(&parent, false);
  object.GetTransform().SetLocalPosition(localPosition);
  object.GetTransform().SetLocalRotation(dusk::kIdentity);
  return &object;
}

// Clearing the reference as well makes a second call harmless and leaves the member ready for a
// new object.
void DestroyIfAny(dusk::Ref<dusk::SceneObject>& object) {
  if (dusk::SceneObject* o = object.Get()) dusk::Destroy(*o);
  object.Reset();
}

/// A world-space canvas is drawn only through the camera given to it: the battle's.
void UseBattleCamera(dusk::SceneObject& decoration) {
  dusk::Canvas* canvas = decoration.GetComponentInChildren<dusk::Canvas>();
  // A canvas that already has a camera keeps it.
  if (!canvas || canvas->WorldCamera) return;
  if (GameWorld* world = GameWorld::Instance()) canvas->WorldCamera = world->MainCamera();
}

void SendToGraphs(CharacterMotor* motor, std::string_view event) {
  if (!motor) return;
  for (auto& ref : motor->FSMOs)
    if (dusk::GraphOwner* owner = ref.Get()) owner->SendEvent(event);
}

}  // namespace

void Actor::OnSurvivalSpawn(const RescueInfo* rescueInfo) {
  // Only the pointer is kept, and SurvivalBeRescued reads it much later, so the record must
  // outlive the captivity.
  SurvivalRescueInfo = rescueInfo;
  IsSurvival = true;
  IsRescued = false;

  DestroyIfAny(SurvivalCage);
  std::vector<dusk::Collider*> own;
  // Gathered before the new cage becomes a child; afterwards the search would return its bars as
  // parts of the body too.
  Owner().GetComponentsInChildren(own, true);
  SurvivalCage = Decorate(Texts::SurvivalCagePath, GetTransform(), dusk::kZero3);
  // The cage stands round the body: its solid bars must not push the body out of it (nor it the cage).
  if (dusk::SceneObject* cage = SurvivalCage.Get()) {
    std::vector<dusk::Collider*> bars;
    cage->GetComponentsInChildren(bars, true);
    for (dusk::Collider* bar : bars)
      for (dusk::Collider* part : own) dusk::PhysicsWorld::Get().IgnoreCollision(*bar, *part);
  }

  DestroyIfAny(SurvivalHpBar);
  SurvivalHpBar = Decorate(Texts::SurvivalHpPath, GetTransform(), dusk::Vec3(0.0f, 2.6f, 0.0f));
  // Cleared first, so that a bar with an unexpected layout leaves no image rather than the
  // previous one. The fill image is expected on the first child of the bar's first child.
  ImgSurvivalHpProgress.Reset();
  if (dusk::SceneObject* bar = SurvivalHpBar.Get()) {
    const auto& children = bar->GetTransform().Children();
    if (!children.empty()) {
      const auto& grandChildren = children.front()->Children();
      if (!grandChildren.empty()) ImgSurvivalHpProgress = grandChildren.front()->Owner().GetComponent<dusk::Image>();
    }
    if (dusk::Image* image = ImgSurvivalHpProgress.Get()) image->SetFillAmount(1.0f);
    UseBattleCamera(*bar);
  }

  if (duskline::CharacterHealth* health = _health.Get()) {
    int big = 0;
    GameDataManager::ExchangeTotalLevelToBigSub(UserData::AdditionalLevel, true, big);
    const int hp = Info ? Info->HP : 0;
    // The top is the level-based amount plus the table HP, less one: 120 and 50 give 169. With
    // both at 0 it becomes -1, which HealthFraction reports as empty.
    health->MaxHealth = static_cast<float>(big + hp - 1);
    health->Health = health->MaxHealth;
    // The flag keeps a repeated spawn from adding a second handler to the same health component.
    if (!survivalHpHooked_) {
      health->Changed.Add(*this, [this](float value) { OnSurvivalHpChanged(value); });
      survivalHpHooked_ = true;
    }
  }
}

void Actor::OnSurvivalHpChanged(float /*health*/) {
  // The rescue destroys the bar: later changes find no image and do nothing.
  if (dusk::Image* image = ImgSurvivalHpProgress.Get()) image->SetFillAmount(HealthFraction());
}

void Actor::ShowSurvivalFeature() {
  if (!IsSurvival || IsRescued) return;
  GuideManager::Instance().OnGuideEvent(GuideEvent::OnSurvivalSpawn);
  if (Info && !Info->SurvivalSoundPath.empty()) {
    SurvivalSound = dusk::Asset<dusk::AudioClip>::Load(Info->SurvivalSoundPath);
    if (SurvivalSound) AudioManager::PlayClipAtPoint(SurvivalSound, GetTransform().Position(), 1.0f);
  }
  // Starts the clock that UpdateSurvivalSound measures from; until the flag below is set, that
  // method stays silent.
  LastPlaySurvivalSoundTime = GameHelper::GameTime();
  StartPlaySurvivalSound = true;

  DestroyIfAny(SurvivalFeature);
  SurvivalFeature = Decorate(Texts::SurvivalFeaturePath, GetTransform(), dusk::kZero3);
  if (dusk::SceneObject* feature = SurvivalFeature.Get()) dusk::Destroy(*feature, 3.0f);

  DestroyIfAny(SurvivalHeadTip);
  dusk::Transform* tipPoint = EffectPoint("ef_02");
  // Without the "ef_02" point there is no head tip, but the sound and the feature effect have
  // already been set up.
  if (!tipPoint) return;
  SurvivalHeadTip = Decorate(Texts::SurvivalHeadTipPath, *tipPoint, dusk::kZero3);
  if (dusk::SceneObject* tip = SurvivalHeadTip.Get()) {
    UseBattleCamera(*tip);
    // Built now but hidden; SurvivalBeRescued shows it.
    tip->SetActive(false);
  }
}

void Actor::SurvivalBeRescued() {
  // The flags and the enemies' forced target are cleared before the record is checked, so a
  // survivor without a record still counts as rescued. The wave count, cage, buff and event below
  // need the record.
  IsForceEnemyTarget = false;
  IsRescued = true;
  if (GameWorld* world = World()) world->RemoveEnemyForceTarget(*this);
  const RescueInfo* record = SurvivalRescueInfo;
  if (!record) return;
  SurvivalFightRemainWave = record->FightWaveCount;

  if (dusk::SceneObject* cage = SurvivalCage.Get()) {
    if (dusk::ClipAnimation* clip = cage->GetComponentInChildren<dusk::ClipAnimation>()) clip->Player().Play();
    // Detached with its world pose kept, so the cage stays in place while the survivor walks away.
    cage->GetTransform().SetParent(nullptr, true);
    // The freed survivor walks out where the cage stood: it no longer carves the navigation mesh.
    if (auto* obstacle = cage->GetComponent<dusk::NavMeshObstacle>()) obstacle->SetEnabled(false);
    // The cage falls a second later; the timer does nothing once the cage is gone (the battle may have been left).
    const dusk::Ref<dusk::SceneObject> cageRef(cage);
    TimerDelay::Schedule(1.0f, cageRef, [cageRef] {
      if (dusk::SceneObject* c = cageRef.Get())
        if (dusk::RigidBody* body = c->GetComponent<dusk::RigidBody>()) {
          body->SetKinematic(false);
          body->SetUseGravity(true);
        }
    });
    // With gravity switched on after 1 s, the cage has about one second to fall before it is
    // removed.
    dusk::Destroy(*cage, 2.0f);
  }
  DestroyIfAny(SurvivalHpBar);
  ImgSurvivalHpProgress.Reset();
  if (dusk::SceneObject* tip = SurvivalHeadTip.Get()) tip->SetActive(true);

  SendToGraphs(_motor.Get(), "BeRescued");

  int buffId = record->BuffId;
  // A negative id asks for a random rescue buff, and 0 means none. The event below carries the id
  // finally chosen, so listeners hear of the rescue even when it is 0.
  if (buffId < 0) buffId = StaticDatas::GetRandomRescueBuffId();
  if (buffId != 0) GameHelper::TriggerPlayerBuff(buffId);
  EventDispatcher::TriggerEvent(Texts::EventOnRescueSucceed, buffId);
  // Comes last, so a survivor with no waves to fight still grants its buff and raises the event
  // before leaving.
  if (SurvivalFightRemainWave <= 0) SurvivalLeave();
}

void Actor::OnWaveClear() {
  // For the player a cleared wave is only a trigger for its own buffs; the countdown below is for
  // freed survivors.
  if (IsPlayer()) {
    FireOwnEvent(BuffTriggerEvent::OnWaveClear, &Owner());
    return;
  }
  if (!IsSurvival || !IsRescued) return;
  SurvivalFightRemainWave -= 1;
  // A FightWaveCount of 2 drops to 1 at the first clear and to 0 at the second, when the survivor
  // leaves.
  if (SurvivalFightRemainWave <= 0) SurvivalLeave();
}

void Actor::SurvivalLeave() {
  if (!IsSurvival || !IsRescued) return;
  SendToGraphs(_motor.Get(), "SurvivalLeave");
  // The object lives 5 s more, giving the graphs time to act on the event just sent.
  dusk::Destroy(Owner(), 5.0f);
}

void Actor::UpdateSurvivalSound() {
  if (!IsSurvival || IsRescued || !StartPlaySurvivalSound) return;
  const float now = GameHelper::GameTime();
  if (now - LastPlaySurvivalSoundTime <= randomPlaySurvivalSoundInterval) return;
  LastPlaySurvivalSoundTime = now;
  // A new interval is drawn after each call, up to 3 s either side of the base: a base of 10 s
  // gives 7 to 13 s.
  randomPlaySurvivalSoundInterval = GameRandom().Range(-3.0f, 3.0f) + PlaySurvivalSoundBaseInterval;
  if (SurvivalSound) AudioManager::PlayClipAtPoint(SurvivalSound, GetTransform().Position(), 1.0f);
}

}  // namespace duskline
