#pragma once
// The living street behind the main menu: its own camera, sun and a short stretch of the dusk street, where a few
// zombies shamble toward the viewer out of the fog and the street lamp flickers. The scene shows only while the menu
// is idle (no battle loading or running), so it never draws under or through a battle and costs nothing there;
// shown again, it carries on where it stopped.

#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace dusk {
class Animator;
class Light;
class SceneObject;
class Transform;
}  // namespace dusk

namespace duskline {

class MenuBackdrop final : public dusk::Component {
 public:
  dusk::Ref<dusk::SceneObject> Scene;              ///< The 3D root: shown with the idle menu only.
  dusk::Ref<dusk::Transform> CameraRig;            ///< Drifts slowly about its authored pose.
  std::vector<dusk::Ref<dusk::Animator>> Walkers;  ///< Zombies walking toward -Z by their root motion.
  dusk::Ref<dusk::Light> Lamp;                     ///< A point light that flickers.
  float NearZ = 2.0f;         ///< m (scene space): a walker that passes it steps back by FarZ - NearZ.
  float FarZ = 40.0f;         ///< m (scene space), deep in the fog.
  float SwayYaw = 3.0f;       ///< Degrees either way.
  float SwaySeconds = 14.0f;  ///< s for one full sway.

  static void Describe(dusk::Schema<MenuBackdrop>& schema);

  /// The scene is showing now.
  bool Showing() const;

 protected:
  void OnCreated() override;
  void OnAfterFrame() override;

 private:
  void Show(bool show);
  void Walk(float dt);
  void Sway();
  void Flicker();

  float clock_ = 0;               ///< s the scene has run while shown.
  dusk::Vec3 cameraEuler_{0.0f};  ///< The rig's authored rotation, degrees.
  float lampIntensity_ = 0;
};

}  // namespace duskline
