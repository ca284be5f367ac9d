/*
 * Turns the registered canvases into hits and draw calls through one shared tree walk. Walk seeds
 * a state from a canvas's ancestors, and WalkNode hands it down by value while groups and masks
 * narrow it. RaycastAll and BuildDrawList are both visitors on that walk, so hits and drawing
 * agree on order and clipping. Draw rebuilds the list from scratch, then passes it to the renderer
 * with both atlases. Fonts, glyph atlas and renderer are made on first use, so a missing font
 * throws there and not in the constructor.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/text/FontLibrary.h"
#include "engine/ui/text/GlyphAtlas.h"
#include "engine/ui/widgets/Selectable.h"

namespace dusk {

namespace {
// Returned by reference so that Get can fill the pointer and Reset can clear it.
UiSystem*& Instance() {
  static UiSystem* instance = nullptr;
  return instance;
}
}  // namespace

UiSystem& UiSystem::Get() {
  if (!Instance()) Instance() = new UiSystem();
  return *Instance();
}

// References taken from Get before this call dangle afterwards; the next Get builds a new system
// at the default screen size.
void UiSystem::Reset() {
  delete Instance();
  Instance() = nullptr;
}

UiSystem::~UiSystem() = default;

UiSystem::UiSystem() : sprites_(std::make_unique<SpriteAtlas>()), drawList_(std::make_unique<UiDrawList>()) {
  camera_.orthographic = true;
  camera_.clear = ClearFlags::Nothing;
  camera_.fog = false;
  camera_.antialiased = false;
  camera_.nearClip = 1;
  camera_.farClip = 2000;
  SetScreenSize(screen_);
}

void UiSystem::SetScreenSize(IVec2 pixels) {
  screen_ = glm::max(pixels, IVec2(1, 1));
  const Vec2 size{static_cast<float>(screen_.x), static_cast<float>(screen_.y)};
  // Looking along +Z at the plane z = 0, one unit to a pixel, the origin at the screen's bottom left.
  camera_.position = {size.x * 0.5f, size.y * 0.5f, -1000.0f};
  camera_.rotation = kIdentity;
  // Half the view's height: a 1080 × 1920 screen gives 960 around a centre at (540, 960), so y
  // runs from 0 to 1920.
  camera_.orthographicSize = size.y * 0.5f;
  camera_.targetSize = screen_;
  for (const Ref<Canvas>& canvas : canvases_)
    if (Canvas* c = canvas.Get()) c->Fit(screen_);
}

FontLibrary& UiSystem::Fonts() {
  if (!fonts_) fonts_ = FontLibrary::LoadDefault();
  return *fonts_;
}

GlyphAtlas& UiSystem::Atlas() {
  // The atlas keeps a reference to the library. Members are destroyed in reverse order of
  // declaration, so fonts_ must stay declared before atlas_.
  if (!atlas_) atlas_ = std::make_unique<GlyphAtlas>(Fonts());
  return *atlas_;
}

void UiSystem::AddCanvas(Canvas& canvas) {
  // Removing first prevents a duplicate and moves a canvas that is added again to the end, above
  // others of equal SortingOrder.
  RemoveCanvas(canvas);
  canvases_.emplace_back(canvas);
}

void UiSystem::RemoveCanvas(Canvas& canvas) {
  std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c || c.Get() == &canvas; });
}

std::vector<Canvas*> UiSystem::SortedCanvases() const {
  std::vector<Canvas*> list;
  for (const Ref<Canvas>& c : canvases_)
    if (Canvas* canvas = c.Get(); canvas && canvas->IsActiveAndEnabled()) list.push_back(canvas);
  // Stability keeps the order of enabling among equals: A, B, C with orders 0, 5, 0 come out as A,
  // C, B.
  std::stable_sort(list.begin(), list.end(),
                   [](const Canvas* a, const Canvas* b) { return a->SortingOrder < b->SortingOrder; });
  return list;
}

void UiSystem::Layout() {
  for (Canvas* canvas : SortedCanvases()) {
    canvas->Fit(screen_);
    if (canvas->IsRoot()) LayoutPass::Run(canvas->Rect());
  }
}

// ---- The walk -------------------------------------------------------------------------------------------------------

UiRect UiSystem::ScreenBounds(const RectTransform& rect, const CameraView& camera) {
  Vec3 corners[4];
  rect.WorldCorners(corners);
  // Starts inside out, so the first corner sets both ends. A rotated rectangle gets a box larger
  // than itself: a 100-pixel square turned by 45° gives one about 141 wide.
  UiRect bounds{Vec2(kInfinity), Vec2(-kInfinity)};
  for (const Vec3& corner : corners) {
    const Vec3 s = camera.WorldToScreen(corner);
    bounds.min = glm::min(bounds.min, Vec2(s));
    bounds.max = glm::max(bounds.max, Vec2(s));
  }
  return bounds;
}

// Alphas multiply, so 0.5 inside 0.5 gives 0.25. Once a group stops blocking raycasts, no group
// below it can turn blocking on again.
void UiSystem::Apply(const SceneObject& object, UiNodeState& state) {
  if (const auto* group = object.GetComponent<CanvasGroup>(); group && group->Enabled()) {
    state.alpha *= Clamp01(group->Alpha);
    state.blocksRaycasts = state.blocksRaycasts && group->BlocksRaycasts;
  }
}

void UiSystem::WalkNode(Transform& node, UiNodeState state, const CameraView& camera, bool root,
                        const std::function<void(Graphic&, const UiNodeState&)>& visit) const {
  SceneObject& object = node.Owner();
  if (!object.ActiveInHierarchy()) return;
  // A nested canvas is walked on its own turn; only the canvas the walk started from may pass.
  if (!root)
    if (const auto* nested = object.GetComponent<Canvas>(); nested && nested->Enabled()) return;
  Apply(object, state);
  const auto* mask = object.GetComponent<Mask>();
  if (Graphic* graphic = object.GetComponent<Graphic>(); graphic && graphic->Enabled()) {
    // A separate copy, because a mask that hides its own graphic must not hide the children.
    UiNodeState own = state;
    own.drawn = !(mask && mask->Enabled() && !mask->ShowGraphic);
    visit(*graphic, own);
  }
  // Narrowed only after the visit: a mask clips what is below it, not its own graphic.
  if (mask && mask->Enabled())
    if (const auto* rect = object.GetComponent<RectTransform>())
      state.clip = state.clip.Intersect(ScreenBounds(*rect, camera));
  // Iterates over a copy of the child list, so a visitor that adds or removes children does not
  // invalidate the loop.
  for (Transform* child : std::vector<Transform*>(node.Children())) WalkNode(*child, state, camera, false, visit);
}

void UiSystem::Walk(const Canvas& canvas, const std::function<void(Graphic&, const UiNodeState&)>& visit) const {
  const CameraView* camera = canvas.View();
  if (!camera) return;
  // A nested canvas starts with what its ancestors' groups and masks make of it.
  UiNodeState state;
  std::vector<const SceneObject*> above;
  // Starts at the parent, since WalkNode applies the canvas's own group and mask; counting them
  // here too would square the alpha.
  for (const SceneObject* o = canvas.Owner().Parent(); o; o = o->Parent()) above.push_back(o);
  for (auto it = above.rbegin(); it != above.rend(); ++it) {
    Apply(**it, state);
    if (const auto* mask = (*it)->GetComponent<Mask>(); mask && mask->Enabled())
      if (const auto* rect = (*it)->GetComponent<RectTransform>())
        state.clip = state.clip.Intersect(ScreenBounds(*rect, *camera));
  }
  WalkNode(canvas.GetTransform(), state, *camera, true, visit);
}

// ---- Hits -----------------------------------------------------------------------------------------------------------

std::vector<UiHit> UiSystem::RaycastAll(Vec2 screen) const {
  std::vector<UiHit> hits;
  for (Canvas* canvas : SortedCanvases()) {
    const CameraView* camera = canvas->View();
    Walk(*canvas, [&](Graphic& g, const UiNodeState& state) {
      // Alpha is not tested: a fully transparent graphic still takes the hit, and TapPoint checks
      // for that itself.
      if (!g.RaycastTarget() || !state.blocksRaycasts || !state.clip.Contains(screen)) return;
      // Dereferencing the camera is fine here, because Walk returns without visiting when the
      // canvas has no view.
      if (g.Rect().ContainsScreenPoint(screen, *camera)) hits.push_back({&g, canvas, state.alpha});
    });
  }
  // The walk runs back to front, so reversing the whole list puts the last drawn graphic of the
  // last canvas first.
  std::reverse(hits.begin(), hits.end());
  return hits;
}

SceneObject* UiSystem::TopmostAt(Vec2 screen) const {
  std::vector<UiHit> hits = RaycastAll(screen);
  return hits.empty() ? nullptr : &hits.front().graphic->Owner();
}

std::optional<Vec2> UiSystem::TapPoint(const SceneObject& object) const {
  if (!object.ActiveInHierarchy()) return std::nullopt;
  const auto* rect = object.GetComponent<RectTransform>();
  const Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
  const CameraView* camera = canvas ? canvas->View() : nullptr;
  if (!camera) return std::nullopt;
  const Vec2 screen = Vec2(camera->WorldToScreen(rect->WorldCenter()));
  std::vector<UiHit> hits = RaycastAll(screen);
  // Only the front hit counts. Whatever covers the centre makes the object untappable, even if the
  // object is hit further back.
  if (hits.empty() || hits.front().alpha <= 0) return std::nullopt;
  const SceneObject& top = hits.front().graphic->Owner();
  // The hit may belong to a descendant, such as a label lying over its button.
  if (!top.GetTransform().IsChildOf(object.GetTransform())) return std::nullopt;
  return screen;
}

std::vector<SceneObject*> UiSystem::TappableControls() const {
  std::vector<SceneObject*> controls;
  for (Canvas* canvas : SortedCanvases())
    Walk(*canvas, [&](Graphic& g, const UiNodeState&) {
      SceneObject& o = g.Owner();
      const auto* control = o.GetComponent<Selectable>();
      // TapPoint casts a full raycast for each candidate, so the cheaper tests come first.
      // Controls without a graphic on their own object are not reached by the walk.
      if (control && control->IsInteractable() && TapPoint(o) &&
          std::find(controls.begin(), controls.end(), &o) == controls.end())
        controls.push_back(&o);
    });
  return controls;
}

// ---- Drawing --------------------------------------------------------------------------------------------------------

void UiSystem::BuildDrawList(UiDrawList& list) {
  list.Clear();
  DrawListBuilder builder(list, &Atlas(), sprites_.get());
  for (Canvas* canvas : SortedCanvases()) {
    const CameraView* camera = canvas->View();
    if (!camera) continue;
    // Climbs to the outermost canvas: a nested canvas is built with the root's world-to-local
    // matrix but its own pixel scale.
    const Canvas* root = canvas;
    while (const Canvas* parent = root->ParentCanvas()) root = parent;
    builder.BeginCanvas(*canvas, camera->ViewProjection(), root->GetTransform().WorldToLocal(),
                        canvas->PixelsPerWorldUnit());
    Walk(*canvas, [&](Graphic& g, const UiNodeState& state) {
      // Skips only this graphic; the walk still goes on to its children.
      if (!state.drawn || state.alpha <= 0) return;
      builder.SetClip(state.clip);
      g.Build(builder, state.alpha);
    });
  }
}

void UiSystem::Draw() {
  if (!renderer_) renderer_ = std::make_unique<UiRenderer>();
  // Must come before the renderer's Draw, because building may add glyphs to the atlas that is
  // passed to it.
  BuildDrawList(*drawList_);
  renderer_->Draw(*drawList_, Atlas(), *sprites_, screen_);
}

int UiSystem::DrawCalls() const { return renderer_ ? renderer_->DrawCalls() : 0; }

}  // namespace dusk
