/*
 * Carries out the host's services on Linux: restarting the process, opening web addresses, keeping
 * the screen on, rumble, and finding the player's language. Restart and OpenAddress both build a C
 * argument array over strings they own, the first to replace this process, the second to start a
 * child. Rumble opens its device at the first request and keeps it until the host is destroyed.
 * The other calls keep no state here and go straight to SDL or the environment.
 */
#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/platform/Host.h"

// POSIX leaves this declaration to the program; the opener is started with this environment.
extern char** environ;

namespace dusk {
namespace {

/// The arguments this process was started with, argv[0] included.
std::vector<std::string> OwnArguments() {
  std::vector<std::string> args;
  std::optional<std::string> cmdline = ReadFile("/proc/self/cmdline");
  if (!cmdline) return args;
  // Each argument ends in a null byte: "a\0b\0" gives "a" from 0 and "b" from 2, then start is 4,
  // the size, and the loop ends. Empty arguments are kept.
  for (size_t start = 0; start < cmdline->size();) {
    size_t end = cmdline->find('\0', start);
    if (end == std::string::npos) end = cmdline->size();
    args.push_back(cmdline->substr(start, end - start));
    start = end + 1;
  }
  return args;
}

// The pointers lead into the strings of `args`, which must outlive the result and stay unchanged.
// The closing null is what exec and spawn take as the end.
std::vector<char*> ArgumentVector(std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  return argv;
}

/// An address a browser may be handed: http or https, something after the scheme, no control characters or spaces.
bool IsWebAddress(const std::string& url) {
  auto hasScheme = [&](std::string_view scheme) {
    if (url.size() <= scheme.size()) return false;
    for (size_t i = 0; i < scheme.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    return true;
  };
  if (!hasScheme("http://") && !hasScheme("https://")) return false;
  // The cast keeps bytes above 0x7F, negative where char is signed, from counting as control
  // characters.
  for (char c : url)
    if (static_cast<unsigned char>(c) <= ' ' || c == 0x7F) return false;
  return true;
}

class LinuxHost final : public Host {
 public:
  explicit LinuxHost(HostOptions options) : options_(std::move(options)) {}

  ~LinuxHost() override {
    // The device must be closed while its subsystem is still running.
    if (haptic_) SDL_HapticClose(haptic_);
    if (hapticTried_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  }

  // Returns only on failure. Once the arguments have been read, `beforeExec` has already run by
  // then, so the caller must be able to go on after it.
  bool Restart(const std::function<void()>& beforeExec, std::string* error) override {
    std::vector<std::string> args = OwnArguments();
    if (args.empty()) {
      if (error) *error = "cannot read this process's arguments";
      return false;
    }
    if (beforeExec) beforeExec();
    // exec throws away buffered output, so it is written out first.
    std::fflush(nullptr);
    // Nothing this process opened should outlive it in the new one; closed only if the exec succeeds.
    close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);
    std::vector<char*> argv = ArgumentVector(args);
    // Runs the same executable whatever argv[0] says, without a search of the path.
    execv("/proc/self/exe", argv.data());
    if (error) *error = std::string("cannot restart: ") + std::strerror(errno);
    return false;
  }

  bool OpenAddress(const std::string& url) override {
    if (!IsWebAddress(url)) {
      log::Warning("not opened, since it is no http or https address: \"{}\"", url);
      return false;
    }
    std::vector<std::string> args = {options_.opener, url};
    std::vector<char*> argv = ArgumentVector(args);
    pid_t pid = 0;
    // The address is a single argument and passes through no shell. The error comes back as the
    // result, not in errno, and success means only that the opener started.
    int rc = posix_spawnp(&pid, options_.opener.c_str(), nullptr, nullptr, argv.data(), environ);
    if (rc != 0) {
      log::Warning("cannot start {} to open {}: {}", options_.opener, url, std::strerror(rc));
      return false;
    }
    // The opener hands the address on and ends; someone must collect it, and the frame must not wait for it.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    return true;
  }

  void KeepAwake(bool on) override { on ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

  void Vibrate(Haptic strength) override {
    SDL_Haptic* device = Device();
    if (!device) return;
    struct Pulse {
      float strength;
      Uint32 ms;
    };
    static constexpr Pulse kPulses[] = {{0.3f, 20}, {0.6f, 40}, {1.0f, 70}};
    // The enum's value is the index, so the table must follow its order: value 1 plays 0.6 for 40
    // ms.
    const Pulse& p = kPulses[static_cast<int>(strength)];
    SDL_HapticRumblePlay(device, p.strength, p.ms);
  }

  Language DeviceLanguage() const override {
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
      std::string name;
      if (locales[0].language) {
        name = locales[0].language;
        // Joined as a locale name, so "zh" and "TW" become "zh_TW", which reads as traditional
        // Chinese.
        if (locales[0].country) name += std::string("_") + locales[0].country;
      }
      // The strings belong to this block, so they are copied into `name` before it is freed.
      SDL_free(locales);
      if (!name.empty()) return LanguageOfLocale(name);
    }
    const char* lang = std::getenv("LANG");
    return LanguageOfLocale(lang ? lang : "");
  }

  bool NetworkReachable() const override { return true; }

 private:
  /// The first device that can rumble, looked for once.
  SDL_Haptic* Device() {
    if (hapticTried_) return haptic_;
    // Set before the attempt, so a failed search is not repeated at every pulse, and a device
    // plugged in later is not found.
    hapticTried_ = true;
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return nullptr;
    for (int i = 0; i < SDL_NumHaptics() && !haptic_; ++i) {
      SDL_Haptic* h = SDL_HapticOpen(i);
      if (h && SDL_HapticRumbleSupported(h) == SDL_TRUE && SDL_HapticRumbleInit(h) == 0) {
        haptic_ = h;
      } else if (h) {
        SDL_HapticClose(h);
      }
    }
    if (haptic_) log::Info("rumble on {}", SDL_HapticName(SDL_HapticIndex(haptic_)));
    return haptic_;
  }

  HostOptions options_;
  SDL_Haptic* haptic_ = nullptr;
  bool hapticTried_ = false;
};

}  // namespace

std::unique_ptr<Host> Host::Create(HostOptions options) { return std::make_unique<LinuxHost>(std::move(options)); }

}  // namespace dusk
