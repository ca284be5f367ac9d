#pragma once
// Code attached to states by name: told when a state starts, each frame it plays, and when it ends. Each animator
// makes its own hook objects, so their fields belong to one animator. A hook may call the animator back freely:
// plays and controller swaps it asks for take effect at the animator's next update.

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/AnimatorController.h"

namespace dusk {

class AnimatorRuntime;

/// A snapshot of a playing state; `def` is null when the layer plays nothing there.
struct StateInfo {
  const StateDef* def = nullptr;
  float normalizedTime = 0;  ///< 0 at the start, 1 at the end of the first pass; keeps growing on loops.
  float length = 0;          ///< Seconds of one pass at speed 1.
  float speed = 1;           ///< The state's speed with its parameter.
  bool loop = false;

  bool Valid() const { return def != nullptr; }
  std::string_view Name() const { return def ? std::string_view(def->name) : std::string_view(); }
  std::string_view Path() const { return def ? std::string_view(def->path) : std::string_view(); }
  std::string_view Tag() const { return def ? std::string_view(def->tag) : std::string_view(); }
  /// By short name or "Group.State" path.
  bool IsName(std::string_view name) const { return def && def->IsNamed(name); }
  bool IsTag(std::string_view tag) const { return def && def->tag == tag; }
  uint32_t PathHash() const { return Hash(Path()); }
  /// The stable 32-bit hash used for state paths (FNV-1a).
  static uint32_t Hash(std::string_view text);
};

class StateHook {
 public:
  virtual ~StateHook() = default;
  /// When the state starts, also as the target of a cross-fade that has just begun.
  virtual void OnEnter(AnimatorRuntime& animator, const StateInfo& state, int layer);
  /// Each update the state plays, source and target of a cross-fade alike.
  virtual void OnUpdate(AnimatorRuntime& animator, const StateInfo& state, int layer);
  /// When the state stops for any reason: a finished cross-fade, an interruption, a play, a controller swap.
  virtual void OnExit(AnimatorRuntime& animator, const StateInfo& state, int layer);
  enum class Call : uint8_t { Enter, Update, Exit };
  /// Whether this call may look beyond the hook's own character. Before such a call the animators that stepped
  /// earlier in the frame finish (pose, IK, bones), so that it sees the world as if each animator had updated whole
  /// in turn. A call the hook leaves empty never does, once it has run.
  bool ReachesOut(Call call) const { return !OwnCharacterOnly() && !(empty_ & Bit(call)); }
  /// The same for a call at the state's normalised time: an update before the hook's moment does nothing at all.
  bool ReachesOut(Call call, float normalizedTime) const {
    return ReachesOut(call) && !(call == Call::Update && normalizedTime < UpdatesActFrom());
  }

 protected:
  /// Whether every call of the hook reads and writes only its own character.
  virtual bool OwnCharacterOnly() const { return false; }
  /// The normalised time before which an update of the hook does nothing; by default an update always may act.
  virtual float UpdatesActFrom() const { return -std::numeric_limits<float>::infinity(); }

 private:
  static constexpr uint8_t Bit(Call call) { return static_cast<uint8_t>(1u << static_cast<unsigned>(call)); }
  uint8_t empty_ = 0;  // The calls left to this class's empty ones.
};

using StateHookFactory = std::function<std::unique_ptr<StateHook>(const Json& settings)>;

/// Makes a hook type known by name; a later registration of the same name replaces the earlier.
void RegisterStateHook(std::string type, StateHookFactory factory);
bool IsStateHookRegistered(std::string_view type);
/// A new hook of a registered type; null when the type is unknown.
std::unique_ptr<StateHook> CreateStateHook(std::string_view type, const Json& settings);

}  // namespace dusk
