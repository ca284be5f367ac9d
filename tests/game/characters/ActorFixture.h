#pragma once
// A world with a battle world, the game pool and a buff table written in the test, and bare actors: an object with
// health and an actor, set up from a record made in the test.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../core/CoreFixture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/GameWorld.h"
#include "game/characters/Actor.h"
#include "game/characters/ActorBuffManager.h"
#include "game/characters/CharacterHealth.h"
#include "game/characters/CharacterMotor.h"
#include "game/characters/Hit.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameHelper.h"
#include "game/core/GamePoolManager.h"
#include "game/data/GameDataManager.h"
#include "game/data/StaticDatas.h"

namespace duskline::test {

class ActorFixture : public CoreFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// Adds a buff record to the table (ids must be new).
  BuffData& Record(BuffData data);
  /// A record of that kind, triggered by AtOnce and OnHit, lasting `duration` seconds, with a flat amount.
  BuffData& Kind(int id, BuffType type, float amount, float duration = 5.0f);
  /// An actor on a bare object: health and the actor, set up from its own record.
  Actor& MakeActor(const std::string& name, int group = GameHelper::GroupEnemyId, int hp = 100);
  /// Makes `actor` the battle world's player.
  void SetPlayer(Actor& actor);
  /// Fires AtOnce on the actor with these buffs, the actor itself as sender.
  void Give(Actor& actor, const std::vector<int>& ids, dusk::SceneObject* sender = nullptr);
  /// Lets game time pass in frames of 0.02 s.
  void Seconds(float seconds);
  int Running(const Actor& actor, int buffId) const;

  GameWorld* world = nullptr;
  std::vector<std::unique_ptr<ActorInfo>> infos;

 private:
  std::vector<int> savedDefaults_;
  std::string previousRoot_;
};

}  // namespace duskline::test
