/*
 * Turns fixed Chinese source texts into what the player reads. Each getter keeps its key in a
 * function-local static, made on the first call and shared by all source files that include the
 * header, and passes it through detail::Translated to GameDataManager::GetText. Since the result
 * is not cached here, a language change shows at the next call, but a label already filled keeps
 * its old text until it is set again. The source text doubles as the lookup key, so editing even
 * one comma or space detaches it from its translations.
 */
#pragma once
// The localised texts that code shows. Each getter looks its simplified-Chinese source text up in the current
// language at every call, so it follows the language the profile chose; a text without a translation shows its key.

#include <array>
#include <string>
#include <string_view>

#include "game/data/GameDataManager.h"

namespace duskline::Texts {

namespace detail {
/// The translation of a fixed key; the key is made once, the lookup runs at every call.
inline const std::string& Translated(const std::string& key) { return GameDataManager::GetText(key); }
}  // namespace detail

inline const std::string& String_Next() {
  static const std::string key = "下一步";
  return detail::Translated(key);
}
// The key uses an ASCII comma, while String_VideoInsteadOfCoin and String_CoinNotEnoughTips use
// the full-width one. They look alike on screen but are different bytes, so the translation table
// must have the same mark.
inline const std::string& String_VideoFailedContent() {
  static const std::string key = "视频播放失败,奖励未发放";
  return detail::Translated(key);
}
// The getter returns the text with {0} still in it, and the caller has to fill it in. With 5 the
// source text becomes "等级: 5". The other texts with {0} or {1} work the same way.
inline const std::string& String_LVColon() {
  static const std::string key = "等级: {0}";
  return detail::Translated(key);
}
inline const std::string& String_TalentStudyLockDesc() {
  static const std::string key = "营救等级{0}";
  return detail::Translated(key);
}
inline const std::string& String_LEVEL() {
  static const std::string key = "关卡";
  return detail::Translated(key);
}
inline const std::string& String_ChangeLanguageTip() {
  static const std::string key = "切换语言重启后生效,是否立即重启?";
  return detail::Translated(key);
}
inline const std::string& String_NoVideoContent() {
  static const std::string key = "抱歉,当前暂无广告";
  return detail::Translated(key);
}
// This begins with the whole text of String_VideoFailedContent but is a key of its own. It needs
// its own translation and does not inherit that of the shorter text.
inline const std::string& String_CheckNetwork() {
  static const std::string key = "视频播放失败,奖励未发放,请检查网络连接";
  return detail::Translated(key);
}
inline const std::string& String_Lv() {
  static const std::string key = "{0}级";
  return detail::Translated(key);
}
inline const std::string& String_LVPoint() {
  static const std::string key = "等级";
  return detail::Translated(key);
}
inline const std::string& String_VideoInsteadOfCoin() {
  static const std::string key = "没有足够的金币，看一个视频代替？";
  return detail::Translated(key);
}
// One string of three coloured parts, with the number in the middle at size 40 between words at
// size 32. The compiler joins the adjacent literals, and the break falls inside a closing tag:
// "</" and "color>" form "</color>". A translation has to carry the tags and {0} itself, since the
// markup is part of the key.
inline const std::string& String_ENEMYREMAIN() {
  static const std::string key =
      "<color=#b9b9b9><size=32>剩余</size></color><color=#ff6431><size=40>{0}</size></"
      "color><color=#b9b9b9><size=32>僵尸</size></color>";
  return detail::Translated(key);
}
// Takes two values in order: 2 and 5 give "通关2-5". A translation may move {0} and {1}, but must
// keep both for the two numbers to appear.
inline const std::string& String_LevelPass() {
  static const std::string key = "通关{0}-{1}";
  return detail::Translated(key);
}
inline const std::string& String_Attack() {
  static const std::string key = "攻击";
  return detail::Translated(key);
}
inline const std::string& String_Reload() {
  static const std::string key = "上弹";
  return detail::Translated(key);
}
inline const std::string& String_Ammo() {
  static const std::string key = "弹量: {0}";
  return detail::Translated(key);
}
inline const std::string& String_Get() {
  static const std::string key = "领取";
  return detail::Translated(key);
}
inline const std::string& String_GetReward() {
  static const std::string key = "领取奖励";
  return detail::Translated(key);
}
inline const std::string& String_Reward() {
  static const std::string key = "奖励";
  return detail::Translated(key);
}
inline const std::string& String_Tips() {
  static const std::string key = "提示";
  return detail::Translated(key);
}
inline const std::string& String_OK() {
  static const std::string key = "确定";
  return detail::Translated(key);
}
inline const std::string& String_Cancel() {
  static const std::string key = "否";
  return detail::Translated(key);
}
inline const std::string& String_Max() {
  static const std::string key = "满";
  return detail::Translated(key);
}
inline const std::string& String_UnlockNow() {
  static const std::string key = "立即解锁";
  return detail::Translated(key);
}
// The spaces between the characters are letter spacing written into the text, and they are part of
// the key. String_Like has two such spaces.
inline const std::string& String_CommentPanelTitle() {
  static const std::string key = "给 我 们 一 点 建 议";
  return detail::Translated(key);
}
inline const std::string& String_CommentPanelDesc() {
  static const std::string key = "您喜欢我们的游戏吗?";
  return detail::Translated(key);
}
inline const std::string& String_Like() {
  static const std::string key = "喜  欢";
  return detail::Translated(key);
}
inline const std::string& String_AdviseNow() {
  static const std::string key = "立即建议";
  return detail::Translated(key);
}
inline const std::string& String_AimZombieFire() {
  static const std::string key = "瞄准僵尸开火";
  return detail::Translated(key);
}
inline const std::string& String_CoinNotEnoughTips() {
  static const std::string key = "金币不足，可以在战斗中获得";
  return detail::Translated(key);
}
inline const std::string& String_HeadKillExtraCoin() {
  static const std::string key = "+{0}";
  return detail::Translated(key);
}
inline const std::string& String_TalentLockDesc() {
  static const std::string key = "训练等级达到{0}";
  return detail::Translated(key);
}
inline const std::string& String_LevelUnlock() {
  static const std::string key = "{0}级解锁";
  return detail::Translated(key);
}
// The colour tags enclose only the number, so 3 gives "还差 3 级升星" with the 3 in white.
inline const std::string& String_LevelStarUp() {
  static const std::string key = "还差 <color=#FFFFFF>{0}</color> 级升星";
  return detail::Translated(key);
}
inline const std::string& String_StarUpNow() {
  static const std::string key = "<color=#FFEEBFFF>立即升星</color>";
  return detail::Translated(key);
}
// With 1 and 3 this reads "视频解锁(1/3)". String_VideoCount has the same two placeholders but is a
// separate key.
inline const std::string& String_VideoUnlockCount() {
  static const std::string key = "视频解锁({0}/{1})";
  return detail::Translated(key);
}
inline const std::string& String_VideoCount() {
  static const std::string key = "视频({0}/{1})";
  return detail::Translated(key);
}
// The \n escapes are real line breaks inside the key, so a translation table must hold line breaks
// at the same places, not a backslash and an n.
inline const std::string& String_CancelMaxLevelTrialTip() {
  static const std::string key = "当前正在试用满级武器,\n选择其他武器将卸载当前的满级武器,\n确定要卸载吗?";
  return detail::Translated(key);
}
inline const std::string& String_LevelUpTo() {
  static const std::string key = "等级提升至";
  return detail::Translated(key);
}
inline const std::string& String_DayOne() {
  static const std::string key = "第一天";
  return detail::Translated(key);
}
inline const std::string& String_DayTwo() {
  static const std::string key = "第二天";
  return detail::Translated(key);
}
inline const std::string& String_DayThree() {
  static const std::string key = "第三天";
  return detail::Translated(key);
}
inline const std::string& String_DayFour() {
  static const std::string key = "第四天";
  return detail::Translated(key);
}
inline const std::string& String_DayFive() {
  static const std::string key = "第五天";
  return detail::Translated(key);
}
inline const std::string& String_DaySix() {
  static const std::string key = "第六天";
  return detail::Translated(key);
}
inline const std::string& String_DaySeven() {
  static const std::string key = "第七天";
  return detail::Translated(key);
}
inline const std::string& String_Coin() {
  static const std::string key = "金币";
  return detail::Translated(key);
}
inline const std::string& String_Infinite() {
  static const std::string key = "无尽";
  return detail::Translated(key);
}
inline const std::string& String_NewWeaponCanUnlock() {
  static const std::string key = "新武器可解锁";
  return detail::Translated(key);
}
inline const std::string& String_SettingOpen() {
  static const std::string key = "开";
  return detail::Translated(key);
}
inline const std::string& String_SettingClose() {
  static const std::string key = "关";
  return detail::Translated(key);
}

/// The seven login-reward day labels, in the current language.
inline std::array<std::string, 7> String_Days() {
  // The array holds copies, so it keeps the language of the moment it was made; call again after a
  // language change. Index 0 is the first day and index 6 the seventh, so a day counted from 1
  // needs one subtracted. Each call does seven lookups and copies seven strings.
  return {String_DayOne(),  String_DayTwo(), String_DayThree(), String_DayFour(),
          String_DayFive(), String_DaySix(), String_DaySeven()};
}

/// The tutorial's got-it button, drawn with its text in it.
inline std::string_view GuideStepTwoImgGotItPath() {
  // The words are drawn into the picture, so the language selects a file instead of a translation.
  // CN gets the _CN picture and every other language the one without a suffix. The view refers to
  // a string literal, so it stays valid after the call, but a kept path does not follow a later
  // language change.
  return GameDataManager::GameLanguage == GameLanguage::CN ? "UIAssets/Guide_btn01_CN" : "UIAssets/Guide_btn01";
}

}  // namespace duskline::Texts
