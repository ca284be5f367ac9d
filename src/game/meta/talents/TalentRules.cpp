/*
 * Derives what the talent screens show from the profile in UserData and the records in
 * GameDataManager, without changing either. The training formulas are fed with two counts:
 * RescueTotalLevel gives the bonus held now, and TalentBuyTimes + 1 the level the next purchase
 * leads to. The returned lists hold pointers to the records, not copies, so they must not outlive
 * them. ClearChildren and RebuildBonusRows are the part that changes the scene.
 */
#include "game/meta/talents/TalentRules.h"

#include <algorithm>
#include <string>

#include "engine/base/Format.h"
#include "engine/base/OrderedMap.h"
#include "engine/math/Math.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/GameWorld.h"
#include "game/battle/TalentInfluenceData.h"
#include "game/data/GameDataManager.h"
#include "game/data/MenuRecords.h"
#include "game/data/StaticDatas.h"
#include "game/data/UserData.h"
#include "game/meta/talents/TalentPropertyItem.h"

namespace duskline::TalentRules {

namespace {

// These three are used as running totals: the gain between two levels is the difference of two
// calls.
int Hp(int level) { return StaticDatas::CalculateTalentTrainingHp(level); }
int Attack(int level) { return StaticDatas::CalculateTalentTrainingAttack(level); }
float HeadShot(int level) { return StaticDatas::CalculateTalentTrainingHeadShotFactor(level); }

bool AtTop(const dusk::OrderedMap<int, int>& levels, const TalentInfo& info) {
  const int* level = levels.Find(info.Id);
  // An id the profile lacks counts as not at the top.
  return level && *level >= info.MaxLevel;
}

}  // namespace

// 0.05 gives 5; the exact half 0.125 × 100 = 12.5 goes to the even 12.
int NearestPercent(float x) { return static_cast<int>(dusk::RoundHalfEven(x * 100.0f)); }

std::vector<const TalentInfo*> TrainingOrder(int& finished) {
  std::vector<const TalentInfo*> done;
  std::vector<const TalentInfo*> open;
  for (const auto& [id, level] : UserData::TalentLevelDic) {
    const TalentInfo* info = GameDataManager::GetTalentTrainingInfoById(id);
    if (!info) continue;  // An id the table no longer has.
    (level >= info->MaxLevel ? done : open).push_back(info);
  }
  // Read before the move below, after which the content of done can no longer be relied on.
  finished = static_cast<int>(done.size());
  std::vector<const TalentInfo*> order = std::move(done);
  order.insert(order.end(), open.begin(), open.end());
  for (const TalentInfo& info : GameDataManager::Talents)
    if (info.TalentType == TalentType::Training && !UserData::TalentLevelDic.Contains(info.Id)) order.push_back(&info);
  return order;
}

std::vector<const TalentInfo*> StudyOrder(std::vector<const TalentInfo*>& over,
                                          std::vector<const TalentInfo*>& others) {
  over.clear();
  others.clear();
  for (const TalentInfo& info : GameDataManager::Talents) {
    if (info.TalentType != TalentType::Study) continue;
    (AtTop(UserData::TalentStudyDic, info) ? over : others).push_back(&info);
  }
  // Stable, so records with the same unlock level keep their table order: unlock levels 5, 3, 5
  // become 3, 5, 5 with the two fives in their old order.
  std::stable_sort(others.begin(), others.end(),
                   [](const TalentInfo* a, const TalentInfo* b) { return a->UnLockLevel < b->UnLockLevel; });
  std::vector<const TalentInfo*> order = over;
  order.insert(order.end(), others.begin(), others.end());
  return order;
}

std::string TrainingDescription(const TalentInfo& info, int level, bool locked) {
  const std::string& noAdd = GameDataManager::GetText(info.DescNoAdd);
  if (locked) return dusk::Format(noAdd, 0, 0, 0);
  const int u = info.UnLockLevel;
  if (level >= info.MaxLevel) {
    // The talent covers the levels from u to u + MaxLevel: with unlock level 10 and 5 levels, the
    // HP shown is Hp(15) - Hp(10).
    const int top = u + info.MaxLevel;
    return dusk::Format(noAdd, Hp(top) - Hp(u), Attack(top) - Attack(u), NearestPercent(HeadShot(top) - HeadShot(u)));
  }
  const int r = UserData::RescueTotalLevel;
  const int next = UserData::TalentBuyTimes + 1;
  // Pairs of gain so far and gain to come, for HP, attack and head shot; the text's placeholders
  // rely on this order. With u = 10, r = 12 and 12 purchases, next is 13, so the HP pair is Hp(12)
  // - Hp(10) and Hp(13) - Hp(12). Head-shot differences are rounded after the subtraction.
  return dusk::Format(GameDataManager::GetText(info.Desc), Hp(r) - Hp(u), Hp(next) - Hp(r), Attack(r) - Attack(u),
                      Attack(next) - Attack(r), NearestPercent(HeadShot(r) - HeadShot(u)),
                      NearestPercent(HeadShot(next) - HeadShot(r)));
}

TalentInfluenceData CurrentBonus() {
  if (GameWorld* world = GameWorld::Instance()) return world->TalentProperty;
  TalentInfluenceData record;
  record.DefaultHp = Hp(UserData::RescueTotalLevel);
  record.DefaultAttack = Attack(UserData::RescueTotalLevel);
  record.DefaultHeadShotFactor = HeadShot(UserData::RescueTotalLevel);
  return record;
}

void ClearChildren(const dusk::Ref<dusk::Transform>& parent) {
  dusk::Transform* transform = parent.Get();
  if (!transform) return;
  auto children = transform->Children();
  // Goes from last to first, so that detaching a child does not shift those still to be visited.
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    dusk::SceneObject& child = (*it)->Owner();
    child.GetTransform().SetParent(nullptr, false);
    dusk::Destroy(child);
  }
}

void RebuildBonusRows(const dusk::Ref<dusk::SceneObject>& rowTemplate, const dusk::Ref<dusk::Transform>& parent,
                      const dusk::Ref<dusk::RectTransform>& parentRect) {
  // Comes before the template check, so a missing template leaves no outdated rows behind.
  ClearChildren(parent);
  if (dusk::RectTransform* rect = parentRect.Get())
    rect->SetAnchoredPosition(dusk::Vec2(rect->AnchoredPosition().x, 0.0f));
  dusk::SceneObject* row = rowTemplate.Get();
  dusk::Transform* under = parent.Get();
  if (!row || !under) return;
  const TalentInfluenceData bonus = CurrentBonus();
  // The type string both names the clone and selects the label and number in
  // TalentPropertyItem::Init; the number that type does not use is passed as 0.
  auto add = [&](int iNum, float fNum, const char* type) {
    dusk::SceneObject& object = dusk::World::Get().Clone(*row, under);
    object.SetName(type);
    object.SetActive(true);
    if (TalentPropertyItem* item = object.GetComponent<TalentPropertyItem>()) item->Init(iNum, fNum, type);
  };
  if (bonus.DefaultHp > 0) add(bonus.DefaultHp, 0, "Hp");
  if (bonus.DefaultAttack > 0) add(bonus.DefaultAttack, 0, "Attack");
  if (bonus.DefaultHeadShotFactor > 0) add(0, bonus.DefaultHeadShotFactor, "HeadShotFactor");
}

bool StudyClaimable() {
  for (const auto& [id, level] : UserData::TalentStudyDic) {
    const TalentInfo* info = GameDataManager::GetTalentStudyInfoById(id);
    // Ids without a study record are skipped. With rescue level 10, a talent unlocked at 8 and
    // standing at level 1 of 3 gives true.
    if (info && UserData::RescueTotalLevel >= info->UnLockLevel && level < info->MaxLevel) return true;
  }
  return false;
}

}  // namespace duskline::TalentRules
