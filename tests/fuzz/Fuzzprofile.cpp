// Stored profile values: the bytes are the store's contents, one `key=value` a line, a value starting with `#` an
// integer and any other a text. The profile loads from them, is read by the parts of the game that look at it as a
// whole, saves, and loads again from what it saved.

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "engine/platform/Clock.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/PreferenceValues.h"
#include "fuzz/FuzzSetup.h"
#include "game/data/GameDataManager.h"
#include "game/data/UserData.h"

namespace {

/// The store's contract in memory: the values and nothing durable.
class MemoryStore final : public dusk::PreferenceStore {
 public:
  bool HasKey(std::string_view key) const override { return values_.find(key) != values_.end(); }
  int32_t GetInt(std::string_view key, int32_t fallback) const override {
    return dusk::PreferenceValueOr(values_, key, fallback);
  }
  float GetFloat(std::string_view key, float fallback) const override {
    return dusk::PreferenceValueOr(values_, key, fallback);
  }
  std::string GetString(std::string_view key, std::string_view fallback) const override {
    return dusk::PreferenceValueOr(values_, key, std::string(fallback));
  }
  void SetInt(std::string_view key, int32_t value) override { values_[std::string(key)] = value; }
  void SetFloat(std::string_view key, float value) override { values_[std::string(key)] = value; }
  void SetString(std::string_view key, std::string_view value) override {
    values_[std::string(key)] = std::string(value);
  }
  void DeleteKey(std::string_view key) override {
    if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
  }
  void DeleteAll() override { values_.clear(); }
  bool Flush() override { return true; }
  bool WaitForWrites() override { return true; }
  bool HasUnflushedChanges() const override { return false; }

 private:
  dusk::PreferenceValues values_;
};

void Fill(dusk::PreferenceStore& store, std::string_view text) {
  store.DeleteAll();
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    size_t equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    std::string_view key = line.substr(0, equals), value = line.substr(equals + 1);
    if (!value.empty() && value[0] == '#') {
      int64_t number = 0;
      std::from_chars(value.data() + 1, value.data() + value.size(), number);
      number = std::clamp<int64_t>(number, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
      store.SetInt(key, static_cast<int32_t>(number));
    } else {
      store.SetString(key, value);
    }
  }
}

/// What the menus ask of a loaded profile.
void ReadProfile() {
  namespace U = duskline::UserData;
  for (const auto& [id, weapon] : duskline::GameDataManager::WeaponInfoDic) {
    (void)U::GetWeaponLevel(id);
    (void)U::CheckWeaponCanUnlock(id);
    (void)U::CheckWeaponCanUpgrade(id);
    (void)U::GetWeaponVideoSeenCount(id);
  }
  for (int slot = 0; slot < 5; ++slot) (void)U::CheckSlotCanUnlock(slot);
  for (const auto& [id, rescue] : duskline::GameDataManager::RescueInfoDic) {
    int progress = 0;
    (void)U::GetRescueLevel(id, progress);
    (void)U::HasUnreceivedReward(id);
  }
  U::RefreshDailyData();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static MemoryStore store;
  static const dusk::VirtualClock clock{1781519400.0};  // a fixed day, so that one input gives one run
  static const bool ready = [] {
    duskline::fuzz::StartOnce();
    duskline::UserData::UseStore(&store);
    duskline::UserData::UseClock(&clock);
    duskline::UserData::DeviceLanguageCode = [] { return 10; };
    return true;
  }();
  (void)ready;
  Fill(store, std::string_view(reinterpret_cast<const char*>(data), size));
  duskline::UserData::LoadUserData();
  ReadProfile();
  duskline::UserData::SaveUserData();
  duskline::UserData::LoadUserData();
  return 0;
}
