// `play until`: its words, its time limit, and what the bot does in front of the game's screens.

#include <gtest/gtest.h>

#include <string>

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

}  // namespace
