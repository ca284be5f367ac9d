#pragma once
// A small battle scene with every area registered and the shipped tables: a ground, one cover, and the real
// player and zombie templates set up as a battle sets them up.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <string_view>

#include "game/battle/BattleManager.h"
#include "game/battle/GameWorld.h"
#include "game/characters/Actor.h"
#include "game/characters/CharacterHealth.h"
#include "game/characters/CharacterMotor.h"
#include "game/characters/Cover.h"
#include "game/core/CoreFixture.h"
#include "game/data/StaticDatas.h"

namespace duskline {
class BaseGun;
}

namespace duskline::test {

class SceneFixture : public CoreFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// The player's template at `position`, facing +Z, with these weapon ids in slots 0, 1, ... (none: the table's
  /// default) and made the battle's player.
  Actor& SpawnPlayer(std::initializer_list<int> weapons, dusk::Vec3 position = dusk::Vec3(0));
  /// An enemy of the actor table's row `actorId` at `position`, facing -Z (toward a player at the origin); on the
  /// row's template, or on `prefab` (a path under Avatars/) in its place.
  Actor& SpawnEnemy(int actorId, dusk::Vec3 position, std::string_view prefab = {});

  /// A camera at `eye` looking at `target`. Bodies run their IK only while a camera sees them.
  dusk::SceneObject& Watch(dusk::Vec3 eye, dusk::Vec3 target);

  static CharacterMotor& MotorOf(Actor& actor) { return *actor.GetComponent<CharacterMotor>(); }
  static CharacterHealth& HealthOf(Actor& actor) { return *actor.GetComponent<CharacterHealth>(); }
  /// Runs frames of 1/60 s until `done` holds, for at most `seconds`; true if it held.
  template <typename F>
  bool RunUntil(F done, float seconds = 4) {
    for (float t = 0; t < seconds; t += 1.0f / 60) {
      if (done()) return true;
      Frames(1, 1.0f / 60);
    }
    return done();
  }
  void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds * 60)), 1.0f / 60); }

  /// The gun of the player's inventory slot `slot`, if any.
  static BaseGun* GunIn(Actor& player, int slot);
  /// A rifle round from the player into the chest, with more than all the body's health and a push of `pow` (5: a
  /// round's; 2000: the sniper round's).
  static void ShootDead(Actor& player, Actor& body, float pow = 5);
  /// Neither the body nor the first-person view is busy: the body holds its weapon and can fire, reload and throw.
  static bool Settled(Actor& player, BaseGun& gun);
  /// Where the battle camera would have the player look: 20 m down the street (+Z) at head height.
  static dusk::Vec3 AimAhead(const Actor& player);
  /// Aims and holds the trigger until a shot has left `gun`, for at most `seconds`.
  bool Fire(Actor& player, BaseGun& gun, float seconds = 2);

  GameWorld* world = nullptr;
  Cover* cover = nullptr;  ///< `coverHeight` high and 2 m wide at (0, 0, 6), facing -Z.
  /// Metres; set before SetUp. 1.2 m sits on the tall-cover threshold: a fixture that needs a low cover for sure
  /// takes less.
  float coverHeight = 1.2f;

 private:
  std::unique_ptr<BattleManager> battle_;
  dusk::OrderedMap<int, int> savedSpecial_;
  std::string previousRoot_;
};

}  // namespace duskline::test
