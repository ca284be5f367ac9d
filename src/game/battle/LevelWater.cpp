// Water: splashes and ripples round the enemies that wade through it.

#include <algorithm>

#include "engine/animation/HumanBone.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/BattleManager.h"
#include "game/battle/GameWorld.h"
#include "game/battle/LevelObjects.h"
#include "game/battle/PropSupport.h"
#include "game/characters/Actor.h"
#include "game/characters/BodyPart.h"
#include "game/characters/CharacterMotor.h"
#include "game/core/Layers.h"
#include "game/data/ActorInfo.h"

namespace duskline {

namespace {

constexpr float kSurfaceRaise = 0.1f;  // m above the collider's height
constexpr float kSplashLife = 2.0f;    // s
constexpr std::string_view kSplash = "Effects/VurEzaz/Zombie/effects_Splash_01";
constexpr std::string_view kBossSplash = "Effects/VurEzaz/Zombie/effects_Splash_02";
constexpr std::string_view kRipple = "Effects/VurEzaz/Zombie/effects_Ripple_01";
constexpr std::string_view kBossRipple = "Effects/VurEzaz/Zombie/effects_Ripple_02";

// An actor without a record counts as an ordinary enemy.
bool IsBoss(const Actor& actor) { return actor.Info && actor.Info->IsBoss; }

}  // namespace

void WaterHandler::Describe(dusk::Schema<WaterHandler>& s) {
  s.Field("currentCollider", &WaterHandler::currentCollider);
}

void WaterHandler::OnCreated() {
  if (!currentCollider) currentCollider = GetComponent<dusk::Collider>();
}

float WaterHandler::SurfaceHeight() const {
  const dusk::Collider* collider = currentCollider.Get();
  const dusk::Transform& at = collider ? collider->GetTransform() : GetTransform();
  // Takes the volume as one unit tall before scaling and centred on its position: at y = 2 with a
  // vertical scale of 1 the surface is 2 + 0.1 + 0.5 = 2.6.
  return at.Position().y + kSurfaceRaise + GetTransform().LossyScale().y * 0.5f;
}

dusk::Vec3 WaterHandler::EffectPoint(const Actor& actor) const {
  const dusk::Vec3 body = actor.BodyPosition();
  const CharacterMotor* motor = actor.Motor();
  const dusk::Transform* head = motor ? motor->GetBone(dusk::HumanBone::Head) : nullptr;
  const float headHeight = head ? head->Position().y : actor.TopPosition().y;
  // The effect stays at the surface unless the head is lower, so a crawling or submerged body has
  // it at head height. Without a head bone the actor's top point stands in.
  return {body.x, std::min(headHeight, SurfaceHeight()), body.z};
}

Actor* WaterHandler::WadingActor(const dusk::Collider& other, bool withDead) const {
  const dusk::SceneObject& object = other.Owner();
  const int layer = object.Layer();
  if (layer != Layers::CharacterLayer && !(withDead && layer == Layers::DeadCharacterLayer)) return nullptr;
  const BodyPart* part = object.GetComponent<BodyPart>();
  Actor* actor = part ? part->Owner.Get() : nullptr;
  const CharacterMotor* motor = actor ? actor->Motor() : nullptr;
  // Only the collider on the left foot bone counts, so the many body parts of one actor give a
  // single contact. A non-null result also guarantees a motor, which `OnTriggerEnter` uses
  // unchecked.
  if (!motor || motor->GetBone(dusk::HumanBone::LeftFoot) != &object.GetTransform()) return nullptr;
  return actor;
}

bool WaterHandler::IsTracked(int id) const {
  return std::any_of(targetEffectDic.begin(), targetEffectDic.end(), [id](const auto& e) { return e.first == id; });
}

void WaterHandler::OnTriggerEnter(dusk::Collider& /*self*/, dusk::Collider& other) {
  if (!IsBattlePlaying()) return;
  Actor* actor = WadingActor(other, true);
  // While its ripple is tracked, an actor whose foot dips in again gets neither a new splash nor a
  // second ripple.
  if (!actor || IsTracked(actor->UniqueId)) return;
  GameWorld* world = GameWorld::Instance();
  if (!world) return;
  const dusk::Vec3 at = EffectPoint(*actor);
  const CharacterMotor* motor = actor->Motor();
  // An actor still spawning skips the splash but can get a ripple.
  if (!motor->IsSpawning())
    world->SpawnEffect(IsBoss(*actor) ? kBossSplash : kSplash, at, dusk::kIdentity, kSplashLife);
  // The dead only splash.
  if (!actor->IsAlive()) return;
  if (dusk::SceneObject* ripple = world->SpawnEffect(IsBoss(*actor) ? kBossRipple : kRipple, at, dusk::kIdentity, 0))
    targetEffectDic.emplace_back(actor->UniqueId, ripple);
}

// Only marks the id; the table itself shrinks in `OnFrame`. Dead actors are ignored here, and
// their ripple goes once they leave `currentEnemies`.
void WaterHandler::OnTriggerExit(dusk::Collider& /*self*/, dusk::Collider& other) {
  if (!IsBattlePlaying()) return;
  if (const Actor* actor = WadingActor(other, false); actor && IsTracked(actor->UniqueId))
    removeIds.push_back(actor->UniqueId);
}

// Runs in any game state. The order matters: mark the ids whose enemy is gone, remove the marked
// ones, then move the ripples that remain.
void WaterHandler::OnFrame() {
  const GameWorld* world = GameWorld::Instance();
  for (const auto& [id, ripple] : targetEffectDic) {
    // Without a world each entry is marked, so the table is empty before the last loop reads
    // `world`.
    const dusk::Ref<Actor>* enemy = world ? world->currentEnemies.Find(id) : nullptr;
    if (!enemy || !*enemy) removeIds.push_back(id);
  }
  for (int id : removeIds) {
    auto found =
        std::find_if(targetEffectDic.begin(), targetEffectDic.end(), [id](const auto& e) { return e.first == id; });
    // An id may be marked twice, by the exit and by the loop above; the second time it is no
    // longer found.
    if (found == targetEffectDic.end()) continue;
    if (dusk::SceneObject* ripple = found->second.Get(); ripple && BattleManager::Current)
      BattleManager::Current->GameFxDespawner(ripple, 0);
    targetEffectDic.erase(found);
  }
  removeIds.clear();
  for (const auto& [id, ripple] : targetEffectDic) {
    dusk::SceneObject* effect = ripple.Get();
    // Needs no null checks: the first loop has marked each id without a live enemy, and those
    // entries are erased by now.
    const Actor* actor = world->currentEnemies.Find(id)->Get();
    if (effect) effect->GetTransform().SetPosition(EffectPoint(*actor));
  }
}

// Hands back the ripples still in the table, since no later frame would do it.
void WaterHandler::OnDestroyed() {
  for (const auto& [id, ripple] : targetEffectDic)
    if (dusk::SceneObject* effect = ripple.Get(); effect && BattleManager::Current)
      BattleManager::Current->GameFxDespawner(effect, 0);
  targetEffectDic.clear();
}

}  // namespace duskline
