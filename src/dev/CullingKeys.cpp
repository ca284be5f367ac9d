// The state key of static culling: how many of the scenery's renderers cast their shadow only, absent when the
// scene has no static culling.

#include "dev/Registry.h"
#include "engine/render/components/Renderer.h"
#include "game/hud/StaticCulling.h"

namespace dusk::dev {
namespace {

const bool kRegistered = [] {
  Registry::Get().AddStateKey("culled", [](Driver&) -> std::optional<Json> {
    const duskline::StaticCulling* culling = duskline::StaticCulling::Instance();
    if (!culling) return std::nullopt;
    int culled = 0;
    for (const auto& ref : culling->Renderers())
      if (const Renderer* renderer = ref.Get(); renderer && renderer->Shadows == ShadowMode::ShadowsOnly) ++culled;
    return Json(culled);
  });
  return true;
}();

}  // namespace
}  // namespace dusk::dev
