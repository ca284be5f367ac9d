// The remote configuration: the bytes as a downloaded body (added to the defaults) and as the cached copy in the
// data folder (read whole), each applied to the constants when it reads as a configuration, then the formulas the
// constants feed.

#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/base/Files.h"
#include "fuzz/FuzzSetup.h"
#include "game/core/GameHelper.h"
#include "game/data/GameConfig.h"
#include "game/data/GameConfigUpdate.h"
#include "game/data/StaticDatas.h"

namespace {

void UseConstants() {
  namespace S = duskline::StaticDatas;
  for (int level : {0, 1, 7, 60, 100000}) {
    (void)S::CalculateTalentTrainingHp(level);
    (void)S::CalculateTalentTrainingAttack(level);
    (void)S::CalculateTalentTrainingHeadShotFactor(level);
    (void)S::CalculaeTalentTrainingBuyPrice(level);
    (void)S::GetSurvivalSubWaveProb(level % 7, 8, level % 9);
  }
  int shown = 0;
  for (int i = 0; i < 4; ++i) (void)S::GetRandomDropBuffId(shown);
  (void)S::GetRandomRescueBuffId();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = [] {
    duskline::fuzz::StartOnce();
    // The cached copy lives in the user data folder, which follows XDG_DATA_HOME when no engine runs.
    setenv("XDG_DATA_HOME", duskline::fuzz::ScratchFolder("config").c_str(), 1);
    return true;
  }();
  (void)ready;
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  if (std::optional<duskline::GameConfig> config = duskline::ReadGameConfig(text, duskline::ConfigRead::AddToDefaults))
    duskline::GameConfigUpdate::DoUpdateConfig(*config, true);
  UseConstants();

  const std::string cache = duskline::GameHelper::DataPath() + duskline::GameConfigUpdate::GetConfigFileName();
  dusk::MakeDirectories(duskline::GameHelper::DataPath());
  if (dusk::WriteFileAtomic(cache, text)) duskline::GameConfigUpdate::DoReadGameConfig();
  UseConstants();
  return 0;
}
