/*
 * Shows the total rescue level rising by one and counts three training bonuses from the old values
 * to the new. Init has to come first: it stores both ends of each count and shows the starting
 * numbers. AnimEventChangeValueStart then stamps the time and sets hasChange, and OnFrame
 * interpolates from that stamp until valueChangeDuration is over.
 */
#include "game/meta/rescue/RescueLevelUpTip.h"

#include <cmath>
#include <string>

#include "engine/math/Math.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/data/StaticDatas.h"
#include "game/data/UserData.h"

namespace duskline {

namespace {

void Put(const dusk::Ref<dusk::Text>& text, const std::string& value) {
  if (dusk::Text* t = text.Get()) t->SetText(value);
}

std::string Whole(float v) { return std::to_string(static_cast<int>(std::floor(v))); }

}  // namespace

void RescueLevelUpTip::Describe(dusk::Schema<RescueLevelUpTip>& schema) {
  using T = RescueLevelUpTip;
  schema.Field("TextRescueLastLevel", &T::TextRescueLastLevel)
      .Field("TextRescueLevel", &T::TextRescueLevel)
      .Field("TextRescueHp", &T::TextRescueHp)
      .Field("TextRescueAttack", &T::TextRescueAttack)
      .Field("TextRescueHeadShotFactor", &T::TextRescueHeadShotFactor)
      .Field("valueChangeDuration", &T::valueChangeDuration)
      .Message("Init", &T::Init)
      .Message("AnimEventChangeValueStart", &T::AnimEventChangeValueStart);
}

void RescueLevelUpTip::Init() {
  // Stops a count left from an earlier showing, which would overwrite the starting numbers.
  hasChange = false;
  const int r = UserData::RescueTotalLevel;
  // The old level is derived, not remembered, so RescueTotalLevel must already hold the new one.
  Put(TextRescueLastLevel, std::to_string(r - 1));
  Put(TextRescueLevel, std::to_string(r));
  startHp = static_cast<float>(StaticDatas::CalculateTalentTrainingHp(r - 1));
  startAttack = static_cast<float>(StaticDatas::CalculateTalentTrainingAttack(r - 1));
  // Rounded here because Whole floors: a product of 14.9999 would otherwise read 14%.
  startHeadShot = dusk::RoundHalfEven(StaticDatas::CalculateTalentTrainingHeadShotFactor(r - 1) * 100.0f);
  endHp = static_cast<float>(StaticDatas::CalculateTalentTrainingHp(r));
  endAttack = static_cast<float>(StaticDatas::CalculateTalentTrainingAttack(r));
  endHeadShot = dusk::RoundHalfEven(StaticDatas::CalculateTalentTrainingHeadShotFactor(r) * 100.0f);
  Show(startHp, startAttack, startHeadShot);
}

void RescueLevelUpTip::AnimEventChangeValueStart() {
  changeStartTime = dusk::GameTime().unscaledTime;
  hasChange = true;
}

void RescueLevelUpTip::Show(float hp, float attack, float headShot) {
  Put(TextRescueHp, Whole(hp));
  Put(TextRescueAttack, Whole(attack));
  Put(TextRescueHeadShotFactor, Whole(headShot) + "%");
}

void RescueLevelUpTip::OnFrame() {
  if (!hasChange) return;
  const float elapsed = dusk::GameTime().unscaledTime - changeStartTime;
  if (elapsed <= valueChangeDuration) {
    // From 100 to 120 over 0.5 s, 0.25 s elapsed gives t = 0.5 and shows 110.
    const float t = valueChangeDuration > 0 ? elapsed / valueChangeDuration : 1.0f;
    Show(startHp + (endHp - startHp) * t, startAttack + (endAttack - startAttack) * t,
         startHeadShot + (endHeadShot - startHeadShot) * t);
  } else {
    // Frames seldom land exactly on t = 1, so the end values are written once before the count
    // stops.
    Show(endHp, endAttack, endHeadShot);
    hasChange = false;
  }
}

}  // namespace duskline
