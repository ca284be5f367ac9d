/*
 * Brings the engine's systems up, steps them one frame at a time and takes them down again. The
 * constructor makes only the clock and the worker threads; Start adds the data folder, the window
 * with its event pump, and the module registrations. Run measures the time between frames and
 * hands it to Step, which reads input, passes application events on, runs the world's frame and
 * swaps. The world, the render and UI systems and the asset cache are reached through statics
 * rather than owned here, so the destructor must empty them itself, in order.
 */
#include "engine/runtime/Engine.h"

#include <chrono>
#include <thread>

#include "engine/animation/Register.h"
#include "engine/assets/ModelLoader.h"
#include "engine/assets/SceneLoader.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/Recording.h"
#include "engine/audio/Register.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/SourceTree.h"
#include "engine/base/WorkerPool.h"
#include "engine/behaviour/Register.h"
#include "engine/navigation/Register.h"
#include "engine/physics/Register.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/EventPump.h"
#include "engine/platform/Heap.h"
#include "engine/platform/Window.h"
#include "engine/render/Register.h"
#include "engine/render/Texture.h"
#include "engine/render/components/RenderSystem.h"
#include "engine/scene/Tween.h"
#include "engine/scene/World.h"
#include "engine/ui/Register.h"
#include "engine/ui/UiSystem.h"

namespace dusk {
namespace {
// Not owned. Set in Start once the window's context has passed its check, so constructing an
// engine does not make it current.
Engine* g_current = nullptr;
}

Engine::Engine(EngineOptions options) : options_(std::move(options)) {
  platform::MapLargeBlocksApart();
  SetFramesAwaitRenders(options_.awaitSoundRenders);
  if (options_.virtualClock) {
    auto clock = std::make_unique<VirtualClock>();
    // A borrowed view of the clock that clock_ owns; it stays null on the system clock, which is
    // how Step knows not to advance anything.
    virtual_ = clock.get();
    clock_ = std::move(clock);
  } else {
    clock_ = std::make_unique<SystemClock>();
  }
  const int threads = options_.workerThreads > 0 ? options_.workerThreads : WorkerPool::DefaultThreads();
  workers_ = std::make_unique<WorkerPool>(threads);
  WorkerPool::SetCurrent(workers_.get());
}

Engine::~Engine() {
  // The quit notice needs a living world, so it goes out before the reset, and only if Start ran
  // to its end.
  if (started_) SendQuitOnce();
  World::Reset();
  // The lighting lives on in the render system, which outlasts the engine: what this engine's world and tools set
  // there (a map's sky, a viewer's sun and fog) would light the next engine in the process.
  RenderSystem::Get().environment = Environment{};
  // What the render and UI systems hold on the GPU goes while the window's GL context is still there.
  if (window_) RenderSystem::Get().ReleaseGpu();
  UiSystem::Reset();
  AssetCache::Clear();
  CloseAudio();
  SetFramesAwaitRenders(false);
  // An engine started after this one may have taken the place; it keeps it.
  if (g_current == this) g_current = nullptr;
  // After the world: nothing is left to hand the threads work when they are joined.
  workers_.reset();
  platform::ReturnFreedMemory();
}

Engine* Engine::Current() { return g_current; }

// Each early return leaves started_ false, so a failed start sends no quit to the world.
bool Engine::Start(std::string& error) {
  SetAssetRoot(options_.assetRoot.empty() ? std::string(source_tree::AssetsDir()) : options_.assetRoot);
  std::optional<std::string> folder = PrepareDataFolder(options_.dataFolder, &error);
  if (!folder) return false;
  dataFolder_ = *folder;
  log::OpenFile(dataFolder_ + "/duskline.log");
  log::Info("assets: {}, data: {}", AssetRoot(), dataFolder_);
  platform::WindowOptions wo;
  wo.title = options_.title;
  wo.size = options_.size;
  wo.offscreen = options_.offscreen;
  wo.vsync = !options_.offscreen;
  window_ = platform::Window::Create(wo, &error);
  if (!window_) return false;
  if (!WindowTarget::CheckContext(&error)) {
    // Dropping the window here also makes the destructor skip ReleaseGpu, which would otherwise
    // run on a context that failed its check.
    window_.reset();
    return false;
  }
  pump_ = EventPump::Create(*window_);
  UpdateScreenArea();
  g_current = this;

  Template::RegisterLoader();
  World::Get().AddStage(
      Stage::Input, [] { SceneLoader::Update(); }, 100);
  RegisterBehaviour();
  RegisterPhysicsComponents();
  RegisterNavigationComponents();
  RegisterAnimation();
  ModelLoader::RegisterAssetLoaders();
  RegisterRender();
  World::Get().AddStage(Stage::Draw, [] {
    // Asked anew each frame, so drawing can be switched on and off without touching the stage.
    if (!World::Get().DrawEnabled()) return;
    RenderSystem::Get().Draw();
  });
  RegisterUi(&input_);
  // Recording is tested first: an offscreen engine that records gets the loopback output, not
  // none.
  RegisterAudio(RecordingAudio()     ? AudioOutput::Loopback
                : options_.offscreen ? AudioOutput::None
                                     : AudioOutput::Default);
  Tweens::Install();
  started_ = true;
  return true;
}

void Engine::UpdateScreenArea() {
  // Worked out once here; drawing, the UI (through Input) and the pointer all use this one area.
  const IVec2 window = window_ ? window_->DrawableSize() : IVec2(0);
  area_ = ScreenArea::Fit(window);
  input_.SetScreenArea(window, area_);
  RenderSystem::Get().SetScreenArea(area_);
}

// The virtual clock moves first, so whatever reads it during this frame sees the frame's own time.
// The area is fitted again after the events are read and before the world draws with it.
void Engine::Step(float seconds) {
  if (virtual_) virtual_->Advance(seconds);
  if (!scripted_) {
    input_.BeginFrame();
    if (pump_) pump_->Pump(input_);
  }
  UpdateScreenArea();
  HandleAppEvents();
  World::Get().Step(seconds);
  if (window_) window_->SwapBuffers();
}

void Engine::HandleAppEvents() {
  World& w = World::Get();
  for (const AppEvent& e : input_.AppEvents()) {
    switch (e.kind) {
      case AppEvent::Kind::Focus:
        log::Info("{}", e.on ? "the window has the focus" : "the window lost the focus");
        w.SendApplicationFocus(e.on);
        break;
      case AppEvent::Kind::Pause:
        log::Info("{}", e.on ? "the window is minimised: the game waits" : "the window is restored");
        // There may be no audio system. Where there is one, it is suspended or resumed before the
        // components hear of the pause.
        if (AudioSystem* audio = AudioSystem::Instance()) audio->SetSuspended(e.on);
        w.SendApplicationPause(e.on);
        break;
      // Nothing to do here: Run sees QuitRequested at the top of its loop and sends the notice
      // after the last frame.
      case AppEvent::Kind::Quit: break;
    }
  }
}

void Engine::WaitMinimised() {
  input_.BeginFrame();
  if (pump_) pump_->Pump(input_);
  // Step does not run while minimised, so the restore event has to be passed on from here.
  HandleAppEvents();
  std::this_thread::sleep_for(std::chrono::duration<double>(kMinimisedPoll));
}

int Engine::Run() {
  double last = clock_->Monotonic();
  while (!input_.QuitRequested()) {
    if (input_.Paused()) {
      WaitMinimised();
      // Moves the start of the next frame past the wait. Without it, a minute spent minimised
      // would arrive as one step of 60 seconds.
      last = clock_->Monotonic();
      continue;
    }
    double now = clock_->Monotonic();
    float dt = static_cast<float>(now - last);
    last = now;
    Step(dt);
    if (targetFrameRate_ > 0) {
      // Only what the frame left of its share is slept: at 60 frames a second the share is 16.7
      // ms, so a frame that took 10 ms sleeps about 6.7. A remainder of 1 ms or less is not slept
      // at all.
      double wait = 1.0 / targetFrameRate_ - (clock_->Monotonic() - now);
      if (wait > 0.001) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    }
  }
  SendQuitOnce();
  return 0;
}

void Engine::SendQuitOnce() {
  if (quitSent_) return;
  // Set before the call, so a hook that leads back here does not send the notice twice.
  quitSent_ = true;
  World::Get().SendApplicationQuit();
}

bool Engine::Screenshot(const std::string& path, std::string* error) const {
  std::vector<uint8_t> pixels;
  IVec2 size;
  if (!window_ || !WindowTarget::ReadPixels(*window_, pixels, size)) {
    if (error) *error = "nothing to read";
    return false;
  }
  return platform::SavePng(path, pixels, size, error);
}

}  // namespace dusk
