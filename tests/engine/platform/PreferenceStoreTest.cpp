/*
 * Checks PreferenceStore, a typed key-value store over an SQLite file. A set changes memory at
 * once, Flush hands the changed keys to a writer thread, WaitForWrites tells whether they landed,
 * and destroying the store flushes the rest and frees the folder. To judge this from outside, the
 * tests use forked processes, raw SQLite connections, damaged files and a VFS that holds writes
 * back. A folder admits one open store, so a test closes one before opening the next, except where
 * the refusal is the point.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include "TempFolder.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/platform/PreferenceStore.h"

using namespace dusk;
using dusk::test::TempFolder;

namespace {

// ASSERT macros need a void function, so a failed open is recorded with EXPECT and the null
// pointer is still returned.
std::unique_ptr<PreferenceStore> OpenOk(const std::string& folder) {
  std::string error;
  auto store = PreferenceStore::Open(folder, &error);
  EXPECT_TRUE(store) << error;
  return store;
}

/// Collects what the store logs at warning level and above.
struct LogCapture {
  // The observer keeps a pointer to this object, so a capture must stay where it was built for as
  // long as it listens.
  LogCapture() {
    log::SetObserver([this](LogLevel level, std::string_view message) {
      if (level != LogLevel::Info) lines.emplace_back(message);
    });
  }
  // Clears the observer instead of restoring an earlier one, so two captures must not overlap.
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
    // The smallest int, written as a subtraction because 2147483648 does not fit an int before the
    // minus sign applies.
    store->SetInt("coins", -2147483647 - 1);
    store->SetInt("tutorialDone", 1);
    store->SetFloat("volume", 0.1f);
    // Bytes outside ASCII and a line break must both come back unchanged.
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
  // A set may change a key's type; the integer stored before is replaced, not kept beside the
  // text.
  store->SetString("coins", "now text");
  EXPECT_EQ(store->GetString("coins"), "now text");
}

TEST(PreferenceStore, OnlyWrittenValuesOutliveACrash) {
  TempFolder folder;
  // The child writes and the parent checks. Exit code 2 means the store did not open and 3 that
  // the write failed, so a broken setup is not mistaken for lost data.
  pid_t child = fork();
  if (child == 0) {
    auto store = PreferenceStore::Open(folder.path(), nullptr);
    if (!store) _exit(2);
    store->SetInt("flushed", 1);
    store->Flush();
    // Flush only hands the batch over. Without this wait the process could exit before the writer
    // has committed it.
    if (!store->WaitForWrites()) _exit(3);
    store->SetInt("unflushed", 1);
    _exit(0);  // no destructor: the process dies as a crash would
  }
  int status = 0;
  // The child must be gone before the parent opens the folder, which it holds while it lives.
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
  ASSERT_TRUE(store->WaitForWrites());
  // SQLite appends committed pages to this write-ahead log, so identical bytes before and after a
  // flush show that no transaction was written.
  std::string wal = folder / (std::string(PreferenceStore::kFileName) + "-wal");
  std::optional<std::string> before = ReadFile(wal);
  ASSERT_TRUE(before && !before->empty());

  for (int i = 0; i < 54; ++i) store->SetInt("key" + std::to_string(i), i);
  EXPECT_FALSE(store->HasUnflushedChanges()) << "the same values are no change";
  ASSERT_TRUE(store->Flush());
  ASSERT_TRUE(store->WaitForWrites());
  EXPECT_EQ(ReadFile(wal), before) << "an unchanged flush writes nothing";

  // key3 held the integer 3. The number is equal, so only the change of type can make this a
  // write.
  store->SetFloat("key3", 3.0f);
  EXPECT_TRUE(store->HasUnflushedChanges()) << "a new type is a change";
  ASSERT_TRUE(store->Flush());
  ASSERT_TRUE(store->WaitForWrites());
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
    // Flushed apart from the sets, so the deletion has to remove a row an earlier batch sent out.
    store->DeleteKey("b");
    ASSERT_TRUE(store->Flush());
  }
  {
    auto store = OpenOk(folder.path());
    EXPECT_TRUE(store->HasKey("a"));
    EXPECT_FALSE(store->HasKey("b"));
    // Order matters here: a delete-all applied after the later set would take "after" with it.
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
  // Read after the store has closed, when its rows are in the main file and no longer only in the
  // write-ahead log.
  const std::string sound = *ReadFile(path);
  ASSERT_GE(sound.size(), 8192u) << "two pages: the schema and the table";

  struct Damage {
    const char* what;
    std::string contents;
  };
  // Each case breaks another layer. The first 100 bytes are SQLite's file header, and with
  // 4096-byte pages the table's page starts at 4096. For a file of 8192 bytes the "cut short" case
  // keeps 4106, ending ten bytes into the second page.
  const Damage damages[] = {
      {"not a database", std::string(3000, 'x')},
      {"scrambled after the header", sound.substr(0, 100) + std::string(sound.size() - 100, '\xab')},
      {"table page zeroed", sound.substr(0, 4096) + std::string(sound.size() - 4096, '\0')},
      {"cut short", sound.substr(0, sound.size() / 2 + 10)},
      // SQLite reads these as a new, empty database.
      {"emptied", ""},
      {"cut to a byte", sound.substr(0, 1)},
  };
  // The folder is shared by all rounds, so the number in the name of the file set aside goes up by
  // one each time.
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
    // Closes the store first, since the folder cannot be opened a second time while it is held.
    store.reset();
    EXPECT_EQ(OpenOk(folder.path())->GetInt("coins"), 130) << "the restored store is written normally";
    // Puts 120 back through a normal open and close, so the good copy that the next round falls
    // back on holds the expected value.
    OpenOk(folder.path())->SetInt("coins", 120);
  }
}

/// Runs SQL on a store file through a connection of its own, as damage that leaves SQLite's structure sound would.
void Tamper(const std::string& path, const char* sql) {
  // sqlite3_open creates a file that does not exist, which the test of a store without a checksum
  // uses to build one by hand. Callers run this with no store open on the folder.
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
  // Each statement leaves a database SQLite accepts, so only the checksum can tell: a changed
  // number, a changed text, a missing row, an extra row, and a ruined checksum over sound rows.
  const char* tampering[] = {
      "UPDATE preferences SET value = 999 WHERE key = 'coins'",
      "UPDATE preferences SET value = '{\"1\":{\"Progress\":0}}' WHERE key = 'quests'",
      "DELETE FROM preferences WHERE key = 'quests'",
      "INSERT INTO preferences VALUES('stray', 1)",
      "UPDATE preferences SET value = 'x' WHERE key = 'preferences.checksum'",
  };
  // Nothing is reset between rounds. Opening goes back to the last good copy, so the next
  // statement meets the original rows again.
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
  // Builds the table with an integer, a text and a real but no checksum row. Such a file must be
  // taken as it is, not treated as damaged.
  Tamper(path,
         "CREATE TABLE preferences(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"
         "INSERT INTO preferences VALUES('coins', 75), ('name', 'Ada'), ('volume', 0.5)");
  {
    auto store = OpenOk(folder.path());
    EXPECT_EQ(store->GetInt("coins"), 75);
    EXPECT_EQ(store->GetString("name"), "Ada");
    EXPECT_FLOAT_EQ(store->GetFloat("volume"), 0.5f);
    // The checksum is a row in the same table, but it is kept out of the keys a caller can see.
    EXPECT_FALSE(store->HasKey("preferences.checksum"));
  }
  // Changes a value without touching the sum. That this is noticed proves the first open or its
  // close stored a checksum.
  Tamper(path, "UPDATE preferences SET value = 76 WHERE key = 'coins'");
  LogCapture log;
  EXPECT_EQ(OpenOk(folder.path())->GetInt("coins"), 75) << "the sum written at the first open finds the change";
  EXPECT_TRUE(log.Contains("do not match their checksum"));
}

TEST(PreferenceStore, DamagedWithoutAGoodCopyStartsEmpty) {
  TempFolder folder;
  const std::string path = folder / PreferenceStore::kFileName;
  const std::string good = folder / PreferenceStore::kGoodCopyName;
  // No store has been opened here yet, so there is no good copy to fall back on.
  ASSERT_TRUE(WriteFileAtomic(path, "garbage"));
  auto store = OpenOk(folder.path());
  EXPECT_FALSE(store->HasKey("coins"));
  EXPECT_EQ(ReadFile(folder / "preferences.damaged-1.db"), "garbage");
  // Closes before the files are replaced, so that nothing the store writes while closing lands on
  // top of the new contents.
  store.reset();

  // A damaged good copy is not trusted either, and stays as it was.
  ASSERT_TRUE(WriteFileAtomic(path, "garbage again"));
  ASSERT_TRUE(WriteFileAtomic(good, "bad copy"));
  store = OpenOk(folder.path());
  EXPECT_FALSE(store->HasKey("coins"));
  EXPECT_EQ(ReadFile(folder / "preferences.damaged-2.db"), "garbage again");
  // Both files are kept under the next free numbers, the store's file first and then the copy that
  // failed to replace it.
  EXPECT_EQ(ReadFile(folder / "preferences.damaged-3.db"), "bad copy");
  store->SetInt("coins", 5);
}

TEST(PreferenceStore, UnwritableFolderIsRefusedWithAReason) {
  TempFolder folder;
  // A plain file where a parent folder should be makes creation fail whatever rights the test runs
  // with, which permission bits would not do for root.
  ASSERT_TRUE(WriteFileAtomic(folder / "file", "a file, not a folder"));
  std::string error;
  EXPECT_FALSE(PreferenceStore::Open(folder / "file/data", &error));
  EXPECT_NE(error.find(folder / "file/data"), std::string::npos) << error;
}

TEST(PreferenceStore, SecondProcessOnTheSameFolderIsRefused) {
  TempFolder folder;
  auto store = OpenOk(folder.path());
  // After the fork the two processes share no memory, so the child's error text comes back through
  // this pipe.
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  // Forked while the parent's store is open. The child leaves by _exit, so the copy of the store
  // it inherited is not destroyed there.
  pid_t child = fork();
  if (child == 0) {
    std::string error;
    bool opened = PreferenceStore::Open(folder.path(), &error) != nullptr;
    ssize_t written = write(pipeEnds[1], error.data(), error.size());
    _exit(opened || written < 0 ? 1 : 0);
  }
  // With the parent's own write end open, read would wait forever if the child ended without
  // writing; closed, it returns 0 at the end of the stream.
  close(pipeEnds[1]);
  char buffer[512] = {};
  ssize_t n = read(pipeEnds[0], buffer, sizeof buffer - 1);
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the second process must not open the store";
  // read returns -1 on failure. Clamping to 0 gives an empty message instead of a huge size after
  // the cast.
  std::string message(buffer, static_cast<size_t>(std::max<ssize_t>(n, 0)));
  EXPECT_NE(message.find("in use by another Duskline (process " + std::to_string(getpid()) + ")"), std::string::npos)
      << message;

  std::string error;
  // Checked apart from the fork, because POSIX record locks do not conflict within one process and
  // could not refuse this open alone.
  EXPECT_FALSE(PreferenceStore::Open(folder.path(), &error)) << "nor a second store in this process";
  store.reset();
  EXPECT_TRUE(PreferenceStore::Open(folder.path(), &error)) << "closing releases the folder: " << error;
}

/// The store's rows other than its checksum, read through a connection of the test's own, as "key=value;...".
std::string StoredRows(const TempFolder& folder) {
  // Gives an empty string both when the table has no rows and when the file or table cannot be
  // read. Seen from another connection, only committed rows appear, so this shows what is durable
  // and not what the store holds in memory.
  sqlite3* other = nullptr;
  std::string seen;
  if (sqlite3_open((folder / PreferenceStore::kFileName).c_str(), &other) == SQLITE_OK)
    sqlite3_exec(
        other, "SELECT key || '=' || value FROM preferences WHERE key != 'preferences.checksum' ORDER BY key",
        [](void* out, int, char** columns, char**) {
          *static_cast<std::string*>(out) += std::string(columns[0]) + ";";
          // Any other value would make sqlite3_exec stop after the first row.
          return 0;
        },
        &seen, nullptr);
  // Runs after a failed open too, as SQLite can hand back a handle that still has to be closed.
  sqlite3_close(other);
  return seen;
}

TEST(PreferenceStore, FailedFlushIsLoggedAndTriedAgain) {
  TempFolder folder;
  {
    auto store = OpenOk(folder.path());
    store->SetInt("coins", 10);
    // Commits one good batch first, so that the failures below come from the lock and not from
    // setting the store up.
    ASSERT_TRUE(store->Flush());
    ASSERT_TRUE(store->WaitForWrites());

    // Another writer holding the file makes the next writes fail.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((folder / PreferenceStore::kFileName).c_str(), &other), SQLITE_OK);
    // Takes SQLite's single write lock at once, before any change is made; the store's writer
    // cannot start its transaction until the rollback.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    store->SetInt("coins", 20);
    store->SetString("rank", "gold");
    {
      LogCapture log;
      // The counter is global, so the test compares it with its value just before. One failed
      // batch must add exactly one error, not one per key.
      int errors = log::ErrorCount();
      // Flush reports on the batches that finished before it. This batch's own failure shows in
      // WaitForWrites, and in the next Flush.
      EXPECT_TRUE(store->Flush()) << "nothing had failed before";
      EXPECT_FALSE(store->WaitForWrites());
      EXPECT_EQ(log::ErrorCount(), errors + 1);
      EXPECT_TRUE(log.Contains("could not write the preference store"));
    }
    EXPECT_EQ(store->GetInt("coins"), 20) << "the value stays readable";
    // The failed keys count as unflushed again, which is what lets a later flush pick them up.
    EXPECT_TRUE(store->HasUnflushedChanges());

    // The next batch carries the failed one, and fails too while the file is held.
    store->SetInt("coins", 30);
    store->SetInt("extra", 1);
    EXPECT_FALSE(store->Flush()) << "the last write failed";
    EXPECT_FALSE(store->WaitForWrites());
    // Ends the other transaction and frees the write lock, so the next attempt can succeed.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    // A flush with nothing new tries them again.
    EXPECT_FALSE(store->Flush());
    // The Flush above still returned false for the batch before it; the retry's own success is
    // seen only here.
    EXPECT_TRUE(store->WaitForWrites());
    EXPECT_FALSE(store->HasUnflushedChanges());
    // Read while the store is still open: the retry itself made them durable.
    EXPECT_EQ(StoredRows(folder), "coins=30;extra=1;rank=gold;");
  }
  LogCapture log;
  auto store = OpenOk(folder.path());
  // gtest evaluates the streamed message only on failure, so front() is reached only when there is
  // a line to show.
  EXPECT_TRUE(log.lines.empty()) << "the merged write kept the checksum true: " << log.lines.front();
  EXPECT_EQ(store->GetInt("coins"), 30);
}

namespace {

/// A file system over SQLite's own that holds back every write made off the test's thread while it is shut, as a
/// busy disk holds a writer in pwrite, and counts the writes made on the test's thread.
class SlowDisk {
 public:
  // Starts from a copy of the default VFS and replaces only its name, file size, app data and
  // xOpen; everything else goes on to SQLite's own functions.
  SlowDisk() {
    real_ = sqlite3_vfs_find(nullptr);
    vfs_ = *real_;
    vfs_.zName = "slow-disk";
    // SQLite allocates this many bytes for each open file: room for File, with the real VFS's file
    // directly behind it.
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
    vfs_.pAppData = this;
    vfs_.xOpen = &OpenFile;
    // The 1 makes this the default VFS, so connections opened from now on go through it without
    // naming it. The disk must therefore be built before the store.
    sqlite3_vfs_register(&vfs_, 1);
  }
  // Open files point back to this object, so connections made through it must be closed first. The
  // tests declare the disk before the store, which destroys them in that order.
  ~SlowDisk() {
    Open();
    sqlite3_vfs_unregister(&vfs_);
  }

  // Holds back writes that arrive from now on; one already past the check in Write goes through.
  void Shut() {
    std::lock_guard lock(mutex_);
    shut_ = true;
  }
  void Open() {
    {
      std::lock_guard lock(mutex_);
      shut_ = false;
    }
    // Wakes all waiters, since held writers and WaitForHeldWrite share the one condition variable.
    changed_.notify_all();
  }
  /// Waits until a write is held back.
  bool WaitForHeldWrite() {
    std::unique_lock lock(mutex_);
    // Gives up after ten seconds and returns false, so a writer that never writes fails the test
    // instead of hanging it.
    return changed_.wait_for(lock, std::chrono::seconds(10), [this] { return held_ > 0; });
  }
  int WritesOnTestThread() const { return testThreadWrites_; }
  void ResetCount() { testThreadWrites_ = 0; }

 private:
  // SQLite passes files around as sqlite3_file pointers that are cast back to File, so base has to
  // stay the first member.
  struct File {
    sqlite3_file base;
    sqlite3_file* real;  ///< SQLite's own file, laid just after this one.
    SlowDisk* disk;
  };
  static sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

  static int OpenFile(sqlite3_vfs* vfs, const char* name, sqlite3_file* f, int flags, int* outFlags) {
    auto* disk = static_cast<SlowDisk*>(vfs->pAppData);
    auto* file = reinterpret_cast<File*>(f);
    // The space just past File belongs to the same allocation, as szOsFile was enlarged for it.
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    file->disk = disk;
    // The real VFS gets its own structure here, not vfs, whose app data now points to the
    // SlowDisk.
    int rc = disk->real_->xOpen(disk->real_, name, file->real, flags, outFlags);
    // SQLite calls xClose after a failed open if pMethods is set. Following the real file keeps a
    // file that was never opened from being closed.
    file->base.pMethods = file->real->pMethods ? &kMethods : nullptr;
    return rc;
  }

  static int Write(sqlite3_file* f, const void* data, int size, sqlite3_int64 offset) {
    SlowDisk& disk = *reinterpret_cast<File*>(f)->disk;
    // Writes on the test's thread are counted but let through; holding them would stop the very
    // thread that has to go on and open the disk.
    if (std::this_thread::get_id() == disk.testThread_) {
      ++disk.testThreadWrites_;
    } else {
      std::unique_lock lock(disk.mutex_);
      // Raised and announced before waiting, so WaitForHeldWrite learns of the write while it is
      // stuck. With the disk open the wait returns at once without giving up the mutex, and no
      // other thread sees the count raised.
      ++disk.held_;
      disk.changed_.notify_all();
      disk.changed_.wait(lock, [&] { return !disk.shut_; });
      --disk.held_;
    }
    // The lock is released by now, so a slow real write does not block Shut or Open.
    return Real(f)->pMethods->xWrite(Real(f), data, size, offset);
  }

  // Entries follow the fixed order of sqlite3_io_methods. Version 3 covers the shared-memory calls
  // that write-ahead logging uses and the fetch pair for mapped reads. Only xWrite behaves
  // differently; the others pass the call to the real file.
  static constexpr sqlite3_io_methods kMethods = {
      3,
      [](sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); },
      [](sqlite3_file* f, void* d, int n, sqlite3_int64 o) { return Real(f)->pMethods->xRead(Real(f), d, n, o); },
      &Write,
      [](sqlite3_file* f, sqlite3_int64 n) { return Real(f)->pMethods->xTruncate(Real(f), n); },
      [](sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); },
      [](sqlite3_file* f, sqlite3_int64* n) { return Real(f)->pMethods->xFileSize(Real(f), n); },
      [](sqlite3_file* f, int l) { return Real(f)->pMethods->xLock(Real(f), l); },
      [](sqlite3_file* f, int l) { return Real(f)->pMethods->xUnlock(Real(f), l); },
      [](sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); },
      [](sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); },
      [](sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); },
      [](sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); },
      [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
        return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
      },
      [](sqlite3_file* f, int offset, int n, int flags) {
        return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
      },
      [](sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); },
      [](sqlite3_file* f, int deleteFlag) { return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag); },
      [](sqlite3_file* f, sqlite3_int64 o, int n, void** out) { return Real(f)->pMethods->xFetch(Real(f), o, n, out); },
      [](sqlite3_file* f, sqlite3_int64 o, void* p) { return Real(f)->pMethods->xUnfetch(Real(f), o, p); },
  };

  sqlite3_vfs vfs_{};
  sqlite3_vfs* real_ = nullptr;
  // The thread that builds the disk counts as the test's thread.
  const std::thread::id testThread_ = std::this_thread::get_id();
  std::atomic<int> testThreadWrites_{0};
  // Guards shut_ and held_. changed_ is notified when a write arrives and when the disk opens.
  std::mutex mutex_;
  std::condition_variable changed_;
  bool shut_ = false;
  int held_ = 0;
};

}  // namespace

TEST(PreferenceStore, AFlushWaitsForNoDiskAndBatchesLandInOrder) {
  TempFolder folder;
  SlowDisk disk;
  auto store = OpenOk(folder.path());
  // Drops writes made on this thread while the store was opening, so the later zero speaks for the
  // flushes alone.
  disk.ResetCount();
  disk.Shut();
  store->SetInt("coins", 1);
  store->SetString("rank", "tin");
  EXPECT_TRUE(store->Flush()) << "returns while the disk holds the write";
  ASSERT_TRUE(disk.WaitForHeldWrite()) << "the writer is stuck in the first batch";
  // Forms a second batch while the first is stuck. Landing in the wrong order would leave coins=1
  // or bring rank back.
  store->SetInt("coins", 2);
  store->DeleteKey("rank");
  EXPECT_TRUE(store->Flush());
  EXPECT_EQ(store->GetInt("coins"), 2) << "reads are served at once";
  EXPECT_FALSE(store->HasKey("rank"));
  EXPECT_TRUE(store->HasUnflushedChanges());
  EXPECT_EQ(disk.WritesOnTestThread(), 0) << "nothing was written on the caller's thread";
  // This connection uses the slow disk too, but only writes are held there, so the read returns.
  EXPECT_EQ(StoredRows(folder), "") << "nothing is durable yet";
  disk.Open();
  EXPECT_TRUE(store->WaitForWrites());
  EXPECT_FALSE(store->HasUnflushedChanges());
  EXPECT_EQ(StoredRows(folder), "coins=2;") << "the later batch was written last";
  EXPECT_EQ(disk.WritesOnTestThread(), 0);
}

TEST(PreferenceStore, ClosingWaitsForTheWriter) {
  TempFolder folder;
  SlowDisk disk;
  auto store = OpenOk(folder.path());
  disk.Shut();
  store->SetInt("coins", 7);
  store->Flush();
  ASSERT_TRUE(disk.WaitForHeldWrite());
  // Opens the disk about 100 ms later from another thread, because this one is to be blocked
  // inside reset() by then.
  std::thread opener([&disk] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    disk.Open();
  });
  store.reset();
  // The thread uses disk by reference, so it has to end before the test's locals go.
  opener.join();
  EXPECT_EQ(StoredRows(folder), "coins=7;") << "the held batch was written before the store closed";
  EXPECT_TRUE(FileExists(folder / PreferenceStore::kGoodCopyName));
  EXPECT_TRUE(OpenOk(folder.path())) << "and the folder was released";
}

// Measured and printed, never asserted: the profile rewrites about 54 keys at every coin change in a battle. The
// flush is what the game waits for; the write is the writer's, waited for here only to time it.
TEST(PreferenceStore, MeasureFlushOf54ChangedKeys) {
  TempFolder folder;
  auto store = OpenOk(folder.path());
  constexpr int kKeys = 54, kRounds = 400;
  std::vector<double> ms, writeMs;  // the hand-off on this thread; the writer's transaction after it
  for (int round = 0; round < kRounds; ++round) {
    // Rotates through the three types with values that depend on the round, so each key changes
    // every time. In round 2, key 3 is 203, key 4 is 2.5 and key 5 is "value 2".
    for (int i = 0; i < kKeys; ++i) {
      std::string key = "profile.key" + std::to_string(i);
      if (i % 3 == 0) store->SetInt(key, round * 100 + i);
      if (i % 3 == 1) store->SetFloat(key, static_cast<float>(round) + 0.5f);
      if (i % 3 == 2) store->SetString(key, "value " + std::to_string(round));
    }
    auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(store->Flush());
    auto handed = std::chrono::steady_clock::now();
    // Waiting also empties the writer's queue, so the next round's flush is not timed against a
    // batch still being written.
    ASSERT_TRUE(store->WaitForWrites());
    ms.push_back(std::chrono::duration<double, std::milli>(handed - start).count());
    writeMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - handed).count());
  }
  auto report = [&](const char* what, std::vector<double>& times) {
    // Sorted in place so that percentiles are plain indexes: of 400 rounds, the median is entry
    // 200 and p99 is entry 396.
    std::sort(times.begin(), times.end());
    double mean = 0;
    for (double m : times) mean += m / kRounds;
    std::printf("%s of %d changed keys: mean %.4f ms, median %.4f ms, p99 %.4f ms over %d flushes\n", what, kKeys, mean,
                times[kRounds / 2], times[kRounds * 99 / 100], kRounds);
    return mean;
  };
  // Adds the mean to gtest's XML or JSON report, where it can be read without parsing the printed
  // text.
  RecordProperty("mean_ms", std::to_string(report("flush", ms)));
  RecordProperty("write_mean_ms", std::to_string(report("write", writeMs)));

  // Closes before the clock starts, so the figure covers opening alone.
  store.reset();
  auto start = std::chrono::steady_clock::now();
  store = OpenOk(folder.path());
  double openMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  std::printf("open with %d keys, checked and copied: %.3f ms\n", kKeys, openMs);
}
