/*
 * Walks a motion tree from the root down: a clip is read directly, a blend tree is turned into
 * child weights and its children are visited with the same normalised time. Each recursion goes
 * one depth further and uses that depth's scratch space, so weights held by a caller survive the
 * calls below it. Bind has to come before SamplePose, which needs the skeleton for the rest pose
 * and bone lookups; lengths, weights and root movement do without it.
 */
#include "engine/animation/MotionSampler.h"

namespace dusk {

namespace {
constexpr float kRestLength = 1.0f;  // Seconds of a state without a clip.
}

void MotionSampler::Bind(const Skeleton* skeleton) {
  skeleton_ = skeleton;
  // The cached values are bone indices of the former skeleton and mean nothing for another one.
  bindings_.clear();
}

const std::vector<int>& MotionSampler::Binding(const AnimationClip& clip) {
  auto [it, added] = bindings_.try_emplace(&clip);
  // Bones are looked up by name only on a clip's first use; SamplePose skips the negative indices.
  if (added) {
    it->second.resize(clip.bones.size());
    for (size_t i = 0; i < clip.bones.size(); ++i) it->second[i] = skeleton_->FindBone(clip.bones[i].bone);
  }
  return it->second;
}

MotionSampler::Level& MotionSampler::At(int depth) {
  while (levels_.size() <= static_cast<size_t>(depth)) levels_.push_back(std::make_unique<Level>());
  return *levels_[depth];
}

float MotionSampler::Length(const Motion& motion, std::span<const float> parameters, int depth) {
  if (motion.kind == Motion::Kind::Clip) return motion.clip ? motion.clip->length : kRestLength;
  std::vector<float>& weights = At(depth).weights;
  Weights(motion, parameters, weights);
  float total = 0, length = 0;
  for (size_t i = 0; i < motion.children.size(); ++i) {
    float w = weights[i];
    if (w <= 0.0f) continue;
    const MotionChild& child = motion.children[i];
    // The sign does not matter to duration, and the floor keeps a speed of 0 from dividing by
    // zero.
    float speed = std::fabs(child.speed) > 1e-4f ? std::fabs(child.speed) : 1e-4f;
    // Two children of 1.2 and 0.8 seconds at weight 0.5 give 1 second; at speed 2 the second
    // counts as 0.4 and the result is 0.8.
    length += w * Length(child.motion, parameters, depth + 1) / speed;
    total += w;
  }
  return total > 0.0f ? length / total : kRestLength;
}

bool MotionSampler::Loops(const Motion& motion) const {
  if (motion.kind == Motion::Kind::Clip) return motion.clip && motion.clip->loop;
  // One looping child is enough, whatever its present weight; a tree without children does not
  // loop.
  for (const MotionChild& child : motion.children)
    if (Loops(child.motion)) return true;
  return false;
}

void MotionSampler::Weights(const Motion& motion, std::span<const float> parameters, std::vector<float>& out) const {
  const auto& children = motion.children;
  out.assign(children.size(), 0.0f);
  if (children.empty()) return;
  // A negative index stands for no parameter and reads as 0; other indices must lie within the
  // span.
  auto param = [&](int index) { return index >= 0 ? parameters[index] : 0.0f; };
  switch (motion.kind) {
    case Motion::Kind::Clip: return;
    case Motion::Kind::Blend1D: {
      float v = param(motion.x);
      if (v <= children.front().at.x) {
        out.front() = 1;
        return;
      }
      if (v >= children.back().at.x) {
        out.back() = 1;
        return;
      }
      // Needs children in ascending order of position. With positions 0, 2 and 6, a value of 3
      // gives t = (3 - 2) / 4, so weights 0, 0.75 and 0.25.
      for (size_t i = 0; i + 1 < children.size(); ++i) {
        float a = children[i].at.x, b = children[i + 1].at.x;
        if (v >= a && v <= b) {
          // Two children at the same position would divide by zero; the first of them takes the
          // weight.
          float t = b > a ? (v - a) / (b - a) : 0.0f;
          out[i] = 1 - t;
          out[i + 1] = t;
          return;
        }
      }
      return;
    }
    case Motion::Kind::Blend2D: {
      // Gradient bands: each child weighs by how far the point lies from it toward every other child.
      Vec2 p(param(motion.x), param(motion.y));
      float total = 0;
      for (size_t i = 0; i < children.size(); ++i) {
        float w = 1;
        for (size_t j = 0; j < children.size() && w > 0.0f; ++j) {
          if (i == j) continue;
          Vec2 edge = children[j].at - children[i].at;
          float lengthSq = glm::dot(edge, edge);
          // Children at the same point have no direction between them, so they do not limit each
          // other and get equal weights.
          if (lengthSq <= 0.0f) continue;
          // The smallest result over the other children counts. For children at (0, 0), (1, 0) and
          // (0, 1) and the point (0.5, 0.5), each gets 0.5, which becomes a third after the
          // division by the total.
          w = std::min(w, Clamp01(1.0f - glm::dot(p - children[i].at, edge) / lengthSq));
        }
        out[i] = w;
        total += w;
      }
      for (float& w : out) w = total > 0.0f ? w / total : 0.0f;
      return;
    }
    case Motion::Kind::Direct: {
      float total = 0;
      // Negative parameters count as 0, then the sum is scaled to 1: values 2 and 6 give 0.25 and
      // 0.75.
      for (size_t i = 0; i < children.size(); ++i) total += out[i] = std::max(0.0f, param(children[i].weightParameter));
      for (float& w : out) w = total > 0.0f ? w / total : 0.0f;
      return;
    }
  }
}

void MotionSampler::SamplePose(const Motion& motion, float normalized, std::span<const float> parameters, Pose& out,
                               const std::vector<uint8_t>* mask, int depth) {
  // Starting from the rest pose gives a defined transform to bones that the clip lacks or the mask
  // stops, and to the whole pose when there is no clip or no child has weight.
  out = skeleton_->RestPose();
  if (motion.kind == Motion::Kind::Clip) {
    if (!motion.clip) return;
    const AnimationClip& clip = *motion.clip;
    const std::vector<int>& binding = Binding(clip);
    float t = clip.LocalTime(normalized * clip.length);
    for (size_t i = 0; i < binding.size(); ++i)
      if (binding[i] >= 0 && MaskLets(mask, static_cast<size_t>(binding[i])))
        out[binding[i]] = clip.SampleBone(static_cast<int>(i), t, out[binding[i]]);
    return;
  }
  Pose& child = At(depth).pose;
  std::vector<float>& weights = At(depth).weights;
  Weights(motion, parameters, weights);
  float accumulated = 0;
  for (size_t i = 0; i < motion.children.size(); ++i) {
    float w = weights[i];
    if (w <= 0.0f) continue;
    SamplePose(motion.children[i].motion, normalized, parameters, child, mask, depth + 1);
    accumulated += w;
    // Dividing by the weight so far makes a running mean: weights 0.2, 0.3 and 0.5 blend in at 1,
    // 0.6 and 0.5, so the first child fully replaces the rest pose and the final shares are the
    // weights themselves.
    BlendPose(out, child, w / accumulated, mask);
  }
}

RootMotion MotionSampler::RootDelta(const Motion& motion, float from, float to, std::span<const float> parameters,
                                    int depth) {
  if (motion.kind == Motion::Kind::Clip) {
    if (!motion.clip) return {};
    // Each clip scales the shared phase by its own length, so children of different lengths cover
    // the same part of their cycles.
    return motion.clip->RootDelta(from * motion.clip->length, to * motion.clip->length);
  }
  std::vector<float>& weights = At(depth).weights;
  Weights(motion, parameters, weights);
  RootMotion sum;
  for (size_t i = 0; i < motion.children.size(); ++i) {
    float w = weights[i];
    if (w <= 0.0f) continue;
    RootMotion d = RootDelta(motion.children[i].motion, from, to, parameters, depth + 1);
    // A plain weighted sum is enough, because the weights already sum to 1 or are all 0.
    sum.position += d.position * w;
    sum.yaw += d.yaw * w;
  }
  return sum;
}

}  // namespace dusk
