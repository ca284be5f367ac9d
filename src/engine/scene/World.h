#pragma once
// The world: every scene and object, time, and the frame. One per process, reached through World::Get().
//
// A frame, in this order:
//   1. Input            stages (pointer events)
//   2. OnStart          of components enabled since the last frame
//   3. physics steps    while scaled time allows, each: OnPhysicsStep hooks, PhysicsStep stages (the solver),
//                       AfterPhysicsStep stages (contacts), routines waiting for a physics step; then
//                       AfterPhysics stages once (bodies shown between their last two steps)
//   4. OnFrame hooks, then Frame stages (behaviour graphs, tweens), routines and timed calls
//   5. Animate stages   (animators: state hooks, root motion, pose, IK)
//   6. OnAfterFrame hooks, then AfterFrame stages
//   7. Layout stages    (UI), then Draw stages
//   8. routines waiting for the end of the frame
//   9. destruction of what was destroyed during the frame, then of unloaded scenes

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace dusk {

class Scene final {
 public:
  const std::string& Name() const { return name_; }
  bool IsLoaded() const { return loaded_; }
  /// Root objects in creation order.
  const std::vector<SceneObject*>& Roots() const { return roots_; }

 private:
  friend class World;
  std::string name_;
  bool loaded_ = true;
  bool persistent_ = false;
  std::vector<SceneObject*> roots_;
};

struct Time {
  float time = 0;          ///< Scaled seconds since start.
  float deltaTime = 0;     ///< Scaled frame time; the fixed step inside a physics step.
  float unscaledTime = 0;  ///< Real seconds since start.
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  float fixedDeltaTime = 0.02f;      ///< Physics step, clamped to at least kMinFixedDelta.
  float maximumDeltaTime = 0.3333f;  ///< Longest scaled frame.
  float fixedTime = 0;               ///< Scaled time of the last physics step.
  float sceneTime = 0;               ///< Scaled seconds since the active scene was loaded.
  float physicsAlpha = 0;            ///< Share of a step since the last one, for interpolation.
  bool inPhysicsStep = false;
  uint64_t frameCount = 0;
  static constexpr float kMinFixedDelta = 0.0001f;
  static constexpr int kMaxStepsPerFrame = 8;
};

enum class Stage {
  Input,
  PhysicsStep,
  AfterPhysicsStep,
  AfterPhysics,
  Frame,
  Animate,
  AfterFrame,
  Layout,
  Draw,
  Count
};

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  /// The world of this process; made on first use.
  static World& Get();
  /// Frees every object and starts over (the tests' fixtures).
  static void Reset();
  /// Which world of this process this is, counting from 1: systems that outlive a world tell a new one by it.
  uint64_t Serial() const { return serial_; }

  // ---- Time and the frame
  Time& GetTime() { return time_; }
  const Time& GetTime() const { return time_; }
  void SetTimeScale(float scale) { time_.timeScale = std::max(0.0f, scale); }
  void SetFixedDeltaTime(float seconds) { time_.fixedDeltaTime = std::max(Time::kMinFixedDelta, seconds); }
  /// Runs one frame that lasted `realSeconds`.
  void Step(float realSeconds);
  /// A system's work at a stage; lower `order` first. Returns an id for RemoveStage.
  int AddStage(Stage stage, std::function<void()> work, int order = 0);
  /// Called once per physics step with the step's length, at the PhysicsStep stage.
  int AddPhysicsStage(Stage stage, std::function<void(float)> work, int order = 0);
  void RemoveStage(int id);
  bool InFrame() const { return inFrame_; }
  /// Whether frames are drawn; the developers' tool draws only the frames it takes pictures of.
  void SetDrawEnabled(bool enabled) { drawEnabled_ = enabled; }
  bool DrawEnabled() const { return drawEnabled_; }

  // ---- Scenes
  /// The scene new objects go into.
  Scene& ActiveScene() { return *active_; }
  void SetActiveScene(Scene& scene);
  Scene& CreateScene(std::string name);
  Scene* FindScene(std::string_view name);
  /// The scene of objects that survive scene loads.
  Scene& PersistentScene() { return *persistent_; }
  void KeepAcrossLoads(SceneObject& root);
  /// Destroys every object of the scene at the end of the frame and drops the scene.
  void UnloadScene(Scene& scene);
  const std::vector<std::unique_ptr<Scene>>& Scenes() const { return scenes_; }

  // ---- Objects
  /// An empty active object (a transform only), in the active scene or under a parent.
  SceneObject& Create(std::string name, Transform* parent = nullptr);
  /// A copy of an object and its children with their component values; references inside the copied hierarchy
  /// point into the copy. The copy's hooks run inside this call when it is active in the hierarchy.
  SceneObject& Clone(const SceneObject& original, Transform* parent = nullptr);
  SceneObject& Clone(const SceneObject& original, Transform* parent, Vec3 position, Quat rotation);
  /// A template object, kept inactive and outside every scene; Clone makes live copies.
  SceneObject& CreatePrototype(std::string name, Transform* parent = nullptr);

  /// Destroys at the end of the frame, or after `delaySeconds` of scaled time. Asking again is harmless.
  void Destroy(SceneObject& object, float delaySeconds = 0);
  void Destroy(Component& component);
  /// Every live object with this tag, in creation order.
  std::vector<SceneObject*> FindAllWithTag(std::string_view tag) const;
  SceneObject* FindWithTag(std::string_view tag) const;
  /// The first active root or descendant with this name, scene by scene.
  SceneObject* Find(std::string_view name) const;
  size_t ObjectCount() const { return objects_.size(); }

  // ---- Application events, to every live component
  void SendApplicationPause(bool paused);
  void SendApplicationFocus(bool focused);
  void SendApplicationQuit();

  /// Called when an exception leaves a hook, routine or callback; logs by default.
  void ReportException(const std::string& where, const std::exception* error);
  /// A copy of a template object that is itself a template (template inheritance).
  SceneObject& ClonePrototype(const SceneObject& original);
  /// Copies several roots at once, with references between them remapped (scene files).
  std::vector<SceneObject*> CloneGroup(const std::vector<const SceneObject*>& originals, Transform* parent = nullptr,
                                       bool prototype = false, const Vec3* position = nullptr,
                                       const Quat* rotation = nullptr);

  /// Marks a call into components: destruction asked outside a frame waits until the outermost call returns, so
  /// that nothing is freed while its own code runs.
  class CallScope {
   public:
    explicit CallScope(World& world) : world_(world) { ++world_.callDepth_; }
    ~CallScope();
    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;

   private:
    World& world_;
  };

  /// Creation order of components, for the order of hooks.
  static uint64_t NextSequence();
  /// Drops the timed calls of a component (its object went back to a pool: they belonged to that use).
  void CancelInvokes(const Component& owner);

  /// Pool notices, for the pool.
  static void CallSpawned(Component& c) { c.OnSpawned(); }
  static void CallDespawned(Component& c) { c.OnDespawned(); }

  // ---- Used by components
  RoutineHandle StartRoutine(Component& host, Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopRoutines(const Component& host);
  void Invoke(Component& owner, float seconds, std::function<void()> callback);

 private:
  friend class SceneObject;
  friend class Component;
  friend class Transform;

 public:
  struct Impl;  ///< The frame's bookkeeping, private to World.cpp.

 private:
  std::unique_ptr<Impl> impl_;

  SceneObject& NewObject(std::string name, Transform* parent, bool prototype);
  void CopyTree(const SceneObject& from, SceneObject& to, std::vector<std::pair<Object*, Object*>>& map);
  SceneObject& CloneInto(const SceneObject& original, Transform* parent, bool prototype, const Vec3* position,
                         const Quat* rotation);
  void RunTimers();
  void ResumeRoutines(Wait::Kind pass);
  bool RoutineRunning(uint64_t id) const;
  void StepRoutineEntry(void* entry);
  void ProcessDestruction();
  void ForEachLive(const char* hook, const std::function<void(Component&)>& f);

  void OnActivated(SceneObject& object);
  void OnDeactivated(SceneObject& object);
  void MakeLive(Component& c);
  void MakeDormant(Component& c);
  void Adopt(SceneObject& object, Transform* parent);
  void SetRootScene(SceneObject& object, Scene* scene);
  void FreeObject(SceneObject& object);
  void DestroyNow(SceneObject& object);
  void DestroyComponentNow(Component& c);

  Time time_;
  Scene* active_ = nullptr;
  Scene* persistent_ = nullptr;
  Scene* prototypes_ = nullptr;
  std::vector<std::unique_ptr<Scene>> scenes_;
  std::vector<std::unique_ptr<SceneObject>> objects_;
  bool inFrame_ = false;
  uint64_t serial_ = 0;
  bool drawEnabled_ = true;
  int callDepth_ = 0;
  bool destroying_ = false;
};

/// Shorthands for the one world.
inline Time& GameTime() { return World::Get().GetTime(); }
inline void Destroy(SceneObject& object, float delaySeconds = 0) { World::Get().Destroy(object, delaySeconds); }
inline void Destroy(Component& component) { World::Get().Destroy(component); }

}  // namespace dusk
