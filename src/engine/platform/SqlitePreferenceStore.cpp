// The preference store on SQLite. Opening proves the file twice: its structure by SQLite's own check, its values
// against the checksum that every flush writes beside them (SQLite alone reads a value overwritten in place as
// another value). A file that fails either is damage, as the interface describes.

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <limits>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/platform/FolderLock.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/PreferenceValues.h"

namespace dusk {
namespace {

using Value = PreferenceValue;
using ValueMap = PreferenceValues;
using KeySet = std::unordered_set<std::string, PreferenceKeyHash, std::equal_to<>>;

struct CloseDatabase {
  void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct FinalizeStatement {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";

/// The row that holds the checksum of all the others; never one of the values.
constexpr std::string_view kChecksumKey = "preferences.checksum";

/// One value's share of the checksum: a 64-bit hash of its key, its type and its value, well mixed, so that the
/// checksum of a store is the sum of the shares of its values, in any order, kept up as values change.
uint64_t Share(std::string_view key, const Value& value) {
  uint64_t h = 14695981039346656037ull;
  auto feed = [&h](const void* data, size_t size) {
    for (size_t i = 0; i < size; ++i) {
      h ^= static_cast<const unsigned char*>(data)[i];
      h *= 1099511628211ull;
    }
  };
  feed(key.data(), key.size());
  const unsigned char tag = static_cast<unsigned char>(value.index());
  feed(&tag, 1);
  if (const auto* i = std::get_if<int32_t>(&value)) feed(i, sizeof *i);
  if (const auto* f = std::get_if<float>(&value)) feed(f, sizeof *f);
  if (const auto* t = std::get_if<std::string>(&value)) feed(t->data(), t->size());
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdull;
  h ^= h >> 33;
  return h;
}

uint64_t Checksum(const ValueMap& values) {
  uint64_t sum = 0;
  for (const auto& [key, value] : values) sum += Share(key, value);
  return sum;
}

Statement Prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr);
  return Statement(s);
}

/// Runs a statement to its end and resets it for the next use.
bool Run(sqlite3_stmt* s) {
  int rc;
  while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
  }
  sqlite3_reset(s);
  sqlite3_clear_bindings(s);
  return rc == SQLITE_DONE;
}

/// The first column of a one-row pragma, or nothing when it fails.
std::optional<std::string> Pragma(sqlite3* db, const char* sql) {
  Statement s = Prepare(db, sql);
  if (!s || sqlite3_step(s.get()) != SQLITE_ROW) return std::nullopt;
  const unsigned char* text = sqlite3_column_text(s.get(), 0);
  return std::string(text ? reinterpret_cast<const char*>(text) : "");
}

/// True when SQLite finds the file sound; otherwise says what it found.
bool Check(sqlite3* db, std::string& reason) {
  std::optional<std::string> result = Pragma(db, "PRAGMA quick_check");
  if (result == "ok") return true;
  reason = result ? *result : sqlite3_errmsg(db);
  return false;
}

/// Every value, and apart from them the stored checksum when there is one.
bool ReadAll(sqlite3* db, ValueMap& values, std::optional<uint64_t>& checksum) {
  Statement s = Prepare(db, "SELECT key, value FROM preferences");
  if (!s) return false;
  int rc;
  while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
    std::string key(reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 0)),
                    static_cast<size_t>(sqlite3_column_bytes(s.get(), 0)));
    if (key == kChecksumKey) {
      if (sqlite3_column_type(s.get(), 1) == SQLITE_INTEGER)
        checksum = static_cast<uint64_t>(sqlite3_column_int64(s.get(), 1));
      else
        checksum = 0;  // no sum is stored as anything else: this cannot match
      continue;
    }
    switch (sqlite3_column_type(s.get(), 1)) {
      case SQLITE_INTEGER: {
        sqlite3_int64 v = sqlite3_column_int64(s.get(), 1);
        values[key] = static_cast<int32_t>(
            std::clamp<sqlite3_int64>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
        break;
      }
      case SQLITE_FLOAT: values[key] = static_cast<float>(sqlite3_column_double(s.get(), 1)); break;
      case SQLITE_TEXT:
        values[key] = std::string(reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 1)),
                                  static_cast<size_t>(sqlite3_column_bytes(s.get(), 1)));
        break;
      default: log::Warning("preference {} has a value of no known type; it is ignored", key);
    }
  }
  return rc == SQLITE_DONE;
}

/// Whether the file holds the store's table already.
bool HasTable(sqlite3* db) {
  Statement s = Prepare(db, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'preferences'");
  return s && sqlite3_step(s.get()) == SQLITE_ROW;
}

bool WriteChecksum(sqlite3* db, uint64_t checksum) {
  Statement s = Prepare(db, "INSERT OR REPLACE INTO preferences(key, value) VALUES(?, ?)");
  if (!s) return false;
  sqlite3_bind_text(s.get(), 1, kChecksumKey.data(), static_cast<int>(kChecksumKey.size()), SQLITE_STATIC);
  sqlite3_bind_int64(s.get(), 2, static_cast<sqlite3_int64>(checksum));
  return Run(s.get());
}

/// Opens a store file and proves it sound: readable, checked, with its table. A file that was there must hold the
/// table already: SQLite takes an empty or cut-short file for a new database, which would silently be an empty
/// store. Nothing, and why, otherwise.
Database OpenChecked(const std::string& path, bool existed, ValueMap& values, std::string& reason) {
  values.clear();
  sqlite3* raw = nullptr;
  int rc =
      sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  Database db(raw);
  if (rc != SQLITE_OK) {
    reason = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
    return nullptr;
  }
  // Before anything writes to it, so that a file set aside stays as it was found.
  if (existed && !HasTable(db.get())) {
    reason = "it holds no preferences";
    return nullptr;
  }
  // WAL with NORMAL sync: a commit appends to the log without waiting for the disk. A crash of the game loses no
  // commit, a power cut at most the last ones, and neither damages the file.
  std::optional<std::string> mode = Pragma(db.get(), "PRAGMA journal_mode=WAL");
  if (!mode) {
    reason = sqlite3_errmsg(db.get());
    return nullptr;
  }
  if (*mode != "wal") log::Warning("the preference store {} runs in {} mode: this file system has no WAL", path, *mode);
  if (sqlite3_exec(db.get(), "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr) != SQLITE_OK ||
      !Check(db.get(), reason)) {
    if (reason.empty()) reason = sqlite3_errmsg(db.get());
    return nullptr;
  }
  std::optional<uint64_t> checksum;
  if (sqlite3_exec(db.get(), kCreateTable, nullptr, nullptr, nullptr) != SQLITE_OK ||
      !ReadAll(db.get(), values, checksum)) {
    reason = sqlite3_errmsg(db.get());
    return nullptr;
  }
  // SQLite proves the file's structure only: a value overwritten in place reads back as another value. The sum of
  // the values, written with them in every flush, proves them too. A file with values and no sum was written before
  // sums were kept; it gets one at once.
  if (checksum && *checksum != Checksum(values)) {
    reason = "its values do not match their checksum";
    return nullptr;
  }
  if (!checksum && !values.empty() && !WriteChecksum(db.get(), Checksum(values))) {
    reason = sqlite3_errmsg(db.get());
    return nullptr;
  }
  return db;
}

/// Moves a damaged file, and its write-ahead log, to the first unused "preferences.damaged-N.db".
bool SetAside(const std::string& folder, std::string& aside, std::string& reason) {
  namespace fs = std::filesystem;
  std::string path = folder + "/" + PreferenceStore::kFileName;
  for (int n = 1;; ++n) {
    aside = fmt::format("{}/preferences.damaged-{}.db", folder, n);
    if (!FileExists(aside) && !FileExists(aside + "-wal")) break;
  }
  std::error_code ec;
  fs::rename(path, aside, ec);
  if (!ec && FileExists(path + "-wal")) fs::rename(path + "-wal", aside + "-wal", ec);
  if (ec) {
    reason = ec.message();
    return false;
  }
  fs::remove(path + "-shm", ec);  // only an index of the log, rebuilt on open
  return true;
}

/// Copies a checked database to the good-copy file, through a temporary file and a rename.
void SaveGoodCopy(sqlite3* db, const std::string& folder) {
  std::string good = folder + "/" + PreferenceStore::kGoodCopyName;
  std::string temp = good + ".tmp";
  std::error_code ec;
  std::filesystem::remove(temp, ec);
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(temp.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  Database copy(raw);
  if (rc == SQLITE_OK) {
    sqlite3_backup* backup = sqlite3_backup_init(copy.get(), "main", db, "main");
    rc = backup ? sqlite3_backup_step(backup, -1) : sqlite3_errcode(copy.get());
    if (backup) sqlite3_backup_finish(backup);
  }
  copy.reset();
  if (rc == SQLITE_DONE) std::filesystem::rename(temp, good, ec);
  if (rc != SQLITE_DONE || ec) {
    log::Warning("could not keep a good copy of the preference store: {}", ec ? ec.message() : sqlite3_errstr(rc));
    std::filesystem::remove(temp, ec);
  }
}

/// The changes of one flush, copied off the values: each changed key in the order it was first changed, with its
/// new value or none when it was deleted, and the checksum of all the values as they then stood.
struct Batch {
  bool clearAll = false;  ///< Everything goes before the entries are written.
  std::vector<std::pair<std::string, std::optional<Value>>> entries;
  uint64_t checksum = 0;
};

/// A failed batch followed by a later one, as one: the later value of a key wins, and a delete-all in the later one
/// makes the earlier batch moot.
Batch Merge(Batch earlier, Batch later) {
  if (later.clearAll) return later;
  std::unordered_map<std::string, size_t> index;  // keys copied: the entries move as the list grows
  for (size_t i = 0; i < earlier.entries.size(); ++i) index.emplace(earlier.entries[i].first, i);
  for (auto& entry : later.entries) {
    auto it = index.find(entry.first);
    if (it != index.end()) {
      earlier.entries[it->second].second = std::move(entry.second);
    } else {
      earlier.entries.push_back(std::move(entry));
      index.emplace(earlier.entries.back().first, earlier.entries.size() - 1);
    }
  }
  earlier.checksum = later.checksum;
  return earlier;
}

class SqlitePreferenceStore final : public PreferenceStore {
 public:
  SqlitePreferenceStore(std::unique_ptr<FolderLock> lock, std::string folder, Database db, ValueMap values)
      : lock_(std::move(lock)),
        folder_(std::move(folder)),
        db_(std::move(db)),
        values_(std::move(values)),
        checksum_(Checksum(values_)) {
    begin_ = Prepare(db_.get(), "BEGIN IMMEDIATE");
    commit_ = Prepare(db_.get(), "COMMIT");
    upsert_ = Prepare(db_.get(), "INSERT OR REPLACE INTO preferences(key, value) VALUES(?, ?)");
    erase_ = Prepare(db_.get(), "DELETE FROM preferences WHERE key = ?");
    eraseAll_ = Prepare(db_.get(), "DELETE FROM preferences");
    // From here on the connection is the writer's alone, until it is joined.
    if (Ready()) writer_ = std::thread([this] { WriteBatches(); });
  }

  ~SqlitePreferenceStore() override {
    if (!writer_.joinable()) return;
    // What was set goes to the writer, and one more try is given to a batch that failed; then the writer finishes
    // what it holds and the connection is this thread's again.
    Flush();
    if (!WaitForWrites()) {
      Flush();
      WaitForWrites();
    }
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    writer_.join();
    if (failed_) {
      log::Error("the preference store in {} closes with {} changes it could not write", folder_,
                 failed_->entries.size());
      return;
    }
    std::string reason;
    if (Check(db_.get(), reason)) SaveGoodCopy(db_.get(), folder_);
  }

  bool Ready() const { return begin_ && commit_ && upsert_ && erase_ && eraseAll_; }

  bool HasKey(std::string_view key) const override { return values_.find(key) != values_.end(); }
  int32_t GetInt(std::string_view key, int32_t fallback) const override {
    return PreferenceValueOr(values_, key, fallback);
  }
  float GetFloat(std::string_view key, float fallback) const override {
    return PreferenceValueOr(values_, key, fallback);
  }
  std::string GetString(std::string_view key, std::string_view fallback) const override {
    return PreferenceValueOr(values_, key, std::string(fallback));
  }

  void SetInt(std::string_view key, int32_t value) override { Set(key, value); }
  void SetFloat(std::string_view key, float value) override { Set(key, value); }
  void SetString(std::string_view key, std::string_view value) override { Set(key, std::string(value)); }

  void DeleteKey(std::string_view key) override {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    checksum_ -= Share(it->first, it->second);
    values_.erase(it);
    MarkDirty(key);
  }

  void DeleteAll() override {
    values_.clear();
    checksum_ = 0;
    dirty_.clear();
    dirtyOrder_.clear();
    clearPending_ = true;
  }

  bool HasUnflushedChanges() const override {
    if (clearPending_ || !dirtyOrder_.empty()) return true;
    std::lock_guard<std::mutex> lock(mutex_);
    return !queue_.empty() || writing_ || failed_;
  }

  bool Flush() override {
    const bool changed = clearPending_ || !dirtyOrder_.empty();
    Batch batch;
    if (changed) batch = TakeBatch();
    std::lock_guard<std::mutex> lock(mutex_);
    ReportFailure();
    const bool previousOk = !failed_;
    // A failed batch waits for the next one; with nothing new, an empty batch carries it.
    if (changed || (failed_ && queue_.empty() && !writing_)) {
      batch.checksum = checksum_;
      queue_.push_back(std::move(batch));
      wake_.notify_one();
    }
    return previousOk;
  }

  bool WaitForWrites() override {
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return queue_.empty() && !writing_; });
    ReportFailure();
    return !failed_;
  }

 private:
  void Set(std::string_view key, Value value) {
    // The checksum's own row is not a value: a key of that name would be lost at the next open.
    if (key == kChecksumKey) {
      log::Error("the preference key {} is the store's own", key);
      return;
    }
    auto it = values_.find(key);
    if (it != values_.end()) {
      if (it->second == value) return;
      checksum_ -= Share(key, it->second);
      it->second = std::move(value);
    } else {
      it = values_.emplace(key, std::move(value)).first;
    }
    checksum_ += Share(key, it->second);
    MarkDirty(key);
  }

  /// Logs a failure of the writer's here, on the store's thread, where the log's observers run. Under the mutex.
  void ReportFailure() {
    if (!unreported_) return;
    log::Error("could not write the preference store in {}: {}; the changes wait for the next flush", folder_,
               *unreported_);
    unreported_.reset();
  }

  void MarkDirty(std::string_view key) {
    if (dirty_.emplace(key).second) dirtyOrder_.emplace_back(key);
  }

  /// The changes so far, copied, and the store clean again.
  Batch TakeBatch() {
    Batch batch;
    batch.clearAll = clearPending_;
    batch.entries.reserve(dirtyOrder_.size());
    for (std::string& key : dirtyOrder_) {
      auto it = values_.find(key);
      std::optional<Value> value;
      if (it != values_.end()) value = it->second;
      batch.entries.emplace_back(std::move(key), std::move(value));
    }
    dirty_.clear();
    dirtyOrder_.clear();
    clearPending_ = false;
    return batch;
  }

  /// The writer thread: batches in the order given, one transaction each. A failed one is kept and written with
  /// the next. Ends once stopped with nothing left to write.
  void WriteBatches() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (queue_.empty()) return;
      Batch batch = std::move(queue_.front());
      queue_.pop_front();
      if (failed_) {
        batch = Merge(std::move(*failed_), std::move(batch));
        failed_.reset();
      }
      writing_ = true;
      lock.unlock();
      const bool ok = Write(batch);
      lock.lock();
      writing_ = false;
      if (!ok) failed_ = std::move(batch);
      idle_.notify_all();
    }
  }

  bool Write(const Batch& batch) {
    bool ok = Run(begin_.get());
    if (ok && batch.clearAll) ok = Run(eraseAll_.get());
    for (auto entry = batch.entries.begin(); ok && entry != batch.entries.end(); ++entry)
      ok = WriteEntry(entry->first, entry->second);
    if (ok) {
      sqlite3_bind_text(upsert_.get(), 1, kChecksumKey.data(), static_cast<int>(kChecksumKey.size()), SQLITE_STATIC);
      sqlite3_bind_int64(upsert_.get(), 2, static_cast<sqlite3_int64>(batch.checksum));
      ok = Run(upsert_.get());
    }
    ok = ok && Run(commit_.get());
    if (!ok) {
      std::string reason = sqlite3_errmsg(db_.get());
      if (!sqlite3_get_autocommit(db_.get())) sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
      std::lock_guard<std::mutex> lock(mutex_);
      unreported_ = std::move(reason);
    }
    return ok;
  }

  /// Writes one changed key inside the batch's transaction: its value, or its removal.
  bool WriteEntry(const std::string& key, const std::optional<Value>& value) {
    sqlite3_stmt* s = value ? upsert_.get() : erase_.get();
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (value) {
      if (auto* i = std::get_if<int32_t>(&*value)) sqlite3_bind_int(s, 2, *i);
      if (auto* f = std::get_if<float>(&*value)) sqlite3_bind_double(s, 2, static_cast<double>(*f));
      if (auto* t = std::get_if<std::string>(&*value))
        sqlite3_bind_text(s, 2, t->data(), static_cast<int>(t->size()), SQLITE_STATIC);
    }
    return Run(s);
  }

  // Declared first, released last: the folder stays claimed until the file is closed.
  std::unique_ptr<FolderLock> lock_;
  std::string folder_;
  Database db_;  ///< The writer thread's while it runs; this thread's before and after.
  Statement begin_, commit_, upsert_, erase_, eraseAll_;

  // This thread's alone.
  ValueMap values_;
  KeySet dirty_;                         ///< Keys set or deleted since the last flush.
  std::vector<std::string> dirtyOrder_;  ///< The same keys, in the order first changed.
  bool clearPending_ = false;            ///< DeleteAll waits for the next flush.
  uint64_t checksum_ = 0;                ///< Of `values_`, written by every flush.

  // Shared with the writer, under the mutex.
  mutable std::mutex mutex_;
  std::condition_variable wake_;  ///< A batch was given, or the store closes.
  std::condition_variable idle_;  ///< A batch was written or failed.
  std::deque<Batch> queue_;
  std::optional<Batch> failed_;            ///< Written again with the next batch.
  std::optional<std::string> unreported_;  ///< Why the last batch failed, until this thread logs it.
  bool writing_ = false;
  bool stopping_ = false;
  std::thread writer_;
};

}  // namespace

std::unique_ptr<PreferenceStore> PreferenceStore::Open(const std::string& folder, std::string* error) {
  auto fail = [&](std::string reason) {
    if (error) *error = std::move(reason);
    return nullptr;
  };
  if (!MakeDirectories(folder)) return fail(fmt::format("cannot create the data folder {}", folder));
  std::unique_ptr<FolderLock> lock = FolderLock::Acquire(folder, kLockName, error);
  if (!lock) return nullptr;

  std::string path = folder + "/" + kFileName;
  // An empty file with neither log nor good copy beside it is one SQLite created and nothing ever wrote (a first
  // start cut short): there is nothing to lose, so it is no damage.
  std::error_code sizeError;
  const bool existed = FileExists(path) && (std::filesystem::file_size(path, sizeError) > 0 ||
                                            FileExists(path + "-wal") || FileExists(folder + "/" + kGoodCopyName));
  ValueMap values;
  std::string reason;
  Database db = OpenChecked(path, existed, values, reason);
  if (!db && !existed) return fail(fmt::format("cannot create the preference store {}: {}", path, reason));
  if (!db) {
    std::string damage = reason, aside;
    if (!SetAside(folder, aside, reason)) return fail(fmt::format("cannot set aside {}: {}", path, reason));
    log::Warning("the preference store {} is damaged ({}); it is set aside as {}", path, damage, aside);
    std::string good = folder + "/" + kGoodCopyName;
    std::error_code ec;
    if (FileExists(good) && std::filesystem::copy_file(good, path, ec)) {
      db = OpenChecked(path, true, values, reason);
      if (db) {
        log::Warning("the last good copy of the preference store is used");
      } else {
        // The restored copy is set aside too: it keeps the damaged good copy, which the next good copy replaces.
        if (!SetAside(folder, aside, damage)) return fail(fmt::format("cannot set aside {}: {}", path, damage));
        log::Warning("the last good copy of the preference store is damaged too ({}); set aside as {}", reason, aside);
      }
    }
    if (!db) {
      log::Warning("the preference store starts empty");
      db = OpenChecked(path, false, values, reason);
      if (!db) return fail(fmt::format("cannot create the preference store {}: {}", path, reason));
    }
  }
  SaveGoodCopy(db.get(), folder);
  auto store = std::make_unique<SqlitePreferenceStore>(std::move(lock), folder, std::move(db), std::move(values));
  if (!store->Ready()) return fail(fmt::format("cannot prepare the preference store {}", path));
  return store;
}

}  // namespace dusk
