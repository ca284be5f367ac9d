#pragma once
// Runs a controller over a skeleton: parameters, layers of states, cross-fades, state hooks, events, root motion,
// the pose and the IK pass. Plain data in and out; the scene's Animator component wraps it.
//
// One update, layer by layer: requested plays, then time, then finished cross-fades, then new transitions (the
// target's enter fires before the source's exit), then each playing state's update hook. After all layers: events,
// the pose, the IK pass. Plays and controller swaps asked for during an update wait for the next one.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/animation/MotionSampler.h"
#include "engine/animation/StateHook.h"

namespace dusk {

enum class AvatarGoal : uint8_t { LeftFoot, RightFoot, LeftHand, RightHand };

struct IKGoal {
  Vec3 position{0.0f};  ///< World space.
  Quat rotation = kIdentity;
  float positionWeight = 0;  ///< 0..1.
  float rotationWeight = 0;  ///< 0..1.
};

class Animator;

/// A parameter's name with the index it was last found at: a caller that sets the same parameter every frame names it
/// by one of these, and the name is looked up again only when the index no longer holds it (another controller).
class AnimatorParameter {
 public:
  constexpr explicit AnimatorParameter(std::string_view name) : name_(name) {}
  std::string_view Name() const { return name_; }

 private:
  friend class AnimatorRuntime;
  std::string_view name_;
  mutable int index_ = -1;
};

class AnimatorRuntime {
 public:
  using EventCallback = std::function<void(const AnimationEvent&)>;
  using IKCallback = std::function<void(int layer)>;

  AnimatorRuntime() = default;
  AnimatorRuntime(const AnimatorRuntime&) = delete;
  AnimatorRuntime& operator=(const AnimatorRuntime&) = delete;

  /// The component that runs this one, if any: hooks reach their object through it.
  Animator* owner = nullptr;

  void SetSkeleton(std::shared_ptr<const Skeleton> skeleton);
  const Skeleton* GetSkeleton() const { return skeleton_.get(); }
  /// Replaces the controller: the playing states exit, parameters take the new defaults, and each layer starts in
  /// its default state at the next update. Asked for inside an update, it happens when that update ends.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* Controller() const { return controller_.get(); }

  // Parameters by name; unknown names are ignored (reads give 0). Bools and triggers share one storage, so a
  // trigger can be cleared with SetBool and a bool set with SetTrigger; floats and ints likewise.
  void SetFloat(std::string_view name, float value);
  /// One smoothing step toward `target` over `dampTime` seconds for a frame of `dt`; nothing moves between calls.
  void SetFloat(std::string_view name, float target, float dampTime, float dt);
  float GetFloat(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  /// Stays set until a transition that tests it is taken, or until reset.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  int ParameterIndex(std::string_view name) const;
  // The same by a kept parameter, for a caller that sets it every frame.
  void SetFloat(const AnimatorParameter& parameter, float value);
  void SetFloat(const AnimatorParameter& parameter, float target, float dampTime, float dt);
  void SetInteger(const AnimatorParameter& parameter, int value);
  void SetBool(const AnimatorParameter& parameter, bool value);

  int LayerCount() const { return static_cast<int>(layers_.size()); }
  /// -1 when there is no such layer.
  int LayerIndex(std::string_view name) const;
  float LayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);

  /// During a cross-fade the current state is its source and the next state its target.
  StateInfo CurrentState(int layer) const;
  StateInfo NextState(int layer) const;
  bool IsInTransition(int layer) const;
  /// 0..1 through the running cross-fade; 0 when there is none.
  float TransitionProgress(int layer) const;
  bool HasState(std::string_view name, int layer = 0) const;

  /// Plays a state from a normalised time at the next update, also restarting the state that plays. A later play
  /// or cross-fade on the same layer before that update wins; an unknown name does nothing and returns false.
  /// A negative layer means the first layer that has the state.
  bool Play(std::string_view state, int layer = -1, float normalizedTime = 0);
  /// As Play, over a share of the current state's length.
  bool CrossFade(std::string_view state, float duration, int layer = -1, float normalizedTime = 0);

  float speed = 1;  ///< Multiplies every state's speed.
  /// Holds the pose and all time until unfrozen, whatever the speed.
  bool frozen = false;

  /// The animated object's world pose: turns root motion and IK goals between world and model space.
  void SetRootTransform(Vec3 position, Quat rotation, Vec3 scale);
  /// Advances by dt seconds (0 evaluates in place: transitions and hooks run, the root does not move).
  void Update(float dt);
  /// Update in three steps, for animators updated side by side: the states, hooks, events and root motion (false:
  /// frozen or without a controller, nothing more to do); the pose, which reads and writes this runtime alone, so
  /// that many runtimes may sample on different threads at once; then the IK pass and a controller swap asked for
  /// meanwhile. The pose is of the parameters and layer weights as the first step left them.
  bool BeginUpdate(float dt);
  void SamplePose();
  void FinishUpdate();

  /// Local pose of every skeleton bone after the last update.
  const Pose& GetPose() const { return pose_; }
  /// Bones whose scale some clip of the controller keys; the others leave scale to code.
  const std::vector<uint8_t>& ScaledBones() const { return scaledBones_; }
  /// World-space root movement of the last update, from the first layer, blended across cross-fades.
  Vec3 DeltaPosition() const { return deltaPosition_; }
  float DeltaYaw() const { return deltaYaw_; }

  void SetEventCallback(EventCallback callback) { onEvent_ = std::move(callback); }
  /// Called for each layer that has its IK pass on, after the pose; set goals there. Goals last one update.
  void SetIKCallback(IKCallback callback) { onIK_ = std::move(callback); }
  void SetIKGoal(AvatarGoal goal, const IKGoal& value);
  /// Called in BeginUpdate before code that may look beyond this character runs: events, and hooks that are not
  /// their own character's only.
  void SetOutsideCallback(std::function<void()> callback) { onOutside_ = std::move(callback); }

 private:
  struct Playing {
    int state = -1;
    float time = 0;      // Normalised.
    float previous = 0;  // Normalised time before this update's step.
    bool fresh = true;   // Not yet advanced: events at its start time still fire.
  };
  struct Request {
    int state = -1;
    float time = 0;
    float duration = 0;  // Share of the source's length; 0 switches at once.
    bool crossFade = false;
  };
  struct Layer {
    Playing current, next;
    bool started = false;
    bool fading = false;
    float fadeSeconds = 0, fadeElapsed = 0;
    Interruption interruption = Interruption::None;
    Request pending;
    float weight = 1;
    float poseWeight = 1;                                        // As the pose is sampled with.
    std::vector<uint8_t> mask;                                   // By bone; empty: every bone.
    std::vector<std::vector<std::unique_ptr<StateHook>>> hooks;  // By state.
    /// The last two lengths measured on the layer (its current and next state, mostly), each with the bits of the
    /// parameters its motion's length reads: measured again only when one of those changed.
    struct MeasuredLength {
      int state = -1;
      std::vector<uint32_t> inputs;
      float length = 0;
    };
    mutable std::array<MeasuredLength, 2> lengths;
    mutable uint8_t nextLength = 0;
    /// By state, once its length is asked for: the parameters the length reads, each once (-1 alone: none).
    mutable std::vector<std::vector<int>> lengthReads;
  };

  // AnimatorRuntime.cpp
  void Build();
  void BindSkeleton();
  void ExitAll();
  /// Index of a parameter of the numeric (float, int) or the flag (bool, trigger) kind; -1 otherwise.
  int Find(std::string_view name, bool numeric) const;
  int Find(const AnimatorParameter& parameter, bool numeric) const;
  int Numeric(int index, bool numeric) const;
  void SetFloatAt(int index, float value);
  void DampFloatAt(int index, float target, float dampTime, float dt);
  // AnimatorRuntimeStates.cpp
  /// Returns the layer's root movement in model space.
  RootMotion StepLayer(int index, float dt);
  RootMotion Advance(int index, Playing& p, float dt);
  bool TakeTransition(int index);
  bool Holds(const TransitionDef& t, const Playing& source, int index) const;
  void Begin(int index, int target, float time, float seconds, Interruption interruption);
  void Enter(int index, const Playing& p);
  void Exit(int index, const Playing& p);
  void BeforeHook(const StateHook& hook, StateHook::Call call, const Playing& p);
  StateInfo Info(int index, const Playing& p) const;
  float StateLength(int index, int state);
  /// The length of a state's motion at the parameter values as they are (MotionSampler::Length).
  float MotionLength(int index, int state) const;
  float StateSpeed(int index, int state) const;
  // AnimatorRuntimePose.cpp
  void EvaluatePose();
  void SamplePlaying(int index, const Playing& p, Pose& out, const std::vector<uint8_t>* mask = nullptr);
  void SolveIK();

  std::shared_ptr<const Skeleton> skeleton_;
  std::shared_ptr<const AnimatorController> controller_;
  std::shared_ptr<const AnimatorController> pendingController_;
  bool controllerPending_ = false;
  bool updating_ = false;
  bool outerUpdating_ = false;  // What updating_ goes back to when the update under way ends.
  std::vector<Layer> layers_;
  std::vector<float> values_;                   // Parameter values, by index.
  std::vector<float> velocities_;               // Damped writes' speeds, by index.
  std::vector<float> poseValues_;               // The values the pose is sampled with.
  mutable MotionSampler sampler_;               // Keeps scratch space only.
  mutable std::vector<uint32_t> lengthInputs_;  // Scratch of MotionLength.
  Pose pose_, layerPose_, fadePose_, mirrorPose_, model_;
  std::vector<uint8_t> scaledBones_;
  std::vector<AnimationEvent> events_;  // Collected during an update, dispatched after the states.

  Vec3 rootPosition_{0.0f};
  Quat rootRotation_ = kIdentity;
  Vec3 rootScale_{1.0f};
  Vec3 deltaPosition_{0.0f};
  float deltaYaw_ = 0;

  EventCallback onEvent_;
  IKCallback onIK_;
  std::function<void()> onOutside_;
  std::array<IKGoal, 4> goals_{};
};

}  // namespace dusk
