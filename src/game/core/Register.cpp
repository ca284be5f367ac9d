/*
 * Ties name strings to component types in one place, with the animator's sound hook registered at
 * the end. The strings are what templates refer to, so renaming a class must leave its string
 * alone unless the templates change too.
 */
#include "game/core/Register.h"

#include "engine/scene/ComponentType.h"
#include "game/core/AudioController.h"
#include "game/core/AudioManager.h"
#include "game/core/BGMusic.h"
#include "game/core/BatchBehaviourManager.h"
#include "game/core/ChangeScenesLoading.h"
#include "game/core/DelayedDestroy.h"
#include "game/core/DestroySelf.h"
#include "game/core/FPSDisplay.h"
#include "game/core/GameLoader.h"
#include "game/core/LayerManager.h"
#include "game/core/PassEvent.h"
#include "game/core/PlaySoundScript.h"
#include "game/core/SoundFxManager.h"
#include "game/core/VornDispatcher.h"

namespace duskline {

void RegisterCore() {
  // The loader's hooks run before every other component's: its set-up comes first.
  dusk::ComponentTypes::Add<GameLoader>("GameLoader", -1000);
  // From here on no order is passed, so these types keep the default one and run after the loader.
  dusk::ComponentTypes::Add<VornDispatcher>("VornDispatcher");
  dusk::ComponentTypes::Add<BatchBehaviourManager>("BatchBehaviourManager");
  // Its described fields let templates refer to a mask by field name.
  dusk::ComponentTypes::Add<LayerManager>("LayerManager");
  dusk::ComponentTypes::Add<DestroySelf>("DestroySelf");
  dusk::ComponentTypes::Add<DelayedDestroy>("DelayedDestroy");
  // This type has no header of its own name above; it arrives through one of the others.
  dusk::ComponentTypes::Add<DelayedDisable>("DelayedDisable");
  dusk::ComponentTypes::Add<FPSDisplay>("FPSDisplay");
  dusk::ComponentTypes::Add<PassEvent>("PassEvent");
  // Declared in PassEvent.h, next to PassEvent, but registered as a type of its own.
  dusk::ComponentTypes::Add<PassEventNoBind>("PassEventNoBind");
  dusk::ComponentTypes::Add<AudioController>("AudioController");
  dusk::ComponentTypes::Add<AudioManager>("AudioManager");
  dusk::ComponentTypes::Add<SoundFxManager>("SoundFxManager");
  dusk::ComponentTypes::Add<BGMusic>("BGMusic");
  dusk::ComponentTypes::Add<ChangeScenesLoading>("ChangeScenesLoading");
  // A state hook is no component, so it registers itself through RegisterStateHook.
  PlaySoundScript::Register();
}

}  // namespace duskline
