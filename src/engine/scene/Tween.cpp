/*
 * Runs values over time out of one registry, which a frame-stage callback advances. Make installs
 * that callback, files the tween under a fresh id and returns a handle that holds just the id, so
 * a stale handle finds nothing. Update passes the frame's time to Advance, which sends it through
 * ApplyAt, the ease and the tween's setter, or through AdvanceSequence to the steps of a sequence.
 * Ending a tween only marks it; Update's closing sweep frees it, so a callback may end the very
 * tween that is calling it.
 */
#include "engine/scene/Tween.h"

#include <memory>
#include <unordered_map>

#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace dusk {

// The share is clamped going in but not coming out: at 0.5 OutBack gives about 1.09 and InBack
// about -0.09, so setters must cope with values outside 0..1.
float ApplyEase(Ease ease, float t) {
  t = Clamp01(t);
  constexpr float c1 = 1.70158f, c3 = c1 + 1.0f;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0f - std::cos(t * kPi * 0.5f);
    case Ease::OutSine: return std::sin(t * kPi * 0.5f);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1.0f) * 0.5f;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1.0f - (1.0f - t) * (1.0f - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) * 0.5f;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1.0f - std::pow(1.0f - t, 3.0f);
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) * 0.5f;
    case Ease::InBack: return c3 * t * t * t - c1 * t * t;
    case Ease::OutBack: return 1.0f + c3 * std::pow(t - 1.0f, 3.0f) + c1 * std::pow(t - 1.0f, 2.0f);
    case Ease::OutBounce: {
      // d squared equals n, so the arcs meet at exactly 1: the first ends at t = 1/d with n/(d*d)
      // = 1, the second with 0.25 + 0.75, the third with 0.0625 + 0.9375.
      constexpr float n = 7.5625f, d = 2.75f;
      if (t < 1 / d) return n * t * t;
      if (t < 2 / d) return t -= 1.5f / d, n * t * t + 0.75f;
      if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
      return t -= 2.625f / d, n * t * t + 0.984375f;
    }
    case Ease::OutElastic:
      // At t = 1 the formula gives about 1.0005, so the ends are returned as they are and a
      // finished tween rests exactly on its goal.
      if (t == 0.0f || t == 1.0f) return t;
      return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * (2.0f * kPi / 3.0f)) + 1.0f;
  }
  return t;
}

Vec3 SplinePoint(const std::vector<Vec3>& c, float t) {
  if (c.empty()) return Vec3(0.0f);
  // A segment takes four points. With fewer, no points give zero, one gives itself, and two or
  // three give the second.
  if (c.size() < 3) return c.size() == 1 ? c[0] : c[1];
  size_t segments = c.size() - 3;
  if (segments == 0) return c[1];
  t = Clamp01(t) * static_cast<float>(segments);
  // The bound keeps t = 1 on the last segment: five points make two segments, t becomes 2, i stays
  // 1 and u is 1, which lands on c[3] without reading past the end.
  size_t i = std::min(static_cast<size_t>(t), segments - 1);
  float u = t - static_cast<float>(i);
  const Vec3 &p0 = c[i], &p1 = c[i + 1], &p2 = c[i + 2], &p3 = c[i + 3];
  float u2 = u * u, u3 = u2 * u;
  return 0.5f * ((2.0f * p1) + (-p0 + p2) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                 (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * u3);
}

namespace {

struct TweenData {
  uint64_t id = 0;
  Ref<Object> target;
  float duration = 0;
  float elapsed = 0;  ///< Within the current loop.
  Ease ease = Ease::OutQuad;
  bool unscaled = false;
  bool paused = false;
  // Find treats a marked tween as gone, though its entry stays in the map until Update sweeps it.
  bool ended = false;
  bool nested = false;  ///< Driven by a sequence, not by the frame.
  // A negative count never runs out. Zero still plays one pass, because the count is tested after
  // a pass.
  int loops = 1;
  int loop = 0;
  LoopMode loopMode = LoopMode::Restart;
  std::function<void(float)> apply;  ///< With the eased share 0..1.
  std::function<void()> onBegin;     ///< Captures start values on the first frame.
  bool begun = false;
  std::function<void()> onComplete, onStepComplete;
  std::vector<Vec3> spline;
  // Sequence steps.
  struct Step {
    float start = 0;
    float duration = 0;
    uint64_t tween = 0;
    std::function<void()> callback;
    // Holds a callback step to one call per pass; Advance clears it when the sequence goes round
    // again.
    bool fired = false;
  };
  std::vector<Step> steps;
  bool isSequence = false;
};

// The map owns the tweens, and the unique_ptr keeps their addresses fixed when a callback adds one
// and the map rehashes. The order list is there because a hash map has no order of its own: tweens
// run in the order they were made.
struct Registry {
  std::unordered_map<uint64_t, std::unique_ptr<TweenData>> tweens;
  std::vector<uint64_t> order;
  uint64_t next = 0;
  int stage = 0;
  uint64_t world = 0;  ///< The serial of the world whose frames run the tweens.
};
Registry& R() {
  static Registry registry;
  return registry;
}

TweenData* Find(uint64_t id) {
  auto it = R().tweens.find(id);
  return it == R().tweens.end() || it->second->ended ? nullptr : it->second.get();
}

TweenRef Make(Ref<Object> target, float seconds, std::function<void(float)> apply, std::function<void()> begin = {}) {
  // Has to come before the insert: in a new world Install empties the registry, and would take
  // this tween with it.
  Tweens::Install();
  auto t = std::make_unique<TweenData>();
  // Ids start at 1, so the 0 of a default handle matches nothing. Install leaves the counter
  // alone, so handles from an earlier world never meet a new tween.
  t->id = ++R().next;
  t->target = target;
  t->duration = std::max(0.0f, seconds);
  t->apply = std::move(apply);
  t->onBegin = std::move(begin);
  uint64_t id = t->id;
  R().tweens.emplace(id, std::move(t));
  R().order.push_back(id);
  return TweenRef(id);
}

// Start values are read at the first application, not at creation, so the second tween of a
// sequence starts from where the first has left the object. Later loops reuse the same start.
void Begin(TweenData& t) {
  if (t.begun) return;
  t.begun = true;
  if (t.onBegin) t.onBegin();
}

// Puts a tween at `local` seconds into one pass.
void ApplyAt(TweenData& t, float local) {
  Begin(t);
  // A zero duration counts as already finished, which also avoids dividing by zero.
  float share = t.duration > 0 ? Clamp01(local / t.duration) : 1.0f;
  // Odd passes run backwards. The share is turned before easing, so the way back retraces the same
  // curve: a quarter into pass 1 gives 0.75.
  if (t.loopMode == LoopMode::PingPong && (t.loop % 2) == 1) share = 1.0f - share;
  if (t.apply) t.apply(ApplyEase(t.ease, share));
}

void Advance(TweenData& t, float dt);

void AdvanceSequence(TweenData& s, float time) {
  for (auto& step : s.steps) {
    if (step.callback) {
      if (!step.fired && time >= step.start) {
        step.fired = true;
        step.callback();
      }
      continue;
    }
    if (TweenData* child = Find(step.tween); child && time >= step.start) {
      // A finished step is still applied at its end. When one long frame crosses from one step
      // into the next, the first therefore writes its final value before the second captures its
      // start.
      float local = std::min(time - step.start, step.duration);
      ApplyAt(*child, local);
    }
  }
}

void End(TweenData& t, bool callComplete) {
  t.ended = true;
  // Steps end with their sequence, as Update does not drive nested tweens and they could not
  // finish by themselves.
  for (auto& step : t.steps)
    if (TweenData* child = Find(step.tween)) child->ended = true;
  if (callComplete && t.onComplete && t.target) {
    auto complete = t.onComplete;  // The callback may replace itself.
    complete();
  }
}

void Advance(TweenData& t, float dt) {
  // Tested before the pause, so that a paused tween does not outlive its target.
  if (!t.target) {
    End(t, false);
    return;
  }
  if (t.paused) return;
  t.elapsed += dt;
  // One long frame may cover several passes: with a duration of 0.1 and 0.25 elapsed, two passes
  // complete and the third is left at 0.05.
  for (;;) {
    float local = std::min(t.elapsed, t.duration);
    if (t.isSequence) {
      Begin(t);
      AdvanceSequence(t, local);
    } else {
      ApplyAt(t, local);
    }
    // The setter or a step callback may have killed this tween, so the mark is looked at before
    // anything else is called.
    if (t.ended || t.elapsed < t.duration) return;
    if (t.onStepComplete && t.target) {
      auto step = t.onStepComplete;  // The callback may replace itself.
      step();
    }
    if (t.ended) return;
    ++t.loop;
    if (t.loops >= 0 && t.loop >= t.loops) {
      End(t, true);
      return;
    }
    // The remainder is carried over rather than reset, so loops do not drift with the frame rate.
    t.elapsed -= t.duration;
    for (auto& step : t.steps) step.fired = false;
    // Without time to use up, an endless loop would never leave this function; it gets one pass
    // per frame instead.
    if (t.duration <= 0) return;
  }
}

}  // namespace

bool TweenRef::IsActive() const { return Find(id_) != nullptr; }

TweenRef& TweenRef::SetEase(Ease ease) {
  if (auto* t = Find(id_)) t->ease = ease;
  return *this;
}
TweenRef& TweenRef::SetUnscaled(bool unscaled) {
  if (auto* t = Find(id_)) t->unscaled = unscaled;
  return *this;
}
TweenRef& TweenRef::SetLoops(int loops, LoopMode mode) {
  if (auto* t = Find(id_)) {
    t->loops = loops;
    t->loopMode = mode;
  }
  return *this;
}
TweenRef& TweenRef::OnComplete(std::function<void()> callback) {
  if (auto* t = Find(id_)) t->onComplete = std::move(callback);
  return *this;
}
TweenRef& TweenRef::OnStepComplete(std::function<void()> callback) {
  if (auto* t = Find(id_)) t->onStepComplete = std::move(callback);
  return *this;
}
TweenRef& TweenRef::SetPaused(bool paused) {
  if (auto* t = Find(id_)) t->paused = paused;
  return *this;
}
void TweenRef::Kill(bool complete) {
  auto* t = Find(id_);
  if (!t) return;
  if (complete && t->target) {
    // Goes to the end of the current pass and skips any loops still to come, so an endless tween
    // can be completed too.
    t->elapsed = t->duration;
    if (t->isSequence)
      AdvanceSequence(*t, t->duration);
    else
      ApplyAt(*t, t->duration);
  }
  End(*t, complete);
}

namespace {
// Places a step on the sequence's timeline. Append A (0.1 s) starts at 0, Append B (0.1 s) at 0.1,
// Join C (0.5 s) at 0.1 beside B, which makes the length 0.6, where the next Append starts. The
// child's duration is copied here.
TweenRef& AddStep(TweenRef& self, TweenRef tween, bool join, std::function<void()> callback) {
  TweenData* s = Find(self.Id());
  if (!s || !s->isSequence) return self;
  TweenData::Step step;
  float end = s->duration;
  float lastStart = s->steps.empty() ? 0.0f : s->steps.back().start;
  if (TweenData* child = Find(tween.Id())) {
    // From now on Update, Count and KillTarget pass over it, and its time comes from the sequence
    // alone.
    child->nested = true;
    step.tween = child->id;
    step.duration = child->duration;
    step.start = join ? lastStart : end;
    s->duration = std::max(s->duration, step.start + child->duration);
  } else if (callback) {
    step.callback = std::move(callback);
    step.start = end;
  } else {
    return self;  // an ended tween adds nothing
  }
  s->steps.push_back(std::move(step));
  return self;
}
}  // namespace

TweenRef& TweenRef::Append(TweenRef tween) { return AddStep(*this, tween, false, {}); }
TweenRef& TweenRef::Join(TweenRef tween) { return AddStep(*this, tween, true, {}); }
TweenRef& TweenRef::AppendCallback(std::function<void()> callback) {
  return AddStep(*this, TweenRef(), false, std::move(callback));
}

TweenRef Tweens::Value(Ref<Object> target, float from, float to, float seconds, std::function<void(float)> apply) {
  return Make(target, seconds, [from, to, apply = std::move(apply)](float s) { apply(from + (to - from) * s); });
}

namespace {
template <typename Get, typename Set>
TweenRef PoseTween(Transform& t, float seconds, Get get, Set set) {
  // The setter holds a Ref, not the reference it was given, as the transform may be destroyed
  // while the tween runs.
  Ref<Transform> ref(&t);
  // Shared because the two functions below each hold their own captures: what the begin function
  // stores must be seen by the setter.
  auto start = std::make_shared<decltype(get(t))>();
  return Make(
      Ref<Object>(ref), seconds,
      [ref, start, set](float s) {
        if (Transform* tr = ref.Get()) set(*tr, *start, s);
      },
      [ref, start, get] {
        if (Transform* tr = ref.Get()) *start = get(*tr);
      });
}
}  // namespace

TweenRef Tweens::Move(Transform& t, Vec3 to, float seconds) {
  return PoseTween(
      t, seconds, [](Transform& tr) { return tr.Position(); },
      [to](Transform& tr, Vec3 from, float s) { tr.SetPosition(LerpUnclamped(from, to, s)); });
}
TweenRef Tweens::LocalMove(Transform& t, Vec3 to, float seconds) {
  return PoseTween(
      t, seconds, [](Transform& tr) { return tr.LocalPosition(); },
      [to](Transform& tr, Vec3 from, float s) { tr.SetLocalPosition(LerpUnclamped(from, to, s)); });
}
TweenRef Tweens::MoveY(Transform& t, float to, float seconds) {
  return PoseTween(
      t, seconds, [](Transform& tr) { return tr.Position().y; },
      [to](Transform& tr, float from, float s) {
        // The position is read afresh and only y is replaced, leaving x and z to whatever else
        // moves the object.
        Vec3 p = tr.Position();
        p.y = LerpUnclamped(from, to, s);
        tr.SetPosition(p);
      });
}
TweenRef Tweens::Scale(Transform& t, Vec3 to, float seconds) {
  return PoseTween(
      t, seconds, [](Transform& tr) { return tr.LocalScale(); },
      [to](Transform& tr, Vec3 from, float s) { tr.SetLocalScale(LerpUnclamped(from, to, s)); });
}
TweenRef Tweens::Spline(Transform& t, std::vector<Vec3> controls, float seconds, bool local) {
  Ref<Transform> ref(&t);
  TweenRef tween = Make(Ref<Object>(ref), seconds, {});
  TweenData* data = Find(tween.Id());
  data->spline = std::move(controls);
  uint64_t id = tween.Id();
  data->apply = [ref, id, local](float s) {
    // The points are looked up by id on each application, so SetSplinePoints takes effect in
    // mid-flight.
    TweenData* self = Find(id);
    Transform* tr = ref.Get();
    if (!self || !tr) return;
    Vec3 p = SplinePoint(self->spline, s);
    if (local)
      tr->SetLocalPosition(p);
    else
      tr->SetPosition(p);
  };
  data->ease = Ease::Linear;
  return tween;
}

void Tweens::SetSplinePoints(TweenRef tween, std::vector<Vec3> controls) {
  if (TweenData* t = Find(tween.Id())) t->spline = std::move(controls);
}

// The length starts at 0 and grows with each step. A sequence that is still empty at its first
// unpaused update ends there, so add the steps straight away.
TweenRef Tweens::Sequence(Ref<Object> target) {
  TweenRef s = Make(target, 0, {});
  Find(s.Id())->isSequence = true;
  Find(s.Id())->ease = Ease::Linear;
  return s;
}

void Tweens::KillTarget(const Object& target, bool complete) {
  // Ids are gathered first, since completing a tween runs callbacks that may add others and upset
  // a walk over the map.
  std::vector<uint64_t> ids;
  for (auto& [id, t] : R().tweens)
    if (!t->ended && !t->nested && t->target.Get() == &target) ids.push_back(id);
  for (uint64_t id : ids) TweenRef(id).Kill(complete);
}

int Tweens::Count() {
  int n = 0;
  for (auto& [id, t] : R().tweens) n += (!t->ended && !t->nested) ? 1 : 0;
  return n;
}

void Tweens::Update(float scaledDelta, float unscaledDelta) {
  Registry& r = R();
  std::vector<uint64_t> order = r.order;  // Callbacks may start tweens; they run from the next frame.
  for (uint64_t id : order) {
    TweenData* t = Find(id);
    if (!t || t->nested) continue;
    try {
      Advance(*t, t->unscaled ? unscaledDelta : scaledDelta);
    } catch (const std::exception& e) {
      // A tween that throws ends; the others go on.
      std::string where = "tween";
      if (auto* so = dynamic_cast<SceneObject*>(t->target.Get()))
        where = so->Name() + " tween";
      else if (auto* c = dynamic_cast<Component*>(t->target.Get()))
        where = c->Name() + " tween";
      World::Get().ReportException(where, &e);
      // Looked up again by id, as the callback that threw may already have ended the tween.
      if (TweenData* again = Find(id)) again->ended = true;
    }
  }
  // The one place where single tweens are freed, after all callbacks of this update have returned.
  std::erase_if(r.order, [&r](uint64_t id) {
    auto it = r.tweens.find(id);
    if (it == r.tweens.end()) return true;
    if (!it->second->ended) return false;
    r.tweens.erase(it);
    return true;
  });
}

void Tweens::Install() {
  Registry& r = R();
  World& world = World::Get();
  // Compares serials, not addresses, because a new world may be allocated where the old one was.
  if (r.stage && r.world == world.Serial()) return;
  // A new world: the last one's tweens went with its objects, and its frames no longer run.
  r.tweens.clear();
  r.order.clear();
  r.world = world.Serial();
  r.stage = world.AddStage(Stage::Frame, [] {
    const Time& time = World::Get().GetTime();
    Update(time.deltaTime, time.unscaledDeltaTime);
  });
}

}  // namespace dusk
