#pragma once
// A viewport onto larger content, moved by dragging. Elastic movement lets the content be pulled past its ends and
// springs back; clamped movement stops at them; unrestricted movement has no ends. After a drag the content glides
// on and slows down (inertia). Give the viewport a Mask to clip the content. Times are unscaled.
//
// Normalised positions run 0..1 over the part of the content that does not fit: vertically 1 shows the top.

#include "engine/scene/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiAction.h"

namespace dusk {

enum class MovementType { Elastic, Clamped, Unrestricted };

class ScrollView final : public Component,
                         public PointerDownHandler,
                         public BeginDragHandler,
                         public DragHandler,
                         public EndDragHandler {
 public:
  Ref<RectTransform> Content;   ///< A child of the viewport.
  Ref<RectTransform> Viewport;  ///< None: this object's rectangle.
  bool Horizontal = false;
  bool Vertical = true;
  MovementType Movement = MovementType::Elastic;
  float Elasticity = 0.1f;  ///< Seconds to spring back, about.
  bool Inertia = true;
  float DecelerationRate = 0.135f;  ///< Share of the speed left after a second.
  /// Actions get the vertical normalised position.
  UiEvent<Vec2> OnValueChanged;

  static void Describe(Schema<ScrollView>& schema);

  float VerticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float position);
  float HorizontalNormalizedPosition() const;
  /// The content's anchored position.
  Vec2 ContentPosition() const;
  void SetContentPosition(Vec2 position);
  /// Canvas units a second.
  Vec2 Velocity() const { return velocity_; }
  void StopMovement() { velocity_ = {0, 0}; }
  bool IsDragging() const { return dragging_; }

  void OnPointerDown(PointerEvent& event) override;
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;

 protected:
  void OnFrame() override;

 private:
  RectTransform* ViewRect() const;
  /// The content's rectangle in the viewport's space.
  UiRect ContentBounds() const;
  /// How far the content must move to sit inside its ends, per axis, after moving by `delta`.
  Vec2 Overshoot(Vec2 delta = {0, 0}) const;
  bool LocalPoint(Vec2 screen, Vec2& local) const;
  void MoveContent(Vec2 delta);
  float NormalizedAlong(int axis) const;
  void SetNormalizedAlong(int axis, float position);

  bool dragging_ = false;
  Vec2 lastPointer_{0, 0};  ///< Viewport units.
  Vec2 velocity_{0, 0};
};

}  // namespace dusk
