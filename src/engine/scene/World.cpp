#include "engine/scene/World.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/HookList.h"

namespace dusk {

uint64_t HookList::SequenceOf(Component* c) { return c->sequence_; }

struct World::Impl {
  HookList physicsHooks, frameHooks, afterFrameHooks;
  std::vector<Ref<Component>> startQueue;

  struct RoutineEntry {
    uint64_t id = 0;
    Ref<Component> host;
    Routine routine;
    Wait wait;
    float resumeAt = 0;
    uint64_t issuedFrame = 0;
    bool running = false;
    bool stop = false;
    bool finished = false;
  };
  std::vector<std::unique_ptr<RoutineEntry>> routines;
  uint64_t nextRoutineId = 0;

  struct Timer {
    Ref<Component> owner;
    float due = 0;
    uint64_t issuedFrame = 0;
    std::function<void()> callback;
  };
  std::vector<Timer> timers;

  struct DelayedDestroy {
    Ref<SceneObject> object;
    float due = 0;
  };
  std::vector<DelayedDestroy> delayedDestroys;
  std::vector<Ref<SceneObject>> destroyQueue;
  std::vector<Ref<Component>> componentDestroyQueue;
  std::vector<Scene*> unloading;

  struct StageWork {
    int id = 0;
    int order = 0;
    std::function<void()> work;
    std::function<void(float)> physicsWork;
  };
  std::vector<std::shared_ptr<StageWork>> stages[static_cast<int>(Stage::Count)];
  int nextStageId = 0;

  float accumulator = 0;
};

namespace {
World*& Instance() {
  static World* world = nullptr;
  return world;
}

void Guard(World& w, const Component& c, const char* hook, const std::function<void()>& f) {
  World::CallScope scope(w);
  try {
    f();
  } catch (const std::exception& e) {
    w.ReportException(c.Name() + " " + c.Type().name + " " + hook, &e);
  }
}

// Objects of a subtree, parents first.
void Collect(SceneObject& o, std::vector<Ref<SceneObject>>& out, bool onlyActiveSelf) {
  if (onlyActiveSelf && !o.ActiveSelf()) return;
  out.emplace_back(&o);
  for (Transform* c : o.GetTransform().Children()) Collect(c->Owner(), out, onlyActiveSelf);
}
}  // namespace

World& World::Get() {
  if (!Instance()) Instance() = new World();
  return *Instance();
}

void World::Reset() {
  delete Instance();
  Instance() = nullptr;
}

World::World() : impl_(std::make_unique<Impl>()) {
  static uint64_t made = 0;
  serial_ = ++made;
  scenes_.push_back(std::make_unique<Scene>());
  scenes_.back()->name_ = "Main";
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
  std::stable_sort(list.begin(), list.end(), [](auto& a, auto& b) { return a->order < b->order; });
  return id;
}

int World::AddPhysicsStage(Stage stage, std::function<void(float)> work, int order) {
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
    c->started_ = true;
    Guard(*this, *c, "OnStart", [c] { c->OnStart(); });
    if (ref && c->live_) {
      m.physicsHooks.Add(c);
      m.frameHooks.Add(c);
      m.afterFrameHooks.Add(c);
    }
  }

  // Physics steps.
  if (time_.timeScale > 0) {
    m.accumulator += time_.deltaTime;
    float step = std::max(Time::kMinFixedDelta, time_.fixedDeltaTime);
    int steps = 0;
    while (m.accumulator >= step && steps < Time::kMaxStepsPerFrame) {
      m.accumulator -= step;
      ++steps;
      float frameDelta = time_.deltaTime;
      time_.inPhysicsStep = true;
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
  ProcessDestruction();
  inFrame_ = false;
}

void World::RunTimers() {
  Impl& m = *impl_;
  for (size_t i = 0; i < m.delayedDestroys.size();) {
    auto& d = m.delayedDestroys[i];
    if (!d.object) {
      m.delayedDestroys.erase(m.delayedDestroys.begin() + static_cast<std::ptrdiff_t>(i));
    } else if (time_.time >= d.due) {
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
    if (t.issuedFrame >= time_.frameCount || time_.time < t.due) return false;
    due.push_back(std::move(t));
    return true;
  });
  for (auto& t : due) {
    Component* c = t.owner.Get();
    if (!c) continue;
    Guard(*this, *c, "timed call", t.callback);
  }
}

// ---- Routines ----------------------------------------------------------------------------------------------------

RoutineHandle World::StartRoutine(Component& host, Routine routine) {
  if (!host.IsActiveAndEnabled() || host.IsDestroying() || !routine.Valid()) {
    log::Error("{}: a routine cannot start on an inactive {}", host.Name(), host.Type().name);
    return {};
  }
  auto entry = std::make_unique<Impl::RoutineEntry>();
  entry->id = ++impl_->nextRoutineId;
  entry->host = &host;
  entry->routine = std::move(routine);
  Impl::RoutineEntry* e = entry.get();
  impl_->routines.push_back(std::move(entry));
  RoutineHandle handle{e->id};
  StepRoutineEntry(e);
  return handle;
}

void World::StepRoutineEntry(void* entry) {
  auto& e = *static_cast<Impl::RoutineEntry*>(entry);
  Component* host = e.host.Get();
  if (!host || e.stop) {
    e.finished = true;
    e.routine = Routine();
    return;
  }
  e.running = true;
  bool alive = false;
  try {
    alive = e.routine.Step();
  } catch (const std::exception& ex) {
    ReportException(host->Name() + " " + host->Type().name + " routine", &ex);
  }
  e.running = false;
  if (!alive || e.stop) {
    e.finished = true;
    e.routine = Routine();
    return;
  }
  e.wait = e.routine.CurrentWait();
  e.issuedFrame = time_.frameCount;
  if (e.wait.kind == Wait::Kind::Seconds)
    e.resumeAt = time_.time + e.wait.seconds;
  else if (e.wait.kind == Wait::Kind::RealSeconds)
    e.resumeAt = time_.unscaledTime + e.wait.seconds;
}

bool World::RoutineRunning(uint64_t id) const {
  for (auto& e : impl_->routines)
    if (e->id == id) return !e->finished;
  return false;
}

void World::ResumeRoutines(Wait::Kind pass) {
  Impl& m = *impl_;
  size_t count = m.routines.size();  // Routines started during this pass have run their first step already.
  for (size_t i = 0; i < count; ++i) {
    Impl::RoutineEntry& e = *m.routines[i];
    if (e.finished || e.running) continue;
    bool later = time_.frameCount > e.issuedFrame;
    bool ready = false;
    switch (e.wait.kind) {
      case Wait::Kind::EndOfFrame: ready = pass == Wait::Kind::EndOfFrame; break;
      case Wait::Kind::PhysicsStep: ready = pass == Wait::Kind::PhysicsStep; break;
      case Wait::Kind::None:
      case Wait::Kind::NextFrame: ready = pass == Wait::Kind::NextFrame && later; break;
      case Wait::Kind::Seconds:
        ready = pass == Wait::Kind::NextFrame && later && (e.wait.seconds <= 0 || time_.time >= e.resumeAt);
        break;
      case Wait::Kind::RealSeconds:
        ready = pass == Wait::Kind::NextFrame && later && time_.unscaledTime >= e.resumeAt;
        break;
      case Wait::Kind::Routine: ready = pass == Wait::Kind::NextFrame && !RoutineRunning(e.wait.routine); break;
    }
    if (ready) StepRoutineEntry(&e);
  }
  std::erase_if(m.routines, [](const auto& e) { return e->finished && !e->running; });
}

void World::StopRoutine(RoutineHandle handle) {
  for (auto& e : impl_->routines) {
    if (e->id != handle.id || e->finished) continue;
    if (e->running) {
      e->stop = true;
    } else {
      e->finished = true;
      e->routine = Routine();
    }
  }
}

void World::StopRoutines(const Component& host) {
  for (auto& e : impl_->routines) {
    if (e->finished || e->host.Get() != &host) continue;
    if (e->running) {
      e->stop = true;
    } else {
      e->finished = true;
      e->routine = Routine();
    }
  }
}

void World::CancelInvokes(const Component& owner) {
  std::erase_if(impl_->timers, [&owner](const Impl::Timer& t) { return t.owner.Get() == &owner; });
}

void World::Invoke(Component& owner, float seconds, std::function<void()> callback) {
  impl_->timers.push_back({Ref<Component>(&owner), time_.time + seconds, time_.frameCount, std::move(callback)});
}

// ---- Scenes ------------------------------------------------------------------------------------------------------

void World::SetActiveScene(Scene& scene) {
  if (!scene.loaded_ || &scene == prototypes_) return;
  active_ = &scene;
  time_.sceneTime = 0;
}

Scene& World::CreateScene(std::string name) {
  scenes_.push_back(std::make_unique<Scene>());
  scenes_.back()->name_ = std::move(name);
  return *scenes_.back();
}

Scene* World::FindScene(std::string_view name) {
  for (auto& s : scenes_)
    if (s->name_ == name && s->loaded_) return s.get();
  return nullptr;
}

void World::KeepAcrossLoads(SceneObject& object) {
  SceneObject* root = &object;
  while (SceneObject* p = root->Parent()) root = p;
  SetRootScene(*root, persistent_);
}

void World::UnloadScene(Scene& scene) {
  if (scene.persistent_ || &scene == prototypes_ || !scene.loaded_) return;
  scene.loaded_ = false;
  for (SceneObject* root : std::vector<SceneObject*>(scene.roots_)) Destroy(*root);
  impl_->unloading.push_back(&scene);
  if (active_ == &scene) {
    active_ = nullptr;
    for (auto& s : scenes_)
      if (s->loaded_ && !s->persistent_ && s.get() != prototypes_) {
        active_ = s.get();
        break;
      }
    if (!active_) active_ = &CreateScene("Main");
  }
}

void World::SetRootScene(SceneObject& root, Scene* scene) {
  if (root.scene_ == scene) return;
  if (root.scene_) std::erase(root.scene_->roots_, &root);
  root.scene_ = scene;
  if (scene) scene->roots_.push_back(&root);
}

// ---- Objects -----------------------------------------------------------------------------------------------------

SceneObject& World::NewObject(std::string name, Transform* parent, bool prototype) {
  auto owned = std::unique_ptr<SceneObject>(new SceneObject());
  SceneObject& o = *owned;
  o.name_ = std::move(name);
  o.prototype_ = prototype;
  o.index_ = objects_.size();
  objects_.push_back(std::move(owned));
  auto transform = std::unique_ptr<Component>(new Transform());
  transform->owner_ = &o;
  transform->type_ = &ComponentTypes::Of<Transform>();
  o.transform_ = static_cast<Transform*>(transform.get());
  o.components_.push_back(std::move(transform));
  if (parent) {
    o.transform_->parent_ = parent;
    parent->children_.push_back(o.transform_);
  } else {
    SetRootScene(o, prototype ? prototypes_ : active_);
  }
  return o;
}

SceneObject& World::Create(std::string name, Transform* parent) {
  SceneObject& o = NewObject(std::move(name), parent, parent && parent->Owner().prototype_);
  bool active = !o.prototype_ && (!parent || parent->Owner().activeInHierarchy_);
  if (active) OnActivated(o);
  return o;
}

SceneObject& World::CreatePrototype(std::string name, Transform* parent) {
  return NewObject(std::move(name), parent, true);
}

void World::CopyTree(const SceneObject& from, SceneObject& to, std::vector<std::pair<Object*, Object*>>& map) {
  map.emplace_back(const_cast<SceneObject*>(&from), &to);
  map.emplace_back(from.transform_, to.transform_);
  to.tag_ = from.tag_;
  to.layer_ = from.layer_;
  to.activeSelf_ = from.activeSelf_;
  Transform& t = *to.transform_;
  t.localPosition_ = from.transform_->localPosition_;
  t.localRotation_ = from.transform_->localRotation_;
  t.localScale_ = from.transform_->localScale_;
  for (size_t i = 1; i < from.components_.size(); ++i) {
    const Component& src = *from.components_[i];
    if (src.destroying_ || !src.type_->make) continue;
    std::unique_ptr<Component> c = src.type_->make();
    c->owner_ = &to;
    c->type_ = src.type_;
    c->sequence_ = NextSequence();
    c->enabled_ = src.enabled_;
    if (src.type_->schema) src.type_->schema->CopyFields(&src, c.get());
    map.emplace_back(const_cast<Component*>(&src), c.get());
    to.components_.push_back(std::move(c));
  }
  for (Transform* child : from.transform_->children_) {
    if (child->Owner().destroying_) continue;
    SceneObject& copy = NewObject(child->Owner().name_, to.transform_, to.prototype_);
    CopyTree(child->Owner(), copy, map);
  }
}

std::vector<SceneObject*> World::CloneGroup(const std::vector<const SceneObject*>& originals, Transform* parent,
                                            bool prototype, const Vec3* position, const Quat* rotation) {
  std::vector<std::pair<Object*, Object*>> pairs;
  std::vector<SceneObject*> roots;
  for (const SceneObject* original : originals) {
    SceneObject& root = NewObject(original->name_, parent, prototype || (parent && parent->Owner().prototype_));
    CopyTree(*original, root, pairs);
    roots.push_back(&root);
  }
  std::unordered_map<Object*, Object*> lookup(pairs.begin(), pairs.end());
  RemapContext remap;
  remap.map = [&lookup](Object* o) {
    auto it = lookup.find(o);
    return it == lookup.end() ? o : it->second;
  };
  for (auto& [from, to] : pairs)
    if (auto* c = dynamic_cast<Component*>(to); c && c->type_->schema) c->type_->schema->RemapFields(c, remap);
  std::vector<Ref<SceneObject>> refs(roots.begin(), roots.end());
  for (auto& root : refs) {
    if (position) root->transform_->SetPosition(*position);
    if (rotation) root->transform_->SetRotation(*rotation);
  }
  // Every copy exists before the first creation hook runs.
  for (auto& root : refs) {
    if (!root) continue;
    bool active = !root->prototype_ && root->activeSelf_ && (!parent || parent->Owner().activeInHierarchy_);
    if (active && !root->activeInHierarchy_) OnActivated(*root);
  }
  return roots;
}

SceneObject& World::CloneInto(const SceneObject& original, Transform* parent, bool prototype, const Vec3* position,
                              const Quat* rotation) {
  return *CloneGroup({&original}, parent, prototype, position, rotation)[0];
}

SceneObject& World::Clone(const SceneObject& original, Transform* parent) {
  return CloneInto(original, parent, false, nullptr, nullptr);
}

SceneObject& World::Clone(const SceneObject& original, Transform* parent, Vec3 position, Quat rotation) {
  return CloneInto(original, parent, false, &position, &rotation);
}

SceneObject& World::ClonePrototype(const SceneObject& original) {
  return CloneInto(original, nullptr, true, nullptr, nullptr);
}

void World::Adopt(SceneObject& object, Transform* parent) {
  Transform& t = *object.transform_;
  Scene* scene = object.GetScene();
  if (t.parent_)
    t.Detach();
  else
    SetRootScene(object, nullptr);
  if (parent) {
    t.parent_ = parent;
    parent->children_.push_back(&t);
  } else {
    SetRootScene(object, object.prototype_ ? prototypes_ : (scene && scene->loaded_ ? scene : active_));
  }
  if (object.prototype_) return;
  bool now = object.activeSelf_ && (!parent || parent->Owner().activeInHierarchy_);
  if (now && !object.activeInHierarchy_)
    OnActivated(object);
  else if (!now && object.activeInHierarchy_)
    OnDeactivated(object);
}

uint64_t World::NextSequence() {
  static uint64_t sequence = 0;
  return ++sequence;
}

void World::OnActivated(SceneObject& object) {
  CallScope scope(*this);  // Nothing activated here is freed before every hook of the subtree has run.
  std::vector<Ref<SceneObject>> subtree;
  Collect(object, subtree, true);
  for (auto& o : subtree) o->activeInHierarchy_ = true;
  for (auto& ref : subtree) {
    SceneObject* o = ref.Get();
    if (!o || !o->activeInHierarchy_) continue;
    size_t count = o->components_.size();
    for (size_t i = 0; i < count && i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (c->created_ || c->destroying_) continue;
      c->created_ = true;
      Ref<Component> keep(c);
      Guard(*this, *c, "OnCreated", [c] { c->OnCreated(); });
      if (!ref) break;
    }
    if (!ref || !o->activeInHierarchy_) continue;
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (c->created_ && c->enabled_ && !c->live_ && !c->destroying_ && o->activeInHierarchy_) MakeLive(*c);
      if (!ref) break;
    }
  }
}

void World::OnDeactivated(SceneObject& object) {
  std::vector<Ref<SceneObject>> subtree;
  Collect(object, subtree, false);
  std::vector<Ref<SceneObject>> wasActive;
  for (auto& o : subtree)
    if (o->activeInHierarchy_) {
      o->activeInHierarchy_ = false;
      wasActive.push_back(o);
    }
  for (auto& ref : wasActive) {
    for (size_t i = 0; ref && i < ref->components_.size(); ++i) {
      Component* c = ref->components_[i].get();
      if (c->live_) MakeDormant(*c);
    }
  }
}

void World::MakeLive(Component& c) {
  if (c.live_) return;
  c.live_ = true;
  if (c.started_) {
    impl_->physicsHooks.Add(&c);
    impl_->frameHooks.Add(&c);
    impl_->afterFrameHooks.Add(&c);
  } else {
    impl_->startQueue.emplace_back(&c);
  }
  Guard(*this, c, "OnEnabled", [&c] { c.OnEnabled(); });
}

void World::MakeDormant(Component& c) {
  if (!c.live_) return;
  c.live_ = false;
  impl_->physicsHooks.Remove(&c);
  impl_->frameHooks.Remove(&c);
  impl_->afterFrameHooks.Remove(&c);
  StopRoutines(c);
  Guard(*this, c, "OnDisabled", [&c] { c.OnDisabled(); });
}

// ---- Destruction -------------------------------------------------------------------------------------------------

void World::Destroy(SceneObject& object, float delaySeconds) {
  if (delaySeconds > 0) {
    impl_->delayedDestroys.push_back({Ref<SceneObject>(&object), time_.time + delaySeconds});
    return;
  }
  if (object.destroying_) return;
  object.destroying_ = true;
  impl_->destroyQueue.emplace_back(&object);
  if (!inFrame_ && callDepth_ == 0) ProcessDestruction();
}

void World::Destroy(Component& component) {
  if (&component == component.owner_->transform_) {
    log::Error("{}: a transform cannot be destroyed alone", component.Name());
    return;
  }
  if (component.destroying_) return;
  component.destroying_ = true;
  impl_->componentDestroyQueue.emplace_back(&component);
  if (!inFrame_ && callDepth_ == 0) ProcessDestruction();
}

World::CallScope::~CallScope() {
  if (--world_.callDepth_ == 0 && !world_.inFrame_) world_.ProcessDestruction();
}

void World::ProcessDestruction() {
  if (destroying_) return;  // Destroy hooks that destroy more add to the queue this loop drains.
  destroying_ = true;
  Impl& m = *impl_;
  // Destroy hooks may destroy more; go on until nothing is left.
  while (!m.destroyQueue.empty() || !m.componentDestroyQueue.empty()) {
    auto components = std::move(m.componentDestroyQueue);
    m.componentDestroyQueue.clear();
    for (auto& c : components)
      if (c) DestroyComponentNow(*c);
    auto objects = std::move(m.destroyQueue);
    m.destroyQueue.clear();
    for (auto& o : objects)
      if (o) DestroyNow(*o);
  }
  for (Scene* scene : std::exchange(m.unloading, {})) {
    if (!scene->roots_.empty() || scene->loaded_) continue;
    if (active_ == scene) continue;
    std::erase_if(scenes_, [scene](const auto& s) { return s.get() == scene; });
  }
  destroying_ = false;
}

void World::DestroyComponentNow(Component& c) {
  Ref<Component> ref(&c);
  if (c.live_) MakeDormant(c);
  if (ref && c.created_) Guard(*this, c, "OnDestroyed", [&c] { c.OnDestroyed(); });
  if (!ref) return;
  StopRoutines(c);
  auto& list = c.owner_->components_;
  auto it = std::find_if(list.begin(), list.end(), [&c](const auto& p) { return p.get() == &c; });
  if (it != list.end()) list.erase(it);
}

void World::DestroyNow(SceneObject& object) {
  Ref<SceneObject> self(&object);
  object.destroying_ = true;
  for (size_t i = 0; self && i < object.components_.size(); ++i) {
    Component* c = object.components_[i].get();
    if (c->live_) MakeDormant(*c);
  }
  if (!self) return;
  object.activeInHierarchy_ = false;
  for (size_t i = 0; self && i < object.components_.size(); ++i) {
    Component* c = object.components_[i].get();
    if (c->created_) Guard(*this, *c, "OnDestroyed", [c] { c->OnDestroyed(); });
  }
  if (!self) return;
  // Children still below us after our destroy hooks go with us.
  while (!object.transform_->children_.empty()) {
    std::vector<Ref<SceneObject>> children;
    for (Transform* c : object.transform_->children_) children.emplace_back(&c->Owner());
    for (auto& child : children)
      if (child && child->transform_->parent_ == object.transform_) DestroyNow(*child);
    if (!self) return;
  }
  for (auto& c : object.components_) StopRoutines(*c);
  FreeObject(object);
}

void World::FreeObject(SceneObject& object) {
  if (object.transform_->parent_)
    object.transform_->Detach();
  else
    SetRootScene(object, nullptr);
  size_t index = object.index_;
  std::unique_ptr<SceneObject> owned = std::move(objects_[index]);
  if (index + 1 != objects_.size()) {
    objects_[index] = std::move(objects_.back());
    objects_[index]->index_ = index;
  }
  objects_.pop_back();
  // Components go last to first, so that a component may still read the ones before it.
  while (owned->components_.size() > 1) owned->components_.pop_back();
}

// ---- Searches ----------------------------------------------------------------------------------------------------

std::vector<SceneObject*> World::FindAllWithTag(std::string_view tag) const {
  std::vector<SceneObject*> out;
  for (auto& o : objects_)
    if (o->tag_ == tag && o->activeInHierarchy_ && !o->prototype_ && !o->IsDestroying()) out.push_back(o.get());
  return out;
}

SceneObject* World::FindWithTag(std::string_view tag) const {
  for (auto& o : objects_)
    if (o->tag_ == tag && o->activeInHierarchy_ && !o->prototype_ && !o->IsDestroying()) return o.get();
  return nullptr;
}

namespace {
SceneObject* FindIn(SceneObject& o, std::string_view name) {
  if (!o.ActiveInHierarchy()) return nullptr;
  if (o.Name() == name && !o.IsDestroying()) return &o;
  for (Transform* c : o.GetTransform().Children())
    if (SceneObject* f = FindIn(c->Owner(), name)) return f;
  return nullptr;
}
}  // namespace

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

void World::ReportException(const std::string& where, const std::exception* error) {
  log::Exception("{}: {}", where, error ? error->what() : "unknown error");
}

}  // namespace dusk
