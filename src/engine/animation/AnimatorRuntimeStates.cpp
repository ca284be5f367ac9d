// The state machine of each layer: plays, time, cross-fades, transitions and the hooks they fire.

#include <algorithm>
#include <bit>

#include "engine/animation/AnimatorRuntime.h"

namespace dusk {

namespace {

/// Adds each parameter that the length of a motion reads, once: the blend parameters of its blends and the weights
/// of its direct ones, at any depth. A clip's length reads none.
void LengthReads(const Motion& motion, std::vector<int>& out) {
  if (motion.kind == Motion::Kind::Clip) return;
  auto add = [&](int index) {
    if (index >= 0 && std::find(out.begin(), out.end(), index) == out.end()) out.push_back(index);
  };
  add(motion.x);
  add(motion.y);
  for (const MotionChild& child : motion.children) {
    if (motion.kind == Motion::Kind::Direct) add(child.weightParameter);
    LengthReads(child.motion, out);
  }
}

}  // namespace

RootMotion AnimatorRuntime::StepLayer(int index, float dt) {
  Layer& layer = layers_[index];
  // Taken now: plays that hooks ask for during this step are for the next update.
  Request request = layer.pending;
  layer.pending = {};
  if (!layer.started) {
    // A play asked for before the first update replaces the default state rather than following it.
    Request first = request.state >= 0 ? request : Request{controller_->layers[index].defaultState};
    request = {};
    layer.started = true;
    layer.current = {first.state, first.time, first.time, true};
    Enter(index, layer.current);
  }
  if (request.state >= 0) {
    float seconds = request.crossFade ? request.duration * StateLength(index, layer.current.state) : 0.0f;
    Begin(index, request.state, request.time, seconds, Interruption::None);
  }

  RootMotion fromCurrent = Advance(index, layer.current, dt);
  RootMotion root = fromCurrent;
  if (layer.fading) {
    RootMotion fromNext = Advance(index, layer.next, dt);
    layer.fadeElapsed += std::fabs(dt);
    float w = Clamp01(layer.fadeElapsed / layer.fadeSeconds);
    root.position = fromCurrent.position * (1.0f - w) + fromNext.position * w;
    root.yaw = fromCurrent.yaw * (1.0f - w) + fromNext.yaw * w;
    if (layer.fadeElapsed >= layer.fadeSeconds) {
      Playing old = layer.current;
      layer.current = layer.next;
      layer.next = {};
      layer.fading = false;
      Exit(index, old);
    }
  }
  TakeTransition(index);

  Playing current = layer.current;
  for (auto& hook : layer.hooks[current.state]) {
    BeforeHook(*hook, StateHook::Call::Update, current);
    hook->OnUpdate(*this, Info(index, current), index);
  }
  if (layer.fading) {
    Playing next = layer.next;
    for (auto& hook : layer.hooks[next.state]) {
      BeforeHook(*hook, StateHook::Call::Update, next);
      hook->OnUpdate(*this, Info(index, next), index);
    }
  }
  return root;
}

RootMotion AnimatorRuntime::Advance(int index, Playing& p, float dt) {
  const StateDef& state = controller_->layers[index].states[p.state];
  p.previous = p.time;
  p.time += dt * StateSpeed(index, p.state) / StateLength(index, p.state);
  if (p.time > p.previous || p.fresh)
    sampler_.Events(state.motion, p.previous, p.time, p.fresh, values_,
                    [this](const AnimationEvent& e) { events_.push_back(e); });
  p.fresh = false;
  if (index != 0 || p.time == p.previous) return {};
  RootMotion d = sampler_.RootDelta(state.motion, p.previous, p.time, values_);
  if (state.mirror) {
    d.position.x = -d.position.x;
    d.yaw = -d.yaw;
  }
  return d;
}

bool AnimatorRuntime::Holds(const TransitionDef& t, const Playing& source, int index) const {
  for (const Condition& c : t.conditions) {
    float v = values_[c.parameter];
    bool ok = false;
    switch (c.mode) {
      case ConditionMode::If: ok = v != 0.0f; break;
      case ConditionMode::IfNot: ok = v == 0.0f; break;
      case ConditionMode::Greater: ok = v > c.threshold; break;
      case ConditionMode::Less: ok = v < c.threshold; break;
      case ConditionMode::Equals: ok = v == c.threshold; break;
      case ConditionMode::NotEqual: ok = v != c.threshold; break;
    }
    if (!ok) return false;
  }
  if (!t.hasExitTime) return true;
  const StateDef& state = controller_->layers[index].states[source.state];
  if (t.exitTime < 1.0f && sampler_.Loops(state.motion)) {
    // On a loop an exit time below 1 comes round every cycle: it holds in the update that crosses it.
    return source.time > source.previous &&
           std::floor(source.time - t.exitTime) > std::floor(source.previous - t.exitTime);
  }
  return source.time >= t.exitTime;
}

bool AnimatorRuntime::TakeTransition(int index) {
  Layer& layer = layers_[index];
  const LayerDef& def = controller_->layers[index];
  auto take = [&](const std::vector<TransitionDef>& list, const Playing& source, bool any) {
    for (const TransitionDef& t : list) {
      if (layer.fading && t.target == layer.next.state) continue;
      if (any && !t.toSelf && !layer.fading && t.target == layer.current.state) continue;
      if (!Holds(t, source, index)) continue;
      for (const Condition& c : t.conditions)
        if (controller_->parameters[c.parameter].type == ParameterType::Trigger) values_[c.parameter] = 0;
      Begin(index, t.target, t.offset, t.duration * StateLength(index, source.state), t.interruption);
      return true;
    }
    return false;
  };
  if (take(def.anyState, layer.current, true)) return true;
  if (!layer.fading) return take(def.states[layer.current.state].transitions, layer.current, false);
  switch (layer.interruption) {
    case Interruption::None: return false;
    case Interruption::Current: return take(def.states[layer.current.state].transitions, layer.current, false);
    case Interruption::Next: return take(def.states[layer.next.state].transitions, layer.next, false);
  }
  return false;
}

void AnimatorRuntime::Begin(int index, int target, float time, float seconds, Interruption interruption) {
  Layer& layer = layers_[index];
  Playing incoming{target, time, time, true};
  if (seconds <= 0.0f) {
    Playing current = layer.current, next = layer.next;
    bool fading = layer.fading;
    layer.current = incoming;
    layer.next = {};
    layer.fading = false;
    Enter(index, incoming);
    if (fading) Exit(index, next);
    Exit(index, current);
    return;
  }
  if (layer.fading) {
    // Interrupted: the side that shows more stays on as the source, the other one ends.
    bool keepTarget = layer.fadeElapsed >= 0.5f * layer.fadeSeconds;
    Playing dropped = keepTarget ? layer.current : layer.next;
    if (keepTarget) layer.current = layer.next;
    layer.next = incoming;
    layer.fadeElapsed = 0;
    layer.fadeSeconds = seconds;
    layer.interruption = interruption;
    Enter(index, incoming);
    Exit(index, dropped);
    return;
  }
  layer.next = incoming;
  layer.fading = true;
  layer.fadeElapsed = 0;
  layer.fadeSeconds = seconds;
  layer.interruption = interruption;
  Enter(index, incoming);
}

void AnimatorRuntime::Enter(int index, const Playing& p) {
  for (auto& hook : layers_[index].hooks[p.state]) {
    BeforeHook(*hook, StateHook::Call::Enter, p);
    hook->OnEnter(*this, Info(index, p), index);
  }
}

void AnimatorRuntime::Exit(int index, const Playing& p) {
  for (auto& hook : layers_[index].hooks[p.state]) {
    BeforeHook(*hook, StateHook::Call::Exit, p);
    hook->OnExit(*this, Info(index, p), index);
  }
}

void AnimatorRuntime::BeforeHook(const StateHook& hook, StateHook::Call call, const Playing& p) {
  if (onOutside_ && hook.ReachesOut(call, p.time)) onOutside_();
}

StateInfo AnimatorRuntime::Info(int index, const Playing& p) const {
  const StateDef& state = controller_->layers[index].states[p.state];
  return {&state, p.time, MotionLength(index, p.state), StateSpeed(index, p.state), sampler_.Loops(state.motion)};
}

float AnimatorRuntime::StateLength(int index, int state) { return std::max(1e-4f, MotionLength(index, state)); }

// A blend's length weighs all its children's (gradient bands in two dimensions compare every pair), and a step asks
// for it again and again: to advance, for each hook told, for each look at the state. With the same bits in
// every parameter it reads, the measure gives the same bits again.
float AnimatorRuntime::MotionLength(int index, int state) const {
  const Motion& motion = controller_->layers[index].states[state].motion;
  if (motion.kind == Motion::Kind::Clip) return sampler_.Length(motion, values_);
  const Layer& layer = layers_[index];
  if (layer.lengthReads.empty()) layer.lengthReads.resize(controller_->layers[index].states.size());
  std::vector<int>& reads = layer.lengthReads[state];
  if (reads.empty()) {
    LengthReads(motion, reads);
    if (reads.empty()) reads.push_back(-1);
  }
  lengthInputs_.clear();
  for (int read : reads) lengthInputs_.push_back(read >= 0 ? std::bit_cast<uint32_t>(values_[read]) : 0u);
  for (const Layer::MeasuredLength& m : layer.lengths)
    if (m.state == state && m.inputs == lengthInputs_) return m.length;
  Layer::MeasuredLength& slot = layer.lengths[layer.nextLength];
  layer.nextLength = static_cast<uint8_t>(1 - layer.nextLength);
  slot.state = state;
  slot.inputs = lengthInputs_;
  slot.length = sampler_.Length(motion, values_);
  return slot.length;
}

float AnimatorRuntime::StateSpeed(int index, int state) const {
  const StateDef& s = controller_->layers[index].states[state];
  return s.speed * (s.speedParameter >= 0 ? values_[s.speedParameter] : 1.0f);
}

}  // namespace dusk
