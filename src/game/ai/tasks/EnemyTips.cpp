/*
 * Builds the high-damage warning payload, holding the aiming enemy through a dusk::Ref.
 */
#include "game/ai/tasks/EnemyTips.h"

#include "game/characters/Actor.h"

namespace duskline {

EnemyHighTipParm::EnemyHighTipParm(duskline::Actor* actor, float duration, EnemyHighTipType type)
    : Actor(actor), Duration(duration), Type(type) {}

}  // namespace duskline
