#include "game/Game.h"

#include "engine/behaviour/Graph.h"
#include "game/ai/Register.h"
#include "game/ai/tasks/RegisterTasks.h"
#include "game/battle/Register.h"
#include "game/characters/Register.h"
#include "game/core/GameRandom.h"
#include "game/core/Register.h"
#include "game/data/GameConfigUpdate.h"
#include "game/data/Register.h"
#include "game/hud/Register.h"
#include "game/hud/VisualRandom.h"
#include "game/meta/Register.h"
#include "game/services/Register.h"
#include "game/weapons/Register.h"

namespace duskline {

void StartGame(uint64_t seed) {
  RegisterCore();
  RegisterData();
  RegisterGameConfig();
  RegisterServices();
  RegisterAI();
  RegisterAITasks();
  RegisterCharacters();
  RegisterBattle();
  RegisterMeta();
  RegisterWeapons();
  RegisterHud();
  GameRandom().Seed(seed);
  // What the last run's shakes and scraps drew must not steer this one: a shake moves the aim.
  VisualRandom().Seed(kVisualRandomSeed);
  dusk::SetGraphRandom(&GameRandom());
}

}  // namespace duskline
