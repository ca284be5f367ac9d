#pragma once
// The player's stored preferences: typed integer, float and string values by key, in one file in the data folder.
// A value set is readable at once and becomes durable at the next Flush, which writes only the keys that changed,
// in one transaction. Flush never waits for the disk: it hands the changes, copied, to the store's own writer
// thread, which writes them in the order flushed; WaitForWrites waits for that. Booleans are integers (any non-zero
// is true). Main thread only (the writer is the store's own business).
//
// The file is checked when it is opened. A damaged one is set aside under a new name (never overwritten nor
// deleted) and the last good copy, taken at every open and close, is used instead. A failed flush is logged and its
// keys are written again by the next one. One process at a time: a second one on the same folder is refused. Closing
// waits for the writer to finish what it was given.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace dusk {

class PreferenceStore {
 public:
  /// Names of the files the store keeps in its folder.
  static constexpr const char* kFileName = "preferences.db";
  static constexpr const char* kGoodCopyName = "preferences.good.db";
  static constexpr const char* kLockName = "preferences.lock";

  virtual ~PreferenceStore() = default;

  /// Opens the store in a folder (created with its parents), recovering from a damaged file. Nullptr and a reason
  /// when the folder cannot be written or another process holds it. Closing flushes and keeps a good copy.
  static std::unique_ptr<PreferenceStore> Open(const std::string& folder, std::string* error);

  virtual bool HasKey(std::string_view key) const = 0;
  /// The stored value, or the fallback when the key is absent or holds another type.
  virtual int32_t GetInt(std::string_view key, int32_t fallback = 0) const = 0;
  virtual float GetFloat(std::string_view key, float fallback = 0) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;

  /// Setting a key to the value (and type) it already holds changes nothing and writes nothing.
  virtual void SetInt(std::string_view key, int32_t value) = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;

  /// Hands every change so far to the writer and returns at once. False (and logged) when the last write that
  /// finished failed: its changes go again with this one. True says nothing of writes still under way.
  virtual bool Flush() = 0;
  /// Waits until everything flushed so far is written or has failed; true when all of it is durable. A failure is
  /// logged, and its changes go with the next Flush.
  virtual bool WaitForWrites() = 0;
  /// Changes not yet durable: not flushed, still being written, or waiting after a failed write.
  virtual bool HasUnflushedChanges() const = 0;
};

}  // namespace dusk
