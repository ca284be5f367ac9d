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

namespace dusk {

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
  // The stand-in plays alone: the main menu of the first scene stays out of its way.
  if (SceneObject* menu = World::Get().Find("MainMenu")) World::Get().Destroy(*menu);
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
  return true;
}

}  // namespace dusk
