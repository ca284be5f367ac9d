// The keys of `state` and `expect`, and the engine's and the profile's shares of the state hash. The game's keys come
// first, in the order they are printed; those of parts still to come read as absent.

#include <cmath>

#include "dev/Driver.h"
#include "dev/Objects.h"
#include "dev/Process.h"
#include "dev/Registry.h"
#include "engine/behaviour/Graph.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/data/UserData.h"

namespace dusk::dev {
namespace {

constexpr float kPositionQuantum = 1000.0f;  ///< Steps per metre: positions hash to the millimetre.

const bool kKeys = [] {
  Registry& r = Registry::Get();
  r.AddGameStateKey("state");
  r.AddStateKey("level", [](Driver&) -> std::optional<Json> { return Json(duskline::UserData::AdditionalLevel); });
  r.AddStateKey("coins", [](Driver&) -> std::optional<Json> { return Json(duskline::UserData::Coin); });
  r.AddStateKey("diamonds", [](Driver&) -> std::optional<Json> { return Json(duskline::UserData::Diamond); });
  for (const char* key : {"map", "subLevel", "enemies", "health", "guiding", "deaths", "videos"})
    r.AddGameStateKey(key);

  r.AddStateKey("seconds", [](Driver& d) -> std::optional<Json> {
    return std::round(d.GetEngine().GetVirtualClock()->Monotonic() * 1000.0) / 1000.0;
  });
  r.AddStateKey("objects", [](Driver&) -> std::optional<Json> {
    int64_t count = 0;
    ForEachLiveObject([&](const SceneObject&) { ++count; });
    return Json(count);
  });
  r.AddStateKey("rssMb", [](Driver&) -> std::optional<Json> { return ResidentMegabytes(); });
  r.AddStateKey("hash", [](Driver& d) -> std::optional<Json> {
    Hasher h;
    for (const HashPart& part : Registry::Get().HashParts()) part(d, h);
    return h.Hex();
  });

  r.AddHashPart([](Driver&, Hasher& h) {
    ForEachLiveObject([&](const SceneObject& o) {
      h.Text(o.Name());
      h.U64(o.ActiveSelf() ? 1 : 0);
      const Vec3 p = o.GetTransform().Position() * kPositionQuantum;
      h.I32(RoundToInt(p.x));
      h.I32(RoundToInt(p.y));
      h.I32(RoundToInt(p.z));
    });
  });
  r.AddHashPart([](Driver&, Hasher& h) { h.U64(GraphRandom().State()); });
  r.AddHashPart([](Driver&, Hasher& h) {
    h.I32(duskline::UserData::AdditionalLevel);
    h.I32(duskline::UserData::Coin);
    h.I32(duskline::UserData::Diamond);
  });
  return true;
}();

}  // namespace
}  // namespace dusk::dev
