#pragma once
// A scroll list that snaps one child into the centre: it works out where each child sits from the content's layout,
// scales children up as they near the centre, picks the child to centre when a drag ends, tweens the content there
// and reports the centred index.

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Tween.h"
#include "engine/ui/PointerEvents.h"

namespace dusk {
class RectTransform;
class ScrollView;
class SceneObject;
}  // namespace dusk

namespace duskline {

enum class ScrollDir { Horizontal = 0, Vertical = 1 };

class CenterOnChild final : public dusk::Component,
                            public dusk::BeginDragHandler,
                            public dusk::DragHandler,
                            public dusk::EndDragHandler {
 public:
  ScrollDir Dir = ScrollDir::Vertical;
  float MoveTime = 0.2f;  ///< s of the snapping tween.
  float MaxScale = 3;     ///< Scale of a child exactly at the centre.

  std::vector<float> childrenPos;  ///< Content offset that centres each child.
  float targetPos = 0;
  int curCenterChildIndex = 0;
  std::function<void()> ActionOnBeginDrag;
  std::function<void(int)> ActionOnEndDrag;
  float itemInterval = 0;
  bool IsStarted = false;

  static void Describe(dusk::Schema<CenterOnChild>& schema);

  void UpdateChildren();
  void SetCenterChild(int index);
  void Next();
  void Last();
  /// The centred child's object; none when the index is outside the children.
  dusk::SceneObject* CurCenterChildItem() const;
  float ChildWidth(int index) const;
  float ChildHeight(int index) const;

  void OnBeginDrag(dusk::PointerEvent& event) override;
  void OnDrag(dusk::PointerEvent&) override {}
  void OnEndDrag(dusk::PointerEvent& event) override;

  /// The child to centre after a drag that ends with the content at `offset`.
  int SnapIndex(float offset) const;

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override;

 private:
  void CentreCurrentMap();
  float ContentOffset() const;
  int ChildCount() const;

  dusk::Ref<dusk::ScrollView> scrollView_;
  dusk::Ref<dusk::RectTransform> content_;
  dusk::TweenRef tween_;  ///< The running snap tween; a new one replaces it.
};

}  // namespace duskline
