// The remote configuration's start, fetch, cache and failures, against a real server on 127.0.0.1.

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>

#include "ConfigFixture.h"
#include "engine/base/Base64.h"
#include "game/data/GameDataManager.h"
#include "game/services/ServiceSink.h"

using namespace duskline;
using namespace duskline::test;
namespace S = duskline::StaticDatas;

namespace {

/// The platform side of the version call.
class VersionSink final : public ServiceSink {
 public:
  void Send(std::string_view, std::string_view, const dusk::Json&) override {}
  // Records the call as target, dot, method and the dumped arguments, then answers "9". The
  // version therefore shows up as the 9 in init_a20230504_9_GP.dat, which proves the answer
  // reached the file name.
  std::string Call(std::string_view target, std::string_view method, const dusk::Json& args) override {
    calls.push_back(std::string(target) + "." + std::string(method) + args.Dump());
    return "9";
  }
  // One entry per call, in call order, so comparing the whole vector also checks that nothing was
  // asked twice.
  std::vector<std::string> calls;
};

}  // namespace

// Follows one configuration through two starts. The first has no cache and takes its values from
// the server. The second is refused by the server and must get the same values from the cache
// alone.
TEST_F(ConfigFixture, AFetchedConfigurationIsAppliedCachedAndReadBackTheSame) {
  server.Answer(200, R"({"RateCoin": 3000, "WinCoinMultiples": [6, 4], "IsUpdateEvery": false})");
  GameConfigUpdate* update = Start();
  EXPECT_EQ(S::RateCoin, 2000) << "nothing cached yet";
  RunUntilFetched(update);
  EXPECT_EQ(server.Paths(), std::vector<std::string>{"/data/qvd/init_a20230504_7_GP.dat"});
  EXPECT_EQ(S::RateCoin, 3000);
  // The text carries only 6 and 4. They are appended to the four default entries 10, 9, 8, 5,
  // which makes six.
  EXPECT_EQ(S::WinCoinMultiples, (std::vector<int>{10, 9, 8, 5, 6, 4})) << "fetched entries follow the defaults";
  EXPECT_EQ(S::BaseEnemyDropCoin, 20) << "an applied record sets what the text leaves out";
  ASSERT_TRUE(GameConfigUpdate::lastConfig);
  EXPECT_EQ(prefs->GetString(GameConfigUpdate::updateDateKey), "") << "no date without a cached daily configuration";

  std::optional<std::string> decoded = dusk::DecodeBase64(CachedText());
  ASSERT_TRUE(decoded) << "the cache is Base64";
  dusk::Json cached;
  ASSERT_TRUE(dusk::Json::Parse(*decoded, cached));
  // The cache holds the merged record, not the text the server sent, so its list has six entries
  // instead of two. Reading it back must not append to the defaults again, or the next start would
  // end with ten.
  EXPECT_EQ(cached.Find("RateCoin")->AsInt(), 3000);
  EXPECT_EQ(cached.Find("WinCoinMultiples")->Size(), 6u);

  // The next start: the cached copy gives exactly the record that was written, before any fetch answers.
  ResetConstants();
  // With an error as the only answer, the values checked below can come from nowhere but the
  // cache.
  server.Answer(500, "");
  update = Start();
  EXPECT_EQ(S::RateCoin, 3000);
  EXPECT_EQ(S::WinCoinMultiples, (std::vector<int>{10, 9, 8, 5, 6, 4}));
  EXPECT_EQ(S::BaseEnemyDropCoin, 20);
  RunUntilFetched(update);
  EXPECT_EQ(server.Paths().size(), 2u) << "a cached configuration with another date stored fetches";
}

// Whether a start fetches depends on IsUpdateEvery in the cached record and on the stored date
// compared with the clock's date, 2026-12-29. The cache says 1234 and the server 4321, so RateCoin
// shows which of them was applied last.
TEST_F(ConfigFixture, ADailyConfigurationIsFetchedOnceACalendarDay) {
  struct Case {
    const char* what;
    bool updateEvery;
    std::string stored;  ///< Date under the key before the start.
    bool fetches;
    std::string storedAfter;
  };
  const Case cases[] = {
      {"daily, fetched today", false, "2026-12-29", false, "2026-12-29"},
      {"daily, fetched yesterday", false, "2026-12-28", true, "2026-12-29"},
      {"daily, never fetched", false, "", true, "2026-12-29"},
      {"every start, fetched today", true, "2026-12-29", true, "2026-12-29"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The server keeps its paths across the cases, so each case counts only the requests added
    // since this point.
    size_t before = server.Paths().size();
    WriteCache(std::string(R"({"RateCoin": 1234, "IsUpdateEvery": )") + (c.updateEvery ? "true" : "false") + "}");
    // The date must be in the preferences before Start, because the choice to fetch is made from
    // it.
    prefs->SetString(GameConfigUpdate::updateDateKey, c.stored);
    server.Answer(200, R"({"RateCoin": 4321})");
    GameConfigUpdate* update = Start();
    EXPECT_EQ(S::RateCoin, 1234) << "the cache is applied at start";
    RunUntilFetched(update);
    EXPECT_EQ(server.Paths().size() - before, c.fetches ? 1u : 0u);
    EXPECT_EQ(S::RateCoin, c.fetches ? 4321 : 1234);
    EXPECT_EQ(prefs->GetString(GameConfigUpdate::updateDateKey), c.storedAfter);
  }
  // The next calendar day fetches again.
  size_t before = server.Paths().size();
  WriteCache(R"({"IsUpdateEvery": false})");
  prefs->SetString(GameConfigUpdate::updateDateKey, "2026-12-29");
  // One day moves the clock from 2026-12-29 to 2026-12-30. The stored date then no longer matches,
  // and the fetch replaces it with the new one.
  clock.Advance(dusk::kSecondsPerDay);
  RunUntilFetched(Start());
  EXPECT_EQ(server.Paths().size() - before, 1u);
  EXPECT_EQ(prefs->GetString(GameConfigUpdate::updateDateKey), "2026-12-30");
}

// With IsUpdateNow false, a fetched record goes into the cache while the running constants and
// lastConfig keep the earlier record. The running game stays on 1111 and the next start reads
// 2222.
TEST_F(ConfigFixture, AConfigurationNotForNowIsCachedAndWaitsForTheNextStart) {
  WriteCache(R"({"RateCoin": 1111})");
  server.Answer(200, R"({"RateCoin": 2222, "IsUpdateNow": false})");
  RunUntilFetched(Start());
  EXPECT_EQ(S::RateCoin, 1111);
  EXPECT_EQ(GameConfigUpdate::lastConfig->RateCoin, 1111);
  // The second start gets an error from the server, so 2222 can only have come from the cache
  // written by the first.
  server.Answer(404, "");
  Start();
  EXPECT_EQ(S::RateCoin, 2222);
}

// Covers two kinds of failure: a status other than 200, even with a body that would parse, and a
// 200 whose body is not a usable configuration. None may touch the cache file, the constants,
// lastConfig or the stored date.
TEST_F(ConfigFixture, FailedFetchesLeaveTheCacheTheConstantsAndTheDate) {
  const std::pair<int, const char*> cases[] = {
      {404, R"({"RateCoin": 1})"},  // an error page that happens to be a JSON object
      {500, R"({"RateCoin": 1})"},
      {302, R"({"RateCoin": 1})"},
      {200, "<html>busy</html>"},
      {200, "null"},
      {200, "[1, 2]"},
      {200, R"({"RateCoin": "many"})"},
      {200, ""},
  };
  // 777 differs from the 1 in the error bodies and from the built-in 2000, so one check rules out
  // both a wrongly applied body and a lost cache.
  const std::string good = R"({"RateCoin": 777, "IsUpdateEvery": false})";
  for (const auto& [status, body] : cases) {
    SCOPED_TRACE(std::to_string(status) + " " + body);
    WriteCache(good);
    std::string cached = CachedText();
    // An earlier day makes the daily configuration due, so the request is really made. It also
    // shows that a failed fetch does not write today's date.
    prefs->SetString(GameConfigUpdate::updateDateKey, "2026-12-01");
    server.Answer(status, body);
    // Cleared for each case, otherwise a line from the previous failure would satisfy the log
    // check at the end.
    logged.clear();
    GameConfigUpdate* update = Start();
    RunUntilFetched(update);
    EXPECT_EQ(S::RateCoin, 777);
    EXPECT_EQ(S::BaseEnemyDropCoin, 20) << "from the cached record";
    EXPECT_EQ(CachedText(), cached);
    EXPECT_EQ(GameConfigUpdate::lastConfig->RateCoin, 777);
    EXPECT_EQ(prefs->GetString(GameConfigUpdate::updateDateKey), "2026-12-01");
    // The empty body is the one case expected to leave the log empty. Each of the others must
    // write at least one line.
    EXPECT_EQ(logged.empty(), std::string(body).empty()) << "each failure is logged";
  }
}

// Pins the order of a successful fetch: the copy is cached first, and only then applied and dated.
// If the write fails, the other two steps must not happen, or today's date would hold back the
// retry.
TEST_F(ConfigFixture, AFetchedCopyThatCannotBeKeptIsNeitherAppliedNorDated) {
  WriteCache(R"({"RateCoin": 777, "IsUpdateEvery": false})");
  const std::string cached = CachedText();
  prefs->SetString(GameConfigUpdate::updateDateKey, "2026-12-01");
  // The cache's temporary file cannot be made where a folder stands.
  const std::filesystem::path blocker = GameHelper::DataPath() + kFile + ".tmp";
  ASSERT_TRUE(std::filesystem::create_directory(blocker));
  server.Answer(200, R"({"RateCoin": 4321})");
  RunUntilFetched(Start());
  EXPECT_EQ(server.Paths().size(), 1u);
  EXPECT_EQ(S::RateCoin, 777) << "applied only once kept";
  EXPECT_EQ(GameConfigUpdate::lastConfig->RateCoin, 777);
  EXPECT_EQ(CachedText(), cached);
  EXPECT_EQ(prefs->GetString(GameConfigUpdate::updateDateKey), "2026-12-01") << "so the next start fetches again";
  EXPECT_TRUE(Logged("could not be cached"));

  // With the folder gone the write can succeed. The stored date is still 2026-12-01, so this start
  // fetches again and then applies and dates the copy.
  std::filesystem::remove(blocker);
  RunUntilFetched(Start());
  EXPECT_EQ(server.Paths().size(), 2u);
  EXPECT_EQ(S::RateCoin, 4321);
  EXPECT_EQ(prefs->GetString(GameConfigUpdate::updateDateKey), "2026-12-29");
}

// The server accepts no answer duty here, so only the timeout can end the fetch. Frames must keep
// running meanwhile, and the constants and the cache stay as they were.
TEST_F(ConfigFixture, AnUnansweredRequestTimesOutWithoutHoldingAFrame) {
  ConfigServices().timeoutSeconds = 0.3;
  server.Silent();
  GameConfigUpdate* update = Start();
  RunUntilFetched(update);
  EXPECT_FALSE(update->Fetching());
  // The lower bound sits 0.01 s under the 0.3 s timeout to allow for rounding. The upper one is
  // ten times the timeout, which leaves room for a slow machine.
  EXPECT_GE(waited, 0.29);
  EXPECT_LT(waited, 3.0);
  EXPECT_LT(longestFrame, 0.05) << "a frame waited on the network";
  EXPECT_TRUE(Logged(std::string(kFile) + ": Error:"));
  EXPECT_EQ(S::RateCoin, 2000);
  EXPECT_EQ(CachedText(), "");
}

TEST_F(ConfigFixture, QuittingAbandonsTheRequest) {
  server.Silent();
  GameConfigUpdate* update = Start();
  // Steps frames until the server has seen the request, for at most 50 rounds of 5 ms sleep each.
  // Quitting earlier would only show that an unsent request can be dropped.
  for (int i = 0; i < 50 && server.Paths().empty(); ++i) {
    dusk::World::Get().Step(0.016f);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_EQ(server.Paths().size(), 1u) << "the request was under way";
  ASSERT_TRUE(update->Fetching());
  auto before = std::chrono::steady_clock::now();
  // Quitting has to return within 0.05 s although the server is still silent, so it may not wait
  // for the request to end.
  dusk::World::Get().SendApplicationQuit();
  EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count(), 0.05);
  EXPECT_FALSE(update->Fetching());
  // An answer offered after the quit must not reach the constants, so ten more frames are run to
  // give it the chance.
  server.Answer(200, R"({"RateCoin": 5})");
  for (int i = 0; i < 10; ++i) dusk::World::Get().Step(0.016f);
  EXPECT_EQ(S::RateCoin, 2000);
}

// An empty address and a lone slash both count as having no server. The cached record is still
// applied, and twenty frames pass without a request.
TEST_F(ConfigFixture, WithoutAServerNothingIsSentAndTheCacheStillApplies) {
  for (const char* address : {"", "/"}) {
    SCOPED_TRACE(address);
    WriteCache(R"({"RateCoin": 999})");
    ConfigServices().server = address;
    GameConfigUpdate* update = Start();
    EXPECT_FALSE(update->Fetching());
    for (int i = 0; i < 20; ++i) dusk::World::Get().Step(0.016f);
    EXPECT_TRUE(server.Paths().empty());
    EXPECT_EQ(S::RateCoin, 999);
  }
  // The address now ends in a slash and the path begins with one. The expected path shows that
  // they are joined without doubling it, and that the loop above sent nothing.
  ConfigServices().server = server.Address() + "/";
  RunUntilFetched(Start());
  EXPECT_EQ(server.Paths(), std::vector<std::string>{"/data/qvd/init_a20230504_7_GP.dat"}) << "one slash";
}

// The second component is created while the first is fetching. It must start no request of its
// own, so the server sees exactly one.
TEST_F(ConfigFixture, OnlyTheFirstInstanceActs) {
  server.Answer(200, R"({"RateCoin": 3})");
  GameConfigUpdate* first = Start();
  GameConfigUpdate* second = dusk::World::Get().Create("Another").AddComponent<GameConfigUpdate>();
  EXPECT_FALSE(second->Fetching());
  RunUntilFetched(first);
  EXPECT_EQ(server.Paths().size(), 1u);
  EXPECT_EQ(first->Owner().GetScene(), &dusk::World::Get().PersistentScene()) << "it survives scene loads";
}

// Runs through a cut-off object, a value of the wrong type, an array instead of an object, and a
// file that cannot be opened. Each must be logged, leave lastConfig empty and the defaults in
// place, and still let the fetch go ahead.
TEST_F(ConfigFixture, AnUnreadableCacheIsReportedAndFetchedAgain) {
  // The last case is a cache that is there but will not open: a socket in its place.
  int socketFd = -1;
  for (const char* text : {R"({"RateCoin": )", R"({"RateCoin": "many"})", "[3]", ""}) {
    SCOPED_TRACE(text);
    // The previous case ended with 55 applied, so the constants go back to their defaults before
    // 2000 is expected again.
    ResetConstants();
    // The empty text does not stand for an empty cache file. It selects the socket case below.
    if (*text) {
      WriteCache(text);
    } else {
      const std::string path = GameHelper::DataPath() + kFile;
      std::filesystem::remove(path);
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      // The path must be strictly shorter than the field: copy writes no terminating null, so the
      // last byte comes from the zeroed structure.
      ASSERT_LT(path.size(), sizeof(address.sun_path));
      path.copy(address.sun_path, path.size());
      socketFd = socket(AF_UNIX, SOCK_STREAM, 0);
      // Binding creates the socket's entry in the file system at the cache's path. Something then
      // exists there, but opening it as an ordinary file fails.
      ASSERT_EQ(bind(socketFd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    }
    server.Answer(200, R"({"RateCoin": 55})");
    logged.clear();
    GameConfigUpdate* update = Start();
    EXPECT_TRUE(Logged("DoReadGameConfig:"));
    EXPECT_FALSE(GameConfigUpdate::lastConfig);
    EXPECT_EQ(S::RateCoin, 2000);
    RunUntilFetched(update);
    EXPECT_EQ(S::RateCoin, 55);
  }
  close(socketFd);
}

// The version becomes part of a file name and of a request path. One holding a slash, question
// mark, space, line break or non-ASCII letter is dropped together with its underscore, which
// leaves init_a20230504_GP.dat.
TEST_F(ConfigFixture, OnlyASafeVersionNamesTheFileAndTheAddress) {
  const std::pair<std::string, std::string> cases[] = {
      {"7", "init_a20230504_7_GP.dat"},  {"1.2-b_3", "init_a20230504_1.2-b_3_GP.dat"},
      {"", "init_a20230504_GP.dat"},     {"../../etc", "init_a20230504_GP.dat"},
      {"a/b", "init_a20230504_GP.dat"},  {"7?x=1", "init_a20230504_GP.dat"},
      {"7 8", "init_a20230504_GP.dat"},  {"7\n", "init_a20230504_GP.dat"},
      {"版本", "init_a20230504_GP.dat"},
  };
  for (const auto& [given, file] : cases) {
    SCOPED_TRACE(given);
    version = given;
    logged.clear();
    EXPECT_EQ(GameConfigUpdate::GetConfigFileName(), file);
    // The log stays empty when the version is used, and also when none was given. "7 8" yields the
    // short name and a log line, "" the same name without one.
    EXPECT_EQ(logged.empty(), file != "init_a20230504_GP.dat" || given.empty()) << "a refused version is reported";
  }
  version = "../x";
  server.Answer(200, R"({"RateCoin": 8})");
  RunUntilFetched(Start());
  // A refused version must be missing from both the request and the cache's name on disk, so both
  // are checked after a whole start.
  EXPECT_EQ(server.Paths(), std::vector<std::string>{"/data/qvd/init_a20230504_GP.dat"});
  EXPECT_TRUE(dusk::FileExists(GameHelper::DataPath() + "init_a20230504_GP.dat"));
}

// With no configVersion function set, the name is built from the answer of the service sink. An
// empty answer leaves the version out, and "9" puts it in.
TEST_F(ConfigFixture, WithoutAVersionSourceTheActivityIsAsked) {
  ConfigServices().configVersion = nullptr;
  EXPECT_EQ(GameConfigUpdate::GetConfigFileName(), "init_a20230504_GP.dat") << "the sink answers nothing: no version";
  VersionSink sink;
  ServiceSink* before = Services().sink;
  Services().sink = &sink;
  EXPECT_EQ(GameConfigUpdate::GetConfigFileName(), "init_a20230504_9_GP.dat");
  // The sink lives on this function's stack, so the earlier one must be back in place before the
  // function returns.
  Services().sink = before;
  EXPECT_EQ(sink.calls, std::vector<std::string>{R"(activity.getConfigVersion["cfg_ver","A"])"});
}
