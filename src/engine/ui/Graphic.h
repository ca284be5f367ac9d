#pragma once
// Something a canvas draws and the pointer can hit: images, texts, blockers. A graphic covers its object's rectangle;
// its colour's channels are kept within 0..1. Clips key its tint: "color" (three or four numbers) or one channel
// ("color.r", "color.g", "color.b", "color.a").

#include "engine/animation/ClipAnimation.h"
#include "engine/math/Math.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace dusk {

class DrawListBuilder;

class Graphic : public Component, public AnimatedProperties {
 public:
  static void Describe(Schema<Graphic>& schema);

  Color GetColor() const { return Clamped(color_); }
  void SetColor(Color color) { color_ = Clamped(color); }
  /// Whether the pointer stops at it. An invisible graphic still blocks when this is set.
  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool on) { raycastTarget_ = on; }
  /// Its object's rectangle, added when missing.
  RectTransform& Rect() const { return *Owner().GetOrAddComponent<RectTransform>(); }

  /// A multiplier set by a control for its state (pressed, disabled), over the colour.
  Color StateTint() const { return stateTint_; }
  void SetStateTint(Color tint) { stateTint_ = Clamped(tint); }

  /// The size its content asks for, canvas units (a sprite's or a text's); its rectangle's size by default.
  virtual Vec2 PreferredSize() const { return Rect().Size(); }
  /// Adds its quads for drawing with `alpha` (of its groups) over its colour.
  virtual void Build(DrawListBuilder& builder, float alpha) const = 0;

  static Color Clamped(Color c);
  bool SetAnimatedProperty(std::string_view property, const float* values, int count) override;

 protected:
  Graphic() = default;
  void OnCreated() override;

 private:
  Color color_{1, 1, 1, 1};
  bool raycastTarget_ = true;
  Color stateTint_{1, 1, 1, 1};
};

/// A graphic that draws a flat colour over the whole canvas (transparent by default) and takes every touch below it:
/// loading masks, message boxes, tutorials.
class ScreenBlocker final : public Graphic {
 public:
  ScreenBlocker() { SetColor({0, 0, 0, 0}); }
  static void Describe(Schema<ScreenBlocker>& schema) { schema.Inherit<Graphic>(); }
  void Build(DrawListBuilder& builder, float alpha) const override;

 protected:
  void OnCreated() override;
};

}  // namespace dusk
