#pragma once
// Developer tools. ClearDataResetGuide backs the main menu's clear-data button, which the configuration shows only
// for testers (`ShowClearData`). The others exist for test scenes only, and no shipped scene holds them: a contact
// logger, a bullet launcher and an additive scene loader.

#include <memory>

#include "engine/assets/Template.h"
#include "engine/physics/ContactHandler.h"
#include "engine/scene/Component.h"

namespace dusk {
class SceneLoad;
}

namespace duskline {

/// The clear-data button: the tutorial on again, every stored key deleted, the defaults loaded, the scene reloaded.
class ClearDataResetGuide final : public dusk::Component {
 public:
  static void Describe(dusk::Schema<ClearDataResetGuide>& schema);
  void OnClickClear();
};

/// Logs the other object of every contact as an error, so that a test scene shows it.
class ColliderTest final : public dusk::Component, public dusk::ContactHandler {
 public:
  static void Describe(dusk::Schema<ColliderTest>&) {}
  void OnCollisionEnter(dusk::Collider& self, const dusk::Collision& collision) override;
  void OnTriggerEnter(dusk::Collider& self, dusk::Collider& other) override;
};

/// On each press of the pointer, launches its `Bullet` template from the origin along its own forward direction.
class AddForceTest final : public dusk::Component {
 public:
  dusk::Asset<dusk::Template> Bullet;
  float Factor = 1;  ///< The push is Factor × 1000 N.

  static void Describe(dusk::Schema<AddForceTest>& schema);

 protected:
  void OnFrame() override;
};

/// Loads "Scenes_01" beside the others on its first frame and makes it active once loaded, logging the outcome as
/// an error; logs 1 as an error every frame, so that a test run shows it is alive.
class AddSceneTest final : public dusk::Component {
 public:
  static void Describe(dusk::Schema<AddSceneTest>&) {}

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  std::shared_ptr<dusk::SceneLoad> load_;
  bool reported_ = false;
};

}  // namespace duskline
