/*
 * Translates a humanoid bone slot into its name through a constant table indexed by the slot's
 * number. The table and the enum in the header are two lists held together by order alone, so a
 * slot added, removed or moved in one needs the same change in the other.
 */
#include "engine/animation/HumanBone.h"

namespace dusk {

namespace {
// Entry i names the slot with value i; LeftUpperArm, for example, is 10 in both lists. Slots 0 to
// 24 are the body, 25 to 39 the left fingers and 40 to 54 the right ones, three joints for each of
// five fingers, so a right finger joint lies 15 after its left twin. The array size comes from the
// enum: a name too many does not compile, but a name too few does, and leaves an empty view at the
// end. Swapped names are not noticed by the compiler either.
constexpr std::string_view kNames[kHumanBoneCount] = {"Hips",
                                                      "Spine",
                                                      "Chest",
                                                      "UpperChest",
                                                      "Neck",
                                                      "Head",
                                                      "Jaw",
                                                      "LeftEye",
                                                      "RightEye",
                                                      "LeftShoulder",
                                                      "LeftUpperArm",
                                                      "LeftLowerArm",
                                                      "LeftHand",
                                                      "RightShoulder",
                                                      "RightUpperArm",
                                                      "RightLowerArm",
                                                      "RightHand",
                                                      "LeftUpperLeg",
                                                      "LeftLowerLeg",
                                                      "LeftFoot",
                                                      "LeftToes",
                                                      "RightUpperLeg",
                                                      "RightLowerLeg",
                                                      "RightFoot",
                                                      "RightToes",
                                                      "LeftThumbProximal",
                                                      "LeftThumbIntermediate",
                                                      "LeftThumbDistal",
                                                      "LeftIndexProximal",
                                                      "LeftIndexIntermediate",
                                                      "LeftIndexDistal",
                                                      "LeftMiddleProximal",
                                                      "LeftMiddleIntermediate",
                                                      "LeftMiddleDistal",
                                                      "LeftRingProximal",
                                                      "LeftRingIntermediate",
                                                      "LeftRingDistal",
                                                      "LeftLittleProximal",
                                                      "LeftLittleIntermediate",
                                                      "LeftLittleDistal",
                                                      "RightThumbProximal",
                                                      "RightThumbIntermediate",
                                                      "RightThumbDistal",
                                                      "RightIndexProximal",
                                                      "RightIndexIntermediate",
                                                      "RightIndexDistal",
                                                      "RightMiddleProximal",
                                                      "RightMiddleIntermediate",
                                                      "RightMiddleDistal",
                                                      "RightRingProximal",
                                                      "RightRingIntermediate",
                                                      "RightRingDistal",
                                                      "RightLittleProximal",
                                                      "RightLittleIntermediate",
                                                      "RightLittleDistal"};
}  // namespace

std::string_view HumanBoneName(HumanBone slot) {
  int i = static_cast<int>(slot);
  // Count (55) and any larger number cast to the enum give an empty view instead of reading past
  // the table. The views returned refer to string literals, so they stay valid for the whole run
  // and callers may keep them without copying.
  return i >= 0 && i < kHumanBoneCount ? kNames[i] : std::string_view();
}

}  // namespace dusk
