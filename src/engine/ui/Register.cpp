/*
 * Makes the UI's component types known by name, registers the sprite loader and hooks the UI
 * system into the world's stages. Layout is added in either case; pointer handling and drawing are
 * added only when an input is given. The stage callbacks fetch the UI system anew on each run
 * instead of keeping it.
 */
#include "engine/ui/Register.h"

#include "engine/platform/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/TabGroup.h"

namespace dusk {

void RegisterUi(const Input* input) {
  // Rectangles and canvases before the graphics and controls on them.
  ComponentTypes::Add<RectTransform>("RectTransform", -50);
  ComponentTypes::Add<Canvas>("Canvas", -40);
  ComponentTypes::Add<CanvasGroup>("CanvasGroup");
  ComponentTypes::Add<Mask>("Mask");
  ComponentTypes::Add<Image>("Image");
  ComponentTypes::Add<Text>("Text");
  ComponentTypes::Add<ScreenBlocker>("ScreenBlocker");
  ComponentTypes::Add<Button>("Button");
  ComponentTypes::Add<Slider>("Slider");
  ComponentTypes::Add<TabGroup>("TabGroup");
  ComponentTypes::Add<ScrollView>("ScrollView");
  ComponentTypes::Add<VerticalLayout>("VerticalLayout");
  ComponentTypes::Add<HorizontalLayout>("HorizontalLayout");
  ComponentTypes::Add<GridLayout>("GridLayout");
  ComponentTypes::Add<ContentSizeFitter>("ContentSizeFitter");
  Sprite::RegisterLoader();
  World& world = World::Get();
  world.AddStage(Stage::Layout, [] { UiSystem::Get().Layout(); });
  // With null input the components still load and lay out, but nothing is drawn or touched.
  if (!input) return;
  // The pointer is captured, not the object, so the input must live as long as this stage can run.
  world.AddStage(Stage::Input, [input] {
    UiSystem& ui = UiSystem::Get();
    // A changed area is passed on first, so that the pointer is processed against the new one.
    if (input->Area() != ui.Area()) ui.SetScreenArea(input->Area());
    ui.ProcessPointer(PointerState::From(*input));
  });
  // After the world's cameras.
  world.AddStage(
      Stage::Draw,
      [] {
        // Asked at each draw, so drawing can be switched while the stage stays added.
        if (World::Get().DrawEnabled()) UiSystem::Get().Draw();
      },
      100);
}

}  // namespace dusk
