/*
 * Snaps a scroll list so that one child sits in the middle of the view, and enlarges children near
 * the middle. UpdateChildren works out, per child, the content offset that centres it; snapping,
 * centring and scaling all read that list. When a drag ends, SnapIndex turns the current offset
 * into an index and SetCenterChild tweens the content to that child's offset. The offsets are not
 * tracked live, so UpdateChildren must run again when children or sizes change.
 */
#include "game/meta/CenterOnChild.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/ScrollView.h"
#include "game/data/GameDataManager.h"
#include "game/meta/GameMenu.h"

namespace duskline {

void CenterOnChild::Describe(dusk::Schema<CenterOnChild>& schema) {
  schema.Field("Dir", &CenterOnChild::Dir)
      .Field("MoveTime", &CenterOnChild::MoveTime)
      .Field("MaxScale", &CenterOnChild::MaxScale);
}

void CenterOnChild::OnCreated() {
  curCenterChildIndex = 0;
  dusk::ScrollView* scroll = Owner().GetComponent<dusk::ScrollView>();
  if (!scroll) {
    dusk::log::Error("{}: CenterOnChild needs a ScrollView on its object", Owner().Name());
    return;
  }
  scrollView_ = scroll;
  content_ = scroll->Content;
  // Centring the first or last child can need an offset beyond the normal scroll limits, which a
  // restricted movement type would pull back.
  scroll->Movement = dusk::MovementType::Unrestricted;
  UpdateChildren();
  IsStarted = true;
}

int CenterOnChild::ChildCount() const {
  dusk::RectTransform* content = content_.Get();
  return content ? static_cast<int>(content->GetTransform().ChildCount()) : 0;
}

// Gives null for an index out of range as well as for a child without a RectTransform; the size
// helpers turn that into 0.
static dusk::RectTransform* ChildRect(const dusk::RectTransform* content, int index) {
  if (!content || index < 0 || index >= static_cast<int>(content->GetTransform().ChildCount())) return nullptr;
  return content->GetTransform().Children()[index]->Owner().GetComponent<dusk::RectTransform>();
}

float CenterOnChild::ChildWidth(int index) const {
  dusk::RectTransform* child = ChildRect(content_.Get(), index);
  return child ? child->Size().x : 0;
}

float CenterOnChild::ChildHeight(int index) const {
  dusk::RectTransform* child = ChildRect(content_.Get(), index);
  return child ? child->Size().y : 0;
}

void CenterOnChild::UpdateChildren() {
  // Cleared first, so each early return below leaves the list empty, and centring and snapping
  // then do nothing.
  childrenPos.clear();
  dusk::RectTransform* content = content_.Get();
  dusk::RectTransform* view = Owner().GetComponent<dusk::RectTransform>();
  if (!content || !view) return;
  int count = ChildCount();
  dusk::Vec2 viewSize = view->Size();
  const dusk::LayoutGroup* layout = content->Owner().GetComponent<dusk::LayoutGroup>();
  const auto* list = dynamic_cast<const dusk::ListLayout*>(layout);
  const auto* grid = dynamic_cast<const dusk::GridLayout*>(layout);
  bool vertical = Dir == ScrollDir::Vertical;
  // A grid serves either direction, but a list must run along Dir, since the offsets add up sizes
  // on that axis.
  bool matches = layout && (grid || (vertical ? layout->Kind() == dusk::LayoutKind::Vertical
                                              : layout->Kind() == dusk::LayoutKind::Horizontal));
  if (!matches) {
    dusk::log::Error("{}: the list content needs a {} list or a grid layout", Owner().Name(),
                     vertical ? "vertical" : "horizontal");
    return;
  }
  for (int i = 0; i < count; ++i) {
    float p = 0;
    if (vertical && list) {
      // Vertical offsets grow with the index. In a view 600 high, children of 100 with spacing 20
      // get -250, -130, -10: the first is 50 - 300, and each step adds 20 + 50 + 50.
      p = i == 0 ? ChildHeight(0) * 0.5f - viewSize.y * 0.5f
                 : childrenPos.back() + list->Spacing + ChildHeight(i) * 0.5f + ChildHeight(i - 1) * 0.5f;
    } else if (vertical) {
      // Grid cells share one size, so the step is constant and no child has to be measured.
      p = i == 0 ? grid->CellSize.y * 0.5f - viewSize.y * 0.5f
                 : childrenPos.back() + grid->CellSize.y + grid->Spacing.y;
    } else if (list) {
      // Horizontal offsets fall with the index, because the content moves left to reveal later
      // children. The same sizes in a view 600 wide give 250, 130, 10.
      p = i == 0 ? viewSize.x * 0.5f - ChildWidth(0) * 0.5f
                 : childrenPos.back() - (list->Spacing + ChildWidth(i) * 0.5f + ChildWidth(i - 1) * 0.5f);
    } else {
      p = i == 0 ? viewSize.x * 0.5f - grid->CellSize.x * 0.5f
                 : childrenPos.back() - (grid->CellSize.x + grid->Spacing.x);
    }
    childrenPos.push_back(p);
  }
  // A single child has no neighbour: its own size stands in for the interval.
  if (childrenPos.size() >= 2) {
    // The absolute value is needed because horizontal offsets descend. Only the first pair is
    // measured, so with children of unequal size this is not every gap.
    itemInterval = std::fabs(childrenPos[1] - childrenPos[0]);
  } else if (childrenPos.size() == 1) {
    itemInterval = vertical ? ChildHeight(0) : ChildWidth(0);
  }
}

float CenterOnChild::ContentOffset() const {
  dusk::RectTransform* content = content_.Get();
  if (!content) return 0;
  dusk::Vec2 pos = content->AnchoredPosition();
  return Dir == ScrollDir::Vertical ? pos.y : pos.x;
}

void CenterOnChild::SetCenterChild(int index) {
  if (childrenPos.empty()) return;
  // Next on the last child and Last on the first therefore stay at the end instead of wrapping
  // round.
  index = std::clamp(index, 0, static_cast<int>(childrenPos.size()) - 1);
  curCenterChildIndex = index;
  targetPos = childrenPos[index];
  // Movement left over in the scroll view would otherwise compete with the tween for the content's
  // position.
  if (dusk::ScrollView* scroll = scrollView_.Get()) scroll->StopMovement();
  if (dusk::RectTransform* content = content_.Get()) {
    tween_.Kill();
    dusk::Ref<dusk::RectTransform> target(content);
    bool vertical = Dir == ScrollDir::Vertical;
    // The step function holds a Ref and tests it each time, since the content may be destroyed
    // before the tween ends. It writes only the scrolling axis and rereads the other.
    tween_ = dusk::Tweens::Value(dusk::Ref<dusk::Object>(content), ContentOffset(), targetPos, MoveTime,
                                 [target, vertical](float v) {
                                   if (dusk::RectTransform* rect = target.Get()) {
                                     dusk::Vec2 pos = rect->AnchoredPosition();
                                     rect->SetAnchoredPosition(vertical ? dusk::Vec2(pos.x, v) : dusk::Vec2(v, pos.y));
                                   }
                                 })
                 .SetEase(dusk::Ease::InSine)
                 .SetUnscaled();
  }
  if (ActionOnEndDrag) {
    // Called as the tween starts, not when it arrives. The copy keeps the running function alive
    // if the callback replaces ActionOnEndDrag.
    std::function<void(int)> action = ActionOnEndDrag;
    action(index);
  }
}

void CenterOnChild::Next() { SetCenterChild(curCenterChildIndex + 1); }

void CenterOnChild::Last() { SetCenterChild(curCenterChildIndex - 1); }

dusk::SceneObject* CenterOnChild::CurCenterChildItem() const {
  dusk::RectTransform* child = ChildRect(content_.Get(), curCenterChildIndex);
  return child ? &child->Owner() : nullptr;
}

void CenterOnChild::OnBeginDrag(dusk::PointerEvent&) {
  // A tween still running would pull the content away from the finger.
  tween_.Kill();
  if (ActionOnBeginDrag) {
    std::function<void()> action = ActionOnBeginDrag;
    action();
  }
}

int CenterOnChild::SnapIndex(float offset) const {
  int count = static_cast<int>(childrenPos.size());
  if (count == 0) return 0;
  int current = std::clamp(curCenterChildIndex, 0, count - 1);
  float d = childrenPos[current] - offset;
  float interval = itemInterval;
  auto nearest = [&] {
    int best = 0;
    for (int i = 1; i < count; ++i)
      if (std::fabs(childrenPos[i] - offset) < std::fabs(childrenPos[best] - offset)) best = i;
    return best;
  };
  if (Dir == ScrollDir::Vertical) {
    // A vertical drag past a tenth of the interval moves one child, and past a whole interval goes
    // to the nearest. With offsets -250, -130, -10 and child 1 current, releasing at -110 gives d
    // = -20, beyond -12, so child 2 is chosen.
    if (d > 0.1f * interval) return d > interval ? nearest() : std::max(0, current - 1);
    if (d < -0.1f * interval) return d < -interval ? nearest() : std::min(count - 1, current + 1);
    return current;
  }
  // Horizontally the signs are reversed, the threshold is a fifth, and a drag moves one child at
  // most. With offsets 250, 130, 10 and child 1 current, releasing at 100 gives d = 30, above 24,
  // so child 2 is chosen.
  if (d < -0.2f * interval) return std::max(0, current - 1);
  if (d > 0.2f * interval) return std::min(count - 1, current + 1);
  return current;
}

void CenterOnChild::OnEndDrag(dusk::PointerEvent&) {
  if (childrenPos.empty()) return;
  SetCenterChild(SnapIndex(ContentOffset()));
  if (ActionOnEndDrag) {
    std::function<void(int)> action = ActionOnEndDrag;
    action(curCenterChildIndex);
  }
}

void CenterOnChild::CentreCurrentMap() {
  // During tear-down, or once the menu is gone, there is no current map to centre.
  GameMenu* menu = GameMenu::Instance();
  if (!menu || menu->IsDestroying() || childrenPos.empty()) return;
  int index = menu->CurrentMapIndex();
  // A negative index leaves the list where it is. Otherwise this also runs ActionOnEndDrag,
  // through SetCenterChild.
  if (index >= 0) SetCenterChild(index);
}

void CenterOnChild::OnEnabled() {
  // IsStarted is set only once OnCreated has found the ScrollView. Measuring again picks up
  // children that changed while the list was disabled.
  if (IsStarted) UpdateChildren();
  CentreCurrentMap();
}

void CenterOnChild::OnDisabled() { CentreCurrentMap(); }

void CenterOnChild::OnFrame() {
  dusk::RectTransform* content = content_.Get();
  if (!content || MaxScale <= 1) return;
  float offset = ContentOffset();
  // Children may have been added or removed since UpdateChildren, so only indices valid in both
  // lists are visited.
  int count = std::min(ChildCount(), static_cast<int>(childrenPos.size()));
  for (int i = 0; i < count; ++i) {
    dusk::RectTransform* child = ChildRect(content, i);
    if (!child) continue;
    float size = Dir == ScrollDir::Vertical ? child->Size().y : child->Size().x;
    // Distance from the centre in units of the child's own size; a child without size counts as
    // one unit away and keeps scale 1. With MaxScale 1.2, a child of 100 that is 25 off centre has
    // a = 0.25 and scale 1 + 0.75 * 0.2 = 1.15.
    float a = size > 0 ? std::fabs(childrenPos[i] - offset) / size : 1;
    float scale = 1 + (1 - std::clamp(a, 0.0f, 1.0f)) * (MaxScale - 1);
    child->GetTransform().SetLocalScale(dusk::Vec3(scale, scale, 1));
  }
}

}  // namespace duskline
