#pragma once
// One buff instance on an actor: attached (passive, carrying chains of further buffs) or running (entered with an
// effect, maybe ticking, lasting its duration). Instances are shared: a holder's bound lists, the marked lists of
// the per-frame pass and the HUD may all still hold one that was removed, and removing it again is safe.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/characters/EffectHandler.h"
#include "game/characters/Hit.h"
#include "game/data/BuffData.h"

namespace dusk {
class SceneObject;
}

namespace duskline {

struct DynamicBuffData {
  BuffData StaticData;  ///< The table record, or the sender's overridden copy.
  dusk::Ref<dusk::SceneObject> Sender;
  /// Copy of the hit that added it, with `Attacker` the sender; explosions and summons appear at its position.
  Hit CachedHit;
  float AddTime = 0.0f;  ///< Game time added or last refreshed.
  float LastTriggerTime = -1000.0f;
  std::vector<EffectHandle> Effects;  ///< Entry effects held until exit.
  bool FirstTriggerOver = false;
  float RealDuration = 0.0f;  ///< s; negative: endless.
  dusk::Ref<dusk::SceneObject> SummonBuffSlave;
  uint32_t SummonBuffSlaveUse = 0;  ///< The pool's use of a summoned prop when it was summoned.
  std::vector<std::shared_ptr<DynamicBuffData>> BindAttachedBuffs;
  std::vector<std::shared_ptr<DynamicBuffData>> BindTriggeredBuffs;
};

using BuffInstance = std::shared_ptr<DynamicBuffData>;

}  // namespace duskline
