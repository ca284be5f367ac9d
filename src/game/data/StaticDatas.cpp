/*
 * Builds the compiled-in default tables and evaluates the tuning formulas. The builders run while
 * the header's inline variables are initialised, before main, and read none of the tunable
 * globals, so they do not depend on initialisation order. The formulas and random picks read those
 * globals at each call, so a value overwritten by the remote configuration takes effect at the
 * next call. Training price builds on the health, attack and head-shot formulas, which keeps it in
 * step with what a level gives.
 */
#include "game/data/StaticDatas.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/math/Math.h"
#include "game/core/GameRandom.h"

namespace duskline::StaticDatas {

// Both ends are included: IdRange(301, 308) gives eight ids. A first above last gives an empty
// list.
std::vector<int> IdRange(int first, int last) {
  std::vector<int> ids;
  for (int id = first; id <= last; ++id) ids.push_back(id);
  return ids;
}

// The position in the list is the login day, so the weapons fall on days 3, 6 and 7; inserting an
// entry moves every later day.
std::vector<RewardInfo> DefaultLoginRewards() {
  auto coins = [](int count) {
    RewardInfo r;
    r.Type = RewardType::Coin;
    r.Count = count;
    return r;
  };
  // Count is set to 1 because RewardInfo starts it at 0.
  auto weapon = [](int weaponId) {
    RewardInfo r;
    r.Type = RewardType::Weapon;
    r.WeaponId = weaponId;
    r.Count = 1;
    return r;
  };
  return {coins(5000), coins(10000), weapon(10252), coins(30000), coins(50000), weapon(10310), weapon(1072)};
}

// Fills two lists, DropPropBuffIds with the temporary weapons (54 ids) and RescueBuffIds without
// them (52). Each is its own copy, so overwriting one leaves the other as it was. An id appears
// once in a list; a repeated id would be drawn more often, since picks are by position.
std::vector<int> DefaultDropPropBuffIds(bool withTemporaryWeapons) {
  std::vector<int> ids = {10021, 10022, 10025, 10029, 10035, 10053, 10055, 10066, 10068, 10070, 10072, 10080};
  auto append = [&ids](int first, int last) {
    for (int id = first; id <= last; ++id) ids.push_back(id);
  };
  // The ranges stop around ids that are left out on purpose of the list, such as 20008, 20028 and
  // 20033; joining them would bring those ids into the draw.
  append(20001, 20007);
  append(20009, 20027);
  append(20029, 20032);
  append(20034, 20038);
  for (int id : {20040, 20042, 20043, 20045, 20046}) ids.push_back(id);
  // The two temporary-weapon drops are no reward for a freed survivor.
  if (withTemporaryWeapons) append(40001, 40002);
  return ids;
}

// Keys are minutes after midnight: 420 is 07:00 and 1020 is 17:00. Each holds the alternative
// texts for that time.
dusk::OrderedMap<int, std::vector<std::string>> DefaultPushTipsDaily() {
  return MakeOrderedMap<int, std::vector<std::string>>({
      {420,
       {"收益已满，赶紧来领", "你有一个包裹，赶快来领", "你的城市已经被僵尸占领！立刻反击！",
        "突击队员已经在前线等你很久了！快去汇合！", "随机奖励即将到达！快来领取吧！"}},
      {1020,
       {"小护士正在牢笼中瑟瑟发抖！快来营救！", "一大波僵尸正在接近！", "新武器即将解锁！",
        "前线已经顶不住了！立刻支援！", "天上飘来了5只气球！什么？是僵尸？", "夜幕降临！他们来了！"}},
  });
}

// Steps form chains through PreId: 103, 104 and 105 follow one another, the later two trigger
// AtOnce, and only the last lists CloseIds for all three. The ids are not in ascending order, so
// find a step by Id and not by position.
std::vector<GuideStaticData> DefaultGuideStaticDatas() {
  using E = GuideEvent;
  using O = GuideObject;
  // The parameters follow the column order of the table below. SpecialAction is not among them and
  // keeps its default unless set afterwards.
  auto step = [](int id, const char* name, int preId, E trigger, E complete, const char* prefab, O object,
                 std::vector<int> closeIds, int closedByIdOnInit) {
    GuideStaticData s;
    s.Id = id;
    s.Name = name;
    s.PreId = preId;
    s.TriggerEvent = trigger;
    s.CompleteEvent = complete;
    s.GuidePrefabPath = prefab;
    s.GuideObject = object;
    s.CloseIds = std::move(closeIds);
    s.ClosedByIdOnInit = closedByIdOnInit;
    return s;
  };
  std::vector<GuideStaticData> steps = {
      step(101, "点击开始游戏", 0, E::UpdateMainMenu, E::OnClickPlay, "UIPrefab/Guide/GuideStep1", O::PlayBtn, {101},
           101),
      step(102, "点击开火", 101, E::StartPlay, E::EnterFire, "UIPrefab/Guide/GuideStep2", O::PlayCtrlPanel, {102}, 102),
      step(103, "打开升级武器界面", 102, E::OnMainSlotShown, E::OpenWeaponListToUpgrade, "UIPrefab/Guide/GuideStep3",
           O::MainWeaponSlot1, {}, 103),
      step(104, "点击选择武器", 103, E::AtOnce, E::SelectWeapon, "UIPrefab/Guide/GuideStep4", O::FirstWeaponItem, {},
           103),
      step(105, "点击升级武器", 104, E::AtOnce, E::UpgradeWeapon, "UIPrefab/Guide/GuideStep5", O::UpgradeWeaponBtn,
           {103, 104, 105}, 103),
      step(110, "使用大招", 102, E::EnterLevel5, E::OnClickSuperFire, "UIPrefab/Guide/GuideStep6", O::SuperFireBtn,
           {110}, 110),
      step(120, "点击解锁槽位", 102, E::OnMainSlotShown, E::UnlockSlot2, "UIPrefab/Guide/GuideStep120",
           O::MainWeaponSlot2, {120}, 120),
      step(112, "营救引导", 102, E::OnSurvivalSpawn, E::OnClickNextGuideStep, "UIPrefab/Guide/GuideStep12", O::None,
           {112}, 112),
      step(130, "打开解锁武器界面", 102, E::OnMainSlotShown, E::OpenWeaponListToUnlock, "UIPrefab/Guide/GuideStep130",
           O::MainWeaponSlot0, {}, 0),
      step(131, "点击选择武器", 130, E::AtOnce, E::SelectWeapon, "UIPrefab/Guide/GuideStep131", O::SecondWeaponItem, {},
           0),
      // Closes 108 to 110 rather than its own chain; kept as the tutorial has always run.
      step(132, "点击解锁武器", 131, E::AtOnce, E::UnlockWeapon, "UIPrefab/Guide/GuideStep5", O::UnlockWeaponBtn,
           {108, 109, 110}, 0),
      step(200, "战斗中点击更换武器", 102, E::StartPlay, E::ClickSlot1, "UIPrefab/Guide/GuideStep200", O::WeaponSlot1,
           {200, 201}, 200),
      step(201, "战斗中点击更换武器", 102, E::OnWaveEnter, E::ClickSlot1, "UIPrefab/Guide/GuideStep200", O::WeaponSlot1,
           {200, 201}, 201),
      step(1112, "点击天赋按钮", 0, E::UpdateMainMenu, E::ShowTalentPanelForStudy, "UIPrefab/Guide/GuideStep7",
           O::TalentBtn, {}, 1112),
      step(1113, "点击研究标签", 1112, E::AtOnce, E::OnClickStudyTab, "UIPrefab/Guide/GuideStep9", O::TalentStudyBtn,
           {}, 1112),
      step(1114, "点击领取研究按钮", 1113, E::AtOnce, E::OnClickStudyGet, "UIPrefab/Guide/GuideStep10", O::StudyGetBtn,
           {1112, 1113, 1114, 1115, 1116}, 1112),
  };
  // Index 5 is step 110. The index is positional, so adding, removing or moving a step ahead of it
  // means changing this number too.
  steps[5].SpecialAction = GuideSpecialAction::ChangeSuperFireAD;
  return steps;
}

namespace {

/// a x b, held at the ends of int: the factors come from the remote configuration, whose values are not bounded.
int SaturatingProduct(int a, int b) {
  // Widened before multiplying, as an int product could overflow first: 50000 x 50000 is
  // 2500000000, held at 2147483647.
  const int64_t product = static_cast<int64_t>(a) * b;
  return static_cast<int>(
      std::clamp<int64_t>(product, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Grows in sections: with a section of 20 levels, level 20 gives 20 x 1 and level 21 gives 21 x 2,
// so at factor 5 the bonus jumps from 100 to 210. Level 0 gives 0.
int TrainingBonus(float factor, int level) {
  int sections = dusk::CeilToInt(static_cast<float>(level) / static_cast<float>(GeneralFormulaGrowDan));
  return dusk::FloorToInt(factor * static_cast<float>(SaturatingProduct(level, sections)));
}

}  // namespace

int CalculateTalentTrainingHp(int level) { return TrainingBonus(TalentTrainingHpFactor, level); }

int CalculateTalentTrainingAttack(int level) { return TrainingBonus(TalentTrainingAttackFactor, level); }

// Rises one step every TalentTrainingHeadShotDan levels: by default levels 1 to 5 give 0.01 and
// level 6 gives 0.02. The result stays a fraction and is not rounded to int.
float CalculateTalentTrainingHeadShotFactor(int level) {
  return TalentTrainingHeadShotFactor * std::ceil(static_cast<float>(level) / TalentTrainingHeadShotDan);
}

// Prices the level after the current one. For a total of 20, level 21 has 210 health, 84 attack
// and 0.05 head shot: 52.5 + 336 + 0.05 rounds up to 389, times ceil(21 / 5) = 5 gives 1945.
// Rounding before the multiplication matters; rounding once at the end would give 1943.
int CalculaeTalentTrainingBuyPrice(int rescueTotalLevel) {
  int level = rescueTotalLevel + 1;
  float hp = static_cast<float>(CalculateTalentTrainingHp(level));
  float attack = static_cast<float>(CalculateTalentTrainingAttack(level));
  float headShot = CalculateTalentTrainingHeadShotFactor(level);
  int price = dusk::CeilToInt(TalentTrainingPriceHpFactor * hp + TalentTrainingPriceAttackFactor * attack +
                              headShot * TalentTrainingPriceHeadShotFactor);
  return SaturatingProduct(price, dusk::CeilToInt(static_cast<float>(level) / TalentTrainingPriceBuyTimesDan));
}

// The first map is scripted: the wave is certain at FirstLevelSurvivalSubLevel and impossible
// elsewhere.
float GetSurvivalSubWaveProb(int mapIndex, int waveCount, int subLevel) {
  if (mapIndex == 0) return subLevel == FirstLevelSurvivalSubLevel ? 1.0f : 0.0f;
  // A map of one sub-level has no slope to climb.
  if (waveCount <= 1) return SurvivalBaseProb;
  // A straight line from base to maximum, reached at the last sub-level. With 20 waves and the
  // defaults the step is 0.04: sub-level 0 gives 0.04, 9 gives 0.4 and 19 gives 0.8. Nothing is
  // clamped, so subLevel must stay below waveCount.
  return SurvivalBaseProb +
         (SurvivalMaxProb - SurvivalBaseProb) / static_cast<float>(waveCount - 1) * static_cast<float>(subLevel);
}

// The caller owns the counter and must keep it between drops, since it is the position in the
// fixed list. With the default twenty entries, 0 gives 20015, 19 gives 20045, and from 20 on the
// pick is random.
int GetRandomDropBuffId(int& showDropItemTimes) {
  int n = showDropItemTimes;
  int id = 0;
  // The sign is tested before the cast to size_t, so a negative counter goes to the random pick
  // instead of becoming a huge index.
  if (n >= 0 && n < static_cast<int>(AssignDropPropIds.size()))
    id = AssignDropPropIds[static_cast<size_t>(n)];
  else if (!DropPropBuffIds.empty())
    id = DropPropBuffIds[static_cast<size_t>(GameRandom().Range(0, static_cast<int>(DropPropBuffIds.size())))];
  // Counts the call even when both lists are empty and the result is 0.
  ++showDropItemTimes;
  return id;
}

// Indexing with the list's size as the bound relies on Range leaving out its upper end.
int GetRandomRescueBuffId() {
  if (RescueBuffIds.empty()) return 0;
  return RescueBuffIds[static_cast<size_t>(GameRandom().Range(0, static_cast<int>(RescueBuffIds.size())))];
}

// The stored factor is ignored until the player has changed it, so an overwritten default still
// reaches players who never did.
int TouchMoveFactor(bool changedTouchFactor, int touchMoveFactor) {
  return changedTouchFactor ? touchMoveFactor : DefaultTouchMoveFactorInt;
}

}  // namespace duskline::StaticDatas
