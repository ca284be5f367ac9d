/*
 * Holds the single World and drives its frame. Step moves the clock, then runs the input stage,
 * first-time starts, as many fixed physics steps as the time allows, the frame hooks with routines
 * and timers, animation, after-frame work, layout and drawing, and lastly the queued destruction.
 * Systems join in through the ordered stage lists, components through their hooks. Since any
 * callback may add or destroy things, loops here walk copies or Refs and test them again before
 * use.
 */
#include "engine/scene/World.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/HookList.h"
#include "engine/scene/WorldImpl.h"

namespace dusk {

using detail::Collect;
using detail::Guard;

uint64_t HookList::SequenceOf(Component* c) { return c->sequence_; }

namespace {
// Returns the pointer by reference, so that Get and Reset can replace it.
World*& Instance() {
  static World* world = nullptr;
  return world;
}
}  // namespace

World& World::Get() {
  if (!Instance()) Instance() = new World();
  return *Instance();
}

// The pointer is cleared after the delete, not before: a hook that calls Get during teardown still
// reaches the dying world instead of creating another.
void World::Reset() {
  delete Instance();
  Instance() = nullptr;
}

World::World() : impl_(std::make_unique<Impl>()) {
  static uint64_t made = 0;
  // Tells worlds apart even when one is built at the address of another; the tween registry uses
  // it to notice a new world.
  serial_ = ++made;
  scenes_.push_back(std::make_unique<Scene>());
  scenes_.back()->name_ = "Main";
  // Scenes are held by unique_ptr, so this raw pointer and the two below stay good when the list
  // grows.
  active_ = scenes_.back().get();
  scenes_.push_back(std::make_unique<Scene>());
  scenes_.back()->name_ = "Persistent";
  scenes_.back()->persistent_ = true;
  persistent_ = scenes_.back().get();
  scenes_.push_back(std::make_unique<Scene>());
  scenes_.back()->name_ = "Templates";
  prototypes_ = scenes_.back().get();
}

World::~World() {
  // Every object goes with its hooks, so that systems can let go of what they hold.
  // Roots first gathered: destroying one may drop an unloaded scene from the list.
  std::vector<Ref<SceneObject>> roots;
  for (auto& s : scenes_)
    for (SceneObject* root : s->roots_) roots.emplace_back(root);
  for (auto& root : roots)
    if (root) Destroy(*root);
  // Repeats until both queues are empty, because hooks run during destruction may queue more. Each
  // queue is moved out before its walk, so such additions do not disturb it.
  while (!impl_->destroyQueue.empty() || !impl_->componentDestroyQueue.empty()) {
    auto components = std::move(impl_->componentDestroyQueue);
    for (auto& c : components)
      if (c) DestroyComponentNow(*c);
    auto queue = std::move(impl_->destroyQueue);
    for (auto& o : queue)
      if (o) DestroyNow(*o);
  }
  impl_->routines.clear();
}

// ---- Stages ------------------------------------------------------------------------------------------------------

int World::AddStage(Stage stage, std::function<void()> work, int order) {
  auto& list = impl_->stages[static_cast<int>(stage)];
  int id = ++impl_->nextStageId;
  list.push_back(std::make_shared<Impl::StageWork>(Impl::StageWork{id, order, std::move(work), {}}));
  // A stable sort keeps equal orders in the sequence they were added: orders 0, 10, 0 run as
  // first, third, second.
  std::stable_sort(list.begin(), list.end(), [](auto& a, auto& b) { return a->order < b->order; });
  return id;
}

int World::AddPhysicsStage(Stage stage, std::function<void(float)> work, int order) {
  // Shares the lists and the id counter with AddStage, so RemoveStage needs just the id. The work
  // receives the step length in the two physics step stages and 0 in the others.
  auto& list = impl_->stages[static_cast<int>(stage)];
  int id = ++impl_->nextStageId;
  list.push_back(std::make_shared<Impl::StageWork>(Impl::StageWork{id, order, {}, std::move(work)}));
  std::stable_sort(list.begin(), list.end(), [](auto& a, auto& b) { return a->order < b->order; });
  return id;
}

void World::RemoveStage(int id) {
  for (auto& list : impl_->stages) std::erase_if(list, [id](const auto& s) { return s->id == id; });
}

namespace {
// Walks a copy of the list: a stage may add or remove stages (itself too); each runs as the one object it is.
void RunStage(World& w, const std::vector<std::shared_ptr<World::Impl::StageWork>>& list, float dt) {
  // The copied pointers also keep a stage's function alive while it runs, even if it removes
  // itself. Stages added meanwhile wait for the next run.
  auto running = list;
  for (auto& s : running) {
    if (std::find(list.begin(), list.end(), s) == list.end()) continue;  // Removed by an earlier stage.
    try {
      if (s->physicsWork)
        s->physicsWork(dt);
      else if (s->work)
        s->work();
    } catch (const std::exception& e) {
      w.ReportException("frame stage", &e);
    }
  }
}
}  // namespace

// ---- The frame ---------------------------------------------------------------------------------------------------

void World::Step(float realSeconds) {
  Impl& m = *impl_;
  inFrame_ = true;
  ++time_.frameCount;
  realSeconds = std::max(0.0f, realSeconds);
  time_.unscaledDeltaTime = realSeconds;
  time_.unscaledTime += realSeconds;
  // The cap comes before the scale: with a maximum of 0.1 and a time scale of 0.5, a hitch of 0.4
  // s gives a deltaTime of 0.05, while the unscaled clock moves the full 0.4.
  time_.deltaTime = std::min(realSeconds, time_.maximumDeltaTime) * time_.timeScale;
  time_.time += time_.deltaTime;
  time_.sceneTime += time_.deltaTime;

  RunStage(*this, m.stages[static_cast<int>(Stage::Input)], 0);

  // First-frame hooks of everything enabled since the last frame.
  auto starting = std::move(m.startQueue);
  m.startQueue.clear();
  for (auto& ref : starting) {
    Component* c = ref.Get();
    if (!c || !c->live_ || c->started_) continue;
    // Set before the call, so a hook that throws or causes a second queueing does not start twice.
    c->started_ = true;
    Guard(*this, *c, "OnStart", [c] { c->OnStart(); });
    // OnStart may have destroyed or disabled its own component, so this is tested again before it
    // joins the hook lists.
    if (ref && c->live_) {
      m.physicsHooks.Add(c);
      m.frameHooks.Add(c);
      m.afterFrameHooks.Add(c);
    }
  }

  // Physics steps.
  if (time_.timeScale > 0) {
    // Time left over is kept for the next frame. With a step of 0.02 and a deltaTime of 0.05, two
    // steps run, 0.01 remains and physicsAlpha is 0.5. At a time scale of 0 all of this is skipped
    // and the remainder waits.
    m.accumulator += time_.deltaTime;
    float step = std::max(Time::kMinFixedDelta, time_.fixedDeltaTime);
    int steps = 0;
    while (m.accumulator >= step && steps < Time::kMaxStepsPerFrame) {
      m.accumulator -= step;
      ++steps;
      float frameDelta = time_.deltaTime;
      time_.inPhysicsStep = true;
      // Hooks that read deltaTime see the step length during a physics step. The frame's value is
      // put back afterwards, before the frame hooks and tweens read it.
      time_.deltaTime = step;
      time_.fixedTime += step;
      m.physicsHooks.Run([this](Component* c) {
        if (c->type_->noPhysicsStep) return false;
        Guard(*this, *c, "OnPhysicsStep", [c] { c->OnPhysicsStep(); });
        return !c->type_->noPhysicsStep;
      });
      RunStage(*this, m.stages[static_cast<int>(Stage::PhysicsStep)], step);
      RunStage(*this, m.stages[static_cast<int>(Stage::AfterPhysicsStep)], step);
      ResumeRoutines(Wait::Kind::PhysicsStep);
      time_.inPhysicsStep = false;
      time_.deltaTime = frameDelta;
    }
    // At the limit the backlog is cut to one step at most. Otherwise a slow frame would leave more
    // steps for the next one, which would make that slow as well.
    if (steps == Time::kMaxStepsPerFrame) m.accumulator = std::min(m.accumulator, step);
    time_.physicsAlpha = Clamp01(m.accumulator / step);
  }
  RunStage(*this, m.stages[static_cast<int>(Stage::AfterPhysics)], 0);

  m.frameHooks.Run([this](Component* c) {
    if (c->type_->noFrame) return false;
    Guard(*this, *c, "OnFrame", [c] { c->OnFrame(); });
    return !c->type_->noFrame;
  });
  RunStage(*this, m.stages[static_cast<int>(Stage::Frame)], 0);
  ResumeRoutines(Wait::Kind::NextFrame);
  RunTimers();

  RunStage(*this, m.stages[static_cast<int>(Stage::Animate)], 0);

  m.afterFrameHooks.Run([this](Component* c) {
    if (c->type_->noAfterFrame) return false;
    Guard(*this, *c, "OnAfterFrame", [c] { c->OnAfterFrame(); });
    return !c->type_->noAfterFrame;
  });
  RunStage(*this, m.stages[static_cast<int>(Stage::AfterFrame)], 0);
  RunStage(*this, m.stages[static_cast<int>(Stage::Layout)], 0);
  RunStage(*this, m.stages[static_cast<int>(Stage::Draw)], 0);

  ResumeRoutines(Wait::Kind::EndOfFrame);
  // Comes after drawing and the end-of-frame routines, so the earlier parts of the frame can still
  // reach objects queued for destruction.
  ProcessDestruction();
  inFrame_ = false;
}

// Both lists go by scaled time, so they stand still while the time scale is 0.
void World::RunTimers() {
  Impl& m = *impl_;
  for (size_t i = 0; i < m.delayedDestroys.size();) {
    auto& d = m.delayedDestroys[i];
    if (!d.object) {
      m.delayedDestroys.erase(m.delayedDestroys.begin() + static_cast<std::ptrdiff_t>(i));
    } else if (time_.time >= d.due) {
      // The Ref is copied out before the erase, which invalidates d, and the entry is gone before
      // Destroy runs, in case that touches the list.
      Ref<SceneObject> object = d.object;
      m.delayedDestroys.erase(m.delayedDestroys.begin() + static_cast<std::ptrdiff_t>(i));
      Destroy(*object);
    } else {
      ++i;
    }
  }
  // Timers added by a callback wait for a later frame.
  std::vector<Impl::Timer> due;
  std::erase_if(m.timers, [&](Impl::Timer& t) {
    if (!t.owner) return true;
    // A timer never fires in the frame that issued it, even with no delay: one set in frame 10
    // runs in frame 11 at the earliest.
    if (t.issuedFrame >= time_.frameCount || time_.time < t.due) return false;
    due.push_back(std::move(t));
    return true;
  });
  for (auto& t : due) {
    // Asked again, because an earlier callback in this batch may have destroyed the owner.
    Component* c = t.owner.Get();
    if (!c) continue;
    Guard(*this, *c, "timed call", t.callback);
  }
}

// ---- Searches ----------------------------------------------------------------------------------------------------

std::vector<SceneObject*> World::FindAllWithTag(std::string_view tag) const {
  std::vector<SceneObject*> out;
  for (auto& o : objects_)
    if (o->tag_ == tag && o->activeInHierarchy_ && !o->prototype_ && !o->IsDestroying()) out.push_back(o.get());
  return out;
}

// Returns the first match in object order, or null. Inactive objects, prototypes and those being
// destroyed do not count.
SceneObject* World::FindWithTag(std::string_view tag) const {
  for (auto& o : objects_)
    if (o->tag_ == tag && o->activeInHierarchy_ && !o->prototype_ && !o->IsDestroying()) return o.get();
  return nullptr;
}

namespace {
// Depth first, parent before children. An inactive object closes off its whole subtree, while one
// being destroyed is passed over but its children are still searched.
SceneObject* FindIn(SceneObject& o, std::string_view name) {
  if (!o.ActiveInHierarchy()) return nullptr;
  if (o.Name() == name && !o.IsDestroying()) return &o;
  for (Transform* c : o.GetTransform().Children())
    if (SceneObject* f = FindIn(c->Owner(), name)) return f;
  return nullptr;
}
}  // namespace

// Scenes are searched in list order, so of two objects with the same name the one in the earlier
// scene is found. Templates are left out.
SceneObject* World::Find(std::string_view name) const {
  for (auto& s : scenes_) {
    if (s.get() == prototypes_) continue;
    for (SceneObject* root : s->roots_)
      if (SceneObject* f = FindIn(*root, name)) return f;
  }
  return nullptr;
}

// ---- Application events --------------------------------------------------------------------------------------------

void World::ForEachLive(const char* hook, const std::function<void(Component&)>& f) {
  // Gathered as Refs before the first call, since a hook may create or destroy objects and so
  // change the lists walked here.
  std::vector<Ref<Component>> live;
  for (auto& o : objects_)
    for (auto& c : o->components_)
      if (c->live_) live.emplace_back(c.get());
  for (auto& ref : live)
    if (Component* c = ref.Get()) Guard(*this, *c, hook, [&] { f(*c); });
}

void World::SendApplicationPause(bool paused) {
  ForEachLive("OnApplicationPause", [paused](Component& c) { c.OnApplicationPause(paused); });
}
void World::SendApplicationFocus(bool focused) {
  ForEachLive("OnApplicationFocus", [focused](Component& c) { c.OnApplicationFocus(focused); });
}
void World::SendApplicationQuit() {
  ForEachLive("OnApplicationQuit", [](Component& c) { c.OnApplicationQuit(); });
}

// The error may be null, for a failure that carries no std::exception.
void World::ReportException(const std::string& where, const std::exception* error) {
  log::Exception("{}: {}", where, error ? error->what() : "unknown error");
}

}  // namespace dusk
