/*
 * Picks a survivor's texts by game language and computes the number its description shows, which
 * Description then formats into the text from DescFormat.
 */
#include "game/meta/rescue/RescueRules.h"

#include "engine/base/Format.h"
#include "engine/math/Math.h"
#include "game/data/GameDataManager.h"
#include "game/data/RescueInfo.h"

namespace duskline::RescueRules {

// The reference points into info, so it lives no longer than the entry. A language without its own
// case falls through to the English text.
const std::string& Name(const RescueInfo& info) {
  switch (GameDataManager::GameLanguage) {
    case GameLanguage::CN: return info.Name;
    case GameLanguage::CT: return info.TNName;
    case GameLanguage::EN: break;
  }
  return info.ENName;
}

const std::string& DescFormat(const RescueInfo& info) {
  switch (GameDataManager::GameLanguage) {
    case GameLanguage::CN: return info.Desc;
    case GameLanguage::CT: return info.TNDesc;
    case GameLanguage::EN: break;
  }
  return info.ENDesc;
}

float ShownValue(const RescueInfo& info, int level) {
  float v = 0;
  if (!info.BuffInjections.empty()) {
    const BuffParameterInjectionInfo& first = info.BuffInjections.front();
    const float l = static_cast<float>(level);
    if (first.IsReplaceAffectValue)
      v = static_cast<float>(first.ReplaceAffectValue) * l;
    else if (first.IsReplaceAffectPercent)
      v = first.ReplaceAffectPercent * l;
    else if (first.IsReplaceProb)
      v = first.ReplaceProb * l;
    else if (first.IsReplaceSummonRadius)
      v = first.ReplaceSummonRadius * l;
    else if (first.IsReplaceSummonForceFactor)
      v = first.ReplaceSummonForceFactor * l;
  }
  // A value of 0.05 per level at level 3 gives 0.15, shown as 15 in percent. Without percent,
  // 0.125 becomes 12.5, rounds to the even 12 and shows as 0.12.
  const float shown = info.IsDescPercent ? v * 100.0f : v;
  return dusk::RoundHalfEven(shown * 100.0f) / 100.0f;
}

std::string Description(const RescueInfo& info, int level) {
  return dusk::Format(DescFormat(info), ShownValue(info, level));
}

}  // namespace duskline::RescueRules
