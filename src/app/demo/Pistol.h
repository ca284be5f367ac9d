#pragma once
// Stands in for the battle until the game's own code arrives.
// The handgun in the player's hands, on its own camera over the battle camera: it sways while idle and fires at
// every tap, aimed through the battle camera at the tap point. A shot kicks the view and the slide, flashes at the
// muzzle, throws a casing, draws a tracer and strikes the first collider on its way.

#include "engine/assets/Template.h"
#include "engine/audio/AudioClip.h"
#include "engine/math/Random.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace dusk {

class Camera;
class ClipAnimation;
class ParticleSystem;

class Pistol final : public Component {
 public:
  Ref<Transform> View;        ///< The hands and gun: swayed and kicked.
  Ref<ClipAnimation> Action;  ///< Plays FireClip on the slide and hammer.
  std::string FireClip = "PistolFire";
  Ref<SceneObject> Flash;      ///< Shown for FlashSeconds at each shot.
  Ref<ParticleSystem> Sparks;  ///< Emits SparkCount at each shot.
  Ref<Transform> Muzzle;
  Ref<Transform> Port;  ///< The ejection port, where casings leave.
  Asset<Template> CasingTemplate;
  Asset<Template> TracerTemplate;
  Asset<AudioClip> ShotSound;
  Asset<AudioClip> CasingSound;
  Asset<AudioClip> GroundSound;  ///< A miss striking the street.
  float FlashSeconds = 0.03f;    ///< One frame or two.
  int SparkCount = 10;
  float Range = 80.0f;         ///< Metres a shot reaches.
  float KickBack = 0.045f;     ///< Metres the hands jump back at a shot.
  float KickPitch = 9.0f;      ///< Degrees the muzzle climbs at a shot.
  float CameraKick = 0.8f;     ///< Degrees the battle camera climbs at a shot.
  float KickRecovery = 11.0f;  ///< Share of the kick lost a second (exponential).
  float SwayAmount = 0.006f;   ///< Metres of the idle sway.
  float SwayRate = 0.9f;       ///< Sway cycles a second.

  static void Describe(Schema<Pistol>& s);

  /// Fires toward a viewport point (0..1 from the bottom left), as a tap there does.
  void FireAt(Vec2 viewport);
  int Shots() const { return shots_; }

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnAfterFrame() override;
  /// What the battle camera's ray through a viewport point strikes first, the hands' layer aside; a miss ends at
  /// Range with no collider. False without a battle camera.
  bool Aim(Vec2 viewport, RaycastHit& hit) const;
  /// Where the muzzle appears to be in the battle world, for the tracer's start.
  Vec3 MuzzleInWorld() const;
  void EjectCasing();
  void Play(const Asset<AudioClip>& clip, const Vec3* where, float delay = 0);

  Ref<Camera> battle_;  // The camera this one rides on.
  Vec3 viewPosition_{0.0f};
  Quat viewRotation_ = kIdentity;
  Quat battleRotation_ = kIdentity;
  Vec3 flashScale_{1.0f};
  float kick_ = 0;       // 1 at a shot, falling back to 0.
  float flashLeft_ = 0;  // Seconds.
  float swayTime_ = 0;   // Seconds.
  int shots_ = 0;
  Random looks_{7};
};

}  // namespace dusk
