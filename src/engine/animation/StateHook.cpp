/*
 * Keeps one program-wide table from hook names to factories, and the default calls of a hook. Each
 * default marks its own bit in the hook, which is how ReachesOut learns, after one run, that a
 * class left that call empty.
 */
#include "engine/animation/StateHook.h"

#include <map>

namespace dusk {

namespace {
// Built on first use, so registering during static initialisation works in any order.
std::map<std::string, StateHookFactory, std::less<>>& Registry() {
  static std::map<std::string, StateHookFactory, std::less<>> registry;
  return registry;
}
}  // namespace

uint32_t StateInfo::Hash(std::string_view text) {
  uint32_t h = 2166136261u;
  for (char c : text) {
    h ^= static_cast<uint8_t>(c);
    h *= 16777619u;
  }
  return h;
}

// An override that calls this base version would mark itself as empty too.
void StateHook::OnEnter(AnimatorRuntime&, const StateInfo&, int) { empty_ |= Bit(Call::Enter); }
void StateHook::OnUpdate(AnimatorRuntime&, const StateInfo&, int) { empty_ |= Bit(Call::Update); }
void StateHook::OnExit(AnimatorRuntime&, const StateInfo&, int) { empty_ |= Bit(Call::Exit); }

void RegisterStateHook(std::string type, StateHookFactory factory) { Registry()[std::move(type)] = std::move(factory); }

bool IsStateHookRegistered(std::string_view type) { return Registry().find(type) != Registry().end(); }

std::unique_ptr<StateHook> CreateStateHook(std::string_view type, const Json& settings) {
  auto it = Registry().find(type);
  return it == Registry().end() ? nullptr : it->second(settings);
}

}  // namespace dusk
