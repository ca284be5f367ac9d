#pragma once
// What `drive` knows: its commands, the keys of `state` and `expect`, the parts of the state hash and the work that
// starts the game. Each file registers its own at static initialisation
// (`const bool kRegistered = [] { Registry::Get().AddCommand(...); return true; }();`), so the game's commands and keys
// plug in beside the engine's without touching the driver. A registration under a taken name replaces the earlier one
// in its place, except that a placeholder for what only the game can do never replaces anything: the game's real `ads`
// wins over the placeholder that says it needs the game, whichever file starts first.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"
#include "engine/base/OrderedMap.h"

namespace dusk::dev {

class Driver;
class Hasher;
using Args = std::vector<std::string>;

struct Command {
  std::string usage;         ///< "press X Y": the words it takes, for messages.
  bool stepsFrames = false;  ///< Lets time pass; a `shot` after it pictures its last frame.
  bool beforeStart = false;  ///< Runs before the game starts (the others start it).
  /// Before anything runs: why the arguments do not fit, or empty.
  std::function<std::string(const Args&)> check;
  /// Does the work; false with a reason.
  std::function<bool(Driver&, const Args&, std::string& error)> run;
};

/// The check of a command that takes no words after its name.
inline std::string NoArguments(const Args& args) { return args.empty() ? std::string() : "takes no arguments"; }

/// A key's value now, or nothing when it cannot be read in this run (its module is not there).
using StateKey = std::function<std::optional<Json>(Driver&)>;
/// Feeds a share of the world's state into the hash.
using HashPart = std::function<void(Driver&, Hasher&)>;
/// Starts the game before the first command that needs it; false with a reason.
using StartHook = std::function<bool(Driver&, std::string& error)>;
/// Looks at the world after every frame (counts what a state key reads later); it may not change the world.
using FrameHook = std::function<void(Driver&)>;

/// The reason given by whatever only the game can do.
inline constexpr std::string_view kNeedsGame = "needs the game";

class Registry {
 public:
  static Registry& Get();

  void AddCommand(const std::string& name, Command command) { commands_[name] = std::move(command); }
  const Command* FindCommand(const std::string& name) const { return commands_.Find(name); }
  /// A command only the game can run, unless it is there already: it parses, then fails saying so.
  void AddGameCommand(const std::string& name, std::string usage, bool stepsFrames, bool beforeStart = false);

  void AddStateKey(const std::string& name, StateKey key) { keys_[name] = std::move(key); }
  const OrderedMap<std::string, StateKey>& StateKeys() const { return keys_; }

  void AddHashPart(HashPart part) { hashParts_.push_back(std::move(part)); }
  const std::vector<HashPart>& HashParts() const { return hashParts_; }
  void AddStartHook(StartHook hook) { startHooks_.push_back(std::move(hook)); }
  const std::vector<StartHook>& StartHooks() const { return startHooks_; }
  void AddFrameHook(FrameHook hook) { frameHooks_.push_back(std::move(hook)); }
  const std::vector<FrameHook>& FrameHooks() const { return frameHooks_; }

 private:
  OrderedMap<std::string, Command> commands_;
  OrderedMap<std::string, StateKey> keys_;
  std::vector<HashPart> hashParts_;
  std::vector<StartHook> startHooks_;
  std::vector<FrameHook> frameHooks_;
};

/// 64-bit FNV-1a over the bytes fed to it, the same on every machine.
class Hasher {
 public:
  void Bytes(const void* data, size_t size);
  void Text(std::string_view text);
  void U64(uint64_t value);
  void I32(int32_t value);
  uint64_t Value() const { return value_; }
  /// Sixteen hexadecimal digits.
  std::string Hex() const;

 private:
  uint64_t value_ = 14695981039346656037ull;
};

}  // namespace dusk::dev
