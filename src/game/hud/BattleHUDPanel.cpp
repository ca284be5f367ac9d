/*
 * Turns battle events into what the player sees on the HUD. On creation the panel publishes itself
 * for Instance(), subscribes its handlers and registers its buttons as tutorial targets; on
 * destruction it unsubscribes and withdraws the published handle. In between, dispatcher events
 * play clips, show tips that a timer hides again, and add or remove buff timer rows, while the
 * frame step polls the player's motor for reload progress and sends it on as events. Some handlers
 * raise events that come back to this same panel, as when a health update leads to the low-health
 * warning. Template references are looked up at each use, and an empty one skips just its own part
 * of the display.
 */
#include "game/hud/BattleHUDPanel.h"

#include "engine/animation/ClipAnimation.h"
#include "engine/assets/Template.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/GameWorld.h"
#include "game/characters/Actor.h"
#include "game/characters/CharacterMotor.h"
#include "game/characters/DynamicBuffData.h"
#include "game/core/AudioController.h"
#include "game/core/EventDispatcher.h"
#include "game/core/TimerDelay.h"
#include "game/data/GameDataManager.h"
#include "game/data/StaticDatas.h"
#include "game/data/Texts.h"
#include "game/hud/AmmoBar.h"
#include "game/hud/GrenadeBar.h"
#include "game/hud/HudWidgets.h"
#include "game/hud/TouchPads.h"
#include "game/meta/GuideManager.h"

namespace duskline {

namespace {
// The times count from the moment a tip is shown and are handed to HideLater. The repeat count
// belongs to the boss sound alone and does not lengthen the 2 s its banner stays up.
constexpr float kHeadShotTipSeconds = 1;
constexpr float kBossWarningSeconds = 2;
constexpr int kBossWarningRepeats = 4;
constexpr float kRescueRewardSeconds = 2;
constexpr float kRescueTipSeconds = 1.5f;
constexpr float kRescueLevelUpSeconds = 3.5f;

// The one handle behind Instance(), built on first use so that no order of static initialization
// matters. OnCreated fills it and OnDestroyed empties it.
dusk::Ref<BattleHUDPanel>& Published() {
  static dusk::Ref<BattleHUDPanel> panel;
  return panel;
}

void SetShown(const dusk::Ref<dusk::SceneObject>& object, bool shown) {
  if (dusk::SceneObject* o = object.Get()) o->SetActive(shown);
}

// Without a clip name the player's own Play() without arguments runs, so callers name a clip only
// where one animation holds several, as the rescue tip does.
void Play(const dusk::Ref<dusk::ClipAnimation>& animation, std::string_view clip = {}) {
  if (dusk::ClipAnimation* a = animation.Get()) {
    if (clip.empty())
      a->Player().Play();
    else
      a->Player().Play(clip);
  }
}

/// A slot group's clip: its clips show and hide the group itself, and an animation on a hidden object never runs,
/// so the group is shown first and the clip decides whether it stays.
void PlaySlots(const dusk::Ref<dusk::ClipAnimation>& animation, std::string_view clip) {
  if (dusk::ClipAnimation* a = animation.Get()) {
    a->Owner().SetActive(true);
    a->Player().Play(clip);
  }
}

// Without an audio controller the sound is dropped silently, so handlers need no check of their
// own.
void PlaySound(std::string_view path, float volume = 1, int times = 1) {
  if (AudioController* audio = AudioController::Instance()) audio->SoundPlay(path, volume, times);
}

/// `value / divisor`, 0 for a zero divisor.
float SafeFill(float value, float divisor) { return divisor != 0 ? value / divisor : 0.0f; }
}  // namespace

// HurtAnim is left out on purpose of this list, since OnCreated finds it below GroupHurtEffect.
// Run-time state such as the reload times and the buff row table is not listed either.
void BattleHUDPanel::Describe(dusk::Schema<BattleHUDPanel>& s) {
  s.Field("GroupHurtEffect", &BattleHUDPanel::GroupHurtEffect)
      .Field("HeadShotAnim", &BattleHUDPanel::HeadShotAnim)
      .Field("GroupHeadShot", &BattleHUDPanel::GroupHeadShot)
      .Field("ImgScope", &BattleHUDPanel::ImgScope)
      .Field("BuffTimerParent", &BattleHUDPanel::BuffTimerParent)
      .Field("BuffTimerItemPrefab", &BattleHUDPanel::BuffTimerItemPrefab)
      .Field("NormalSlotAnim", &BattleHUDPanel::NormalSlotAnim)
      .Field("WeaponAmmoBars", &BattleHUDPanel::WeaponAmmoBars)
      .Field("GrenadeBar", &BattleHUDPanel::GrenadeBar)
      .Field("TempWeaponSlotAnim", &BattleHUDPanel::TempWeaponSlotAnim)
      .Field("ImgReloadWeaponBg", &BattleHUDPanel::ImgReloadWeaponBg)
      .Field("ImgReloadWeaponMask", &BattleHUDPanel::ImgReloadWeaponMask)
      .Field("ChangeBattleAreaGroup", &BattleHUDPanel::ChangeBattleAreaGroup)
      .Field("ChangeBattleAreaAnim", &BattleHUDPanel::ChangeBattleAreaAnim)
      .Field("ImgChangeBattleArea", &BattleHUDPanel::ImgChangeBattleArea)
      .Field("GrenadeWhiteScreenGroup", &BattleHUDPanel::GrenadeWhiteScreenGroup)
      .Field("GrenadeWhiteScreenAnim", &BattleHUDPanel::GrenadeWhiteScreenAnim)
      .Field("ImgGrenadeWhiteScreen", &BattleHUDPanel::ImgGrenadeWhiteScreen)
      .Field("ImgPlayerHpFront", &BattleHUDPanel::ImgPlayerHpFront)
      .Field("TextPlayerHpValue", &BattleHUDPanel::TextPlayerHpValue)
      .Field("TextHeadKillCoin", &BattleHUDPanel::TextHeadKillCoin)
      .Field("BossWarning", &BattleHUDPanel::BossWarning)
      .Field("RescueSucceedTip", &BattleHUDPanel::RescueSucceedTip)
      .Field("RescueSucceedTipAnim", &BattleHUDPanel::RescueSucceedTipAnim)
      .Field("RescueBuffReward", &BattleHUDPanel::RescueBuffReward)
      .Field("ImgRescueBuffIcon", &BattleHUDPanel::ImgRescueBuffIcon)
      .Field("TextRescueBuffName", &BattleHUDPanel::TextRescueBuffName)
      .Field("TextRescueBuffDesc", &BattleHUDPanel::TextRescueBuffDesc)
      .Field("RescueFailedTip", &BattleHUDPanel::RescueFailedTip)
      .Field("RescueLevelUpTip", &BattleHUDPanel::RescueLevelUpTip)
      .Field("LowHpAttackedAnim", &BattleHUDPanel::LowHpAttackedAnim)
      .Field("ImgLowHpWarnMask", &BattleHUDPanel::ImgLowHpWarnMask)
      .Field("ImgBtnZoom", &BattleHUDPanel::ImgBtnZoom)
      .Field("BtnZoom", &BattleHUDPanel::BtnZoom)
      .Field("SpriteZooms", &BattleHUDPanel::SpriteZooms)
      .Field("GroupLookAround", &BattleHUDPanel::GroupLookAround)
      .Field("LookAroundStick", &BattleHUDPanel::LookAroundStick)
      .Field("ImgLookAround", &BattleHUDPanel::ImgLookAround)
      .Field("SpriteLook", &BattleHUDPanel::SpriteLook)
      .Field("BackPanel", &BattleHUDPanel::BackPanel)
      .Field("LosePanel", &BattleHUDPanel::LosePanel)
      .Field("WinPanel", &BattleHUDPanel::WinPanel)
      .Field("BtnAUTOFire", &BattleHUDPanel::BtnAUTOFire)
      .Field("SpriteAUTOFire", &BattleHUDPanel::SpriteAUTOFire)
      .Field("BuffUIEffects", &BattleHUDPanel::BuffUIEffects)
      .Field("SuperFireVideo", &BattleHUDPanel::SuperFireVideo)
      .Field("SuperFireFree", &BattleHUDPanel::SuperFireFree)
      .Message("OnClickBtnReloadWeapon", &BattleHUDPanel::OnClickBtnReloadWeapon)
      .Message("OnClickPauseBattle", &BattleHUDPanel::OnClickPauseBattle)
      .Message("OnClickClosePausePanel", &BattleHUDPanel::OnClickClosePausePanel)
      .Message("OnClickBackToMain", &BattleHUDPanel::OnClickBackToMain)
      .Message("OnClickZoom", &BattleHUDPanel::OnClickZoom)
      .Message("OnClickBtnAUTOFire", &BattleHUDPanel::OnClickBtnAUTOFire)
      .Message("OnClickSignLookAround", &BattleHUDPanel::OnClickSignLookAround);
}

BattleHUDPanel* BattleHUDPanel::Instance() { return Published().Get(); }

// The range is checked while the slot is still signed: a negative id cast to size_t would become a
// huge index. A slot within range can still give null when its reference is empty.
AmmoBar* BattleHUDPanel::WeaponAmmoBar(int slot) const {
  if (slot < 0 || slot >= static_cast<int>(WeaponAmmoBars.size())) return nullptr;
  return WeaponAmmoBars[static_cast<size_t>(slot)].Get();
}

float BattleHUDPanel::ReloadFill() const { return reloadFill_; }

void BattleHUDPanel::OnCreated() {
  Published() = this;
  if (dusk::SceneObject* hurt = GroupHurtEffect.Get())
    HurtAnim = hurt->GetComponentInChildren<dusk::ClipAnimation>(true);
  Subscribe(true);
  auto& targets = GuideManager::Instance().GuideObjectDic;
  // The position in this array is the slot id. The loop stops at the shorter of the two lists:
  // with five bars it ends at i = 3, so the super-fire and temporary slots get no tutorial target,
  // and with two bars it ends at i = 2.
  const GuideObject slots[] = {GuideObject::FirstWeaponSlot, GuideObject::SecondWeaponSlot,
                               GuideObject::ThirdWeaponSlot};
  for (size_t i = 0; i < WeaponAmmoBars.size() && i < 3; ++i) {
    if (AmmoBar* bar = WeaponAmmoBars[i].Get()) targets[slots[i]] = &bar->Owner();
  }
  targets[GuideObject::BattleZoomBtn] = BtnZoom;
  // The type needs its namespace here because the member GrenadeBar hides the class of the same
  // name.
  if (duskline::GrenadeBar* grenade = GrenadeBar.Get()) targets[GuideObject::GrenadeBtn] = &grenade->Owner();
}

void BattleHUDPanel::OnDestroyed() {
  Subscribe(false);
  // Only the panel that is still published clears the handle, so the end of an older panel cannot
  // withdraw a newer one.
  if (Published() == this) Published().Reset();
}

// One list serves both directions, so a handler added here is also removed on destruction. Removal
// builds a fresh listener from the same object and method, so it depends on the dispatcher
// matching listeners by those and not by the instance that was added.
void BattleHUDPanel::Subscribe(bool add) {
  auto on = [add](std::string_view name, const EventListener& listener) {
    if (add)
      EventDispatcher::AddEventListener(name, listener);
    else
      EventDispatcher::RemoveEventListener(name, listener);
  };
  using P = BattleHUDPanel;
  on(Texts::EventOnHPLost, EventListener(*this, &P::OnHPLost));
  on(Texts::EventUpdateHP, EventListener(*this, &P::OnUpdateHP));
  on(Texts::EventOnHeadShot, EventListener(*this, &P::OnHeadShot));
  on(Texts::EventOnChangeBattleArea, EventListener(*this, &P::OnChangeBattleArea));
  on(Texts::EventGrenadeWhiteScreen, EventListener(*this, &P::OnGrenadeWhiteScreen));
  on(Texts::EventShowBossWarning, EventListener(*this, &P::OnShowBossWarning));
  on(Texts::EventOnRescueSucceed, EventListener(*this, &P::OnRescueSucceed));
  on(Texts::EventOnRescueFailed, EventListener(*this, &P::OnRescueFailed));
  on(Texts::EventOnRescueLevelUp, EventListener(*this, &P::OnRescueLevelUp));
  on(Texts::EventLowHpAttackedWarning, EventListener(*this, &P::OnLowHpAttackedWarning));
  on(Texts::EventCancelLowHpWarning, EventListener(*this, &P::OnCancelLowHpWarning));
  on(Texts::EventStartReloadBulllet, EventListener(*this, &P::OnStartReloadBullet));
  on(Texts::EventEndReloadBulllet, EventListener(*this, &P::OnEndReloadBullet));
  on(Texts::EventOnExitBattle, EventListener(*this, &P::OnExitBattle));
  on(Texts::EventOnBuffTimerEnter, EventListener(*this, &P::OnBuffTimerEnter));
  on(Texts::EventOnBuffTimerExit, EventListener(*this, &P::OnBuffTimerExit));
  on(Texts::EventShowBuffUIEffect, EventListener(*this, &P::OnShowBuffUIEffect));
  on(Texts::EventEquipTempWeapon, EventListener(*this, &P::OnEquipTempWeapon));
  on(Texts::EventRecoverTempWeapon, EventListener(*this, &P::OnRecoverTempWeapon));
  on(Texts::EventChangeSuperFireADIcon, EventListener(*this, &P::OnChangeSuperFireADIcon));
  on(Texts::EventChangeBackSuperFireADIcon, EventListener(*this, &P::OnChangeBackSuperFireADIcon));
}

void BattleHUDPanel::OnFrame() {
  GameWorld* world = GameWorld::Instance();
  if (!world || !world->BigMapInfo) return;
  // The panel outlives the battle: with no living player's motor there is nothing to show.
  Actor* player = world->CurrentPlayer.Get();
  const CharacterMotor* motor = player ? player->Motor() : nullptr;
  if (!motor) return;
  // The fill is elapsed over total time: 0.9 s of 1.5 s gives 0.6. A total of 0 gives 0 through
  // SafeFill instead of a division by zero.
  if (motor->IsLoadingMagazine()) {
    reloadTime = motor->AnimatorReloadTime;
    endTime = motor->AnimatorReloadEndTime;
    reloadFill_ = SafeFill(reloadTime, endTime);
    // A finished reload shows as empty, not full: at 1.5 s of 1.5 s the ratio is 1 and becomes 0.
    // The mask and the reticle therefore never get a value of 1 or more from here.
    if (reloadFill_ >= 1) reloadFill_ = 0;
  } else {
    reloadFill_ = 0;
    // Raised on every frame without a reload, not just once when one ends, so listeners must bear
    // repeated calls. This panel's own listener simply sets the same fill and colour again.
    EventDispatcher::TriggerEvent(Texts::EventEndReloadBulllet);
  }
  if (dusk::Image* mask = ImgReloadWeaponMask.Get()) mask->SetFillAmount(reloadFill_);
  // The reticle gets the same value as the button mask, including the 0 of the idle state, so the
  // two displays stay in step.
  EventDispatcher::TriggerEvent(Texts::EventOnReticleReloadBullet, reloadFill_);
}

void BattleHUDPanel::HideLater(const dusk::Ref<dusk::SceneObject>& object, float seconds) {
  // The callback keeps its own copy of the reference and looks the object up only when the time
  // has passed, so an object destroyed meanwhile is skipped. The panel's handle goes along as the
  // timer's owner.
  TimerDelay::Schedule(seconds, dusk::Ref<dusk::Object>(this), [object] { SetShown(object, false); });
}

void BattleHUDPanel::OnHPLost() {
  if (!StaticDatas::OpenGreenBlood) return;
  // The group must be active before the cross-fade, since an animation on a hidden object never
  // runs. It is not hidden again here; InitImage does that for the next battle.
  if (dusk::SceneObject* hurt = GroupHurtEffect.Get(); hurt && !hurt->ActiveSelf()) hurt->SetActive(true);
  if (dusk::ClipAnimation* anim = HurtAnim.Get()) anim->Player().CrossFade("effects_UI_Hit", 0.1f);
}

void BattleHUDPanel::OnUpdateHP(int current, int max) {
  if (dusk::Text* text = TextPlayerHpValue.Get()) text->SetText(std::to_string(current) + "/" + std::to_string(max));
  // Both numbers become float before the division, because 50 / 200 in integers would be 0 instead
  // of 0.25. A maximum of 0 gives an empty bar.
  if (dusk::Image* fill = ImgPlayerHpFront.Get())
    fill->SetFillAmount(SafeFill(static_cast<float>(current), static_cast<float>(max)));
  // The setting is a fraction of the maximum and the comparison is strict: with a fraction of 0.25
  // and a maximum of 200, 49 warns and 50 cancels. Each update raises one of the two events, and
  // both come back to this panel's handlers, so every update below the limit starts the warning
  // clip again.
  if (static_cast<float>(current) < StaticDatas::LowHpAttackedWarning * static_cast<float>(max))
    EventDispatcher::TriggerEvent(Texts::EventLowHpAttackedWarning);
  else
    EventDispatcher::TriggerEvent(Texts::EventCancelLowHpWarning);
}

void BattleHUDPanel::OnHeadShot(int coins) {
  // Shown before its clip is played, as the clip would not run on a hidden group.
  SetShown(GroupHeadShot, true);
  Play(HeadShotAnim);
  if (dusk::Text* text = TextHeadKillCoin.Get()) text->SetText(dusk::Format(Texts::String_HeadKillExtraCoin(), coins));
  HideLater(GroupHeadShot, kHeadShotTipSeconds);
}

void BattleHUDPanel::OnChangeBattleArea() { Play(ChangeBattleAreaAnim); }

void BattleHUDPanel::OnGrenadeWhiteScreen() { Play(GrenadeWhiteScreenAnim); }

void BattleHUDPanel::OnShowBossWarning() {
  SetShown(BossWarning, true);
  PlaySound(Texts::SoundPathBossWarning, 1, kBossWarningRepeats);
  HideLater(BossWarning, kBossWarningSeconds);
}

void BattleHUDPanel::OnRescueSucceed(int buffId) {
  PlaySound(Texts::SoundPathAreaClear);
  SetShown(RescueSucceedTip, true);
  // Id 0 means a rescue without a reward, and an id with no data is treated the same way. Both
  // lead to the plain clip and the shorter 1.5 s, while a found buff gets the reward clip and 2 s.
  const BuffData* buff = buffId != 0 ? GameDataManager::FindBuffData(buffId) : nullptr;
  // Set in both cases, because an earlier rescue may have left the reward part visible.
  SetShown(RescueBuffReward, buff != nullptr);
  if (buff) {
    if (dusk::Image* icon = ImgRescueBuffIcon.Get()) icon->SetSprite(buff->Icon);
    if (dusk::Text* name = TextRescueBuffName.Get()) name->SetText(GameDataManager::GetText(buff->Name));
    if (dusk::Text* desc = TextRescueBuffDesc.Get()) desc->SetText(GameDataManager::GetText(buff->Desc));
    Play(RescueSucceedTipAnim, "GroupSurvival_Reward");
    HideLater(RescueSucceedTip, kRescueRewardSeconds);
  } else {
    Play(RescueSucceedTipAnim, "GroupSurvival");
    HideLater(RescueSucceedTip, kRescueTipSeconds);
  }
}

void BattleHUDPanel::OnRescueFailed() {
  SetShown(RescueFailedTip, true);
  HideLater(RescueFailedTip, kRescueTipSeconds);
}

void BattleHUDPanel::OnRescueLevelUp() {
  SetShown(RescueLevelUpTip, true);
  // Sent after the tip is active, and by name, so this code needs no knowledge of the component
  // that fills the tip in.
  if (dusk::SceneObject* tip = RescueLevelUpTip.Get()) tip->SendMessage("Init");
  HideLater(RescueLevelUpTip, kRescueLevelUpSeconds);
}

void BattleHUDPanel::OnLowHpAttackedWarning() {
  if (!StaticDatas::OpenGreenBlood) return;
  if (dusk::ClipAnimation* anim = LowHpAttackedAnim.Get()) {
    // Stopping first makes a new warning start the clip over, even when the previous run has not
    // finished.
    anim->Player().Stop();
    anim->Player().Play();
  }
}

void BattleHUDPanel::OnCancelLowHpWarning() {
  // The mask is made fully transparent by hand, because stopping the clip alone could leave it at
  // whatever alpha the clip had reached. Unlike the warning, the cancel ignores OpenGreenBlood, so
  // it clears the mask under either setting.
  if (dusk::Image* mask = ImgLowHpWarnMask.Get()) mask->SetColor(dusk::Color(0.7f, 0, 0.6f, 0));
  if (dusk::ClipAnimation* anim = LowHpAttackedAnim.Get()) anim->Player().Stop();
}

void BattleHUDPanel::OnStartReloadBullet() {
  // Emptied at once so that no old progress shows before the next frame step writes the new fill.
  // The dimmed background stays until OnEndReloadBullet makes it opaque again.
  if (dusk::Image* mask = ImgReloadWeaponMask.Get()) mask->SetFillAmount(0);
  if (dusk::Image* bg = ImgReloadWeaponBg.Get()) bg->SetColor(dusk::Color(1, 1, 1, 0.3f));
}

void BattleHUDPanel::OnEndReloadBullet() {
  if (dusk::Image* mask = ImgReloadWeaponMask.Get()) mask->SetFillAmount(0);
  if (dusk::Image* bg = ImgReloadWeaponBg.Get()) bg->SetColor(dusk::Color(1, 1, 1, 1));
}

void BattleHUDPanel::OnExitBattle() {
  for (auto& [id, row] : BuffTimerItemDic)
    if (BuffTimerItem* item = row.Get()) dusk::Destroy(item->Owner());
  // Cleared after the loop, since erasing entries one by one inside it would disturb the
  // iteration. Entries whose row is already gone are dropped here too.
  BuffTimerItemDic.clear();
}

// The payload comes by value: the bus checks the listener's exact signature.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void BattleHUDPanel::OnBuffTimerEnter(std::shared_ptr<DynamicBuffData> buff) {
  if (!buff) return;
  const int id = buff->StaticData.Id;
  // There is one row per static buff id: a second instance of the same buff takes over the live
  // row instead of adding another. An entry whose row has been destroyed falls through, and the
  // new row replaces it below.
  if (dusk::Ref<BuffTimerItem>* row = BuffTimerItemDic.Find(id); row && row->Get()) {
    (*row)->Init(buff, *this);
    return;
  }
  if (!BuffTimerItemPrefab) return;
  dusk::SceneObject& object = BuffTimerItemPrefab->Instantiate(dusk::Vec3(0), dusk::kIdentity, BuffTimerParent.Get());
  object.GetTransform().SetLocalPosition(dusk::Vec3(0));
  BuffTimerItem* item = object.GetComponent<BuffTimerItem>();
  // The object already exists in the scene at this point, so it has to be destroyed before
  // leaving; otherwise an empty row would stay under the parent with no table entry to remove it
  // by.
  if (!item) {
    dusk::log::Error("buff timer row template has no BuffTimerItem");
    dusk::Destroy(object);
    return;
  }
  item->Init(buff, *this);
  BuffTimerItemDic[id] = item;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param)
void BattleHUDPanel::OnBuffTimerExit(std::shared_ptr<DynamicBuffData> buff) {
  if (!buff) return;
  // Exits come from every actor: only the end of the very instance the row shows closes it.
  const int id = buff->StaticData.Id;
  // Instances are compared by address. If A opens the row for id 7 and B then takes it over, A's
  // exit finds B in the row and leaves it alone; only B's exit closes it.
  if (dusk::Ref<BuffTimerItem>* row = BuffTimerItemDic.Find(id))
    if (BuffTimerItem* item = row->Get(); item && item->Buff() == buff.get()) ExitBuffTimer(id, *item);
}

// The row is a reference to the component, not to the table entry, so erasing the entry first
// leaves it usable for the destroy call. Callers must not be iterating over BuffTimerItemDic, and
// must not use the row afterwards.
void BattleHUDPanel::ExitBuffTimer(int id, BuffTimerItem& row) {
  BuffTimerItemDic.Erase(id);
  dusk::Destroy(row.Owner());
}

void BattleHUDPanel::OnShowBuffUIEffect(int index, bool open) {
  if (index < 0 || index >= static_cast<int>(BuffUIEffects.size())) {
    dusk::log::Error("buff ui effect index out of length");
    return;
  }
  const dusk::Ref<dusk::SceneObject>& effect = BuffUIEffects[static_cast<size_t>(index)];
  // Hidden first even when it is to be opened, so an effect that is already visible is switched
  // off and on again and not left as it was.
  SetShown(effect, false);
  if (open) SetShown(effect, true);
}

// The two slot groups trade places: the normal one leaves as the temporary one enters.
// OnRecoverTempWeapon plays the same pair the other way round, so a change to one needs its mirror
// in the other.
void BattleHUDPanel::OnEquipTempWeapon() {
  PlaySlots(NormalSlotAnim, "WeaponSlotOut");
  PlaySlots(TempWeaponSlotAnim, "WeaponSlotIn");
}

void BattleHUDPanel::OnRecoverTempWeapon() {
  PlaySlots(NormalSlotAnim, "WeaponSlotIn");
  PlaySlots(TempWeaponSlotAnim, "WeaponSlotOut");
}

// The video badge and the free icon exclude each other; this handler and the next one switch both
// together so that the slot never shows the two at once.
void BattleHUDPanel::OnChangeSuperFireADIcon() {
  SetShown(SuperFireVideo, false);
  SetShown(SuperFireFree, true);
}

void BattleHUDPanel::OnChangeBackSuperFireADIcon() {
  SetShown(SuperFireVideo, true);
  SetShown(SuperFireFree, false);
}

}  // namespace duskline
