#pragma once
// The run's talent bonuses, held by the battle world and copied into the battle snapshot; a new record is empty.

#include "engine/scene/Schema.h"

namespace duskline {

struct TalentInfluenceData {
  int DefaultAttack = 0;
  int DefaultHp = 0;
  float DefaultHeadShotFactor = 0.0f;
  int ThrowPropCount = 0;
  bool StudyFillUpThrowProp = false;  ///< Throwables start full.
  float BattleCoinFactor = 0.0f;
  int DefaultDroneCount = 0;
  int DefaultDroneId = 0;
  bool AUTOFire = false;

  static void Describe(dusk::Schema<TalentInfluenceData>& s) {
    using T = TalentInfluenceData;
    s.Field("DefaultAttack", &T::DefaultAttack)
        .Field("DefaultHp", &T::DefaultHp)
        .Field("DefaultHeadShotFactor", &T::DefaultHeadShotFactor)
        .Field("ThrowPropCount", &T::ThrowPropCount)
        .Field("StudyFillUpThrowProp", &T::StudyFillUpThrowProp)
        .Field("BattleCoinFactor", &T::BattleCoinFactor)
        .Field("DefaultDroneCount", &T::DefaultDroneCount)
        .Field("DefaultDroneId", &T::DefaultDroneId)
        .Field("AUTOFire", &T::AUTOFire);
  }
};

}  // namespace duskline
