#pragma once
// The settings of a body's upper-body IK, the per-frame record the motor fills for it, and the distance-graded
// value its throttle uses.

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Transform.h"

namespace duskline {

class BaseGun;

/// A value graded by distance: `Min` up to `MinDistance`, `Max` from `MaxDistance`, linear between.
struct DistanceRange {
  float Min = 0;
  float Max = 0;
  float MinDistance = 0;  ///< Metres.
  float MaxDistance = 0;  ///< Metres.

  /// An empty range (`MaxDistance` not above `MinDistance`) steps from `Min` to `Max` beyond `MinDistance`.
  float Get(float distance) const;
  /// By the distance from the main camera; `Min` when there is none.
  float Get(dusk::Vec3 position) const;

  static void Describe(dusk::Schema<DistanceRange>& s) {
    s.Field("Min", &DistanceRange::Min)
        .Field("Max", &DistanceRange::Max)
        .Field("MinDistance", &DistanceRange::MinDistance)
        .Field("MaxDistance", &DistanceRange::MaxDistance);
  }
};

struct IKSettings {
  bool Enabled = true;  ///< Off: the motor skips the IK and its bodies fire without raising their arms.
  int MinIterations = 2;
  int MaxIterations = 10;
  DistanceRange Delay;  ///< Real seconds between two solutions of a chain, by distance from the camera.
  dusk::Ref<dusk::Transform> LeftHandOverride;   ///< Else the left index proximal bone.
  dusk::Ref<dusk::Transform> RightHandOverride;  ///< Else the right hand bone.
  dusk::Ref<dusk::Transform> HitBoneOverride;    ///< Else the spine.
  dusk::Ref<dusk::Transform> SightOverride;      ///< Else the head's sight child.

  static IKSettings Default() { return {}; }
  static void Describe(dusk::Schema<IKSettings>& s) {
    s.Field("Enabled", &IKSettings::Enabled)
        .Field("MinIterations", &IKSettings::MinIterations)
        .Field("MaxIterations", &IKSettings::MaxIterations)
        .Field("Delay", &IKSettings::Delay)
        .Field("LeftHandOverride", &IKSettings::LeftHandOverride)
        .Field("RightHandOverride", &IKSettings::RightHandOverride)
        .Field("HitBoneOverride", &IKSettings::HitBoneOverride)
        .Field("SightOverride", &IKSettings::SightOverride);
  }
};

/// What the motor hands its IK each frame. Transforms are read within the frame only.
struct IKConfig {
  int MinIterations = 2;
  int MaxIterations = 10;
  DistanceRange Delay;
  dusk::Transform* LeftHand = nullptr;
  dusk::Transform* RightHand = nullptr;
  dusk::Transform* HitBone = nullptr;
  dusk::Transform* Sight = nullptr;
  BaseGun* Gun = nullptr;
  bool TurnImmediately = false;
  dusk::Vec3 AimTarget{0.0f};
  dusk::Vec3 BodyTarget{0.0f};
  bool IsPrecise = false;
};

/// The parts of a side chain, from the hand end up to the spine.
enum class ChainElement { lowerArm = 0, upperArm = 1, shoulder = 2, head = 3, neck = 4, chest = 5, spine = 6 };
inline constexpr int kChainElementCount = 7;

}  // namespace duskline
