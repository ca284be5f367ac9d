#include "game/hud/GrenadeBar.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/characters/Actor.h"
#include "game/characters/CharacterMotor.h"
#include "game/core/AudioController.h"
#include "game/core/EventDispatcher.h"
#include "game/data/Texts.h"
#include "game/data/WeaponInfo.h"
#include "game/hud/ThirdPersonInput.h"
#include "game/meta/GuideManager.h"
#include "game/weapons/CharacterGrenade.h"

namespace duskline {

namespace {
constexpr int kEndlessCount = 99998;  // counts above it show the infinity sign
const dusk::Color kIconReady{1, 1, 1, 1};
const dusk::Color kIconEmpty{0.45f, 0.47f, 0.5f, 0.8f};  // greyed: no grenade left

void PlaySelectSound() {
  if (AudioController* audio = AudioController::Instance()) audio->SoundPlay(Texts::SoundPathOptionsSelect);
}
}  // namespace

void GrenadeBar::Describe(dusk::Schema<GrenadeBar>& s) {
  s.Inherit<PressButton>()
      .Field("HideWhenNone", &GrenadeBar::HideWhenNone)
      .Field("BackgroundRect", &GrenadeBar::BackgroundRect)
      .Field("Icon", &GrenadeBar::Icon)
      .Field("TextAmount", &GrenadeBar::TextAmount)
      .Field("ImgCancel", &GrenadeBar::ImgCancel);
}

std::string GrenadeBar::AmountText(int remain, int max) {
  if (remain > kEndlessCount) return "∞";
  return std::to_string(remain) + "/" + std::to_string(max);
}

void GrenadeBar::OnCreated() {
  EventDispatcher::AddEventListener(Texts::EventOnUpdateGrenade, EventListener(*this, &GrenadeBar::Init));
}

void GrenadeBar::OnDestroyed() {
  EventDispatcher::RemoveEventListener(Texts::EventOnUpdateGrenade, EventListener(*this, &GrenadeBar::Init));
}

void GrenadeBar::Init() {
  const CharacterMotor* motor = Motor.Get();
  const Actor* actor = motor ? motor->GetActor() : nullptr;
  if (!actor) return;
  cacheGrenadeController_ = actor->GrenadeController;
  const CharacterGrenade* grenades = cacheGrenadeController_.Get();
  const WeaponInfo* record = grenades ? grenades->WeaponInfo : nullptr;
  if (dusk::Image* icon = Icon.Get(); icon && record && !record->GrenadeIconPath.empty())
    icon->SetSprite(record->GrenadeIconPath);
}

void GrenadeBar::OnPress() {
  PlaySelectSound();
  CharacterMotor* motor = Motor.Get();
  if (!motor) return;
  if (motor->HasGrenadeInHand()) {
    isTakePress_ = false;
  } else {
    isTakePress_ = true;
    const CharacterGrenade* grenades = cacheGrenadeController_.Get();
    if (grenades && grenades->RemainCount > 0) motor->InputTakeGrenade();
  }
  GuideManager::Instance().OnGuideEvent(GuideEvent::OnClickGrenadeBtn);
}

void GrenadeBar::OnRelease() {
  PlaySelectSound();
  CharacterMotor* motor = Motor.Get();
  if (!motor || !motor->HasGrenadeInHand()) return;
  if (!isTakePress_) {
    motor->InputCancelGrenade();
    return;
  }
  // The grenade taken out by this press, dragged off the button and let go over the battle, flies at the
  // crosshair; let go on the button, it stays in hand for the aim pad.
  if (IsHighlighted()) return;
  const Actor* actor = motor->GetActor();
  if (ThirdPersonInput* input = actor ? actor->GetComponent<ThirdPersonInput>() : nullptr)
    input->ThrowGrenadeOnRelease();
}

void GrenadeBar::OnAfterFrame() {
  CharacterMotor* motor = Motor.Get();
  dusk::Image* icon = Icon.Get();
  // Two switches: the image is drawn while there is a motor (or always, unless HideWhenNone), and its object is
  // hidden while a grenade is in hand, when the cancel mark takes its place.
  if (const bool drawn = motor || !HideWhenNone; icon && icon->Enabled() != drawn) icon->SetEnabled(drawn);
  if (!motor) return;
  if (const CharacterGrenade* grenades = cacheGrenadeController_.Get()) {
    if (grenades->RemainCount != cacheCurrentGrenadeAmount_ || grenades->MaxCount != cacheMaxGrenadeAmount_) {
      cacheCurrentGrenadeAmount_ = grenades->RemainCount;
      cacheMaxGrenadeAmount_ = grenades->MaxCount;
      if (dusk::Text* text = TextAmount.Get())
        text->SetText(AmountText(cacheCurrentGrenadeAmount_, cacheMaxGrenadeAmount_));
      // With none left a tap takes nothing in hand: the button says so before it is tapped.
      if (icon) icon->SetColor(cacheCurrentGrenadeAmount_ > 0 ? kIconReady : kIconEmpty);
    }
  }
  const bool inHand = motor->HasGrenadeInHand();
  if (inHand != cacheIsUsing_) {
    cacheIsUsing_ = inHand;
    if (dusk::SceneObject* cancel = ImgCancel.Get()) cancel->SetActive(inHand);
    if (icon) icon->Owner().SetActive(!inHand);
  }
}

}  // namespace duskline
