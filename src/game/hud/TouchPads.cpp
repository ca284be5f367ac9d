/*
 * Turns touches on the battle HUD into aim and fire commands on the current player's
 * ThirdPersonInput. Pointer events set a pad's pressed state and, during play, the fire-ready
 * flag, while aim angles change only in the per-frame step. TouchAim measures the pointer's
 * movement itself; the sticks store the latest drag delta in OnDrag and spend it in ApplyDrag.
 * Lifting the finger from a stick ends in Recenter, which clears the press, the drag and the
 * delta. The player's input is looked up anew at each use, so no pad keeps a pointer to it.
 */
#include "game/hud/TouchPads.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/battle/GameWorld.h"
#include "game/characters/Actor.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameHelper.h"
#include "game/data/Texts.h"
#include "game/hud/BattleHUDPanel.h"
#include "game/hud/HudGeometry.h"
#include "game/hud/ThirdPersonInput.h"
#include "game/meta/GameMenu.h"
#include "game/meta/GuideManager.h"

namespace duskline {

namespace {
constexpr float kKnobRadiusShare = 0.6f;  // of the knob's width
constexpr float kStickPressedAlpha = 0.15f;
constexpr float kStickRestAlpha = 0.1f;
constexpr float kLookPressedAlpha = 0.5f;
constexpr float kLookRestAlpha = 0.3f;
}  // namespace

// The world, the player or the component may each be missing, and all three cases give null; the
// callers here test the result before using it.
ThirdPersonInput* CurrentPlayerInput() {
  GameWorld* world = GameWorld::Instance();
  Actor* player = world ? world->CurrentPlayer.Get() : nullptr;
  return player ? player->Owner().GetComponent<ThirdPersonInput>() : nullptr;
}

bool IsPlayingState() {
  const GameMenu* menu = GameMenu::Instance();
  return menu && menu->state == GameState::Playing;
}

// ---- TouchAim

void TouchAim::Describe(dusk::Schema<TouchAim>&) {}

void TouchAim::OnPointerDown(dusk::PointerEvent& event) {
  if (!IsPlayingState()) return;
  isPressed = previousMouseDown_ = true;
  if (ThirdPersonInput* input = CurrentPlayerInput()) input->IsFireReady = true;
  // The first frame measures from here. Without this the first step would run from the zero point
  // left by the last release and swing the view.
  previousMousePosition_ = event.position;
  if (GuideManager::Instance().IsGuiding) GuideManager::Instance().OnGuideEvent(GuideEvent::EnterFire);
}

void TouchAim::OnFrame() {
  if (!IsPlayingState()) {
    // A press does not outlive the Playing state: with previousMouseDown_ cleared, the finger must
    // go down again before aiming resumes.
    if (isPressed) isPressed = previousMouseDown_ = false;
    return;
  }
  if (!previousMouseDown_) return;
  const dusk::Vec2 position = dusk::UiSystem::Get().Pointer().Position();
  if (position.x == previousMousePosition_.x && position.y == previousMousePosition_.y) return;
  // A pointer that went from (100, 200) to (104, 197) passes (4, -3). The position is stored below
  // even without a player, so movement made meanwhile is not applied later as one jump.
  if (ThirdPersonInput* input = CurrentPlayerInput()) input->UpdateAimAngles(position - previousMousePosition_);
  previousMousePosition_ = position;
}

void TouchAim::OnPointerUp(dusk::PointerEvent& event) {
  if (!IsPlayingState()) return;
  isPressed = previousMouseDown_ = false;
  if (ThirdPersonInput* input = CurrentPlayerInput()) input->IsFireReady = false;
  previousMousePosition_ = dusk::Vec2(0);
  if (GameMenu* menu = GameMenu::Instance()) menu->CheckCancelGrenade(event.position);
}

// A press held when the pad is disabled is dropped, so aiming after it is enabled again waits for
// a new OnPointerDown.
void TouchAim::OnDisabled() {
  isPressed = previousMouseDown_ = false;
  previousMousePosition_ = dusk::Vec2(0);
}

// ---- Sticks

void TouchStick::SetAlpha(float alpha) {
  if (dusk::CanvasGroup* group = Group.Get()) group->Alpha = alpha;
}

void TouchStick::OnDrag(dusk::PointerEvent& event) {
  // Recenter can also come from an event while the finger is still down; the rest of that drag is
  // then ignored until the next press.
  if (!isPressed) return;
  dusk::RectTransform* base = TouchJoystick.Get();
  dusk::Vec2 local{0};
  if (base && HudGeometry::ScreenToLocal(*base, event.position, local)) {
    // Only the knob is limited, not the aim delta. With a radius of 60, a point at (90, 120) has
    // length 150 and becomes (36, 48). A zero vector is never normalized, since its length cannot
    // exceed the radius.
    if (dusk::Length(local) > mRadius_) local = dusk::Normalize(local) * mRadius_;
    if (dusk::RectTransform* knob = thumb.Get()) knob->SetAnchoredPosition(local);
  }
  // Stays set until Recenter, so ApplyDrag goes on writing the fire-ready flag on frames where the
  // finger rests.
  isDragging = true;
  mouseDelta = event.delta;  // replaces an earlier delta of the same frame
}

void TouchStick::ApplyDrag(bool fireReady) {
  ThirdPersonInput* input = CurrentPlayerInput();
  if (!input || !isDragging || !IsPlayingState()) return;
  input->IsFireReady = fireReady;
  input->UpdateAimAngles(mouseDelta);
  // Without this a frame that brings no drag event would turn the view by the last delta again.
  mouseDelta = dusk::Vec2(0);
}

void TouchJoystickParent::Describe(dusk::Schema<TouchJoystickParent>& s) {
  s.Field("Group", &TouchJoystickParent::Group)
      .Field("TouchJoystick", &TouchJoystickParent::TouchJoystick)
      .Field("thumb", &TouchJoystickParent::thumb);
}

void TouchJoystickParent::OnCreated() {
  if (dusk::RectTransform* knob = thumb.Get()) mRadius_ = kKnobRadiusShare * knob->Size().x;
  // Must be read before the Recenter call below, which moves the base to defaultPos_.
  if (dusk::RectTransform* base = TouchJoystick.Get()) defaultPos_ = base->GetTransform().LocalPosition();
  Recenter();
  EventDispatcher::AddEventListener(Texts::EventTouchJoystickRecenter,
                                    EventListener(*this, &TouchJoystickParent::Recenter));
  EventDispatcher::AddEventListener(Texts::EventCloseChangeScenesLoading,
                                    EventListener(*this, &TouchJoystickParent::Recenter));
}

// Removes the same event and method pairs that OnCreated added, so no listener refers to this
// component once it is gone.
void TouchJoystickParent::OnDestroyed() {
  EventDispatcher::RemoveEventListener(Texts::EventTouchJoystickRecenter,
                                       EventListener(*this, &TouchJoystickParent::Recenter));
  EventDispatcher::RemoveEventListener(Texts::EventCloseChangeScenesLoading,
                                       EventListener(*this, &TouchJoystickParent::Recenter));
}

void TouchJoystickParent::OnPointerDown(dusk::PointerEvent& event) {
  SetAlpha(kStickPressedAlpha);
  auto* pad = Owner().GetComponent<dusk::RectTransform>();
  dusk::RectTransform* base = TouchJoystick.Get();
  dusk::Vec2 local{0};
  // The finger's point is converted into the pad's own space and carries only x and y, so the
  // depth comes from the rest position. If the conversion fails, the base stays where it is.
  if (pad && base && HudGeometry::ScreenToLocal(*pad, event.position, local))
    base->GetTransform().SetLocalPosition(dusk::Vec3(local, defaultPos_.z));
  isPressed = true;
  downTime = GameHelper::GameTime();
  if (IsPlayingState())
    if (ThirdPersonInput* input = CurrentPlayerInput()) input->IsFireReady = true;
}

// OnDrag needs a press and Recenter clears both flags together, so fire-ready stays up for as long
// as a drag is being applied.
void TouchJoystickParent::OnFrame() { ApplyDrag(isPressed); }

// Reached from OnCreated, from the release and from both events. It only writes rest values, so
// repeated calls end in the same state.
void TouchJoystickParent::Recenter() {
  isPressed = isDragging = false;
  mouseDelta = dusk::Vec2(0);
  if (dusk::RectTransform* base = TouchJoystick.Get()) base->GetTransform().SetLocalPosition(defaultPos_);
  if (dusk::RectTransform* knob = thumb.Get()) knob->SetAnchoredPosition(dusk::Vec2(0));
  SetAlpha(kStickRestAlpha);
  if (IsPlayingState())
    if (ThirdPersonInput* input = CurrentPlayerInput()) input->IsFireReady = false;
}

void TouchJoyLookAround::Describe(dusk::Schema<TouchJoyLookAround>& s) {
  s.Field("Group", &TouchJoyLookAround::Group)
      .Field("TouchJoystick", &TouchJoyLookAround::TouchJoystick)
      .Field("thumb", &TouchJoyLookAround::thumb);
}

// Until this has run mRadius_ is 0, and OnDrag would hold the knob at the centre.
void TouchJoyLookAround::Init() {
  if (dusk::RectTransform* knob = thumb.Get()) mRadius_ = kKnobRadiusShare * knob->Size().x;
}

void TouchJoyLookAround::OnPointerDown(dusk::PointerEvent&) {
  SetAlpha(kLookPressedAlpha);
  isPressed = true;
  downTime = GameHelper::GameTime();
  if (!IsPlayingState()) return;
  ThirdPersonInput* input = CurrentPlayerInput();
  if (!input) return;
  const BattleHUDPanel* hud = BattleHUDPanel::Instance();
  // With the look-around mode open, a press marks the input as looking and lowers fire-ready;
  // otherwise this stick fires like the other one.
  if (hud && hud->IsLookAround) {
    input->IsSignLookAround = true;
    input->IsFireReady = false;
  } else {
    input->IsFireReady = true;
  }
}

// IsSignLookAround is read on every frame, so clearing it during a drag lets the following frames
// raise fire-ready.
void TouchJoyLookAround::OnFrame() {
  const ThirdPersonInput* input = CurrentPlayerInput();
  ApplyDrag(isPressed && input && !input->IsSignLookAround);
}

// The base is not moved back because OnPointerDown never moves it here. IsSignLookAround is not
// cleared either; the HUD is told of the release through UpdateSignLookState.
void TouchJoyLookAround::Recenter() {
  isPressed = isDragging = false;
  mouseDelta = dusk::Vec2(0);
  if (dusk::RectTransform* knob = thumb.Get()) knob->SetAnchoredPosition(dusk::Vec2(0));
  SetAlpha(kLookRestAlpha);
  if (IsPlayingState())
    if (BattleHUDPanel* hud = BattleHUDPanel::Instance()) hud->UpdateSignLookState();
}

}  // namespace duskline
