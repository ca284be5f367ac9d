#pragma once
// The upper-body IK of a character motor, run after the animation of each frame: the spine and the weapon arm turn
// so that the barrel points at the aim target, recoil pushes the arm back, the support hand is pulled onto the
// gun's grip, the head follows the aim, a hit makes the upper body flinch and a melee blow bends the spine. It
// writes only bone rotations, its own state and the gun's ray for the frame.
//
// Split over CharacterIK.cpp (set-up, intensities, the frame) and CharacterIKMirror.cpp (hands switched to the
// other side).

#include <array>
#include <unordered_map>
#include <vector>

#include "engine/animation/HumanBone.h"
#include "engine/math/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/characters/IK.h"
#include "game/characters/IKSettings.h"

namespace dusk {
class Animator;
}

namespace duskline {

class BaseGun;
class CharacterMotor;

/// A held item moved to the other hand, and how to put it back.
struct SwitchedWeapon {
  dusk::Ref<dusk::Transform> OriginalBone;
  dusk::Ref<dusk::Transform> SwitchedBone;
  dusk::Ref<dusk::Transform> Weapon;
  dusk::Vec3 OriginalLocalPosition{0.0f};
  dusk::Quat OriginalLocalRotation = dusk::kIdentity;
  dusk::Vec3 OriginalLocalScale{1.0f};
  bool NeedsToRestoreLeftHand = false;  ///< The grips were exchanged with the other gun.
  dusk::Vec3 OriginalLeftHand{0.0f};    ///< Local positions of the grips before the exchange.
  dusk::Vec3 OriginalLeftHandAim{0.0f};
  dusk::Vec3 OriginalLeftHandCrouch{0.0f};
  dusk::Vec3 OriginalLeftHandLowCover{0.0f};
  dusk::Vec3 OriginalLeftHandTallCover{0.0f};
};

class CharacterIK {
 public:
  static constexpr float kAimingArms = 0.9f;  ///< Arm intensity above which the arms count as aiming.

  dusk::Ref<dusk::Transform> Sight;  ///< The head's "Look" or "Sight" child, if any.

  void Setup(CharacterMotor& motor);
  void Update(const IKConfig& config);
  /// Instead of Update while the IK is off.
  void Skip();
  void ImmediateArmAim();
  bool IsAimingArms() const { return _armAimIntensity > kAimingArms; }
  bool HasSwitchedHands() const { return _left.Weapon || _right.Weapon; }
  dusk::Transform* GetBone(dusk::HumanBone bone) const;
  /// Starts a flinch away from `normal`, unless the last one's wait still runs; the flinch always has strength 1.
  void Hit(dusk::Vec3 normal, float strength, float wait);
  /// Moves the held items to the other side: swapped between the hands, or each mirrored under the other hand.
  void Mirror(dusk::SceneObject* right, dusk::SceneObject* left, bool preferSwapping);
  void Unmirror();

  float ArmAimIntensity() const { return _armAimIntensity; }
  /// The bone of the other side; the bone itself for a middle bone; none for a transform that is no bone.
  dusk::Transform* MirrorOf(const dusk::Transform* bone) const;

 private:
  struct SideChain {
    std::vector<dusk::Ref<dusk::Transform>> Bones;  ///< From the start bone up.
    std::array<int, kChainElementCount> Index{};    ///< Position of each element in Bones, or -1.
  };

  void BuildChain(SideChain& chain, dusk::HumanBone start);
  void UpdateIntensities(const IKConfig& config, float dt);
  void UpdateHitAndMelee(const IKConfig& config, float dt);
  void UpdateRecoil(const IKConfig& config, dusk::Vec3 offset);
  void UpdatePrecise(const IKConfig& config, dusk::Vec3 aimPoint, float v, float dt);
  dusk::Transform* Grip(const BaseGun& gun) const;
  /// `_relativeAim` and friends; the aim point P of the frame.
  dusk::Vec3 AimPoint(const IKConfig& config, dusk::Vec3 origin, float dt, float& speed);
  /// Points `solver` at `x`: the nearest bone at or above it, and x's pose in that bone's frame.
  void Point(IK& solver, dusk::Transform* x, bool mirrored) const;
  int ElementIndex(const SideChain& chain, ChainElement element) const;
  /// The chain bones from element `a` up to element `c`, top first, each turning 0.5 and the last 0.8.
  void Build(IK& solver, const SideChain& chain, ChainElement a, ChainElement c, bool siblings) const;
  const SideChain& WeaponSide() const { return HasSwitchedHands() ? _leftChain : _rightChain; }
  const SideChain& SupportSide() const { return HasSwitchedHands() ? _rightChain : _leftChain; }
  dusk::Transform* ChainBone(const SideChain& chain, ChainElement element) const;
  void Restore(SwitchedWeapon& record);
  void MirrorItem(SwitchedWeapon& record, dusk::SceneObject& item);

  dusk::Ref<CharacterMotor> _motor;
  dusk::Ref<dusk::Animator> _animator;
  std::array<dusk::Ref<dusk::Transform>, dusk::kHumanBoneCount> _bones{};
  std::unordered_map<const dusk::Transform*, dusk::Ref<dusk::Transform>> _mirror;
  SideChain _leftChain, _rightChain, _middleChain;
  bool _armsFromNeck = false;
  IK _aimIK, _recoilIK, _leftHandIK, _sightIK;
  SwitchedWeapon _left, _right;

  dusk::Quat _aim = dusk::kIdentity;
  float _aimDistance = 0;
  dusk::Quat _relativeAim = dusk::kIdentity;
  float _relativeAimDistance = 0;
  dusk::Quat _preciseHorizontalRotation = dusk::kIdentity;

  float _leftHandAimIntensity = 0;
  float _armAimIntensity = 0;
  float _previousArmAimTargetIntensity = 0;
  float _headAimIntensity = 0;

  dusk::Vec3 _lastHit{0.0f};
  float _lastHitStrength = 0;
  float _lastHitWait = 0;    ///< Seconds.
  float _meleeLowering = 0;  ///< Degrees.
  bool _isSetUp = false;
};

}  // namespace duskline
