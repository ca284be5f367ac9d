#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "TempFolder.h"
#include "engine/base/Files.h"
#include "engine/platform/Host.h"

using namespace dusk;
using dusk::test::TempFolder;

namespace {

constexpr const char* kRestartFolder = "DUSK_TEST_RESTART_FOLDER";

/// In the process a restart started: note what it was given, before any test runs, and end.
const bool kRestarted = [] {
  const char* folder = std::getenv(kRestartFolder);
  if (!folder) return false;
  std::string f = folder;
  std::string report = FileExists(f + "/closed") ? "closed before exec\n" : "not closed\n";
  report += ReadFile("/proc/self/cmdline").value_or("");
  WriteFileAtomic(f + "/restarted", report);
  _exit(0);
}();

std::optional<std::string> WaitForFile(const std::string& path) {
  for (int i = 0; i < 400 && !FileExists(path); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  return ReadFile(path);
}

}  // namespace

TEST(Host, RestartRunsTheCallbackThenTheSameProgramWithTheSameArguments) {
  ASSERT_FALSE(kRestarted);
  TempFolder folder;
  pid_t child = fork();
  if (child == 0) {
    setenv(kRestartFolder, folder.path().c_str(), 1);
    auto host = Host::Create();
    std::string error;
    host->Restart([&] { WriteFileAtomic(folder / "closed", "yes"); }, &error);
    _exit(3);  // only reached when the restart failed
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0) << "the restarted program did not run";
  std::optional<std::string> report = ReadFile(folder / "restarted");
  ASSERT_TRUE(report);
  EXPECT_EQ(*report, "closed before exec\n" + ReadFile("/proc/self/cmdline").value_or("?"));
}

TEST(Host, OpenAddressHandsOnlyWebAddressesToTheOpenerAsOneArgument) {
  TempFolder folder;
  std::string opener = folder / "opener";
  ASSERT_TRUE(WriteFileAtomic(opener, "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > \"$0.out\"\n"));
  ASSERT_EQ(chmod(opener.c_str(), 0755), 0);
  auto host = Host::Create({opener});

  const std::string odd = "https://store.test/duskline?a=1;b=$(touch%20x)&c='q'";
  ASSERT_TRUE(host->OpenAddress(odd));
  EXPECT_EQ(WaitForFile(opener + ".out"), "1|" + odd + "|") << "no shell saw the address";
  std::remove((opener + ".out").c_str());

  const char* refused[] = {"file:///etc/passwd", "javascript:alert(1)", "-h",         "",
                           "https://",           "http://a b",          "https://a\n"};
  for (const char* url : refused) EXPECT_FALSE(host->OpenAddress(url)) << url;
  EXPECT_FALSE(Host::Create({folder / "no-such-opener"})->OpenAddress("https://store.test"));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(FileExists(opener + ".out"));
}

TEST(Host, LanguageOfLocale) {
  const std::pair<const char*, Language> cases[] = {
      {"zh_CN.UTF-8", Language::ChineseSimplified},
      {"zh_SG", Language::ChineseSimplified},
      {"zh", Language::ChineseSimplified},
      {"zh-Hans", Language::ChineseSimplified},
      {"zh_TW.UTF-8", Language::ChineseTraditional},
      {"zh_HK", Language::ChineseTraditional},
      {"zh_MO", Language::ChineseTraditional},
      {"zh-Hant-TW", Language::ChineseTraditional},
      {"zh_tw@euro", Language::ChineseTraditional},
      {"en_US.UTF-8", Language::English},
      {"fr_FR", Language::English},
      {"zhx_TW", Language::English},
      {"C", Language::English},
      {"", Language::English},
  };
  for (const auto& [locale, language] : cases) EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
}

TEST(Host, DeviceLanguageFollowsTheEnvironment) {
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) unsetenv(name);
  auto host = Host::Create();
  setenv("LANG", "zh_TW.UTF-8", 1);
  EXPECT_EQ(host->DeviceLanguage(), Language::ChineseTraditional);
  setenv("LANG", "zh_CN.UTF-8", 1);
  EXPECT_EQ(host->DeviceLanguage(), Language::ChineseSimplified);
  setenv("LANG", "de_DE.UTF-8", 1);
  EXPECT_EQ(host->DeviceLanguage(), Language::English);
  EXPECT_TRUE(host->NetworkReachable());
  host->Vibrate(Haptic::Heavy);  // no rumble device here: nothing happens, and nothing fails
}

TEST(Host, KeepAwakeHoldsOffTheScreenSaver) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  auto host = Host::Create();
  host->KeepAwake(true);
  EXPECT_FALSE(SDL_IsScreenSaverEnabled());
  host->KeepAwake(false);
  EXPECT_TRUE(SDL_IsScreenSaverEnabled());
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
