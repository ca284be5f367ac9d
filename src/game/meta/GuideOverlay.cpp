/*
 * Drives a tutorial spotlight and turns overlay taps into guide events. Point picks the target and
 * measures it through Place, which sets the hole's centre and radii, the four blockers and the
 * hint card. OnFrame then measures again and eases the radius from the starting circle to the
 * target's, and Apply hands the result to the image's material. The button and catcher components
 * keep no state and forward their messages to GuideManager.
 */
#include "game/meta/GuideOverlay.h"

#include <algorithm>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/Texts.h"
#include "game/meta/GuideManager.h"

namespace duskline {

void Guide::Describe(dusk::Schema<Guide>& schema) {
  schema.Field("Hint", &Guide::Hint)
      .Field("Top", &Guide::Top)
      .Field("Bottom", &Guide::Bottom)
      .Field("Left", &Guide::Left)
      .Field("Right", &Guide::Right);
}

// Place must run before the radius is reset, because it computes startRadius_ from the new centre.
// Zeroing the velocity keeps the speed of an earlier closing out of this one.
void Guide::Point(dusk::SceneObject* target) {
  image_ = Owner().GetComponent<dusk::Image>();
  target_ = target;
  Place();
  radius_ = startRadius_;
  velocity_ = 0;
  Apply();
}

void Guide::Place() {
  dusk::SceneObject* canvasObject = dusk::World::Get().Find("GuideCanvas");
  dusk::RectTransform* canvas = canvasObject ? canvasObject->GetComponent<dusk::RectTransform>() : nullptr;
  // Without the canvas, the centre, radii and blockers keep their last values.
  if (!canvas) return;
  const dusk::UiRect screen = canvas->Rect();
  dusk::SceneObject* target = target_.Get();
  dusk::RectTransform* rect = target ? target->GetComponent<dusk::RectTransform>() : nullptr;
  if (rect) {
    dusk::Vec3 corners[4];
    rect->WorldCorners(corners);
    const dusk::Vec2 bottomLeft = canvas->WorldToLocal(corners[0]);
    const dusk::Vec2 topRight = canvas->WorldToLocal(corners[2]);
    center_ = (bottomLeft + topRight) * 0.5f;
    // Half the diagonal, so the circle passes through the rectangle's corners: a 300 by 400
    // control gives 250.
    targetRadius_ = glm::length(topRight - bottomLeft) * 0.5f;
    Frame(screen, {glm::min(bottomLeft, topRight), glm::max(bottomLeft, topRight)});
    PlaceHint(screen);
  } else {
    center_ = screen.Center();
    targetRadius_ = 0;
    Frame(screen, {center_, center_});
  }
  const dusk::Vec2 screenCorners[4] = {
      screen.min, {screen.min.x, screen.max.y}, screen.max, {screen.max.x, screen.min.y}};
  // The distance to the farthest screen corner is the smallest radius that leaves the whole screen
  // clear. On a 1600 by 1200 screen with the hole in the middle it is 1000.
  startRadius_ = 0;
  for (dusk::Vec2 corner : screenCorners) startRadius_ = std::max(startRadius_, glm::length(corner - center_));
}

void Guide::PlaceHint(const dusk::UiRect& screen) {
  dusk::RectTransform* hint = Hint.Get();
  if (!hint) return;
  // Above the hole when the card fits there, else below it; a hole too large for either keeps the card in place.
  const float half = hint->Size().y * 0.5f;
  // Both values are the card's centre. With the hole at y 300, radius 100 and a card 200 high,
  // above is 530 and its top edge 630; if the screen ends at 540, the card goes to 70 instead.
  const float above = center_.y + targetRadius_ + HintGap + half;
  const float below = center_.y - targetRadius_ - HintGap - half;
  if (above + half <= screen.max.y) {
    hint->SetAnchoredPosition({0, above});
  } else if (below - half >= screen.min.y) {
    hint->SetAnchoredPosition({0, below});
  }
}

void Guide::Frame(const dusk::UiRect& screen, const dusk::UiRect& hole) {
  // Without a hole the bottom blocker covers the whole screen.
  const bool none = hole.Size().x <= 0 || hole.Size().y <= 0;
  // Collapsing the hole onto the top right corner stretches Bottom over the full screen and leaves
  // the other three with no height.
  const dusk::UiRect h = none ? dusk::UiRect{screen.max, screen.max} : hole;
  auto place = [](const dusk::Ref<dusk::RectTransform>& blocker, dusk::Vec2 min, dusk::Vec2 max) {
    dusk::RectTransform* rect = blocker.Get();
    if (!rect) return;
    // Canvas coordinates start at the centre, so a centred anchor and a bottom left pivot let min
    // serve directly as the position.
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetPivot({0, 0});
    rect->SetAnchoredPosition(min);
    // A hole reaching past the screen's edge would give a negative size; it becomes zero.
    rect->SetSize(glm::max(max - min, dusk::Vec2(0)));
  };
  place(Bottom, screen.min, {screen.max.x, h.min.y});
  place(Top, {screen.min.x, h.max.y}, screen.max);
  place(Left, {screen.min.x, h.min.y}, {h.min.x, h.max.y});
  place(Right, {h.max.x, h.min.y}, {screen.max.x, h.max.y});
}

void Guide::OnFrame() {
  // The target may still be laid out, scrolled or moved: the hole and the blockers follow it.
  const dusk::Vec2 center = center_;
  Place();
  // The centre jumps with the target while only the radius is eased. If Place changes
  // targetRadius_ after the hole has settled, the easing starts again.
  const float next = radius_ == targetRadius_ ? radius_
                                              : dusk::SmoothDamp(radius_, targetRadius_, velocity_, SmoothTime,
                                                                 MaxSpeed, dusk::GameTime().unscaledDeltaTime);
  if (next == radius_ && center == center_) return;
  radius_ = next;
  Apply();
}

void Guide::Apply() {
  dusk::Image* image = image_.Get();
  if (!image) return;
  image->SetMaterialVector("_Center", dusk::Vec4(center_.x, center_.y, 0, 0));
  image->SetMaterialFloat("_Silder", radius_);
}

void GuideNextStepBtn::Describe(dusk::Schema<GuideNextStepBtn>& schema) {
  schema.Message("OnClickNextStep", &GuideNextStepBtn::OnClickNextStep)
      .Message("UpdateMainMenu", &GuideNextStepBtn::UpdateMainMenu);
}

void GuideNextStepBtn::OnClickNextStep() { GuideManager::Instance().OnGuideEvent(GuideEvent::OnClickNextGuideStep); }

void GuideNextStepBtn::UpdateMainMenu() { GuideManager::Instance().OnGuideEvent(GuideEvent::UpdateMainMenu); }

void OnClickGuideAnywhere::Describe(dusk::Schema<OnClickGuideAnywhere>& schema) {
  schema.Message("OnClickAnywhere", &OnClickGuideAnywhere::OnClickAnywhere);
}

void OnClickGuideAnywhere::OnClickAnywhere() { GuideManager::Instance().OnGuideEvent(GuideEvent::OnClickAnywhere); }

void GuideStepTwo::Describe(dusk::Schema<GuideStepTwo>& schema) {
  schema.Field("Image", &GuideStepTwo::Image).Field("Text", &GuideStepTwo::Text);
}

void GuideStepTwo::OnStart() {
  if (dusk::Image* image = Image.Get()) image->SetSprite(Texts::GuideStepTwoImgGotItPath());
  // Picture and hint are set once at start, so a later language change does not reach them here.
  if (dusk::Text* text = Text.Get()) text->SetText(Texts::String_AimZombieFire());
}

}  // namespace duskline
