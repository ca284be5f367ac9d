// `play until`: its words, its time limit, and what the bot does in front of the game's screens.

#include <gtest/gtest.h>

#include <string>

#include "DriveFixture.h"

using namespace dusk::test;

namespace {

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

}  // namespace
