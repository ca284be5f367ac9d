#pragma once
// A world with the UI registered, a screen of a chosen size and helpers to build rectangles and press the pointer.

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Register.h"
#include "engine/ui/UiSystem.h"

namespace dusk::testing {

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterUi();
    UiSystem::Get().SetScreenSize({1080, 1920});
  }
  void TearDown() override {
    World::Reset();
    UiSystem::Reset();
  }

  /// A screen-space canvas.
  Canvas& MakeCanvas(int sortingOrder = 0, const std::string& name = "Canvas") {
    SceneObject& o = World::Get().Create(name);
    auto* canvas = o.AddComponent<Canvas>();
    canvas->SortingOrder = sortingOrder;
    return *canvas;
  }

  /// A rectangle under `parent`, anchored at its centre unless told otherwise.
  static RectTransform& Node(const std::string& name, Component& parent, Vec2 position, Vec2 size,
                             Vec2 anchorMin = {0.5f, 0.5f}, Vec2 anchorMax = {0.5f, 0.5f}) {
    SceneObject& o = World::Get().Create(name, &parent.GetTransform());
    auto* rect = o.AddComponent<RectTransform>();
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return *rect;
  }

  /// A flat image that the pointer hits.
  static Image& Box(const std::string& name, Component& parent, Vec2 position, Vec2 size) {
    RectTransform& rect = Node(name, parent, position, size);
    return *rect.Owner().AddComponent<Image>();
  }

  /// Screen pixels, y up, of a point in canvas units from the centre of a 1080 × 1920 screen.
  static Vec2 Screen(Vec2 canvasPoint) { return canvasPoint + Vec2(540, 960); }

  static void Pointer(Vec2 screen, bool pressed, bool held, bool released, bool cancelled = false) {
    UiSystem::Get().ProcessPointer({screen, pressed, held, released, cancelled});
  }
  static void Press(Vec2 screen) { Pointer(screen, true, true, false); }
  static void MoveTo(Vec2 screen) { Pointer(screen, false, true, false); }
  static void Release(Vec2 screen) { Pointer(screen, false, false, true); }
  static void Tap(Vec2 screen) {
    Press(screen);
    Release(screen);
  }
};

}  // namespace dusk::testing
