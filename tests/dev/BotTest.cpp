// `play until`: its words, its time limit, and what the bot does in front of the game's screens.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "DriveFixture.h"
#include "dev/Registry.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/components/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/BattleManager.h"
#include "game/battle/EnemySpawner.h"
#include "game/battle/GameWorld.h"
#include "game/battle/PropBuffTrigger.h"
#include "game/characters/Actor.h"
#include "game/characters/CharacterMotor.h"
#include "game/data/TextsPaths.h"
#include "game/weapons/BaseGun.h"

using namespace dusk::test;

namespace {

// `crate-unclaimed`, for the tests: the waves held, a supply crate that no shot claims (never set up, as one lying on
// the cover round the muzzle of the player's gun is not claimed by the shots that start inside it) held still 6 m in
// front of the player's eye, and a zombie standing still 6 m out and 40 degrees to his right, beyond the view.
dusk::Ref<duskline::Actor> standing;
dusk::Vec3 standingAt{0};

bool PutUnclaimedCrate(std::string& error) {
  duskline::GameWorld* world = duskline::GameWorld::Instance();
  duskline::BattleManager* battle = duskline::BattleManager::Current;
  duskline::Actor* player = world ? world->CurrentPlayer.Get() : nullptr;
  duskline::EnemySpawner* spawner = world ? world->enemySpawner.Get() : nullptr;
  const dusk::Camera* camera = world ? world->MainCamera() : nullptr;
  if (!battle || !player || !spawner || !camera) {
    error = "no battle";
    return false;
  }
  spawner->ExitBattle();
  const dusk::Vec3 eye = camera->GetTransform().Position();
  const dusk::Quat facing = player->GetTransform().Rotation();
  dusk::Transform* crate =
      battle->GameFxSpawner(duskline::Texts::BuffTriggerPropPath, eye + facing * dusk::Vec3(0, 0, 6), dusk::kIdentity);
  auto* body = crate ? crate->Owner().GetComponent<dusk::RigidBody>() : nullptr;
  if (!body || !crate->Owner().GetComponent<duskline::PropBuffTrigger>()) {
    error = "no crate";
    return false;
  }
  body->SetKinematic(true);
  standingAt = eye + facing * dusk::Euler(0, 40, 0) * dusk::Vec3(0, 0, 6);
  standingAt.y = player->GetTransform().Position().y;
  const dusk::Quat back = facing * dusk::Euler(0, 220, 0);
  standing = spawner->AddEnemyToWorld(201, "", standingAt, back, back, nullptr, 0);
  if (!standing) error = "no zombie";
  return static_cast<bool>(standing);
}

const bool kCrateCommand = [] {
  dusk::dev::Command c;
  c.usage = "crate-unclaimed";
  c.check = dusk::dev::NoArguments;
  c.run = [](dusk::dev::Driver&, const dusk::dev::Args&, std::string& error) { return PutUnclaimedCrate(error); };
  dusk::dev::Registry::Get().AddCommand("crate-unclaimed", std::move(c));
  // The zombie keeps its place: its graphs would walk it into the view.
  dusk::dev::Registry::Get().AddFrameHook([](dusk::dev::Driver&) {
    duskline::Actor* enemy = standing.Get();
    if (!enemy || !enemy->IsAlive()) return;
    if (duskline::CharacterMotor* motor = enemy->Motor()) motor->StopAI();
    enemy->GetTransform().SetPosition(standingAt);
  });
  return true;
}();

// `zombie-aside DEGREES METRES [RISE]`, for the tests: the waves held, the enemies there are gone but the zombies put
// so before, and a zombie standing still that far out from the player's eye and that many degrees to the right of the
// view (left when negative), RISE metres above the player's feet (0 when left out; below the ground it is out of
// sight). `asideAlive` tells whether the last one put lives, `asideShots` counts the rounds the gun in hand has spent
// since, and `viewPitch` is the degrees the main camera looks above the horizon.
struct Held {
  dusk::Ref<duskline::Actor> zombie;
  dusk::Vec3 at{0};
};
std::vector<Held> asides;
int asideAmmo = 0;

bool IsAside(const duskline::Actor* enemy) {
  for (const Held& held : asides)
    if (held.zombie.Get() == enemy) return true;
  return false;
}

const duskline::BaseGun* PlayerGun() {
  duskline::GameWorld* world = duskline::GameWorld::Instance();
  const duskline::Actor* player = world ? world->CurrentPlayer.Get() : nullptr;
  const duskline::CharacterMotor* motor = player ? player->Motor() : nullptr;
  return motor ? motor->ActiveWeapon().Gun() : nullptr;
}

bool PutZombieAside(float degrees, float metres, float rise, std::string& error) {
  duskline::GameWorld* world = duskline::GameWorld::Instance();
  duskline::Actor* player = world ? world->CurrentPlayer.Get() : nullptr;
  duskline::EnemySpawner* spawner = world ? world->enemySpawner.Get() : nullptr;
  const dusk::Camera* camera = world ? world->MainCamera() : nullptr;
  const duskline::BaseGun* gun = PlayerGun();
  if (!player || !spawner || !camera || !gun) {
    error = "no battle";
    return false;
  }
  spawner->ExitBattle();
  for (const auto& [id, ref] : world->currentEnemies)
    if (duskline::Actor* enemy = ref.Get(); enemy && enemy->IsAlive() && !IsAside(enemy))
      enemy->Owner().SetActive(false);
  const dusk::Transform& eye = camera->GetTransform();
  dusk::Vec3 ahead = eye.Rotation() * dusk::Vec3(0, 0, 1);
  ahead.y = 0;
  const dusk::Quat facing = dusk::LookRotation(dusk::Normalize(ahead), dusk::Vec3(0, 1, 0));
  Held held;
  held.at = eye.Position() + facing * dusk::Euler(0, degrees, 0) * dusk::Vec3(0, 0, metres);
  held.at.y = player->GetTransform().Position().y + rise;
  const dusk::Quat back = facing * dusk::Euler(0, 180 + degrees, 0);
  held.zombie = spawner->AddEnemyToWorld(201, "", held.at, back, back, nullptr, 0);
  asideAmmo = gun->LoadedBulletsLeft();
  if (!held.zombie) {
    error = "no zombie";
    return false;
  }
  asides.push_back(held);
  return true;
}

const bool kAsideCommand = [] {
  dusk::dev::Registry& r = dusk::dev::Registry::Get();
  dusk::dev::Command c;
  c.usage = "zombie-aside DEGREES METRES [RISE]";
  c.check = [](const dusk::dev::Args& args) {
    return args.size() == 2 || args.size() == 3 ? std::string() : std::string("takes DEGREES METRES [RISE]");
  };
  c.run = [](dusk::dev::Driver&, const dusk::dev::Args& args, std::string& error) {
    return PutZombieAside(std::stof(args[0]), std::stof(args[1]), args.size() == 3 ? std::stof(args[2]) : 0.0f, error);
  };
  r.AddCommand("zombie-aside", std::move(c));
  r.AddFrameHook([](dusk::dev::Driver&) {
    for (const Held& held : asides) {
      duskline::Actor* enemy = held.zombie.Get();
      if (!enemy || !enemy->IsAlive()) continue;
      if (duskline::CharacterMotor* motor = enemy->Motor()) motor->StopAI();
      enemy->GetTransform().SetPosition(held.at);
    }
  });
  r.AddStateKey("asideAlive", [](dusk::dev::Driver&) -> std::optional<dusk::Json> {
    const duskline::Actor* enemy = asides.empty() ? nullptr : asides.back().zombie.Get();
    return dusk::Json(enemy && enemy->IsAlive() ? 1 : 0);
  });
  r.AddStateKey("asideShots", [](dusk::dev::Driver&) -> std::optional<dusk::Json> {
    const duskline::BaseGun* gun = PlayerGun();
    if (!gun) return std::nullopt;
    return dusk::Json(asideAmmo - gun->LoadedBulletsLeft());
  });
  r.AddStateKey("viewPitch", [](dusk::dev::Driver&) -> std::optional<dusk::Json> {
    duskline::GameWorld* world = duskline::GameWorld::Instance();
    const dusk::Camera* camera = world ? world->MainCamera() : nullptr;
    if (!camera) return std::nullopt;
    const dusk::Vec3 ahead = camera->GetTransform().Rotation() * dusk::Vec3(0, 0, 1);
    return dusk::Json(std::round(dusk::AsinDeg(ahead.y)));
  });
  return true;
}();

TEST(BotTest, PlayNamesWhatIsWrongWithItsWords) {
  const DriveResult r = Drive(
      "play\nplay while level >= 1\nplay until height >= 1\nplay until level ~ 1\n"
      "play until level >= 1 within\nplay until level >= 1 by 5\nplay until level >= 1 within -2\nplay for 0");
  EXPECT_EQ(r.code, 1);
  const std::string usage = " (play until KEY OP VALUE [within SECONDS] [without upgrades] | play for SECONDS)\n";
  const std::string words =
      "takes until KEY OP VALUE and, after it, within SECONDS and without upgrades; or for SECONDS";
  EXPECT_EQ(r.err, "t.drive:1: play: " + words + usage + "t.drive:2: play while level >= 1: starts with until" + usage +
                       "t.drive:3: play until height >= 1: no state key height" + usage +
                       "t.drive:4: play until level ~ 1: \"~\" is no comparison" + usage +
                       "t.drive:5: play until level >= 1 within: " + words + usage +
                       "t.drive:6: play until level >= 1 by 5: \"by\" is not within" + usage +
                       "t.drive:7: play until level >= 1 within -2: \"-2\" is no number of seconds" + usage +
                       "t.drive:8: play for 0: \"0\" is no number of seconds" + usage);
}

TEST(BotTest, AGoalNotReachedInTimeFailsWithWhatItReached) {
  const DriveResult late = Drive("play until level >= 5 within 3\nstate");
  EXPECT_EQ(late.code, 1);
  EXPECT_EQ(late.err, "t.drive:1: play until level >= 5 within 3: not reached within 3 s: level is 0\n");
  // A goal that holds at once lets one frame pass, the one a shot would picture.
  const DriveResult now = Drive("play until level == 0\nstate");
  ASSERT_EQ(now.code, 0) << now.err;
  EXPECT_EQ(now.LastState("seconds"), "0.033");
  // Text against a number cannot be compared: that stops the command at once.
  const DriveResult wrong = Drive("play until state >= 2");
  EXPECT_EQ(wrong.code, 1);
  EXPECT_NE(wrong.err.find("play until state >= 2: "), std::string::npos) << wrong.err;
}

TEST(BotTest, PlayForLetsExactlyThatTimePass) {
  const DriveResult r = Drive("play for 2\nstate\nplay for 0.5\nstate");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.LastState("seconds"), "2.5");
}

TEST(BotTest, TheBotClosesTheOfferAndTapsPlay) {
  // A new profile's menu opens with the day's sign-in reward and an offer in a message box; the bot takes the reward,
  // closes the offer, spends the coins on its pistol, taps Play and is in the battle within a person's reactions.
  const DriveResult r = Drive("play until state == Playing within 45\nexpect messageBox == \"\"\nstate");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.LastState("map"), "1");
  EXPECT_EQ(r.LastState("deaths"), "0");
}

TEST(BotTest, WithoutUpgradesTheBotKeepsItsCoinsForTheBattle) {
  // The same menu as a player at level 1 with coins for three levels of the pistol: the bot raises none of them.
  const DriveResult r = Drive(
      "tutorial done\npref PPKey_LoginRewardTimes 7\npref CoinCount 500\npref AdditionalLevel 1\n"
      "play until state == Playing within 30 without upgrades\nstate");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.LastState("weaponLevels"), "0");
  EXPECT_EQ(r.LastState("coins"), "500");
}

TEST(BotTest, ACrateItsShotsDoNotClaimIsLeftForTheZombieBesideTheView) {
  // With no enemy in sight the bot shoots the supply crate in sight; a crate its shots do not claim it leaves after a
  // while, as a person does, and turns to the zombie it knows of off to the side. It used to shoot such a crate for
  // good: on the Harbour it stood so while a balloon zombie hidden behind a crate on its cover clawed it to death.
  const DriveResult r = Drive(
      "tutorial done\npref PPKey_LoginRewardTimes 7\nplay until enemies >= 1 within 40\ncrate-unclaimed\n"
      "play until enemies == 0 within 30\nstate");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.LastState("deaths"), "0");
}

TEST(BotTest, AZombieHiddenBesideThePlayerIsTurnedToAlongTheHorizon) {
  // An enemy off the screen to a side is turned toward; one at the player's side lies almost square to the view, and
  // its point there is far above or below the crosshair. The bot turns toward it without tipping the view. It used to
  // chase that point: on the Harbour the view ended up in the sky against its limits, where no enemy can be seen,
  // while a crawler or a cop at the player's feet and the zombies that came after it clawed him to death.
  const DriveResult r = Drive(R"(tutorial done
pref PPKey_LoginRewardTimes 7
play until enemies >= 1 within 40
expect viewPitch > -15
zombie-aside -80 1.5 -3
play for 4
expect viewPitch > -15
expect viewPitch < 15)");
  EXPECT_EQ(r.code, 0) << r.err;
}

TEST(BotTest, ASniperStrokeStartsAwayFromAZombieOffTheView) {
  // A sniper fires when the finger lifts, so a stroke that runs out of screen before the reticle reaches the zombie
  // spends a round on nothing, and the round's slow ride and the scope raised anew cost seconds each. The bot puts its
  // finger down on the side away from a zombie beyond the view's edge and kills it with one round. It used to start
  // every stroke at the pad's centre: on the Rooftops a sub-level lost three or four rounds so.
  const DriveResult r = Drive(R"(tutorial done
pref PPKey_LoginRewardTimes 7
pref AdditionalLevel 13
pref PPKey_SlotOwnedList [0,1]
pref PPKey_UnlockedWeaponIds [1001,1023,1024]
pref PPKey_CharacterInventorysDict "{\"0\":1001,\"1\":1024}"
pref PPKey_WeaponLevelDic "{\"1024\":55}"
play until enemies >= 1 within 120
zombie-aside 30 30
play until asideAlive == 0 within 30
expect asideShots == 1)");
  EXPECT_EQ(r.code, 0) << r.err;
}

TEST(BotTest, AZombieBesideThePlayerBeyondTheAimsReachIsLeftForOneItCanTurnTo) {
  // The aim turns only so far to a side: a zombie at the player's elbow behind that limit is in sight but never on
  // the screen. The bot turns toward it for a while, then gives it up and turns to the zombie it can reach. It used to
  // hold the first for good, the view against its limit: in the endless battle a Brute so stood beside the player
  // while the others shot him.
  const DriveResult r = Drive(R"(tutorial done
pref PPKey_LoginRewardTimes 7
play until enemies >= 1 within 40
zombie-aside 110 1.5
zombie-aside -40 8
play until asideAlive == 0 within 15)");
  EXPECT_EQ(r.code, 0) << r.err;
}

}  // namespace
