#pragma once
// The UI of the process: the screen it fills, its camera, its canvases, fonts and glyph atlas, the layout pass,
// hit tests, the pointer and the draw list. One per process, reached through UiSystem::Get().
//
// Hit tests go through every graphic under a point, front to back: canvases from the highest sorting order down,
// later siblings and children before earlier ones. Graphics whose raycast target is off, or below a group that
// does not block, are passed over; a clipped-away part of a graphic is not hit.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/CameraView.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/RectTransform.h"

namespace dusk {

class Canvas;
class FontLibrary;
class GlyphAtlas;
class SpriteAtlas;
class Graphic;
class SceneObject;
class Transform;
struct UiDrawList;
class UiRenderer;

struct UiHit {
  Graphic* graphic = nullptr;
  Canvas* canvas = nullptr;
  float alpha = 1;  ///< Of its groups.
};

/// What the walk over a canvas knows at a node: the groups and masks above and at it.
struct UiNodeState {
  float alpha = 1;
  bool blocksRaycasts = true;
  bool drawn = true;                          ///< False for a mask's hidden graphic.
  UiRect clip{{-1e9f, -1e9f}, {1e9f, 1e9f}};  ///< Screen pixels.
};

class UiSystem {
 public:
  static UiSystem& Get();
  /// Forgets every canvas, the pointer and the fonts (the tests' fixtures).
  static void Reset();

  /// Window pixels; fits every screen-space canvas again.
  void SetScreenSize(IVec2 pixels);
  IVec2 ScreenSize() const { return screen_; }
  /// The orthographic camera that looks at screen pixels and draws screen-space canvases; 3D effects shown inside
  /// the UI are drawn with it too.
  const CameraView& UiCamera() const { return camera_; }

  /// Loaded on first use; throws FontMissing when there is no usable font.
  FontLibrary& Fonts();
  GlyphAtlas& Atlas();
  SpriteAtlas& Sprites() { return *sprites_; }

  void AddCanvas(Canvas& canvas);
  void RemoveCanvas(Canvas& canvas);
  /// Enabled canvases in drawing order.
  std::vector<Canvas*> SortedCanvases() const;

  /// Fits the canvases, sizes what fits its content and arranges layout groups (the Layout stage).
  void Layout();

  /// Every graphic under a screen point (pixels, y up), front to back.
  std::vector<UiHit> RaycastAll(Vec2 screen) const;
  /// The object of the topmost graphic under a screen point, or nullptr.
  SceneObject* TopmostAt(Vec2 screen) const;
  /// The centre of an object's rectangle on the screen when the object, or something below it, is the topmost
  /// target there; nothing when it is hidden, faded out, or covered.
  std::optional<Vec2> TapPoint(const SceneObject& object) const;
  /// The controls (buttons, toggles, sliders) that can be used and tapped now, in drawing order.
  std::vector<SceneObject*> TappableControls() const;

  /// The pointer: this frame's state, once a frame at the Input stage.
  void ProcessPointer(const PointerState& state) { pointer_.Process(state, *this); }
  PointerInput& Pointer() { return pointer_; }

  /// Fills a draw list with every canvas seen by a camera. Texts are laid out here, so the atlas may change.
  void BuildDrawList(UiDrawList& list);
  /// Draws every canvas over the frame with the UI's renderer, made on first use; needs a current GL ES 3 context.
  void Draw();
  /// Draw calls of the last Draw.
  int DrawCalls() const;

  /// Visits the graphics of a canvas in drawing order with the state at each; nested canvases are left out.
  void Walk(const Canvas& canvas, const std::function<void(Graphic&, const UiNodeState&)>& visit) const;
  /// The bounding box on the screen of a rectangle seen by a camera.
  static UiRect ScreenBounds(const RectTransform& rect, const CameraView& camera);

 private:
  UiSystem();

 public:
  ~UiSystem();

 private:
  void WalkNode(Transform& node, UiNodeState state, const CameraView& camera, bool root,
                const std::function<void(Graphic&, const UiNodeState&)>& visit) const;
  static void Apply(const SceneObject& object, UiNodeState& state);

  IVec2 screen_{1080, 1920};
  CameraView camera_;
  std::vector<Ref<Canvas>> canvases_;  ///< In the order they were enabled.
  std::unique_ptr<FontLibrary> fonts_;
  std::unique_ptr<GlyphAtlas> atlas_;
  std::unique_ptr<SpriteAtlas> sprites_;
  std::unique_ptr<UiDrawList> drawList_;
  std::unique_ptr<UiRenderer> renderer_;
  PointerInput pointer_;
};

}  // namespace dusk
