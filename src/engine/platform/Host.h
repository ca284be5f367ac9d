#pragma once
// What the game asks of the machine beyond the window: restarting itself, opening an address, keeping the screen
// awake, rumble, the user's language and whether rewards can be had.

#include <functional>
#include <memory>
#include <string>

#include "engine/platform/Language.h"

namespace dusk {

enum class Haptic { Light, Medium, Heavy };

struct HostOptions {
  std::string opener = "xdg-open";  ///< The program that opens an address; found on PATH without a slash.
};

class Host {
 public:
  static std::unique_ptr<Host> Create(HostOptions options = {});
  virtual ~Host() = default;

  /// Runs `beforeExec` (which closes the store), then executes this program again with the arguments it was started
  /// with. Returns only when that fails, with the reason.
  virtual bool Restart(const std::function<void()>& beforeExec, std::string* error) = 0;
  /// Opens an http or https address with the opener, as its one argument and through no shell. False for any other
  /// address, or when the opener cannot be started.
  virtual bool OpenAddress(const std::string& url) = 0;
  /// Keeps the screen from blanking or locking while on (in battle), or lets it again.
  virtual void KeepAwake(bool on) = 0;
  /// A short rumble where a device can rumble; nothing elsewhere.
  virtual void Vibrate(Haptic strength) = 0;
  /// The user's preferred language.
  virtual Language DeviceLanguage() const = 0;
  /// Whether rewards can be earned: always, since the built-in advertisement provider needs no network.
  virtual bool NetworkReachable() const = 0;
};

}  // namespace dusk
