#include "game/battle/GameWorld.h"

#include "engine/physics/PhysicsWorld.h"
#include "game/core/GamePoolManager.h"
#include "game/core/Layers.h"
#include "game/data/TextsPaths.h"
#include "game/data/UserDataLinks.h"

namespace duskline {

void GameWorld::OnCreated() {
  instance_ = this;
  // Loose pieces (a kill's coin, a head shot's gibs) spring out of the body they come from: they bounce on the
  // street and never shove the body, which lies where it fell.
  dusk::PhysicsWorld::Get().SetLayerCollision(Layers::DeadCharacterLayer, Layers::ObjectsLayer, false);
  ZombieSounds.assign(Texts::SoundPathsZombie.begin(), Texts::SoundPathsZombie.end());
  InitTalentInfluenceData();
  // A talent bought or claimed in the menu rebuilds the record the battle reads.
  UserData::links.InitTalentInfluenceData = [] {
    if (GameWorld* world = Instance()) world->InitTalentInfluenceData();
  };
}

void GameWorld::OnStart() { GamePoolManager::Instance().Initial(); }

void GameWorld::OnDestroyed() {
  GamePoolManager::Instance().Release();
  if (instance_ == this) {
    instance_.Reset();
    UserData::links.InitTalentInfluenceData = nullptr;
  }
}

}  // namespace duskline
