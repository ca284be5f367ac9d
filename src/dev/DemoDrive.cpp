// Stands in for the battle until the game's own code arrives: `demo` starts the first playable piece, `shots` counts
// the pistol's shots, and the zombies still standing are what `enemies` reads while no battle runs.

#include "app/demo/Pistol.h"
#include "app/demo/Register.h"
#include "app/demo/ZombieDeath.h"
#include "dev/GameParts.h"
#include "dev/Registry.h"
#include "engine/scene/World.h"

namespace dusk::dev {
namespace {

const bool kDemo = [] {
  Registry& r = Registry::Get();
  Command demo;
  demo.usage = "demo";
  demo.check = [](const Args& args) { return args.empty() ? std::string() : std::string("demo takes nothing"); };
  demo.run = [](Driver&, const Args&, std::string& error) {
    if (StartDemo()) return true;
    error = "the first zone of Main Street did not start";
    return false;
  };
  r.AddCommand("demo", std::move(demo));
  r.AddStateKey("shots", [](Driver&) -> std::optional<Json> {
    SceneObject* hands = World::Get().Find("Pistol View");
    const auto* pistol = hands ? hands->GetComponent<Pistol>() : nullptr;
    return pistol ? std::optional<Json>(Json(pistol->Shots())) : std::nullopt;
  });
  return true;
}();

}  // namespace

std::optional<int64_t> DemoZombiesStanding() {
  if (!World::Get().Find("Pistol View")) return std::nullopt;
  int64_t standing = 0;
  for (const SceneObject* enemy : World::Get().FindAllWithTag("Enemy"))
    if (const auto* zombie = enemy->GetComponent<ZombieDeath>(); zombie && !zombie->Dead()) ++standing;
  return standing;
}

}  // namespace dusk::dev
