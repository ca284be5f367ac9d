#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "DriveFixture.h"
#include "dev/Registry.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/Recording.h"
#include "engine/base/Log.h"
#include "engine/behaviour/Graph.h"
#include "engine/platform/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/World.h"

using namespace dusk;
using namespace dusk::test;

namespace {

// A picture path of this process alone: several test runs may share the machine's temporary folder.
std::string TempPicture(const char* stem) {
  return (std::filesystem::temp_directory_path() / (std::string(stem) + "-" + std::to_string(getpid()) + ".png"))
      .string();
}

/// Wanders by random steps each frame, drawing from the engine's generator like the game's random choices.
class Drifter final : public Component {
 public:
  static void Describe(Schema<Drifter>&) {}

 protected:
  void OnFrame() override {
    Transform& t = Owner().GetTransform();
    t.SetPosition(t.Position() + Vec3(GraphRandom().Range(-1.0f, 1.0f), 0, GraphRandom().Range(-1.0f, 1.0f)));
    if (GraphRandom().Next01() < 0.1f) Owner().SetName("turned");
  }
};

/// Commands that only tests have: spawn wanderers, log an error, and note where the pointer is; and a start of the
/// game that fails when told to.
std::vector<std::string> g_pointer;
bool g_startFails = false;
const bool kTestCommands = [] {
  ComponentTypes::Add<Drifter>("Drifter");
  dev::Registry& r = dev::Registry::Get();
  dev::Command spawn;
  spawn.usage = "spawn";
  spawn.stepsFrames = false;
  spawn.run = [](dev::Driver&, const dev::Args&, std::string&) {
    for (int i = 0; i < 5; ++i) World::Get().Create("walker" + std::to_string(i)).AddComponent<Drifter>();
    return true;
  };
  r.AddCommand("spawn", spawn);
  dev::Command fault;
  fault.usage = "fault";
  fault.run = [](dev::Driver&, const dev::Args&, std::string&) {
    log::Error("the cache is gone");
    return true;
  };
  r.AddCommand("fault", fault);
  dev::Command pointer;
  pointer.usage = "pointer";
  pointer.run = [](dev::Driver& d, const dev::Args&, std::string&) {
    const Input& in = d.GetInput();
    g_pointer.push_back(std::to_string(in.PointerUv().x) + (in.PointerHeld() ? " held" : " up") +
                        (in.KeyHeld("Left Shift") ? " shift" : ""));
    return true;
  };
  r.AddCommand("pointer", pointer);
  r.AddGameCommand("juggle", "juggle", false);
  r.AddStartHook([](dev::Driver&, std::string& error) {
    if (g_startFails) error = "the menu never showed";
    return !g_startFails;
  });
  return true;
}();

}  // namespace

TEST(DriverTest, EveryFaultyLineIsNamedBeforeAnythingRuns) {
  DriveResult r = Drive(
      "fault\nwait soon\npress 0.5\nmove 0.5 1.5\nfrobnicate\nexpect coins ~ 3\nexpect nothing == 1\n"
      "pref volume 1\nfocus maybe\ndate 60\nshot picture.jpg\nmonkey 0");
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err,
            "t.drive:2: wait soon: \"soon\" is no number of seconds (wait SECONDS)\n"
            "t.drive:3: press 0.5: takes 2 arguments (press X Y)\n"
            "t.drive:4: move 0.5 1.5: \"1.5\" is no number in 0..1 (move X Y)\n"
            "t.drive:5: frobnicate: no such command\n"
            "t.drive:6: expect coins ~ 3: \"~\" is no comparison (expect KEY OP VALUE)\n"
            "t.drive:7: expect nothing == 1: no state key nothing (expect KEY OP VALUE)\n"
            "t.drive:8: pref volume 1: only before the game starts, which the first other command does\n"
            "t.drive:9: focus maybe: wants on or off (focus on|off)\n"
            "t.drive:10: date 60: \"60\" is no signed number of seconds (date +SECONDS)\n"
            "t.drive:11: shot picture.jpg: the picture's file name ends in .png (shot FILE.png)\n"
            "t.drive:12: monkey 0: \"0\" is no count (monkey COUNT)\n");
}

TEST(DriverTest, AFailedExpectationStopsTheRunAtItsLine) {
  DriveResult r = Drive("wait 0.5\nexpect seconds == 0.5\n# frames are whole\nexpect seconds > 2\nstate");
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err, "t.drive:4: expect seconds > 2: seconds is 0.5\n");
  EXPECT_EQ(r.out, "");
}

TEST(DriverTest, ALoggedErrorFailsTheCommandThatLoggedIt) {
  DriveResult r = Drive("wait 0.1\nfault\nstate");
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err, "t.drive:2: fault: logged an error: the cache is gone\n");
}

TEST(DriverTest, WhatCannotBeDoneOrReadNowFailsSayingSo) {
  EXPECT_EQ(Drive("juggle").err, "t.drive:1: juggle: needs the game\n");
  EXPECT_EQ(Drive("expect map >= 0").err,
            "t.drive:1: expect map >= 0: map cannot be read now: its part of the game is not running\n");
  // In the menu the battle's keys are left out rather than made up.
  DriveResult r = Drive("state");
  EXPECT_EQ(r.code, 0) << r.err;
  for (const char* key : {"\"map\"", "\"subLevel\"", "\"enemies\"", "\"health\""})
    EXPECT_EQ(r.out.find(key), std::string::npos) << key;
  EXPECT_NE(r.out.find("\"state\":\"Ready\""), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"coins\":0,"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"deaths\":0,\"videos\":0,"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"seconds\":0.0,\"objects\":"), std::string::npos) << r.out;
}

TEST(DriverTest, TheFirstCommandAfterThePrefsStartsTheGame) {
  g_startFails = true;
  DriveResult r = Drive("pref volume 1\n# the game starts here\nwait 1\nstate");
  g_startFails = false;
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err, "t.drive:3: wait 1: the menu never showed\n");
}

TEST(DriverTest, InputReachesTheFramesInOrder) {
  g_pointer.clear();
  DriveResult r = Drive(
      "press 0.25 0.5\npointer\nmove 0.75 0.5\npointer\nrelease\npointer\n"
      "key \"Left Shift\"\npointer\nfocus off\nfocus on\nwait 2\nexpect seconds == 2.233\n"
      "date +86400\nexpect seconds == 2.233");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(g_pointer, (std::vector<std::string>{"0.250000 held", "0.750000 held", "0.750000 up", "0.750000 up"}));
}

TEST(DriverTest, TheSameSeedAndScriptGiveTheSameHashDrawnOrNot) {
  const std::string picture = TempPicture("duskline-drive-test");
  const std::string script = "spawn\nwait 1\nmonkey 3\nstate\n";
  const std::string drawn =
      "spawn\nwait 1\nshot " + picture + "\nshot " + picture + "\nmonkey 3\nshot " + picture + "\nstate\n";
  DriveResult plain = Drive(script), again = Drive(script), pictured = Drive(drawn), other = Drive(script, 2);
  for (const DriveResult* r : {&plain, &again, &pictured, &other}) ASSERT_EQ(r->code, 0) << r->err;
  const DriveResult without = Drive("wait 1\nmonkey 3\nstate\n");
  EXPECT_EQ(std::stoi(plain.LastState("objects")), std::stoi(without.LastState("objects")) + 5);
  EXPECT_EQ(plain.LastState("hash"), again.LastState("hash"));
  EXPECT_EQ(plain.LastState("hash"), pictured.LastState("hash"));
  EXPECT_EQ(plain.LastState("seconds"), pictured.LastState("seconds"));
  EXPECT_NE(plain.LastState("hash"), other.LastState("hash"));
  EXPECT_TRUE(std::filesystem::file_size(picture) > 0);
  std::filesystem::remove(picture);
}

TEST(DriverTest, TheGeneratorIsPartOfTheHash) {
  // Nothing in the world: only the generator's state tells the seeds apart.
  EXPECT_NE(Drive("state", 1).LastState("hash"), Drive("state", 2).LastState("hash"));
  EXPECT_EQ(Drive("state", 3).LastState("hash"), Drive("state", 3).LastState("hash"));
}

TEST(DriverTest, ABattleThePlayerBotFightsGivesTheSameHashDrawnOrNot) {
  // Menus, the map's load, the bot's aim and fire, zombies, physics and the HUD all run in these frames.
  const std::string picture = TempPicture("duskline-drive-battle");
  // Past the tutorial: a guided first battle still leaves something in the process that steers the next battle
  // fought in it (an open fault), so both runs here start as a player who knows the game.
  const std::string script = "tutorial done\nplay until enemies > 0\nplay until seconds >= 8\nstate\n";
  const std::string drawn = "tutorial done\nplay until enemies > 0\nshot " + picture +
                            "\nplay until seconds >= 8\nshot " + picture + "\nstate\n";
  DriveResult plain = Drive(script), pictured = Drive(drawn), other = Drive(script, 2);
  for (const DriveResult* r : {&plain, &pictured, &other}) ASSERT_EQ(r->code, 0) << r->err;
  EXPECT_EQ(plain.LastState("state"), "\"Playing\"");
  EXPECT_EQ(plain.LastState("map"), "1");
  EXPECT_EQ(plain.LastState("subLevel"), "1");
  EXPECT_EQ(plain.LastState("hash"), pictured.LastState("hash"));
  EXPECT_EQ(plain.LastState("seconds"), pictured.LastState("seconds"));
  EXPECT_NE(plain.LastState("hash"), other.LastState("hash"));
  std::filesystem::remove(picture);
}

TEST(DriverTest, ABattleRunTwiceInOneProcessGivesTheSameHash) {
  // Each engine is a run of its own: nothing the first battle left in the process may steer the second. Past the
  // tutorial, as above: after a guided battle this still fails.
  const std::string script = "tutorial done\nplay until enemies > 0\nplay until seconds >= 8\nstate\n";
  DriveResult first = Drive(script), second = Drive(script);
  EXPECT_EQ(first.LastState("hash"), second.LastState("hash"));
  EXPECT_EQ(first.LastState("objects"), second.LastState("objects"));
}

TEST(DriverTest, EnemyPlacesTellWhereEachLivingEnemyStands) {
  // Absent in the menu; in a battle, one entry for each living enemy, by its body, actor row, place and health.
  const DriveResult r = Drive("tutorial done\nstate\nplay until enemies > 0\nstate\n");
  ASSERT_EQ(r.code, 0) << r.err;
  const size_t battle = r.out.find('\n') + 1;  // the second state line
  EXPECT_EQ(r.out.substr(0, battle).find("\"enemyPlaces\""), std::string::npos);
  const size_t places = r.out.find("\"enemyPlaces\":[\"Zombie_", battle);
  ASSERT_NE(places, std::string::npos) << r.out.substr(battle);
  const std::string entry = r.out.substr(places, r.out.find(']', places) - places);
  EXPECT_NE(entry.find(" actor 2"), std::string::npos) << entry;
  EXPECT_NE(entry.find(" m hp "), std::string::npos) << entry;
}

TEST(DriverTest, SubLevelsAreTimedFromTheirStartAndTheirFirstEnemy) {
  // Main Street changes zones after every sub-level: the second sub-level starts once the player has reached its
  // zone, so its start comes at most the first entry's delay and a caged survivor's wait before its first enemy.
  const DriveResult r = Drive("tutorial done\nplay until level >= 2 within 300\nstate\n");
  ASSERT_EQ(r.code, 0) << r.err;
  const size_t at = r.out.rfind("\"subLevels\":[[");
  ASSERT_NE(at, std::string::npos) << r.out;
  std::istringstream rows(r.out.substr(at + 13, r.out.find("]]", at) - at - 13));
  std::vector<std::array<double, 4>> cleared;
  for (char open; rows >> open && open == '[';) {
    std::array<double, 4> row{};
    char comma;
    rows >> row[0] >> comma >> row[1] >> comma >> row[2] >> comma >> row[3] >> comma;
    cleared.push_back(row);
    rows >> comma;  // the comma between rows, or the end
  }
  ASSERT_EQ(cleared.size(), 2u) << r.out.substr(at, 200);
  for (size_t i = 0; i < cleared.size(); ++i) {
    EXPECT_EQ(cleared[i][0], 1);  // map
    EXPECT_EQ(cleared[i][1], static_cast<double>(i + 1));
    EXPECT_GT(cleared[i][3], 10.0);
    EXPECT_GE(cleared[i][2], cleared[i][3]);
  }
  EXPECT_LE(cleared[1][2] - cleared[1][3], 3.5);
  EXPECT_EQ(std::stod(r.LastState("longestSubLevel")), std::max(cleared[0][2], cleared[1][2]));
  EXPECT_EQ(std::stod(r.LastState("shortestSubLevel")), std::min(cleared[0][3], cleared[1][3]));
}

TEST(DriverTest, TheSoundFileHoldsWhatTheMixerOutputOnTheVirtualClock) {
  // Half a second of a quiet menu, then a click at the listener for a second: the file is 45 frames of 1/30 s long,
  // silent before the click, and from the click on holds the very samples the mixer renders for the click alone.
  const std::string path = TempPicture("sound") + ".wav";
  dev::Script script;
  std::vector<std::string> errors;
  ASSERT_TRUE(dev::ParseScript("t.drive", "pref IsEnableSound 0\nwait 0.5\nsound Audio/UI_Button_Tap\nwait 1\n", script,
                               errors));
  dev::DriverOptions options;
  options.size = {90, 160};
  options.soundPath = path;
  std::ostringstream out, err;
  {
    dev::Driver driver(options);
    ASSERT_EQ(driver.Run(script, out, err), 0) << err.str();
  }
  std::ifstream file(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::filesystem::remove(path);
  ASSERT_GE(bytes.size(), 44u);
  auto word = [&bytes](size_t at, int size) {
    uint32_t v = 0;
    for (int i = size - 1; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(bytes[at + static_cast<size_t>(i)]);
    return v;
  };
  EXPECT_EQ(std::string(bytes.data(), 4), "RIFF");
  EXPECT_EQ(std::string(bytes.data() + 8, 8), "WAVEfmt ");
  EXPECT_EQ(word(22, 2), 2u);  // channels
  EXPECT_EQ(word(24, 4), 44100u);
  EXPECT_EQ(word(34, 2), 16u);
  constexpr size_t kFrames = 45 * 44100 / 30;
  ASSERT_EQ(word(40, 4), kFrames * 4);
  ASSERT_EQ(bytes.size(), 44 + kFrames * 4);
  std::vector<int16_t> recorded(kFrames * 2);
  std::memcpy(recorded.data(), bytes.data() + 44, kFrames * 4);
  constexpr size_t kClick = 15 * 44100 / 30;
  EXPECT_TRUE(std::all_of(recorded.begin(), recorded.begin() + 2 * kClick, [](int16_t v) { return v == 0; }));

  // The click alone, through a mixer of the same kind.
  RecordAudio(true);
  AudioSystem alone(AudioOutput::Loopback);
  RecordAudio(false);
  alone.PlayOneShot(LoadClip("Audio/UI_Button_Tap"));
  alone.Update(0.0f);
  std::vector<float> heard((kFrames - kClick) * 2);
  alone.Device().Render(heard.data(), static_cast<int>(kFrames - kClick));
  int peak = 0, largestDifference = 0;
  for (size_t i = 0; i < heard.size(); ++i) {
    const int expected = static_cast<int>(std::lround(std::clamp(heard[i], -1.0f, 1.0f) * 32767.0f));
    const int got = recorded[2 * kClick + i];
    peak = std::max(peak, std::abs(got));
    largestDifference = std::max(largestDifference, std::abs(got - expected));
  }
  EXPECT_GT(peak, 3000);
  EXPECT_LE(largestDifference, 1);
}
