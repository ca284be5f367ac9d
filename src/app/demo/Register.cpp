// Stands in for the battle until the game's own code arrives.
#include "app/demo/Register.h"

#include "app/demo/LanguageCycle.h"
#include "app/demo/MapNavigation.h"
#include "app/demo/Pistol.h"
#include "app/demo/RootMotionWalker.h"
#include "app/demo/ShotEffects.h"
#include "app/demo/ZombieDeath.h"
#include "engine/assets/SceneLoader.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiSystem.h"

namespace dusk {
namespace {

/// The engine's frame does not draw the UI yet: draws the canvases over the world, after the render system.
void DrawUiOverWorld() {
  auto renderer = std::make_shared<UiRenderer>();
  auto list = std::make_shared<UiDrawList>();
  World::Get().AddStage(
      Stage::Draw,
      [renderer, list] {
        if (!World::Get().DrawEnabled()) return;
        UiSystem& ui = UiSystem::Get();
        list->Clear();
        ui.BuildDrawList(*list);
        renderer->Draw(*list, ui.Atlas(), ui.ScreenSize());
      },
      100);
}

}  // namespace

void RegisterDemo() {
  ComponentTypes::Add<MapNavigation>("MapNavigation");
  ComponentTypes::Add<RootMotionWalker>("RootMotionWalker");
  ComponentTypes::Add<ZombieDeath>("ZombieDeath");
  ComponentTypes::Add<Pistol>("Pistol");
  ComponentTypes::Add<Casing>("Casing");
  ComponentTypes::Add<Tracer>("Tracer");
  ComponentTypes::Add<LanguageCycle>("LanguageCycle");
}

bool StartDemo() {
  if (!SceneLoader::LoadNow("Maps/MainStreet/Zone1", true)) return false;
  SceneObject* camera = World::Get().FindWithTag("MainCamera");
  Asset<Template> hands = Template::Load("Prefabs/Weapons/PistolView");
  if (!camera || !hands) {
    log::Error("Main Street: {}", camera ? "no pistol view" : "no battle camera");
    return false;
  }
  hands->Instantiate(&camera->GetTransform());
  Asset<Template> overlay = Template::Load("UI/Battle/Overlay");
  if (!overlay) return false;
  overlay->Instantiate();
  DrawUiOverWorld();
  return true;
}

}  // namespace dusk
