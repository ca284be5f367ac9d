#pragma once
// The running engine: the window, input, clocks and every module's systems, stepped one frame at a time.
// The game builds one at start; the developers' tool builds one offscreen on a virtual clock.

#include <algorithm>
#include <memory>
#include <string>

#include "engine/math/Math.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Input.h"
#include "engine/platform/ScreenArea.h"

namespace dusk {

namespace platform {
class Window;
}
class EventPump;
class WorkerPool;

struct EngineOptions {
  IVec2 size{0, 0};           ///< Window pixels; zero fits a portrait window to the desktop.
  bool offscreen = false;     ///< Draw into a hidden surface (no display needed).
  bool virtualClock = false;  ///< Time passes only through Step; the calendar is the virtual clock's.
  /// A frame that asks for a sound not rendered yet waits for its render instead of going on with a stand-in. On a
  /// virtual clock that costs the world no time, and the runs of one seed then repeat exactly.
  bool awaitSoundRenders = false;
  std::string assetRoot;  ///< Empty: the assets folder the build was made from.
  std::string title = "Duskline";
  std::string dataFolder;  ///< Empty: $XDG_DATA_HOME/duskline (or ~/.local/share/duskline).
  /// Threads of the worker pool, the frame's own counted; 0: the core count, at most 8. Results do not depend on it.
  int workerThreads = 0;
};

class Engine {
 public:
  explicit Engine(EngineOptions options);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// The engine of this process, or nullptr before one started.
  static Engine* Current();

  /// Opens the window, registers every module's components and systems. False with a one-line reason.
  bool Start(std::string& error);
  /// One frame of `seconds`: input (pumped from the window unless fed from code), the world's frame, the swap.
  void Step(float seconds);
  /// Frames on the system clock until the window closes; returns the exit code. While the window is minimised
  /// the game stands still and draws nothing, as a phone game does in the background, and only the window's events
  /// are read.
  int Run();
  /// Frames a second Run aims at, at most (0: as fast as the display allows).
  void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = std::max(0, framesPerSecond); }

  /// The folder of the store, the cached configuration and the logs, made at Start.
  const std::string& DataFolder() const { return dataFolder_; }
  Input& GetInput() { return input_; }
  Clock& GetClock() { return *clock_; }
  /// The virtual clock, when the engine runs on one.
  VirtualClock* GetVirtualClock() { return virtual_; }
  platform::Window& GetWindow() { return *window_; }
  /// Pixels of the game's area this frame: the window less its side bars (see Area).
  IVec2 ScreenSize() const { return area_.size; }
  /// The part of the window the game draws in and the pointer is measured in, this frame (side bars beyond 3:4).
  const ScreenArea& Area() const { return area_; }
  /// Input comes from code only (the developers' tool); the window's events are still read for closing.
  void SetScriptedInput(bool scripted) { scripted_ = scripted; }
  /// Writes what the last frame drew as a PNG.
  bool Screenshot(const std::string& path, std::string* error = nullptr) const;

 private:
  void HandleAppEvents();
  /// One look at the window's events while minimised, then a pause of kMinimisedPoll.
  void WaitMinimised();
  void UpdateScreenArea();
  void SendQuitOnce();

  static constexpr double kMinimisedPoll = 0.05;  // seconds between looks at the events while minimised

  EngineOptions options_;
  Input input_;
  std::unique_ptr<Clock> clock_;
  VirtualClock* virtual_ = nullptr;
  std::unique_ptr<platform::Window> window_;
  std::unique_ptr<EventPump> pump_;
  std::unique_ptr<WorkerPool> workers_;
  std::string dataFolder_;
  bool scripted_ = false;
  int targetFrameRate_ = 60;
  bool started_ = false;
  bool quitSent_ = false;  // the world hears of the quit once, from Run or from the destructor
  ScreenArea area_;
};

}  // namespace dusk
