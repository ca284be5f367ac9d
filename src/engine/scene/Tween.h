#pragma once
// Tweens: values eased over time, run at the Frame stage. Each belongs to a target object and ends quietly (no
// callback) when the target is gone. Build one and chain its settings:
//
//   Tweens::Move(door.GetTransform(), open, 0.4f).SetEase(Ease::OutBack).OnComplete([] { ... });
//   auto seq = Tweens::Sequence(panel);
//   seq.Append(Tweens::Scale(t, Vec3(1.2f), 0.1f)).Append(Tweens::Scale(t, Vec3(1), 0.1f)).OnComplete(done);

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

namespace dusk {

class Transform;

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,  ///< The default.
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,  ///< Overshoots, then settles.
  OutBounce,
  OutElastic,
};
float ApplyEase(Ease ease, float t);

enum class LoopMode { Restart, PingPong };

/// A handle to a running tween; all setters are no-ops once it has ended.
class TweenRef {
 public:
  TweenRef() = default;
  explicit TweenRef(uint64_t id) : id_(id) {}
  uint64_t Id() const { return id_; }
  bool IsActive() const;

  TweenRef& SetEase(Ease ease);
  /// Runs on real time, also while the game is paused.
  TweenRef& SetUnscaled(bool unscaled = true);
  /// -1 loops for ever; a ping-pong loop of 2 goes there and back once.
  TweenRef& SetLoops(int loops, LoopMode mode = LoopMode::Restart);
  TweenRef& OnComplete(std::function<void()> callback);
  /// At the end of each loop (each end of a ping-pong).
  TweenRef& OnStepComplete(std::function<void()> callback);
  TweenRef& SetPaused(bool paused);
  /// Ends the tween; `complete` jumps to the end and calls its completion.
  void Kill(bool complete = false);

  // Sequences only.
  TweenRef& Append(TweenRef tween);
  TweenRef& Join(TweenRef tween);
  TweenRef& AppendCallback(std::function<void()> callback);

 private:
  uint64_t id_ = 0;
};

class Tweens {
 public:
  /// Calls `apply` with the eased value from `from` to `to` each frame.
  static TweenRef Value(Ref<Object> target, float from, float to, float seconds, std::function<void(float)> apply);
  static TweenRef Move(Transform& t, Vec3 to, float seconds);
  static TweenRef LocalMove(Transform& t, Vec3 to, float seconds);
  static TweenRef MoveY(Transform& t, float to, float seconds);
  static TweenRef Scale(Transform& t, Vec3 to, float seconds);
  /// Through the inner points of a Catmull-Rom spline: the first and last of `controls` only shape the ends.
  static TweenRef Spline(Transform& t, std::vector<Vec3> controls, float seconds, bool local = true);
  /// Replaces the points of a running spline tween.
  static void SetSplinePoints(TweenRef tween, std::vector<Vec3> controls);
  static TweenRef Sequence(Ref<Object> target);

  /// Ends every tween of this target.
  static void KillTarget(const Object& target, bool complete = false);
  static int Count();
  /// Advances every tween; the frame calls it at the Frame stage.
  static void Update(float scaledDelta, float unscaledDelta);
  /// Registers Update with the world's frame.
  static void Install();
};

/// A point on a Catmull-Rom spline through controls[1..n-2], t in 0..1.
Vec3 SplinePoint(const std::vector<Vec3>& controls, float t);

}  // namespace dusk
