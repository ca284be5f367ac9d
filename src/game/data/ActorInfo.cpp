/*
 * Works out a roll rule's chance from the player level, counted in whole steps.
 */
#include "game/data/ActorInfo.h"

#include "engine/math/Math.h"

namespace duskline {

float ActorRollInfo::Chance(int level) const {
  int steps = 0;
  // Integer division drops a part step: with StartLV 10 and Step 5, level 19 gives one step; with
  // Step -1, level 7 gives three.
  if (Step == -1)
    steps = StartLV - level;
  else if (Step != 0)
    steps = (level - StartLV) / Step;
  return dusk::Clamp(Min + Factor * static_cast<float>(steps), Min, Max);
}

}  // namespace duskline
