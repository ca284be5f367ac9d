#pragma once
// What the talent panel and the rescue screen share: the display orders of the talent records, the training
// description, the bonus rows of the battle's talent record and the study red dot.

#include <string>
#include <vector>

#include "engine/scene/Ref.h"

namespace dusk {
class RectTransform;
class SceneObject;
class Transform;
}  // namespace dusk

namespace duskline {

struct TalentInfo;
struct TalentInfluenceData;

namespace TalentRules {

/// The integer nearest to x × 100, halves to even: a head-shot factor as shown in percent.
int NearestPercent(float x);

/// The training records: those at or above their top level (profile order), those below it (profile order), then
/// the table's training records missing from the profile (table order). `finished` gets the size of the first group.
std::vector<const TalentInfo*> TrainingOrder(int& finished);
/// The study records split for display: `over` those whose profile level is at or above their top level (table
/// order), `others` the rest ascending by unlock level. Returns `over` followed by `others`.
std::vector<const TalentInfo*> StudyOrder(std::vector<const TalentInfo*>& over, std::vector<const TalentInfo*>& others);

/// The description of a training row: `DescNoAdd` with zeros while locked, with the whole gain over the talent's
/// levels at the top level, else `Desc` with the six values. Texts pass through the language table.
std::string TrainingDescription(const TalentInfo& info, int level, bool locked);

/// The battle world's talent record; without a battle world, a record built from the training formulas alone.
TalentInfluenceData CurrentBonus();

/// Destroys the bonus rows under `parent`, resets the container's vertical position and makes one row from
/// `rowTemplate` for each positive bonus of the current record ("Hp", "Attack", "HeadShotFactor").
void RebuildBonusRows(const dusk::Ref<dusk::SceneObject>& rowTemplate, const dusk::Ref<dusk::Transform>& parent,
                      const dusk::Ref<dusk::RectTransform>& parentRect);
/// Destroys every child of `parent`, detached first so that a layout stops counting it at once.
void ClearChildren(const dusk::Ref<dusk::Transform>& parent);

/// Some study talent of the profile is unlocked by the total rescue level and below its top level.
bool StudyClaimable();

}  // namespace TalentRules
}  // namespace duskline
