/*
 * Turns one bonus into a label and a signed value, the type string choosing which of the two
 * numbers is read.
 */
#include "game/meta/talents/TalentPropertyItem.h"

#include "engine/base/Format.h"
#include "engine/ui/Text.h"
#include "game/data/GameDataManager.h"
#include "game/meta/talents/TalentRules.h"

namespace duskline {

void TalentPropertyItem::Describe(dusk::Schema<TalentPropertyItem>& schema) {
  schema.Field("TextDesc", &TalentPropertyItem::TextDesc).Field("TextAdd", &TalentPropertyItem::TextAdd);
}

void TalentPropertyItem::Init(int iNum, float fNum, const std::string& strType) {
  std::string label;
  std::string value;
  if (strType == "Hp") {
    label = "生命值";
    value = "+" + std::to_string(iNum);
  } else if (strType == "Attack") {
    label = "攻击力";
    value = "+" + std::to_string(iNum);
  } else if (strType == "HeadShotFactor") {
    // A factor of 0.05 shows as "+5%".
    label = "爆头伤害倍率";
    // Whole percents, as the training description shows them: fNum × 100 in single precision is not whole.
    value = dusk::Format("+{0}%", TalentRules::NearestPercent(fNum));
  } else {
    // Leaves both texts as they were.
    return;
  }
  // The label is the key for the language lookup, while the value is shown as built.
  if (dusk::Text* text = TextDesc.Get()) text->SetText(GameDataManager::GetText(label));
  if (dusk::Text* text = TextAdd.Get()) text->SetText(value);
}

}  // namespace duskline
