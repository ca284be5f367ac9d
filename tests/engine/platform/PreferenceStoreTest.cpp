#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "TempFolder.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/platform/PreferenceStore.h"

using namespace dusk;
using dusk::test::TempFolder;

namespace {

std::unique_ptr<PreferenceStore> OpenOk(const std::string& folder) {
  std::string error;
  auto store = PreferenceStore::Open(folder, &error);
  EXPECT_TRUE(store) << error;
  return store;
}

/// Collects what the store logs at warning level and above.
struct LogCapture {
  LogCapture() {
    log::SetObserver([this](LogLevel level, std::string_view message) {
      if (level != LogLevel::Info) lines.emplace_back(message);
    });
  }
  ~LogCapture() { log::SetObserver(nullptr); }
  bool Contains(std::string_view part) const {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != l.npos; });
  }
  std::vector<std::string> lines;
};

}  // namespace

TEST(PreferenceStore, TypedValuesAreReadableAtOnceAndSurviveReopen) {
  TempFolder folder;
  {
    auto store = OpenOk(folder.path());
    store->SetInt("coins", -2147483647 - 1);
    store->SetInt("tutorialDone", 1);
    store->SetFloat("volume", 0.1f);
    store->SetString("name", "\xe5\xb9\xb8\xe5\xad\x98\xe8\x80\x85\nline two");
    store->SetString("empty", "");
    EXPECT_EQ(store->GetInt("coins"), -2147483647 - 1);
    EXPECT_EQ(store->GetFloat("volume"), 0.1f);
    EXPECT_TRUE(store->Flush());
  }
  auto store = OpenOk(folder.path());
  EXPECT_EQ(store->GetInt("coins"), -2147483647 - 1);
  EXPECT_EQ(store->GetInt("tutorialDone"), 1);
  EXPECT_EQ(store->GetFloat("volume"), 0.1f) << "a float comes back bit for bit";
  EXPECT_EQ(store->GetString("name"), "\xe5\xb9\xb8\xe5\xad\x98\xe8\x80\x85\nline two");
  EXPECT_TRUE(store->HasKey("empty")) << "an empty value is not an absent key";
  EXPECT_EQ(store->GetString("empty", "fallback"), "");
  EXPECT_FALSE(store->HasKey("missing"));
  EXPECT_EQ(store->GetInt("missing", 7), 7);
  EXPECT_EQ(store->GetInt("volume", 7), 7) << "another type reads as the fallback";
  EXPECT_EQ(store->GetString("coins", "x"), "x");
  store->SetString("coins", "now text");
  EXPECT_EQ(store->GetString("coins"), "now text");
}

TEST(PreferenceStore, OnlyFlushedValuesOutliveACrash) {
  TempFolder folder;
  pid_t child = fork();
  if (child == 0) {
    auto store = PreferenceStore::Open(folder.path(), nullptr);
    if (!store) _exit(2);
    store->SetInt("flushed", 1);
    store->Flush();
    store->SetInt("unflushed", 1);
    _exit(0);  // no destructor: the process dies as a crash would
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  auto store = OpenOk(folder.path());
  EXPECT_TRUE(store->HasKey("flushed"));
  EXPECT_FALSE(store->HasKey("unflushed"));
}

TEST(PreferenceStore, FlushWritesOnlyChangedKeys) {
  TempFolder folder;
  auto store = OpenOk(folder.path());
  for (int i = 0; i < 54; ++i) store->SetInt("key" + std::to_string(i), i);
  ASSERT_TRUE(store->Flush());
  std::string wal = folder / (std::string(PreferenceStore::kFileName) + "-wal");
  std::optional<std::string> before = ReadFile(wal);
  ASSERT_TRUE(before && !before->empty());

  for (int i = 0; i < 54; ++i) store->SetInt("key" + std::to_string(i), i);
  EXPECT_FALSE(store->HasUnflushedChanges()) << "the same values are no change";
  ASSERT_TRUE(store->Flush());
  EXPECT_EQ(ReadFile(wal), before) << "an unchanged flush writes nothing";

  store->SetFloat("key3", 3.0f);
  EXPECT_TRUE(store->HasUnflushedChanges()) << "a new type is a change";
  ASSERT_TRUE(store->Flush());
  EXPECT_GT(ReadFile(wal)->size(), before->size());
}

TEST(PreferenceStore, DeleteAllAndDeleteKeyReachTheFile) {
  TempFolder folder;
  {
    auto store = OpenOk(folder.path());
    store->SetInt("a", 1);
    store->SetInt("b", 2);
    store->SetInt("c", 3);
    ASSERT_TRUE(store->Flush());
    store->DeleteKey("b");
    ASSERT_TRUE(store->Flush());
  }
  {
    auto store = OpenOk(folder.path());
    EXPECT_TRUE(store->HasKey("a"));
    EXPECT_FALSE(store->HasKey("b"));
    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("a")) << "gone at once";
    store->SetInt("after", 4);
    // Closing flushes.
  }
  auto store = OpenOk(folder.path());
  EXPECT_FALSE(store->HasKey("a"));
  EXPECT_FALSE(store->HasKey("c"));
  EXPECT_EQ(store->GetInt("after"), 4) << "a key set after delete-all stays";
}

TEST(PreferenceStore, DamagedFileIsSetAsideAndTheLastGoodCopyUsed) {
  TempFolder folder;
  { OpenOk(folder.path())->SetInt("coins", 120); }
  const std::string path = folder / PreferenceStore::kFileName;
  const std::string sound = *ReadFile(path);
  ASSERT_GE(sound.size(), 8192u) << "two pages: the schema and the table";

  struct Damage {
    const char* what;
    std::string contents;
  };
  const Damage damages[] = {
      {"not a database", std::string(3000, 'x')},
      {"scrambled after the header", sound.substr(0, 100) + std::string(sound.size() - 100, '\xab')},
      {"table page zeroed", sound.substr(0, 4096) + std::string(sound.size() - 4096, '\0')},
      {"cut short", sound.substr(0, sound.size() / 2 + 10)},
      // SQLite reads these as a new, empty database.
      {"emptied", ""},
      {"cut to a byte", sound.substr(0, 1)},
  };
  int n = 0;
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.what);
    ASSERT_TRUE(WriteFileAtomic(path, damage.contents));
    LogCapture log;
    auto store = OpenOk(folder.path());
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("coins"), 120);
    std::string aside = folder / ("preferences.damaged-" + std::to_string(++n) + ".db");
    EXPECT_EQ(ReadFile(aside), damage.contents) << "set aside as it was found";
    EXPECT_TRUE(log.Contains(aside));
    store->SetInt("coins", 130);
    store.reset();
    EXPECT_EQ(OpenOk(folder.path())->GetInt("coins"), 130) << "the restored store is written normally";
    OpenOk(folder.path())->SetInt("coins", 120);
  }
}

/// Runs SQL on a store file through a connection of its own, as damage that leaves SQLite's structure sound would.
void Tamper(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

TEST(PreferenceStore, AValueChangedBehindTheStoreIsDamage) {
  TempFolder folder;
  {
    auto store = OpenOk(folder.path());
    store->SetInt("coins", 120);
    store->SetString("quests", R"({"1":{"Progress":4}})");
  }
  const std::string path = folder / PreferenceStore::kFileName;
  const char* tampering[] = {
      "UPDATE preferences SET value = 999 WHERE key = 'coins'",
      "UPDATE preferences SET value = '{\"1\":{\"Progress\":0}}' WHERE key = 'quests'",
      "DELETE FROM preferences WHERE key = 'quests'",
      "INSERT INTO preferences VALUES('stray', 1)",
      "UPDATE preferences SET value = 'x' WHERE key = 'preferences.checksum'",
  };
  for (const char* sql : tampering) {
    SCOPED_TRACE(sql);
    Tamper(path, sql);
    LogCapture log;
    auto store = OpenOk(folder.path());
    EXPECT_EQ(store->GetInt("coins"), 120) << "the last good copy";
    EXPECT_EQ(store->GetString("quests"), R"({"1":{"Progress":4}})");
    EXPECT_FALSE(store->HasKey("stray"));
    EXPECT_TRUE(log.Contains("do not match their checksum"));
  }
}

TEST(PreferenceStore, AFileWithoutAChecksumKeepsItsValuesAndGetsOne) {
  TempFolder folder;
  const std::string path = folder / PreferenceStore::kFileName;
  Tamper(path,
         "CREATE TABLE preferences(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"
         "INSERT INTO preferences VALUES('coins', 75), ('name', 'Ada'), ('volume', 0.5)");
  {
    auto store = OpenOk(folder.path());
    EXPECT_EQ(store->GetInt("coins"), 75);
    EXPECT_EQ(store->GetString("name"), "Ada");
    EXPECT_FLOAT_EQ(store->GetFloat("volume"), 0.5f);
    EXPECT_FALSE(store->HasKey("preferences.checksum"));
  }
  Tamper(path, "UPDATE preferences SET value = 76 WHERE key = 'coins'");
  LogCapture log;
  EXPECT_EQ(OpenOk(folder.path())->GetInt("coins"), 75) << "the sum written at the first open finds the change";
  EXPECT_TRUE(log.Contains("do not match their checksum"));
}

TEST(PreferenceStore, DamagedWithoutAGoodCopyStartsEmpty) {
  TempFolder folder;
  const std::string path = folder / PreferenceStore::kFileName;
  const std::string good = folder / PreferenceStore::kGoodCopyName;
  ASSERT_TRUE(WriteFileAtomic(path, "garbage"));
  auto store = OpenOk(folder.path());
  EXPECT_FALSE(store->HasKey("coins"));
  EXPECT_EQ(ReadFile(folder / "preferences.damaged-1.db"), "garbage");
  store.reset();

  // A damaged good copy is not trusted either, and stays as it was.
  ASSERT_TRUE(WriteFileAtomic(path, "garbage again"));
  ASSERT_TRUE(WriteFileAtomic(good, "bad copy"));
  store = OpenOk(folder.path());
  EXPECT_FALSE(store->HasKey("coins"));
  EXPECT_EQ(ReadFile(folder / "preferences.damaged-2.db"), "garbage again");
  EXPECT_EQ(ReadFile(folder / "preferences.damaged-3.db"), "bad copy");
  store->SetInt("coins", 5);
}

TEST(PreferenceStore, UnwritableFolderIsRefusedWithAReason) {
  TempFolder folder;
  ASSERT_TRUE(WriteFileAtomic(folder / "file", "a file, not a folder"));
  std::string error;
  EXPECT_FALSE(PreferenceStore::Open(folder / "file/data", &error));
  EXPECT_NE(error.find(folder / "file/data"), std::string::npos) << error;
}

TEST(PreferenceStore, SecondProcessOnTheSameFolderIsRefused) {
  TempFolder folder;
  auto store = OpenOk(folder.path());
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  pid_t child = fork();
  if (child == 0) {
    std::string error;
    bool opened = PreferenceStore::Open(folder.path(), &error) != nullptr;
    ssize_t written = write(pipeEnds[1], error.data(), error.size());
    _exit(opened || written < 0 ? 1 : 0);
  }
  close(pipeEnds[1]);
  char buffer[512] = {};
  ssize_t n = read(pipeEnds[0], buffer, sizeof buffer - 1);
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the second process must not open the store";
  std::string message(buffer, static_cast<size_t>(std::max<ssize_t>(n, 0)));
  EXPECT_NE(message.find("in use by another Duskline (process " + std::to_string(getpid()) + ")"), std::string::npos)
      << message;

  std::string error;
  EXPECT_FALSE(PreferenceStore::Open(folder.path(), &error)) << "nor a second store in this process";
  store.reset();
  EXPECT_TRUE(PreferenceStore::Open(folder.path(), &error)) << "closing releases the folder: " << error;
}

TEST(PreferenceStore, FailedFlushIsLoggedAndTriedAgain) {
  TempFolder folder;
  auto store = OpenOk(folder.path());
  store->SetInt("coins", 10);
  ASSERT_TRUE(store->Flush());

  // Another writer holding the file makes the next write fail.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open((folder / PreferenceStore::kFileName).c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  store->SetInt("coins", 20);
  store->SetString("rank", "gold");
  {
    LogCapture log;
    int errors = log::ErrorCount();
    EXPECT_FALSE(store->Flush());
    EXPECT_EQ(log::ErrorCount(), errors + 1);
    EXPECT_TRUE(log.Contains("could not write the preference store"));
  }
  EXPECT_EQ(store->GetInt("coins"), 20) << "the value stays readable";
  EXPECT_TRUE(store->HasUnflushedChanges());
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  EXPECT_TRUE(store->Flush());
  EXPECT_FALSE(store->HasUnflushedChanges());
  // Read back through another connection while the store is still open: the retry itself made them durable.
  ASSERT_EQ(sqlite3_open((folder / PreferenceStore::kFileName).c_str(), &other), SQLITE_OK);
  std::string seen;
  sqlite3_exec(
      other, "SELECT key || '=' || value FROM preferences WHERE key != 'preferences.checksum' ORDER BY key",
      [](void* out, int, char** columns, char**) {
        *static_cast<std::string*>(out) += std::string(columns[0]) + ";";
        return 0;
      },
      &seen, nullptr);
  sqlite3_close(other);
  EXPECT_EQ(seen, "coins=20;rank=gold;");
}

// Measured and printed, never asserted: the profile rewrites about 54 keys at every coin change in a battle.
TEST(PreferenceStore, MeasureFlushOf54ChangedKeys) {
  TempFolder folder;
  auto store = OpenOk(folder.path());
  constexpr int kKeys = 54, kRounds = 400;
  std::vector<double> ms;
  for (int round = 0; round < kRounds; ++round) {
    for (int i = 0; i < kKeys; ++i) {
      std::string key = "profile.key" + std::to_string(i);
      if (i % 3 == 0) store->SetInt(key, round * 100 + i);
      if (i % 3 == 1) store->SetFloat(key, static_cast<float>(round) + 0.5f);
      if (i % 3 == 2) store->SetString(key, "value " + std::to_string(round));
    }
    auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(store->Flush());
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(ms.begin(), ms.end());
  double mean = 0;
  for (double m : ms) mean += m / kRounds;
  std::printf("flush of %d changed keys: mean %.4f ms, median %.4f ms, p99 %.4f ms over %d flushes\n", kKeys, mean,
              ms[kRounds / 2], ms[kRounds * 99 / 100], kRounds);
  RecordProperty("mean_ms", std::to_string(mean));

  store.reset();
  auto start = std::chrono::steady_clock::now();
  store = OpenOk(folder.path());
  double openMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  std::printf("open with %d keys, checked and copied: %.3f ms\n", kKeys, openMs);
}
