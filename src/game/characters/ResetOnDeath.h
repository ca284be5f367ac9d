#pragma once
// Starts the active scene over a while after the body dies: a body whose death ends the scene it stands in.

#include "engine/scene/Component.h"
#include "game/characters/CharacterListeners.h"

namespace duskline {

class ResetOnDeath final : public dusk::Component, public ICharacterHealthListener {
 public:
  float Delay = 3;  ///< s from death to the reload; a negative value counts as 0.

  static void Describe(dusk::Schema<ResetOnDeath>& s);

  void OnDead() override;
  void OnResurrect() override {}

  /// Unloads the active scene and loads it again from its file. A scene that has no file (one made in code) cannot
  /// be loaded again: it is left as it is, with a warning.
  static void ReloadActiveScene();
};

}  // namespace duskline
