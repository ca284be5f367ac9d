#pragma once
// The run's talent bonuses, filled from the profile's training and study talents when a battle starts. A new record
// gives no bonus.

#include "engine/scene/Schema.h"

namespace duskline {

struct TalentInfluenceData {
  int DefaultAttack = 0;
  int DefaultHp = 0;
  float DefaultHeadShotFactor = 0;
  int ThrowPropCount = 0;  ///< Extra throwables carried.
  bool StudyFillUpThrowProp = false;
  float BattleCoinFactor = 0;
  int DefaultDroneCount = 0;
  int DefaultDroneId = 0;
  bool AUTOFire = false;

  static void Describe(dusk::Schema<TalentInfluenceData>& s) {
    s.Field("DefaultAttack", &TalentInfluenceData::DefaultAttack)
        .Field("DefaultHp", &TalentInfluenceData::DefaultHp)
        .Field("DefaultHeadShotFactor", &TalentInfluenceData::DefaultHeadShotFactor)
        .Field("ThrowPropCount", &TalentInfluenceData::ThrowPropCount)
        .Field("StudyFillUpThrowProp", &TalentInfluenceData::StudyFillUpThrowProp)
        .Field("BattleCoinFactor", &TalentInfluenceData::BattleCoinFactor)
        .Field("DefaultDroneCount", &TalentInfluenceData::DefaultDroneCount)
        .Field("DefaultDroneId", &TalentInfluenceData::DefaultDroneId)
        .Field("AUTOFire", &TalentInfluenceData::AUTOFire);
  }
};

}  // namespace duskline
