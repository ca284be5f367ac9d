#pragma once
// The start-up component of the first scene. It publishes itself as the loader and hosts the stepped routines of
// objects that are not components (one-shot timers among them).

#include "engine/scene/Component.h"

namespace duskline {

class GameLoader final : public dusk::Component {
 public:
  /// The loader, or nullptr before it was created and after it was destroyed.
  static GameLoader* Instance() { return _instance.Get(); }

  static void Describe(dusk::Schema<GameLoader>&) {}

 protected:
  void OnCreated() override { _instance = this; }
  void OnDestroyed() override {
    if (_instance == this) _instance.Reset();
  }

 private:
  static inline dusk::Ref<GameLoader> _instance;
};

}  // namespace duskline
