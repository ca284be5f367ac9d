// Events with and without the progress header, and the capped file the services write to.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/base/Files.h"
#include "game/services/GameHelperAnalytics.h"
#include "game/services/JsonLinesSink.h"
#include "game/services/PlatformServices.h"
#include "game/services/ServicesFixture.h"

namespace duskline::test {
namespace {

class AnalyticsTest : public ServicesFixture {
 protected:
  // Reads the latest host call, so at least one must have been made: `back()` on an empty list is
  // undefined.
  std::string Activity() const { return sink.calls.back().json.Dump(); }
};

TEST_F(AnalyticsTest, HeaderEventGoesToTheActivityAsJsonAndToTheServicesAsText) {
  GameHelper::SetEventHeader(12, 0, 0, 0, 0, 0);
  EXPECT_EQ(sink.calls.back().what, "setCustomHeader");
  // Six values go in, but only the first three reach the custom header.
  EXPECT_EQ(Activity(), "[12,0,0]");
  GameHelper::LogEventWithHeader("vq_get_coins",
                                 {{"coin_type", "金币"}, {"method", "关卡掉落"}, {"coin_num", 30}, {"coin_left", 530}});
  EXPECT_EQ(sink.calls.back().what, "logEvent");
  // The activity gets the parameters as one JSON text inside the argument list, hence the escaped
  // quotes. All six header fields come first and numbers stay numbers.
  EXPECT_EQ(Activity(),
            R"(["vq_get_coins","{\"lev\":12,\"scene_id\":0,\"scene_lev\":0,\"max_scene_lev\":0,\"max_score_id\":0,)"
            R"(\"score\":0,\"coin_type\":\"金币\",\"method\":\"关卡掉落\",\"coin_num\":30,\"coin_left\":530}"])");
  // The services get the event's own pairs first, then only three header fields, with every value
  // as text: 30 becomes "30".
  for (std::string_view service : {ServiceSink::kGameAnalytics, ServiceSink::kAnalytics})
    EXPECT_EQ(sink.Last(service, "vq_get_coins")->Dump(),
              R"({"coin_type":"金币","method":"关卡掉落","coin_num":"30","coin_left":"530","lev":"12",)"
              R"("scene_id":"0","scene_lev":"0"})");
}

TEST_F(AnalyticsTest, HeaderEventWithoutPairsSendsNoJsonAndNegativeHeaderStaysOutOfTheServices) {
  GameHelper::SetEventHeader(3, -1, 2, 0, 0, 0);
  GameHelper::LogEventWithHeader("vq_log_in");
  // Without pairs the header is not sent alone; the second argument is null.
  EXPECT_EQ(Activity(), R"(["vq_log_in",null])");
  // The scene id of -1 is left out, while level 3 and scene level 2 remain.
  EXPECT_EQ(sink.Last(ServiceSink::kAnalytics, "vq_log_in")->Dump(), R"({"lev":"3","scene_lev":"2"})");
  GameHelper::LogEventWithHeader("vq_notify", {{"source", "notify"}, {"time", std::nullopt}});
  EXPECT_NE(Activity().find(R"(\"scene_id\":-1)"), std::string::npos) << "kept in the JSON text";
  EXPECT_NE(Activity().find(R"(\"time\":null)"), std::string::npos);
  // An absent value is null in the activity's JSON but has no field at all in the services'
  // parameters.
  EXPECT_EQ(sink.Last(ServiceSink::kAnalytics, "vq_notify")->Find("time"), nullptr);
}

TEST_F(AnalyticsTest, PlainEventsCarryTextAndLeaveAbsentValuesOut) {
  GameHelper::LogEvent("OnMainMenuShow");
  EXPECT_TRUE(sink.Last(ServiceSink::kAnalytics, "OnMainMenuShow")->IsNull()) << "no parameters at all";
  // A repeated key keeps its first place but takes the later value, so "again" replaces 1053; the
  // absent slot disappears.
  GameHelper::LogEvent("UnlockWeapon", {{"id", 1053}, {"ratio", 0.5f}, {"slot", std::nullopt}, {"id", "again"}});
  EXPECT_EQ(sink.Last(ServiceSink::kGameAnalytics, "UnlockWeapon")->Dump(), R"({"id":"again","ratio":"0.5"})");
  EXPECT_TRUE(sink.calls.empty()) << "plain events do not reach the activity";
}

class JsonLinesSinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test runs going on at the same time out of each other's folder.
    folder = std::filesystem::temp_directory_path() / ("duskline-sink-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }
  std::vector<std::string> Lines(const std::string& path) {
    // A missing file gives an empty list, not an error.
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
  }
  std::filesystem::path folder;
};

TEST_F(JsonLinesSinkTest, FileStaysUnderItsCapAndKeepsThePreviousOne) {
  std::string path = (folder / "services.jsonl").string();
  // A line with a two-digit number takes 56 characters and a line break, so seven fit into 400
  // bytes (7 * 57 = 399) and forty sends move the file several times.
  JsonLinesSink sink(path, "7", 400);
  for (int i = 0; i < 40; ++i) {
    dusk::Json params;
    params["n"] = i;
    sink.Send(ServiceSink::kAnalytics, "Tick", params);
    // Checked after every send, since a check at the end alone would miss a file that had grown
    // too large before a move.
    ASSERT_LE(std::filesystem::file_size(path), 400u);
  }
  std::vector<std::string> current = Lines(path), previous = Lines(path + ".1");
  ASSERT_FALSE(previous.empty());
  EXPECT_EQ(current.back(), R"({"service":"analytics","event":"Tick","params":{"n":39}})");
  dusk::Json last, first;
  ASSERT_TRUE(dusk::Json::Parse(previous.back(), last));
  ASSERT_TRUE(dusk::Json::Parse(current.front(), first));
  // The previous file must end exactly one number before the current one starts.
  EXPECT_EQ(last["params"]["n"].AsInt() + 1, first["params"]["n"].AsInt()) << "no line lost at the move";
  EXPECT_LE(std::filesystem::file_size(path + ".1"), 400u);
}

TEST_F(JsonLinesSinkTest, ALineLongerThanTheCapIsLeftOutAndHostCallsAnswer) {
  std::string path = (folder / "services.jsonl").string();
  JsonLinesSink sink(path, "7", 100);
  // The event name alone is twice the cap, so no file is even created.
  sink.Send(ServiceSink::kAnalytics, std::string(200, 'x'), nullptr);
  EXPECT_FALSE(std::filesystem::exists(path));
  // The answer is the version given to the constructor. The call is also written down, and its
  // line of 70 characters fits under the cap.
  EXPECT_EQ(sink.Call(ServiceSink::kActivity, "getConfigVersion", dusk::Json(dusk::Json::Array{"cfg_ver", "A"})), "7");
  EXPECT_EQ(Lines(path),
            (std::vector<std::string>{R"({"call":"activity","method":"getConfigVersion","args":["cfg_ver","A"]})"}));
}

TEST_F(JsonLinesSinkTest, InstalledServicesWriteTheirEventsToTheDataFolder) {
  FakeGame game;
  dusk::Settings settings;
  settings.configVersion = "3";
  {
    PlatformServices services(folder.string(), settings, game, dusk::World::Get());
    EXPECT_EQ(Services().sink, &services.Sink());
    GameHelper::LogEvent("OnSettingMenuShow", {{"from", "menu"}});
    EXPECT_EQ(Services().sink->Call(ServiceSink::kActivity, "getConfigVersion", dusk::Json::MakeArray()), "3");
  }
  EXPECT_EQ(Services().sink, DiscardingSink()) << "uninstalled with the services";
  GameHelper::LogEvent("OnSettingMenuShow", {{"from", "menu"}});
  GameHelper::SetEventHeader(1, 0, 0, 0, 0, 0);  // once uninstalled, the services' calls go nowhere
  std::vector<std::string> lines = Lines((folder / PlatformServices::kServicesFile).string());
  // The event once for each of the two services, then the version call. Anything written after the
  // uninstall would raise the count.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1], R"({"service":"analytics","event":"OnSettingMenuShow","params":{"from":"menu"}})");
  // The world is shared by the whole process, so it is reset for the next test.
  dusk::World::Reset();
}

}  // namespace
}  // namespace duskline::test
