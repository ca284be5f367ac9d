/*
 * Runs a controller for one animator: it holds the parameter values, steps the layers, delivers
 * events and poses the skeleton. An update has three stages that must run in order: BeginUpdate
 * steps the states and freezes the values for the pose, SamplePose evaluates it, and FinishUpdate
 * solves IK and applies a controller change that had to wait. The updating_ flag spans all three
 * and makes SetController postpone its work, so layers are not rebuilt while they are in use. The
 * values run parallel to the controller's parameters and the layers to its layer definitions, so
 * Build recreates them whenever the controller changes.
 */
#include "engine/animation/AnimatorRuntime.h"

#include "engine/base/Log.h"

namespace dusk {

namespace {

/// Runs the rest of a scope as "inside an update", even when a hook throws.
struct UpdatingScope {
  bool& flag;
  bool was;
  // Remembers the former value instead of assuming false, so a scope opened inside a running
  // update leaves the flag raised when it ends.
  explicit UpdatingScope(bool& f) : flag(f), was(f) { flag = true; }
  ~UpdatingScope() { flag = was; }
};

/// Puts a flag back to a value when the scope ends, even when a hook throws.
struct RestoreFlag {
  bool& flag;
  bool value;
  ~RestoreFlag() { flag = value; }
};

// Visits a motion and its children depth first, skipping null clips. A clip used in several places
// is visited once for each use, so `f` must tolerate repeats.
template <typename F>
void ForEachClip(const Motion& motion, F&& f) {
  if (motion.clip) f(*motion.clip);
  for (const MotionChild& child : motion.children) ForEachClip(child.motion, f);
}

}  // namespace

// Rebinds only what depends on bones; parameter values, layer weights and hooks are kept.
void AnimatorRuntime::SetSkeleton(std::shared_ptr<const Skeleton> skeleton) {
  skeleton_ = std::move(skeleton);
  BindSkeleton();
}

void AnimatorRuntime::SetController(std::shared_ptr<const AnimatorController> controller) {
  // During an update the request is parked, and a later one replaces it. The separate flag is
  // needed because null is a valid request, meaning no controller.
  if (updating_) {
    pendingController_ = std::move(controller);
    controllerPending_ = true;
    return;
  }
  // The playing states are left while the old controller and its layers still exist, since Build
  // discards those layers.
  ExitAll();
  controller_ = std::move(controller);
  Build();
}

void AnimatorRuntime::ExitAll() {
  // With the flag raised, a hook that sets a controller has its request parked, so layers_ is not
  // cleared under this loop.
  UpdatingScope scope(updating_);
  for (int i = 0; i < LayerCount(); ++i) {
    Layer& layer = layers_[i];
    if (!layer.started) continue;
    // The playing states are copied and the layer is marked stopped before any Exit, so code
    // running from there already finds it stopped and cannot end it a second time. In a fade the
    // incoming state is left first, then the current one.
    Playing current = layer.current, next = layer.next;
    bool fading = layer.fading;
    layer.started = layer.fading = false;
    if (fading) Exit(i, next);
    Exit(i, current);
  }
}

// Starts over from the controller's definitions: parameters return to their defaults, and
// requested plays vanish with the old layers. Without a controller the lists stay empty.
void AnimatorRuntime::Build() {
  layers_.clear();
  values_.clear();
  velocities_.clear();
  if (controller_) {
    for (const ParameterDef& p : controller_->parameters) values_.push_back(p.defaultValue);
    velocities_.assign(values_.size(), 0.0f);
    layers_.resize(controller_->layers.size());
    for (size_t i = 0; i < layers_.size(); ++i) {
      const LayerDef& def = controller_->layers[i];
      Layer& layer = layers_[i];
      layer.weight = def.weight;
      layer.hooks.resize(def.states.size());
      for (size_t s = 0; s < def.states.size(); ++s) {
        for (const StateHookDef& hook : def.states[s].hooks) {
          auto made = CreateStateHook(hook.type, hook.settings);
          // An unknown hook is logged and skipped, so the state still works with its remaining
          // hooks.
          if (!made)
            log::Error("{}: state \"{}\" uses the unknown hook \"{}\"", controller_->name, def.states[s].path,
                       hook.type);
          else
            layer.hooks[s].push_back(std::move(made));
        }
      }
    }
  }
  // Must come last, because the bone masks are stored in the layers just created.
  BindSkeleton();
}

void AnimatorRuntime::BindSkeleton() {
  sampler_.Bind(skeleton_.get());
  scaledBones_.clear();
  if (!skeleton_) return;
  pose_ = skeleton_->RestPose();
  scaledBones_.assign(skeleton_->BoneCount(), 0);
  if (!controller_) return;
  for (size_t i = 0; i < layers_.size(); ++i) {
    const LayerDef& def = controller_->layers[i];
    std::vector<uint8_t>& mask = layers_[i].mask;
    // An empty mask means the layer moves every bone. If the definition lists names the skeleton
    // lacks, the mask is instead full size and all zeros, which is not the same thing.
    mask.clear();
    if (!def.mask.empty()) {
      mask.assign(skeleton_->BoneCount(), 0);
      for (int b = 0; b < skeleton_->BoneCount(); ++b) {
        // One pass carries the mask down the hierarchy, which requires parents to have lower
        // indices than their children. If bone 1 is listed and is the parent of bone 2, mask[1] is
        // set first and mask[2] then takes it over.
        int parent = skeleton_->Parent(b);
        for (const std::string& name : def.mask) mask[b] = mask[b] || skeleton_->GetBone(b).name == name;
        mask[b] = mask[b] || (parent >= 0 && mask[parent]);
      }
    }
    for (const StateDef& state : def.states) {
      ForEachClip(state.motion, [&](const AnimationClip& clip) {
        for (const BoneCurves& curves : clip.bones) {
          // Curves for bones this skeleton lacks are ignored. A bone is marked as scaled if a clip
          // in any state of any layer has a scale curve for it.
          int b = skeleton_->FindBone(curves.bone);
          if (b >= 0 && !curves.scale.Empty()) scaledBones_[b] = 1;
        }
      });
    }
  }
}

int AnimatorRuntime::Find(std::string_view name, bool numeric) const { return Numeric(ParameterIndex(name), numeric); }

int AnimatorRuntime::Find(const AnimatorParameter& parameter, bool numeric) const {
  if (!controller_) return -1;
  const auto& parameters = controller_->parameters;
  // The index kept in the handle saves a lookup, but is used only while the name at that place
  // still agrees. If index 3 has another name in a new controller, the name is looked up again and
  // the handle updated.
  int i = parameter.index_;
  // The name decides whether the kept index holds, whatever controller it was found in.
  if (i < 0 || static_cast<size_t>(i) >= parameters.size() || parameters[i].name != parameter.name_) {
    i = controller_->FindParameter(parameter.name_);
    parameter.index_ = i;
  }
  return Numeric(i, numeric);
}

// Splits parameters into numbers (float, int) and switches (bool, trigger). Asking for the wrong
// group gives -1, which setters ignore and getters read as 0 or false. The negative test comes
// first because without a controller the index is -1 and controller_ is null.
int AnimatorRuntime::Numeric(int index, bool numeric) const {
  if (index < 0) return -1;
  ParameterType type = controller_->parameters[index].type;
  bool isNumeric = type == ParameterType::Float || type == ParameterType::Int;
  return isNumeric == numeric ? index : -1;
}

int AnimatorRuntime::ParameterIndex(std::string_view name) const {
  return controller_ ? controller_->FindParameter(name) : -1;
}

void AnimatorRuntime::SetFloat(std::string_view name, float value) { SetFloatAt(Find(name, true), value); }

void AnimatorRuntime::SetFloat(std::string_view name, float target, float dampTime, float dt) {
  DampFloatAt(Find(name, true), target, dampTime, dt);
}

void AnimatorRuntime::SetFloat(const AnimatorParameter& parameter, float value) {
  SetFloatAt(Find(parameter, true), value);
}

void AnimatorRuntime::SetFloat(const AnimatorParameter& parameter, float target, float dampTime, float dt) {
  DampFloatAt(Find(parameter, true), target, dampTime, dt);
}

void AnimatorRuntime::SetInteger(const AnimatorParameter& parameter, int value) {
  SetFloat(parameter, static_cast<float>(value));
}

void AnimatorRuntime::SetBool(const AnimatorParameter& parameter, bool value) {
  int i = Find(parameter, false);
  if (i >= 0) values_[i] = value ? 1.0f : 0.0f;
}

void AnimatorRuntime::SetFloatAt(int i, float value) {
  if (i < 0) return;
  // Ints are kept whole, with halves going to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
  // Clearing the velocity keeps a later damped write from carrying on with speed from before the
  // jump.
  values_[i] = controller_->parameters[i].type == ParameterType::Int ? RoundHalfEven(value) : value;
  velocities_[i] = 0;
}

void AnimatorRuntime::DampFloatAt(int i, float target, float dampTime, float dt) {
  if (i < 0) return;
  // The velocity persists between calls, so damping needs to be called repeatedly with the time
  // passed since the last call.
  values_[i] = SmoothDamp(values_[i], target, velocities_[i], dampTime, kInfinity, dt);
}

float AnimatorRuntime::GetFloat(std::string_view name) const {
  int i = Find(name, true);
  return i < 0 ? 0.0f : values_[i];
}

void AnimatorRuntime::SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }

int AnimatorRuntime::GetInteger(std::string_view name) const { return RoundToInt(GetFloat(name)); }

void AnimatorRuntime::SetBool(std::string_view name, bool value) {
  int i = Find(name, false);
  if (i >= 0) values_[i] = value ? 1.0f : 0.0f;
}

bool AnimatorRuntime::GetBool(std::string_view name) const {
  int i = Find(name, false);
  return i >= 0 && values_[i] != 0.0f;
}

// Triggers share their storage with bools, 1 for set and 0 for cleared, so this works on a bool
// parameter too.
void AnimatorRuntime::SetTrigger(std::string_view name) { SetBool(name, true); }
void AnimatorRuntime::ResetTrigger(std::string_view name) { SetBool(name, false); }

int AnimatorRuntime::LayerIndex(std::string_view name) const { return controller_ ? controller_->FindLayer(name) : -1; }

float AnimatorRuntime::LayerWeight(int layer) const {
  return layer >= 0 && layer < LayerCount() ? layers_[layer].weight : 0.0f;
}

void AnimatorRuntime::SetLayerWeight(int layer, float weight) {
  if (layer >= 0 && layer < LayerCount()) layers_[layer].weight = Clamp01(weight);
}

StateInfo AnimatorRuntime::CurrentState(int layer) const {
  if (layer < 0 || layer >= LayerCount()) return {};
  const Layer& l = layers_[layer];
  // Before its first step a layer reports the default state, although nothing has been entered
  // yet.
  if (!l.started) return Info(layer, Playing{controller_->layers[layer].defaultState});
  return Info(layer, l.current);
}

StateInfo AnimatorRuntime::NextState(int layer) const {
  if (layer < 0 || layer >= LayerCount() || !layers_[layer].fading) return {};
  return Info(layer, layers_[layer].next);
}

bool AnimatorRuntime::IsInTransition(int layer) const {
  return layer >= 0 && layer < LayerCount() && layers_[layer].fading;
}

float AnimatorRuntime::TransitionProgress(int layer) const {
  if (!IsInTransition(layer)) return 0.0f;
  const Layer& l = layers_[layer];
  // Divides by the fade length, so a layer marked as fading must have one above zero.
  return Clamp01(l.fadeElapsed / l.fadeSeconds);
}

bool AnimatorRuntime::HasState(std::string_view name, int layer) const {
  return layer >= 0 && layer < LayerCount() && controller_->layers[layer].FindState(name) >= 0;
}

bool AnimatorRuntime::Play(std::string_view state, int layer, float normalizedTime) {
  return CrossFade(state, 0.0f, layer, normalizedTime);
}

// Only records a request in the layer; the state does not change here, and a second call before it
// is taken up replaces the first. A negative layer picks the first layer that has the state, and
// if none has, it stays negative and HasState refuses it.
bool AnimatorRuntime::CrossFade(std::string_view state, float duration, int layer, float normalizedTime) {
  if (layer < 0) {
    for (int i = 0; i < LayerCount() && layer < 0; ++i)
      if (HasState(state, i)) layer = i;
  }
  if (!HasState(state, layer)) return false;
  // A zero or negative duration is stored as 0 with the last field false, which is how Play asks
  // for a switch without a fade.
  layers_[layer].pending = {controller_->layers[layer].FindState(state), normalizedTime, std::max(0.0f, duration),
                            duration > 0.0f};
  return true;
}

void AnimatorRuntime::SetRootTransform(Vec3 position, Quat rotation, Vec3 scale) {
  rootPosition_ = position;
  rootRotation_ = rotation;
  rootScale_ = scale;
}

void AnimatorRuntime::SetIKGoal(AvatarGoal goal, const IKGoal& value) { goals_[static_cast<int>(goal)] = value; }

// When BeginUpdate declines, the other stages are skipped: the last pose stays and the updating
// flag was never raised.
void AnimatorRuntime::Update(float dt) {
  // A nested update (an event handler evaluating this animator again) must not undo the outer one's flag.
  const bool outer = outerUpdating_;
  RestoreFlag restore{outerUpdating_, outer};
  if (!BeginUpdate(dt)) return;
  SamplePose();
  FinishUpdate();
}

// After true, updating_ stays raised until FinishUpdate, so the caller must carry on with the
// remaining stages; after false it must not. The root deltas are cleared before the early return,
// so a frozen animator reports no movement.
bool AnimatorRuntime::BeginUpdate(float dt) {
  deltaPosition_ = Vec3(0.0f);
  deltaYaw_ = 0;
  if (!controller_ || frozen) return false;
  const bool was = updating_;
  updating_ = true;
  try {
    RootMotion root;
    for (int i = 0; i < LayerCount(); ++i) {
      RootMotion layerRoot = StepLayer(i, dt * speed);
      // Root motion is taken from the first layer alone, though all layers are stepped by the same
      // scaled time.
      if (i == 0) root = layerRoot;
    }
    // Scale is applied before rotation, turning the motion from the root's own axes into those
    // around it. The root position plays no part, as this is a displacement.
    deltaPosition_ = rootRotation_ * (rootScale_ * root.position);
    deltaYaw_ = root.yaw;
    if (!events_.empty()) {
      if (onOutside_) onOutside_();
      std::vector<AnimationEvent> fired;
      // The list is swapped out before delivery, so a handler that causes new events, by updating
      // this animator again for example, adds to events_ and not to the list being walked.
      fired.swap(events_);
      for (const AnimationEvent& e : fired)
        if (onEvent_) onEvent_(e);
    }
  } catch (...) {
    // Without this, an exception from a hook or handler would leave the flag raised and later
    // controller changes would stay parked.
    updating_ = was;
    throw;
  }
  // The pose is of the parameters and weights as the states left them, whatever else changes before it is sampled.
  poseValues_ = values_;
  for (Layer& layer : layers_) layer.poseWeight = layer.weight;
  // Set last, because a nested update from a handler above writes this field too. SamplePose and
  // FinishUpdate use it to put updating_ back.
  outerUpdating_ = was;
  return true;
}

void AnimatorRuntime::SamplePose() {
  if (!skeleton_) return;
  try {
    EvaluatePose();
  } catch (...) {
    updating_ = outerUpdating_;  // The update ends here, as it would had one call done it all.
    throw;
  }
}

void AnimatorRuntime::FinishUpdate() {
  {
    // The inner block lowers the flag before the parked controller is applied; otherwise
    // SetController would just park it again. In a nested update the flag returns to true, so the
    // request is indeed parked once more and waits for the outer update to finish.
    RestoreFlag restore{updating_, outerUpdating_};
    if (skeleton_) SolveIK();
  }
  if (controllerPending_) {
    controllerPending_ = false;
    SetController(std::move(pendingController_));
  }
}

}  // namespace dusk
