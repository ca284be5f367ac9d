// `enemyPlaces`: where each living enemy of the running wave stands, for finding a wave that never ends: the body's
// name, actor id, position, distance from the player, health and whether its motor is moving; absent outside a
// battle.

#include <fmt/format.h>

#include "dev/Registry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/GameWorld.h"
#include "game/characters/Actor.h"
#include "game/characters/CharacterMotor.h"
#include "game/data/ActorInfo.h"

namespace dusk::dev {
namespace {

std::string Describe(const duskline::Actor& enemy, const duskline::Actor* player) {
  const Vec3 at = enemy.GetTransform().Position();
  const float distance = player ? Length(at - player->GetTransform().Position()) : 0.0f;
  const duskline::CharacterMotor* motor = enemy.Motor();
  return fmt::format("{} actor {} at ({:.1f}, {:.1f}, {:.1f}) {:.1f} m hp {:.0f}/{:.0f}{}", enemy.Owner().Name(),
                     enemy.Info ? enemy.Info->Id : 0, at.x, at.y, at.z, distance, enemy.Health(), enemy.MaxHealth(),
                     motor && motor->IsMoving() ? " moving" : "");
}

const bool kRegistered = [] {
  Registry::Get().AddStateKey("enemyPlaces", [](Driver&) -> std::optional<Json> {
    const duskline::GameWorld* world = duskline::GameWorld::Instance();
    if (!world || !world->PlayStarted()) return std::nullopt;
    const duskline::Actor* player = world->CurrentPlayer.Get();
    Json::Array places;
    for (const auto& [id, ref] : world->currentEnemies)
      if (const duskline::Actor* enemy = ref.Get(); enemy && enemy->IsAlive())
        places.emplace_back(Describe(*enemy, player));
    return Json(std::move(places));
  });
  return true;
}();

}  // namespace
}  // namespace dusk::dev
