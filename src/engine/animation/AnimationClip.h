#pragma once
// A clip: key poses for bones, root motion drawn from the hips, events, and curves on named properties.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Pose.h"
#include "engine/animation/Track.h"
#include "engine/base/Json.h"
#include "engine/scene/Asset.h"

namespace dusk {

struct BoneCurves {
  std::string bone;
  Track rotation;  ///< Euler degrees, the skeleton's z-x-y order; empty: the rest rotation.
  Track position;  ///< Metres in the parent's space; empty: the rest position.
  Track scale;     ///< Empty: the rest scale.
};

struct AnimationEvent {
  float time = 0;        ///< Seconds into the clip.
  std::string function;  ///< Called by name on the animated object.
  Json argument;         ///< Null when the event has none.
};

/// A curve on a property of a named object under the animated one: "Slide:position.z", "Panel:alpha".
struct PropertyCurve {
  std::string target;    ///< Object name, "" for the animated object itself.
  std::string property;  ///< "position", "position.z", "rotation", "scale", "color", "alpha", "active", ...
  int dimension = 1;     ///< Numbers in each value, 1..4.
  Track track;
};

/// Movement of the root over a stretch of time, in the root's frame at its start: metres and degrees of yaw.
struct RootMotion {
  Vec3 position{0.0f};
  float yaw = 0;

  /// This motion followed by `next`.
  RootMotion Then(const RootMotion& next) const;
  RootMotion Inverse() const;
};

class AnimationClip {
 public:
  std::string name;
  float length = 1;         ///< Seconds, > 0.
  bool loop = false;        ///< Repeats; otherwise holds the last pose.
  bool rootMotion = false;  ///< The hips' horizontal movement and yaw become root motion and leave the pose.
  std::vector<BoneCurves> bones;
  std::vector<AnimationEvent> events;  ///< Sorted by time.
  std::vector<PropertyCurve> curves;

  /// Reads the clip format (see the content documentation); false with a reason naming the place.
  static bool Parse(const Json& json, std::string name, AnimationClip& out, std::string* error);
  /// A clip by resource path ("Animations/Zombie/Walk") through the asset cache; empty with a reason on failure.
  static Asset<AnimationClip> Load(std::string_view path, std::string* error = nullptr);
  static void RegisterLoader();

  /// Seconds into the clip for a running time: wrapped when looping, clamped otherwise.
  float LocalTime(float time) const;
  /// Index into `bones` of a bone's curves; -1 when the clip does not key it.
  int FindBone(std::string_view bone) const;
  /// A bone's transform at a local time, each channel falling back to `rest`; root motion taken out of the hips.
  BoneTransform SampleBone(int index, float localTime, const BoneTransform& rest) const;
  /// Root movement between two running times (any order; loops add whole cycles), zero without root motion.
  RootMotion RootDelta(float from, float to) const;
  /// Calls `fire` for each event with from < time <= to (also time == from when `includeFrom`), in running time.
  template <typename F>
  void EventsBetween(float from, float to, bool includeFrom, F&& fire) const;

 private:
  void Finish();
  RootMotion RootAt(float localTime) const;

  int rootCurves_ = -1;  // The hips' curves when rootMotion.
  Vec4 rootStart_{0.0f}, rootYawStart_{0.0f};
};

template <typename F>
void AnimationClip::EventsBetween(float from, float to, bool includeFrom, F&& fire) const {
  if (events.empty() || to < from) return;
  constexpr int kMaxCycles = 64;  // A huge time step still ends.
  int first = loop ? FloorToInt(from / length) : 0;
  int last = loop ? std::min(FloorToInt(to / length), first + kMaxCycles) : 0;
  for (int cycle = first; cycle <= last; ++cycle) {
    for (const AnimationEvent& e : events) {
      float t = static_cast<float>(cycle) * length + e.time;
      if ((t > from || (includeFrom && t == from)) && t <= to) fire(e);
    }
  }
}

}  // namespace dusk
