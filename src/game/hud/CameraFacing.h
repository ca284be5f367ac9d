#pragma once
// Helpers that follow or face the camera or the battle: the rig that stays with the player, objects that turn to the
// camera or along their own movement, and a backdrop sprite that fills the main camera's view.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace duskline {

/// On the battle camera rig: each frame, with a player in the battle, stands where the player stands.
class CameraBase final : public dusk::Component {
 public:
  static void Describe(dusk::Schema<CameraBase>&) {}

 protected:
  void OnFrame() override;
};

/// Mirrored on x (so text and sprites read the right way round), it turns to look at the main camera each frame.
class LookAtCamera final : public dusk::Component {
 public:
  static void Describe(dusk::Schema<LookAtCamera>&) {}

 protected:
  void OnStart() override;
  void OnFrame() override;
};

/// Takes the battle camera's world rotation each frame of a battle.
class FaceToBattleCamera final : public dusk::Component {
 public:
  static void Describe(dusk::Schema<FaceToBattleCamera>&) {}

 protected:
  void OnFrame() override;
};

/// Points its forward along the way it moved since the last frame it moved.
class FaceToMoveDir final : public dusk::Component {
 public:
  static void Describe(dusk::Schema<FaceToMoveDir>&) {}

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  dusk::Vec3 last_{0.0f};
};

/// A backdrop sprite that fills the main camera's view at `distance` in front of it.
class SpriteFull final : public dusk::Component {
 public:
  float distance = 1.0f;  ///< m in front of the camera.

  static void Describe(dusk::Schema<SpriteFull>& s) { s.Field("distance", &SpriteFull::distance); }

 protected:
  void OnStart() override;
  void OnFrame() override;
};

}  // namespace duskline
