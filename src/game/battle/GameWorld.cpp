#include "game/battle/GameWorld.h"

#include "game/core/GamePoolManager.h"
#include "game/data/TextsPaths.h"
#include "game/data/UserDataLinks.h"

namespace duskline {

void GameWorld::OnCreated() {
  instance_ = this;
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
