#pragma once
// Reads motions (clips and blend trees) at a normalised time: pose, length, root motion and events. The children
// of a blend tree share one phase, so a walk and a run blend foot to foot. Keeps its scratch poses between calls.

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/Skeleton.h"

namespace dusk {

class MotionSampler {
 public:
  void Bind(const Skeleton* skeleton);

  /// Seconds of one pass at speed 1: the weighted mean of the children's for a blend tree.
  float Length(const Motion& motion, std::span<const float> parameters, int depth = 0);
  bool Loops(const Motion& motion) const;
  /// Child weights of a blend tree for the parameter values; they sum to 1, or are all 0.
  void Weights(const Motion& motion, std::span<const float> parameters, std::vector<float>& out) const;
  /// With a bone mask, only the bones it lets through are sampled; the others hold the rest pose.
  void SamplePose(const Motion& motion, float normalized, std::span<const float> parameters, Pose& out,
                  const std::vector<uint8_t>* mask = nullptr, int depth = 0);
  /// Root movement between two normalised times, blended by the weights at the time of the call.
  RootMotion RootDelta(const Motion& motion, float from, float to, std::span<const float> parameters, int depth = 0);
  /// Events between two normalised times; of a blend tree only its heaviest child's fire.
  template <typename F>
  void Events(const Motion& motion, float from, float to, bool includeFrom, std::span<const float> parameters, F&& fire,
              int depth = 0);

 private:
  /// Scratch space of one blend depth; held by pointer, so that going deeper never moves what a level above holds.
  struct Level {
    Pose pose;
    std::vector<float> weights;
  };
  const std::vector<int>& Binding(const AnimationClip& clip);
  Level& At(int depth);

  const Skeleton* skeleton_ = nullptr;
  std::unordered_map<const AnimationClip*, std::vector<int>> bindings_;  // Clip curves to skeleton bones.
  std::vector<std::unique_ptr<Level>> levels_;
};

template <typename F>
void MotionSampler::Events(const Motion& motion, float from, float to, bool includeFrom,
                           std::span<const float> parameters, F&& fire, int depth) {
  if (motion.kind == Motion::Kind::Clip) {
    if (motion.clip) {
      float length = motion.clip->length;
      motion.clip->EventsBetween(from * length, to * length, includeFrom, fire);
    }
    return;
  }
  std::vector<float>& weights = At(depth).weights;
  Weights(motion, parameters, weights);
  size_t best = 0;
  for (size_t i = 1; i < weights.size(); ++i)
    if (weights[i] > weights[best]) best = i;
  if (weights.empty() || weights[best] <= 0.0f) return;
  Events(motion.children[best].motion, from, to, includeFrom, parameters, fire, depth + 1);
}

}  // namespace dusk
