#pragma once
// Small components that give a map its behaviour: water that splashes and ripples round wading enemies, kill
// volumes, floors that show their contents only while the player stands on them, elevator doors, level doors,
// one-shot triggers and camera turn volumes. They live with their scene or area unit.

#include <string>
#include <utility>
#include <vector>

#include "engine/math/Math.h"
#include "engine/physics/ContactHandler.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/data/BigMapInfo.h"

namespace dusk {
class BoxCollider;
class ClipAnimation;
class Collider;
class SceneObject;
}  // namespace dusk

namespace duskline {

class Actor;

/// A water volume: an enemy whose left foot enters it splashes, and a ripple follows it while it wades.
class WaterHandler final : public dusk::Component, public dusk::ContactHandler {
 public:
  dusk::Ref<dusk::Collider> currentCollider;  ///< The water's collider; its own when unset.
  std::vector<std::pair<int, dusk::Ref<dusk::SceneObject>>> targetEffectDic;  ///< Actor id -> ripple.
  std::vector<int> removeIds;                                                 ///< Marked for removal at the next frame.
  dusk::Vec3 posTemp{0};

  static void Describe(dusk::Schema<WaterHandler>& s);
  /// m: the height of the water's surface.
  float SurfaceHeight() const;
  /// Where an actor's splash and ripple stand.
  dusk::Vec3 EffectPoint(const Actor& actor) const;
  void OnTriggerEnter(dusk::Collider& self, dusk::Collider& other) override;
  void OnTriggerExit(dusk::Collider& self, dusk::Collider& other) override;

 protected:
  void OnCreated() override;
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  Actor* WadingActor(const dusk::Collider& other, bool withDead) const;
  bool IsTracked(int id) const;
};

/// A kill volume: a character that touches it dies at once.
class Shrink final : public dusk::Component, public dusk::ContactHandler {
 public:
  static void Describe(dusk::Schema<Shrink>& s);
  void OnTriggerEnter(dusk::Collider& self, dusk::Collider& other) override;
  void OnCollisionEnter(dusk::Collider& self, const dusk::Collision& collision) override;

 private:
  static void Kill(const dusk::Collider& other);
};

/// A floor whose contents show only while the player stands inside its box, and for good once the zone is
/// completed.
class Floor final : public dusk::Component {
 public:
  bool visible = true;
  std::vector<dusk::Ref<dusk::SceneObject>> childs;  ///< The children active when created.

  static void Describe(dusk::Schema<Floor>& s);

 protected:
  void OnCreated() override;
  void OnFrame() override;

 private:
  void Show(bool show);

  dusk::Ref<dusk::BoxCollider> box_;
};

/// The doors of an elevator, driven by its inner and outer trigger volumes.
class ElevatorController final : public dusk::Component {
 public:
  dusk::Ref<dusk::ClipAnimation> ElevatorAnimation;
  bool isFromOut = false;
  bool isFromIn = false;

  static void Describe(dusk::Schema<ElevatorController>& s);
  void Reset();
  /// The player came into the outer volume (first stay after a leave counts too).
  void EnterOut();
  void ExitOut();
  /// The player came into the inner volume.
  void EnterIn();
};

/// The outer volume of an elevator; only colliders tagged "Player" count.
class ElevatorOutTrigger final : public dusk::Component, public dusk::ContactHandler {
 public:
  dusk::Ref<ElevatorController> Controller;
  bool isStay = false;

  static void Describe(dusk::Schema<ElevatorOutTrigger>& s);
  void OnTriggerEnter(dusk::Collider& self, dusk::Collider& other) override;
  void OnTriggerStay(dusk::Collider& self, dusk::Collider& other) override;
  void OnTriggerExit(dusk::Collider& self, dusk::Collider& other) override;
};

/// The inner volume of an elevator; only colliders tagged "Player" count.
class ElevatorInTrigger final : public dusk::Component, public dusk::ContactHandler {
 public:
  dusk::Ref<ElevatorController> Controller;
  bool isStay = false;

  static void Describe(dusk::Schema<ElevatorInTrigger>& s);
  void OnTriggerEnter(dusk::Collider& self, dusk::Collider& other) override;
  void OnTriggerStay(dusk::Collider& self, dusk::Collider& other) override;
  void OnTriggerExit(dusk::Collider& self, dusk::Collider& other) override;
};

/// A level door (area unit): opens when the bus names its unit in `EventOpenDoor`.
class Door final : public dusk::Component {
 public:
  UnitInfo unitInfo;
  dusk::Ref<dusk::ClipAnimation> animatioin;

  static void Describe(dusk::Schema<Door>& s);
  void OnOpenDoor(int unitId);

 protected:
  void OnCreated() override;
  void OnDestroyed() override;
};

/// A one-shot trigger (area unit): the player's first touch removes it.
class Trigger final : public dusk::Component, public dusk::ContactHandler {
 public:
  UnitInfo unitInfo;
  bool isTriggered = false;

  static void Describe(dusk::Schema<Trigger>& s);
  void OnTriggerEnter(dusk::Collider& self, dusk::Collider& other) override;
};

/// Turns the battle camera toward the volume's yaw when the player enters it, once.
class CameraSwitcher final : public dusk::Component, public dusk::ContactHandler {
 public:
  static void Describe(dusk::Schema<CameraSwitcher>& s);
  void OnTriggerEnter(dusk::Collider& self, dusk::Collider& other) override;
};

}  // namespace duskline
