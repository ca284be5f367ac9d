#pragma once
// The root of a UI tree. A screen-space canvas fills the screen: its units are those of the reference resolution,
// scaled to the screen by matching its width, its height or a blend of both (in log space, so 0.5 is the geometric
// mean), and it is drawn by the UI camera, which looks at screen pixels. A world-space canvas stands in the world
// where its Transform puts it and is drawn and hit through the camera assigned to it.
//
// Canvases draw in ascending sorting order, equal orders in the order they were enabled. A canvas below another one
// is nested: it keeps its own rectangle and sorting order but takes its parent's scale.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace dusk {

struct CameraView;
class Camera;
class RectTransform;

enum class CanvasMode { ScreenSpace, WorldSpace };

class Canvas final : public Component {
 public:
  CanvasMode Mode = CanvasMode::ScreenSpace;
  int SortingOrder = 0;
  Vec2 ReferenceResolution{1080, 1920};  ///< Canvas units.
  float MatchWidthOrHeight = 0;          ///< 0 matches the width, 1 the height.
  Ref<Camera> WorldCamera;               ///< Draws and hits a world-space canvas; none: not shown.

  static void Describe(Schema<Canvas>& schema);

  /// Screen pixels per canvas unit, for a screen-space canvas on a screen of this size.
  static float ScaleFor(IVec2 screen, Vec2 reference, float match);
  float ScaleFactor() const;
  /// Canvas units.
  Vec2 Size() const;
  RectTransform& Rect() const;
  /// The view that draws it and hits it: the UI camera's, or the world camera's in world space (none: not shown).
  const CameraView* View() const;
  /// Screen pixels per world unit where the canvas stands: 1 in screen space, the camera's at its distance in world
  /// space (for the resolution of sprites and glyphs).
  float PixelsPerWorldUnit() const;
  /// A canvas with no canvas above it.
  bool IsRoot() const;
  /// The canvas's root rectangle: sorted into the draw order on its own.
  Canvas* ParentCanvas() const;

  /// Fits a screen-space root canvas to the screen: size, position and scale.
  void Fit(IVec2 screen);

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace dusk
