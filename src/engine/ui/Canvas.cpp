/*
 * Sizes and scales a tree of UI against the screen or a world camera. A nested canvas takes its
 * scale and view from its parent canvas, so the root's mode decides for the whole tree. Enabling
 * registers the canvas with the UI system and fits it at once. For a root in screen space, Fit
 * then writes the scale, rectangle and position that the layout below it builds on.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/render/CameraView.h"
#include "engine/render/components/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace dusk {

void Canvas::Describe(Schema<Canvas>& schema) {
  schema.Field("Mode", &Canvas::Mode)
      .Field("SortingOrder", &Canvas::SortingOrder)
      .Field("ReferenceResolution", &Canvas::ReferenceResolution)
      .Field("MatchWidthOrHeight", &Canvas::MatchWidthOrHeight)
      .Field("WorldCamera", &Canvas::WorldCamera);
}

// Blends the two ratios as logarithms, so that doubling and halving balance out. With ratios of 4
// by width and 1 by height and a match of 0.5, the logs 2 and 0 average to 1 and the scale is 2,
// not 2.5. The lower limits of 1 avoid a division by zero and the logarithm of zero.
float Canvas::ScaleFor(IVec2 screen, Vec2 reference, float match) {
  const float byWidth = std::log2(static_cast<float>(std::max(screen.x, 1)) / std::max(reference.x, 1.0f));
  const float byHeight = std::log2(static_cast<float>(std::max(screen.y, 1)) / std::max(reference.y, 1.0f));
  return std::exp2(Lerp(byWidth, byHeight, Clamp01(match)));
}

float Canvas::ScaleFactor() const {
  if (const Canvas* parent = ParentCanvas()) return parent->ScaleFactor();
  if (Mode == CanvasMode::WorldSpace) return 1;
  return ScaleFor(UiSystem::Get().ScreenSize(), ReferenceResolution, MatchWidthOrHeight);
}

RectTransform& Canvas::Rect() const { return *Owner().GetOrAddComponent<RectTransform>(); }

Vec2 Canvas::Size() const { return Rect().Size(); }

Canvas* Canvas::ParentCanvas() const {
  SceneObject* parent = Owner().Parent();
  // The search begins at the parent object, so a canvas does not find itself.
  return parent ? parent->GetComponentInParent<Canvas>() : nullptr;
}

bool Canvas::IsRoot() const { return ParentCanvas() == nullptr; }

const CameraView* Canvas::View() const {
  if (const Canvas* parent = ParentCanvas()) return parent->View();
  if (Mode == CanvasMode::ScreenSpace) return &UiSystem::Get().UiCamera();
  const Camera* camera = WorldCamera.Get();
  // Null when a world canvas has no camera; callers must check.
  return camera ? &camera->View() : nullptr;
}

float Canvas::PixelsPerWorldUnit() const {
  const CameraView* camera = View();
  if (!camera || camera == &UiSystem::Get().UiCamera()) return 1;
  const float height = static_cast<float>(camera->PixelRect().w);
  // The orthographic size is half the visible height: 1080 pixels at size 5 give 108 pixels per
  // unit.
  if (camera->orthographic) return height / (2 * std::max(camera->orthographicSize, 1e-6f));
  // Depth along the view direction, not straight distance, with a floor for canvases at or behind
  // the camera.
  const float distance = std::max(Dot(GetTransform().Position() - camera->position, camera->Forward()), 0.01f);
  return height / (2 * std::tan(camera->fieldOfView * 0.5f * kDegToRad) * distance);
}

void Canvas::Fit(IVec2 screen) {
  if (Mode != CanvasMode::ScreenSpace || !IsRoot()) return;
  const float scale = ScaleFor(screen, ReferenceResolution, MatchWidthOrHeight);
  const Vec2 pixels{static_cast<float>(screen.x), static_cast<float>(screen.y)};
  Transform& t = GetTransform();
  // Set only on change: this runs every frame and a transform's change reaches its whole subtree.
  if (t.LocalRotation() != kIdentity) t.SetLocalRotation(kIdentity);
  if (t.LocalScale() != Vec3(scale, scale, 1)) t.SetLocalScale({scale, scale, 1});
  // The rectangle too: each of its setters lays out the whole tree below it again.
  RectTransform& rect = Rect();
  const Vec2 centre{0.5f, 0.5f};
  if (rect.AnchorMin() != centre || rect.AnchorMax() != centre) rect.SetAnchors(centre, centre);
  if (rect.Pivot() != centre) rect.SetPivot(centre);
  // The size is divided by the scale that the transform multiplies back: 1920 by 1080 at scale 2
  // becomes 960 by 540 units.
  if (rect.SizeDelta() != pixels / scale) rect.SetSizeDelta(pixels / scale);
  // The canvas's centre sits on the screen's centre, one world unit to a pixel.
  const Vec2 middle{pixels.x * 0.5f, pixels.y * 0.5f};
  if (rect.AnchoredPosition() != middle) rect.SetAnchoredPosition(middle);
}

// Called for its side effect of adding the rectangle if the object has none.
void Canvas::OnCreated() { Rect(); }

void Canvas::OnEnabled() {
  UiSystem::Get().AddCanvas(*this);
  Fit(UiSystem::Get().ScreenSize());
}

void Canvas::OnDisabled() { UiSystem::Get().RemoveCanvas(*this); }

}  // namespace dusk
