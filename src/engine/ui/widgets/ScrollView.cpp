/*
 * Scrolls a content rectangle under a view by dragging, with momentum afterwards and limits at the
 * ends. OnDrag and OnFrame each work out a step, ask Overshoot how far it would leave the content
 * out of place, and pass the adjusted step to MoveContent, which applies it and raises
 * OnValueChanged. Dragging builds up velocity_, which OnFrame spends once dragging_ is cleared.
 * Steps are measured in the view's local space but added to the content's anchored position, so
 * both need the same scale and axes.
 */
#include "engine/ui/widgets/ScrollView.h"

#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"

namespace dusk {

namespace {
/// Below these the content snaps home or stops, canvas units and canvas units a second.
constexpr float kSnapDistance = 0.5f;
constexpr float kStopSpeed = 1.0f;
/// A pull past the ends moves the content this share of the pointer's way.
constexpr float kElasticDrag = 0.5f;

// Never returns zero, since OnDrag divides by it.
float FrameSeconds() {
  const float dt = GameTime().unscaledDeltaTime;
  return dt > 0 ? dt : 1.0f / 60.0f;
}
}  // namespace

void ScrollView::Describe(Schema<ScrollView>& schema) {
  schema.Field("Content", &ScrollView::Content)
      .Field("Viewport", &ScrollView::Viewport)
      .Field("Horizontal", &ScrollView::Horizontal)
      .Field("Vertical", &ScrollView::Vertical)
      .Field("Movement", &ScrollView::Movement)
      .Field("Elasticity", &ScrollView::Elasticity)
      .Field("Inertia", &ScrollView::Inertia)
      .Field("DecelerationRate", &ScrollView::DecelerationRate)
      .Field("OnValueChanged", &ScrollView::OnValueChanged)
      .Message("SetVerticalNormalizedPosition", &ScrollView::SetVerticalNormalizedPosition);
}

RectTransform* ScrollView::ViewRect() const {
  if (RectTransform* view = Viewport.Get()) return view;
  return GetComponent<RectTransform>();
}

UiRect ScrollView::ContentBounds() const {
  const RectTransform* content = Content.Get();
  const RectTransform* view = ViewRect();
  if (!content || !view) return {};
  Vec3 corners[4];
  content->WorldCorners(corners);
  // Starts inside out, so that the first corner sets both ends.
  UiRect bounds{Vec2(kInfinity), Vec2(-kInfinity)};
  for (const Vec3& corner : corners) {
    const Vec2 p = view->WorldToLocal(corner);
    bounds.min = glm::min(bounds.min, p);
    bounds.max = glm::max(bounds.max, p);
  }
  return bounds;
}

// Returns the correction to add after moving by `delta`, zero when the content is in place. With a
// view from 0 to 100, content from 20 to 320 gives -20, and content from -250 to 50 gives 50.
Vec2 ScrollView::Overshoot(Vec2 delta) const {
  const RectTransform* view = ViewRect();
  if (!view || !Content || Movement == MovementType::Unrestricted) return {0, 0};
  const UiRect v = view->Rect();
  UiRect c = ContentBounds();
  c.min += delta;
  c.max += delta;
  Vec2 offset{0, 0};
  for (int axis = 0; axis < 2; ++axis) {
    if (c.Size()[axis] <= v.Size()[axis])
      // Content that fits sits at the top, or at the left.
      offset[axis] = axis == 1 ? v.max.y - c.max.y : v.min.x - c.min.x;
    else if (c.min[axis] > v.min[axis])
      offset[axis] = v.min[axis] - c.min[axis];
    else if (c.max[axis] < v.max[axis])
      offset[axis] = v.max[axis] - c.max[axis];
  }
  return offset;
}

void ScrollView::MoveContent(Vec2 delta) {
  if (!Horizontal) delta.x = 0;
  if (!Vertical) delta.y = 0;
  RectTransform* content = Content.Get();
  // Leaving here on a zero step keeps idle frames from raising OnValueChanged.
  if (!content || delta == Vec2(0, 0)) return;
  content->SetAnchoredPosition(content->AnchoredPosition() + delta);
  OnValueChanged.Invoke(VerticalNormalizedPosition(), {HorizontalNormalizedPosition(), VerticalNormalizedPosition()});
}

bool ScrollView::LocalPoint(Vec2 screen, Vec2& local) const {
  const RectTransform* view = ViewRect();
  const Canvas* canvas = view ? view->GetCanvas() : nullptr;
  const CameraView* camera = canvas ? canvas->View() : nullptr;
  return camera && view->ScreenToLocal(screen, *camera, local);
}

void ScrollView::OnPointerDown(PointerEvent&) { StopMovement(); }

void ScrollView::OnBeginDrag(PointerEvent& event) {
  // From where the press was: the way to the threshold counts too.
  if (!LocalPoint(event.pressPosition, lastPointer_)) return;
  // Set only once the press has a local point, because OnDrag measures its first step from
  // lastPointer_.
  dragging_ = true;
  velocity_ = {0, 0};
}

void ScrollView::OnDrag(PointerEvent& event) {
  Vec2 local;
  if (!dragging_ || !LocalPoint(event.position, local)) return;
  Vec2 delta = local - lastPointer_;
  lastPointer_ = local;
  if (!Horizontal) delta.x = 0;
  if (!Vertical) delta.y = 0;
  // Judged at the place the step would lead to. If a step of 10 would pass the end by 6, Clamped
  // adds -6 and moves 4, while Elastic halves the whole step to 5.
  const Vec2 over = Overshoot(delta);
  for (int axis = 0; axis < 2; ++axis) {
    if (over[axis] == 0) continue;
    if (Movement == MovementType::Elastic) delta[axis] *= kElasticDrag;
    if (Movement == MovementType::Clamped) delta[axis] += over[axis];
  }
  MoveContent(delta);
  const float dt = FrameSeconds();
  // Blends in the speed the content really moved at, after damping. At 60 frames a second each
  // event weighs about 0.17; the cap keeps frames longer than 0.1 s from overshooting the blend.
  velocity_ = glm::mix(velocity_, delta / dt, std::min(1.0f, dt * 10.0f));
}

void ScrollView::OnEndDrag(PointerEvent&) {
  dragging_ = false;
  if (!Inertia) velocity_ = {0, 0};
}

void ScrollView::OnFrame() {
  if (dragging_ || !Content) return;
  const float dt = FrameSeconds();
  const Vec2 over = Overshoot();
  Vec2 move{0, 0};
  for (int axis = 0; axis < 2; ++axis) {
    if (over[axis] != 0 && Movement == MovementType::Elastic) {
      // Spring back; the speed is spent on the way.
      velocity_[axis] = 0;
      // The exponential makes the spring independent of the frame rate: about 5% of the distance
      // is left after Elasticity seconds. With 0.1 and a 1/60 s frame the share is 1 - exp(-0.5),
      // about 0.39. The lower bound avoids dividing by zero.
      const float share = 1.0f - std::exp(-dt * 3.0f / std::max(Elasticity, 0.01f));
      move[axis] = std::fabs(over[axis]) < kSnapDistance ? over[axis] : over[axis] * share;
    } else if (velocity_[axis] != 0) {
      move[axis] = velocity_[axis] * dt;
      // DecelerationRate is the share of speed left after one second: 0.25 turns 100 into 50 after
      // half a second, whatever the frame length.
      velocity_[axis] *= std::pow(Clamp01(DecelerationRate), dt);
      if (std::fabs(velocity_[axis]) < kStopSpeed) velocity_[axis] = 0;
    }
  }
  if (Movement == MovementType::Clamped) {
    // Checked again with the step included, so that coasting stops exactly at the end and loses
    // its speed there.
    const Vec2 after = Overshoot(move);
    for (int axis = 0; axis < 2; ++axis)
      if (after[axis] != 0) {
        move[axis] += after[axis];
        velocity_[axis] = 0;
      }
  }
  // Elastic is exempt because its spring must bring the content home even without inertia.
  if (!Inertia && Movement != MovementType::Elastic) move = {0, 0};
  MoveContent(move);
}

// Runs from 0 at the left or bottom to 1 at the right or top. With a view of 100 and content of
// 300, 200 are hidden; content starting 50 before the view gives 0.25. Content that fits reports
// the top or left, and content pulled past an end gives values outside 0 to 1.
float ScrollView::NormalizedAlong(int axis) const {
  const RectTransform* view = ViewRect();
  if (!view || !Content) return axis == 1 ? 1.0f : 0.0f;
  const UiRect v = view->Rect(), c = ContentBounds();
  const float hidden = c.Size()[axis] - v.Size()[axis];
  if (hidden <= 0) return axis == 1 ? 1.0f : 0.0f;
  return (v.min[axis] - c.min[axis]) / hidden;
}

void ScrollView::SetNormalizedAlong(int axis, float position) {
  const RectTransform* view = ViewRect();
  RectTransform* content = Content.Get();
  if (!view || !content) return;
  const UiRect v = view->Rect(), c = ContentBounds();
  const float hidden = std::max(0.0f, c.Size()[axis] - v.Size()[axis]);
  Vec2 delta{0, 0};
  // NormalizedAlong solved for the content's edge: position 0.25 with 200 hidden puts it 50 before
  // the view's. Bypassing MoveContent means the axis switches do not apply and OnValueChanged is
  // not raised here.
  delta[axis] = (v.min[axis] - position * hidden) - c.min[axis];
  content->SetAnchoredPosition(content->AnchoredPosition() + delta);
  velocity_[axis] = 0;
}

float ScrollView::VerticalNormalizedPosition() const { return NormalizedAlong(1); }
void ScrollView::SetVerticalNormalizedPosition(float position) { SetNormalizedAlong(1, position); }
float ScrollView::HorizontalNormalizedPosition() const { return NormalizedAlong(0); }

Vec2 ScrollView::ContentPosition() const {
  const RectTransform* content = Content.Get();
  return content ? content->AnchoredPosition() : Vec2(0, 0);
}

void ScrollView::SetContentPosition(Vec2 position) {
  if (RectTransform* content = Content.Get()) content->SetAnchoredPosition(position);
  // Otherwise OnFrame would carry the content on from its new place with the old speed.
  velocity_ = {0, 0};
}

}  // namespace dusk
