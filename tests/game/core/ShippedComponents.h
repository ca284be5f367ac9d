#pragma once
// Everything the shipped templates, maps and graphs are made of, known as the game knows it at start-up, with the
// assets read from the shipped folder: for the tests that build real bodies and maps.

#include "engine/animation/Register.h"
#include "engine/assets/ModelLoader.h"
#include "engine/assets/Template.h"
#include "engine/audio/Register.h"
#include "engine/base/Files.h"
#include "engine/base/SourceTree.h"
#include "engine/behaviour/Register.h"
#include "engine/navigation/Register.h"
#include "engine/physics/Register.h"
#include "engine/render/MaterialFile.h"
#include "engine/render/Register.h"
#include "engine/ui/Register.h"
#include "game/ai/Register.h"
#include "game/battle/Register.h"
#include "game/characters/Register.h"
#include "game/core/Register.h"
#include "game/hud/Register.h"
#include "game/weapons/Register.h"

namespace duskline::test {

inline void RegisterShippedComponents() {
  dusk::SetAssetRoot(dusk::source_tree::AssetsDir());
  dusk::Template::RegisterLoader();
  dusk::ModelLoader::RegisterAssetLoaders();
  dusk::RegisterMaterialLoader();
  dusk::RegisterAnimation();
  dusk::RegisterPhysicsComponents();
  dusk::RegisterRender();
  dusk::RegisterUi();
  dusk::RegisterNavigationComponents();
  dusk::RegisterBehaviour();
  dusk::RegisterAudio(dusk::AudioOutput::None);  // the drums', crates' and weapons' sounds, heard by nobody
  RegisterCore();
  RegisterCharacters();
  RegisterWeapons();
  RegisterAI();
  RegisterBattle();
  RegisterHud();  // the culling, the props' helpers, the bomb's flight marker
}

}  // namespace duskline::test
