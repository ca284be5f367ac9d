/*
 * Gives battle props a shared life cycle: Init binds the owner and may list the prop for wave
 * clear, OnUpdate ends its use when the battle or owner is gone, and OnDespawned resets it for the
 * next spawn. The wave-clear list lives in GameWorld, and props add and remove themselves there.
 * Derived props call the base Init and consult ReturnIfDone before their own work.
 */
#include "game/battle/PropBase.h"

#include <algorithm>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/battle/BattleManager.h"
#include "game/battle/GameWorld.h"
#include "game/battle/PropSupport.h"
#include "game/characters/Actor.h"
#include "game/core/GamePoolManager.h"
#include "game/meta/GameMenu.h"

namespace duskline {

void PropBase::Describe(dusk::Schema<PropBase>& s) { s.Field("DespawnOnWaveClear", &PropBase::DespawnOnWaveClear); }

void PropBase::Init(Actor* actor, float /*summonRadius*/, float /*forceFactor*/) {
  if (DespawnOnWaveClear) {
    if (GameWorld* world = GameWorld::Instance()) {
      Unlist();  // a second Init of the same use lists it once
      world->DespawnOnWaveClearProps.emplace_back(this);
    }
  }
  owner = actor;
  hadOwner_ = actor != nullptr;
  // Kept once true, since a map's prop may have seen the battle start in OnUpdate before its Init
  // ran.
  battleSeen_ = battleSeen_ || !IsBattleLeft();
}

void PropBase::OnUpdate() { ReturnIfDone(); }

// In Ready before the battle a prop stays; once it has seen another state, a return to Ready ends
// it. True tells the caller to stop working this frame.
bool PropBase::ReturnIfDone() {
  if (Owner().IsDestroying()) return true;
  // A map's own props exist before its battle starts: only a battle they have seen can be left.
  const bool left = IsBattleLeft();
  if (!left) battleSeen_ = true;
  if (!(left && battleSeen_) && !OwnerGone()) return false;
  Despawn();
  return true;
}

// A prop that was never given an owner does not count as abandoned.
bool PropBase::OwnerGone() const { return hadOwner_ && !owner; }

void PropBase::ForceDespawn() {
  if (DespawnOnWaveClear) Unlist();
}

void PropBase::InitAll(dusk::SceneObject& root, Actor* actor, float summonRadius, float forceFactor) {
  std::vector<PropBase*> props;
  root.GetComponentsInChildren(props, true);
  for (PropBase* prop : props) prop->Init(actor, summonRadius, forceFactor);
}

bool PropBase::IsBattleLeft() {
  const GameMenu* menu = GameMenu::Instance();
  return menu && menu->state == GameState::Ready;
}

// Without a menu the battle counts as playing, just as IsBattleLeft then reports it as not left.
bool IsBattlePlaying() {
  const GameMenu* menu = GameMenu::Instance();
  return !menu || menu->state == GameState::Playing;
}

void PropBase::OnDespawned() {
  Unlist();
  owner = nullptr;
  hadOwner_ = false;
  // The next use must see a battle of its own before leaving one can end it.
  battleSeen_ = false;
}

void PropBase::Despawn() {
  if (Owner().IsDestroying()) return;
  if (GamePoolManager::Instance().IsSpawned(Owner())) {
    if (BattleManager* battle = BattleManager::Current) {
      battle->GameFxDespawner(&Owner(), 0);
      return;
    }
  }
  dusk::Destroy(Owner());
}

void PropBase::Unlist() {
  GameWorld* world = GameWorld::Instance();
  if (!world) return;
  auto& list = world->DespawnOnWaveClearProps;
  const dusk::Ref<PropBase> self(this);
  list.erase(std::remove(list.begin(), list.end(), self), list.end());
}

void GameWorld::ForceDespawnWaveClearProps() {
  // Each prop takes itself off the list, and a mine's blast may end others: walk a copy.
  const std::vector<dusk::Ref<PropBase>> listed = DespawnOnWaveClearProps;
  for (const dusk::Ref<PropBase>& ref : listed)
    if (PropBase* prop = ref.Get()) prop->ForceDespawn();
  // Also drops handles whose props are already gone.
  DespawnOnWaveClearProps.clear();
}

}  // namespace duskline
