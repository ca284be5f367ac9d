/*
 * Runs the prize wheel from the rewarded video to the payout. Enabling the wheel requests a video
 * at once, so Init has to set the origin and base amounts beforehand. The video's reward callback
 * draws the prize, the Spin routine turns the disc to it, and RewardPlayer raises the payout when
 * the disc stops or the wheel is hidden mid-spin. Three flags hold the state: spinning while the
 * disc turns, rewardOwed_ while a drawn prize is unpaid, closing_ during the closing clip. Apart
 * from this, a check on each frame works out pointer contacts for sounds and lights.
 */
#include "game/meta/rewards/SpinWheel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/animation/ClipAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameRandom.h"
#include "game/data/GameDataManager.h"
#include "game/data/Texts.h"
#include "game/data/UserData.h"
#include "game/meta/Saturate.h"
#include "game/meta/WeaponScreens.h"
#include "game/meta/rewards/RewardFlyTo.h"
#include "game/services/GameHelperAds.h"
#include "game/services/GameHelperAnalytics.h"

namespace duskline {
namespace {

constexpr int kVoices = 5;
constexpr float kBackDelay = 1.8f;   // Scaled seconds from the stop to the back button.
constexpr float kHideDelay = 0.5f;   // Scaled seconds of the closing clip.
constexpr float kBlinkStep = 0.15f;  // Seconds lit, then unlit, of the won slice.
constexpr int kBlinks = 8;
constexpr float kPegReach = 4;  // Degrees either side of the pointer within which a peg touches it.
const char* const kMethod = "转盘多倍";

struct OriginNames {
  std::string_view request, reward, placement;
};

// Any origin other than LevelWin gets the second set of names; OnClickStartSpin has already turned
// away values that are neither of the two.
OriginNames NamesOf(SpinOrigin origin) {
  if (origin == SpinOrigin::LevelWin)
    return {Texts::StatisticsEventStartSpinVideo, Texts::StatisticsEventStartSpinVideoSucceed,
            Texts::VideoParameterStartSpin};
  return {Texts::StatisticsEventCollectionDiamondStartSpinVideo,
          Texts::StatisticsEventCollectionDiamondStartSpinVideoSucceed,
          Texts::VideoParameterCollectionDiamondStartSpin};
}

/// Degrees between two directions in the disc's plane, 0 to 180.
float AngleBetween(dusk::Vec3 a, dusk::Vec3 b) {
  float la = std::hypot(a.x, a.y), lb = std::hypot(b.x, b.y);
  // A zero-length vector has no direction. The answer 180 is the farthest possible, so such a
  // slice or peg never counts as being at the pointer.
  if (la <= 0 || lb <= 0) return 180;
  // Rounding can push the quotient slightly past 1, for which acos would return NaN.
  float c = std::clamp((a.x * b.x + a.y * b.y) / (la * lb), -1.0f, 1.0f);
  return std::acos(c) * 57.29578f;
}

}  // namespace

void SpinWheel::Describe(dusk::Schema<SpinWheel>& schema) {
  schema.Inherit<WheelBody>()
      .Field("pointHitSound", &SpinWheel::pointHitSound)
      .Field("animationCurve", &SpinWheel::animationCurve)
      .Field("DiamondEffectPoint", &SpinWheel::DiamondEffectPoint)
      .Field("MessagePanel", &SpinWheel::MessagePanel)
      .Field("MessageImgSkill", &SpinWheel::MessageImgSkill)
      .Field("MessageImgDiamond", &SpinWheel::MessageImgDiamond)
      .Field("MessageImgCannon", &SpinWheel::MessageImgCannon)
      .Field("MessageTextContent", &SpinWheel::MessageTextContent)
      .Field("TextNext", &SpinWheel::TextNext)
      .Field("BtnBack", &SpinWheel::BtnBack)
      .Field("TextTrialCannon", &SpinWheel::TextTrialCannon)
      .Field("EffectReward", &SpinWheel::EffectReward)
      .Field("ImgTrial", &SpinWheel::ImgTrial)
      .Message("OnClickStartSpin", &SpinWheel::OnClickStartSpin)
      .Message("OnClickBack", &SpinWheel::OnClickBack)
      .Message("OnClickGetReward", &SpinWheel::OnClickGetReward)
      .Message("OnThemeChanged", &SpinWheel::OnThemeChanged);
}

void SpinWheel::OnCreated() {
  instance_ = this;
  WeaponScreens::SetText(TextNext, GameDataManager::GetText("下一步"));
  const SpinWheelSetup* setup = SpinWheelSetup::Instance();
  LoadSkins(setup ? static_cast<int>(setup->theme) : -1);
  SetupWheel();
}

void SpinWheel::OnDestroyed() {
  // Another wheel may have registered itself since, and its entry must survive this one's
  // destruction.
  if (instance_.Get() == this) instance_.Reset();
}

void SpinWheel::SetupWheel() {
  spinning = false;
  SetupDisc();
  audSource.clear();
  // Several sources let the clicks of pegs in quick succession overlap. A source that could not be
  // added is skipped, so the list may be shorter than kVoices.
  for (int i = 0; i < kVoices; ++i) {
    auto* source = Owner().AddComponent<dusk::AudioSource>();
    if (!source) continue;
    source->Clip = pointHitSound;
    source->Loop = false;
    audSource.emplace_back(source);
  }
  WeaponScreens::SetActive(MessageImgDiamond, false);
  WeaponScreens::SetActive(MessageImgSkill, false);
  WeaponScreens::SetActive(MessageImgCannon, false);
  WeaponScreens::SetActive(MessagePanel, false);
  if (UsableSlices() == 0) dusk::log::Error("SpinWheel: no usable setup; the wheel stays idle");
}

void SpinWheel::SetWheelTheme(int index) {
  LoadSkins(index);
  ApplyFrameSprites();
}

void SpinWheel::Init(int baseCoin, int baseDiamond, std::function<void()> onClose, SpinOrigin origin) {
  BaseCoin = baseCoin;
  BaseDiamond = baseDiamond;
  originFrom = origin;
  // An empty callback keeps the one set earlier, and closing does not clear it, so it runs on
  // later closes as well.
  if (onClose) OnClose = std::move(onClose);
}

void SpinWheel::OnEnabled() {
  // Must be reset before the spin request below, which refuses to start while the wheel is
  // closing.
  closing_ = false;
  WheelAnimation(true);
  // The player can leave until a spin really starts; StartSpin takes the button away.
  WeaponScreens::SetActive(BtnBack, true);
  WeaponScreens::SetActive(TextTrialCannon, false);
  OnClickStartSpin();
}

void SpinWheel::OnDisabled() {
  WheelAnimation(false);
  // Hidden mid-spin, its routine ends with it: the wheel stops where it was going and pays what it drew.
  if (spinning) {
    // Cleared here because the routine that would have done so is gone; left set, it would block
    // the next spin and the back button.
    spinning = false;
    SetDiscAngle(spinTarget_);
    RewardPlayer();
  }
}

int SpinWheel::UsableSlices() const {
  const SpinWheelSetup* setup = SpinWheelSetup::Instance();
  if (!setup) return 0;
  // The smaller count wins: eight rewards on a disc of six slices leave six to draw from, so a
  // draw always has both a reward and a place in the slice list.
  return static_cast<int>(std::min(setup->rewarItem.size(), chunkSlices.size()));
}

// The slice's own angle plus whole turns, so the turns do not change where the disc stops. With 45
// degrees per item, slice 3, speed 2 and 4 seconds it is 135 + 2880 = 3015, which rests at 135.
float SpinWheel::TargetAngle(int slice, int seconds) const {
  const SpinWheelSetup* setup = SpinWheelSetup::Instance();
  int speed = setup ? setup->speed : 0;
  return anglePerItem * static_cast<float>(slice) + static_cast<float>(speed) * static_cast<float>(seconds) * 360.0f;
}

void SpinWheel::OnClickStartSpin() {
  // A prize still owed blocks a new request just as a turning disc does, because the next draw
  // would overwrite SelectedReward.
  if (spinning || rewardOwed_ || closing_ || GameHelper::RewardVideoPending()) return;
  if (originFrom != SpinOrigin::LevelWin && originFrom != SpinOrigin::CollectionDiamond) return;
  // A video is never asked for a spin that could not pay.
  if (UsableSlices() == 0) return;
  OriginNames names = NamesOf(originFrom);
  GameHelper::LogEvent(names.request, {{"level", UserData::AdditionalLevel}});
  dusk::Ref<SpinWheel> self(this);
  GameHelper::PlayRewardVideo(
      [self](const QuollixPlacement* placement) {
        if (SpinWheel* wheel = self.Get()) wheel->OnVideoReward(placement);
      },
      [self] {
        if (SpinWheel* wheel = self.Get()) wheel->OnVideoEnd();
      },
      [self](const QuollixError& error) {
        if (SpinWheel* wheel = self.Get()) wheel->OnVideoFailed(error);
      },
      names.placement, WeaponScreens::CurrentMapId(), dusk::Ref<dusk::Component>(this));
}

void SpinWheel::OnVideoReward(const QuollixPlacement*) {
  EventDispatcher::TriggerEvent(Texts::EventShowLoading, false);
  // A callback that arrives while a drawn prize is pending is ignored, so it cannot replace the
  // draw.
  if (spinning || rewardOwed_) return;
  GameHelper::LogEvent(NamesOf(originFrom).reward, {{"level", UserData::AdditionalLevel}});
  StartSpin();
}

void SpinWheel::OnVideoEnd() { EventDispatcher::TriggerEvent(Texts::EventShowLoading, false); }

// Nothing has been drawn at this point, so the wheel stays idle and the player may try again or go
// back.
void SpinWheel::OnVideoFailed(const QuollixError&) {
  EventDispatcher::TriggerEvent(Texts::EventShowLoading, false);
  WeaponScreens::ShowVideoFailed();
}

void SpinWheel::StartSpin() {
  int slices = UsableSlices();
  const SpinWheelSetup* setup = SpinWheelSetup::Instance();
  if (slices == 0 || !setup || !Owner().ActiveInHierarchy()) return;
  randomTime = GameRandom().Range(setup->spinDurationMin, setup->spinDurationMax);
  // The prize is settled here, before the disc moves; the spin only plays towards it. The upper
  // bound is exclusive, so six slices give 0 to 5.
  SelectedReward = GameRandom().Range(0, slices);
  float target = TargetAngle(SelectedReward, randomTime);
  // Kept for OnDisabled, which puts the disc straight at this angle if the spin is cut short.
  spinTarget_ = target;
  WheelAnimation(false);
  // Both flags are set before the routine starts: RewardPlayer pays nothing unless the prize is
  // marked as owed, and OnDisabled settles the spin only while spinning is set.
  rewardOwed_ = true;
  spinning = true;
  StartRoutine(Spin(static_cast<float>(randomTime), target));
  WeaponScreens::SetActive(BtnBack, false);
}

dusk::Routine SpinWheel::Spin(float duration, float target) {
  spinning = true;
  float start = DiscAngle();
  // The disc moves from wherever it last stopped, and the curve maps the share of time gone to a
  // share of this distance. From 135 to 3015, a curve value of 0.5 puts it at 1575.
  float delta = target - start;
  // A duration of 0 skips the loop altogether, so the division inside never sees it.
  for (float elapsed = 0; elapsed < duration; elapsed += dusk::GameTime().deltaTime) {
    SetDiscAngle(start + delta * animationCurve.Evaluate(elapsed / duration));
    co_await dusk::NextFrame();
  }
  // The loop leaves off before the full duration is reached, so the exact end angle is set here,
  // whatever value the curve ends on.
  SetDiscAngle(start + delta);
  ShowReward();
  spinning = false;
  // If the wheel is hidden during this wait the routine ends with it, and OnEnabled brings the
  // button back.
  co_await dusk::Seconds(kBackDelay);
  WeaponScreens::SetActive(BtnBack, true);
}

void SpinWheel::ShowReward() {
  dusk::log::Info("You have won {}", SelectedReward);
  // An earlier blink still running would switch lights against the new one.
  StopRoutine(anim3);
  anim3 = StartRoutine(BlinkWon(SelectedReward));
  RewardPlayer();
}

dusk::Routine SpinWheel::BlinkWon(int slice) {
  auto lit = [this, slice](bool on) {
    if (slice < static_cast<int>(chunkSlices.size()))
      if (ChunkSlice* s = chunkSlices[slice].Get()) s->SetLit(on);
  };
  // Eight rounds of 0.15 seconds lit and 0.15 unlit take 2.4 seconds, after which the slice is
  // left lit.
  for (int i = 0; i < kBlinks; ++i) {
    lit(true);
    co_await dusk::Seconds(kBlinkStep);
    lit(false);
    co_await dusk::Seconds(kBlinkStep);
  }
  lit(true);
}

void SpinWheel::RewardPlayer() {
  if (!rewardOwed_) return;
  // Cleared before the payout events go out, so a listener that hides the wheel or another call to
  // this method cannot pay the prize twice.
  rewardOwed_ = false;
  const SpinWheelSetup* setup = SpinWheelSetup::Instance();
  // The setup is fetched again at payout, so the drawn index is checked against the list as it is
  // now.
  if (!setup || SelectedReward < 0 || SelectedReward >= static_cast<int>(setup->rewarItem.size())) return;
  const RewardItem& item = setup->rewarItem[SelectedReward];
  int q = item.rewardQuantity;
  // The flight is optional and depends on the effect point; the event that carries the amount is
  // raised either way.
  auto pay = [this](bool coins, int amount) {
    if (dusk::SceneObject* from = DiamondEffectPoint.Get())
      RewardFlyTo::Menu(*from, coins ? DiamondSpawnerType::Coin : DiamondSpawnerType::Diamond);
    EventDispatcher::TriggerEvent(coins ? Texts::EventSpinRewardCoin : Texts::EventSpinRewardDiamond, amount,
                                  std::string(kMethod));
  };
  switch (item.rewardType) {
    case RewardType::Diamond: pay(false, q); break;
    case RewardType::Coin: pay(true, q); break;
    case RewardType::DiamondRatio: pay(false, SaturatedMul(BaseCoin, q)); break;
    case RewardType::BonusRatio:
      // One slice can pay both currencies: bases of 200 coins and 5 diamonds at quantity 3 give
      // 600 and 15. A base of 0 raises neither an event nor a flight for its currency.
      if (BaseCoin > 0) pay(true, SaturatedMul(BaseCoin, q));
      if (BaseDiamond > 0) pay(false, SaturatedMul(BaseDiamond, q));
      break;
    default: break;
  }
}

void SpinWheel::OnClickGetReward() {
  // Does nothing if the prize was already paid when the disc stopped; the tap then just hides the
  // message.
  RewardPlayer();
  WeaponScreens::SetActive(MessagePanel, false);
}

void SpinWheel::OnClickBack() {
  // The close waits for the video that pays for a spin, as the other screens' buttons do: a wheel closed under it
  // would lose the spin the player watched for. A closing wheel asks for no further video.
  if (spinning || closing_ || GameHelper::RewardVideoPending()) return;
  // Set before the clip and the callback, so further taps during the closing half second have no
  // effect.
  closing_ = true;
  if (auto* clip = Owner().GetComponent<dusk::ClipAnimation>()) clip->Player().Play("PanelClose");
  StartRoutine(HideLater());
  if (OnClose) {
    // Called through a copy, because the callback may reach Init and replace OnClose while it is
    // still running.
    std::function<void()> close = OnClose;
    close();
  }
}

dusk::Routine SpinWheel::HideLater() {
  co_await dusk::Seconds(kHideDelay);
  Owner().SetActive(false);
}

void SpinWheel::HitStart(dusk::Image& image) {
  // The first idle source plays the click. With all of them busy the hit is silent, but the sprite
  // below still changes.
  for (const auto& ref : audSource) {
    dusk::AudioSource* source = ref.Get();
    if (source && !source->IsPlaying()) {
      source->Play();
      break;
    }
  }
  if (pointSp.size() > 1 && pointSp[1]) image.SetSprite(pointSp[1]);
}

void SpinWheel::HitEnd(dusk::Image& image) {
  if (!pointSp.empty() && pointSp[0]) image.SetSprite(pointSp[0]);
}

void SpinWheel::OnFrame() { UpdateContacts(); }

// Finds contacts by comparing angles around the disc's centre, then acts on the differences from
// the previous frame: pegs that left, pegs that arrived, and a change of slice.
void SpinWheel::UpdateContacts() {
  dusk::SceneObject* disc = chunksParent.Get();
  dusk::Image* arrow = arrowBgSpRend.Get();
  if (!disc || !arrow) return;
  dusk::Vec3 centre = disc->GetTransform().Position();
  dusk::Vec3 pointer = arrow->Owner().GetTransform().Position() - centre;

  std::vector<dusk::Ref<dusk::Image>> touching;
  ChunkSlice* under = nullptr;
  for (const auto& ref : chunkSlices) {
    ChunkSlice* slice = ref.Get();
    if (!slice) continue;
    // The first slice whose up direction lies within half a slice of the pointer is taken: at 45
    // degrees per item, within 22.5. Exactly on a border neither neighbour matches, and under may
    // stay null.
    if (!under && AngleBetween(slice->Owner().GetTransform().Up(), pointer) < anglePerItem / 2) under = slice;
    for (const auto& pegRef : slice->pointCollider) {
      PointCollider* peg = pegRef.Get();
      dusk::Image* image = peg ? peg->pointSprite.Get() : nullptr;
      if (image && AngleBetween(peg->Owner().GetTransform().Position() - centre, pointer) < kPegReach)
        touching.emplace_back(image);
    }
  }
  auto contains = [](const std::vector<dusk::Ref<dusk::Image>>& list, const dusk::Image* image) {
    return std::any_of(list.begin(), list.end(), [image](const auto& r) { return r.Get() == image; });
  };
  // A peg found in both frames is in neither difference, so it clicks once per pass however many
  // frames the contact lasts.
  for (const auto& ref : touchedPegs_)
    if (dusk::Image* image = ref.Get(); image && !contains(touching, image)) HitEnd(*image);
  for (const auto& ref : touching)
    if (dusk::Image* image = ref.Get(); image && !contains(touchedPegs_, image)) HitStart(*image);
  touchedPegs_ = std::move(touching);

  // Lights change only when the slice does. Once the disc rests this leaves them alone, and
  // BlinkWon can blink the won slice undisturbed.
  if (sliceUnderPointer_.Get() != under) {
    if (ChunkSlice* left = sliceUnderPointer_.Get()) left->SetLit(false);
    if (under) under->SetLit(true);
    sliceUnderPointer_ = under;
  }
}

void SpinWheelSimple::Describe(dusk::Schema<SpinWheelSimple>& schema) { schema.Inherit<WheelBody>(); }

// Calls SetupDisc directly instead of SpinWheel's SetupWheel, so it adds no audio sources and
// requests no video.
void SpinWheelSimple::OnCreated() {
  const SpinWheelSetup* setup = SpinWheelSetup::Instance();
  LoadSkins(setup ? static_cast<int>(setup->theme) : -1);
  SetupDisc();
}

}  // namespace duskline
