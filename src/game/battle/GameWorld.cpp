#include "game/battle/GameWorld.h"

#include "game/core/GamePoolManager.h"
#include "game/data/TextsPaths.h"

namespace duskline {

void GameWorld::OnCreated() {
  instance_ = this;
  ZombieSounds.assign(Texts::SoundPathsZombie.begin(), Texts::SoundPathsZombie.end());
}

void GameWorld::OnStart() { GamePoolManager::Instance().Initial(); }

void GameWorld::OnDestroyed() {
  GamePoolManager::Instance().Release();
  if (instance_ == this) instance_.Reset();
}

}  // namespace duskline
