#pragma once
// Runs a drive script: the engine offscreen on a virtual clock, one fixed-length frame at a time, input fed from the
// script through the same Input the window would fill. Frames are drawn only when a `shot` pictures them: the last
// frame of the command before each shot is drawn, so a shot adds no frame and leaves the state hash as it was.
// Any error logged during a command fails that command.

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dev/Process.h"
#include "dev/Registry.h"
#include "dev/Script.h"
#include "dev/TemporaryFolder.h"
#include "engine/base/Json.h"
#include "engine/math/Math.h"
#include "engine/math/Random.h"

namespace dusk {
class Engine;
class Input;
}  // namespace dusk

namespace dusk::dev {

struct DriverOptions {
  std::string dataDir;  ///< Empty: a fresh temporary folder, removed afterwards.
  uint64_t seed = 1;
  IVec2 size{720, 1280};      ///< Pixels.
  int fps = 30;               ///< Frames per second of virtual time.
  bool checkQueries = false;  ///< Each physics query searched both ways and compared; a difference fails the run.
  /// Empty: no sound is made. Else the mixer's output, music included, is rendered frame by frame on the virtual
  /// clock and written here as a 16-bit stereo WAV when the script ends.
  std::string soundPath;
  /// A sound's first render is waited for, so that one seed gives one run; a bench measures frames as the game has
  /// them, which never wait.
  bool awaitSoundRenders = true;
};

/// What one frame is fed before it runs.
struct FrameInput {
  enum class Pointer { None, Down, Move, Up };
  Pointer pointer = Pointer::None;
  Vec2 uv{0.0f};  ///< 0..1 from the top left.
  std::string keyDown, keyUp;
  std::optional<bool> focus;
};

class Driver {
 public:
  explicit Driver(DriverOptions options);
  ~Driver();
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  /// Checks every line, then runs them in order until one fails. 0 on success, else 1, with the messages on `err`
  /// naming the line; what `state` prints goes to `out`.
  int Run(const Script& script, std::ostream& out, std::ostream& err);

  /// Starts the engine and the game as a script's first lines would (benches); `beforeGame`, when given, runs between
  /// the two as a script's commands before the game do. False with a reason.
  bool Start(std::string& error, const std::function<bool(std::string&)>& beforeGame = {});

  // ---- For commands
  Engine& GetEngine() { return *engine_; }
  Input& GetInput();
  const DriverOptions& Options() const { return options_; }
  float FrameSeconds() const { return 1.0f / static_cast<float>(options_.fps); }
  /// Whether the last frame run was drawn (a shot with none before it draws one of its own).
  bool LastFrameDrawn() const { return lastFrameDrawn_; }
  /// Wall-clock milliseconds the last frame took, drawing included when it was drawn.
  double LastFrameMs() const { return lastFrameMs_; }
  /// CPU milliseconds the calling thread spent in the last frame: its own work, without the time the machine gave
  /// to other processes (nor the workers' share of a parallel pass).
  double LastFrameCpuMs() const { return lastFrameCpuMs_; }
  /// How often the calling thread blocked and was preempted in the last frame.
  ThreadSwitches LastFrameSwitches() const { return lastFrameSwitches_; }
  /// One frame; drawn when `draw`.
  void Frame(const FrameInput& input, bool draw);
  /// Frames in order; the last is drawn when a picture is wanted.
  void Frames(const std::vector<FrameInput>& frames);
  /// `count` frames with no input; the last is drawn when a picture is wanted.
  void Idle(int64_t count);
  /// Random numbers for the monkey, apart from the game's so that they change nothing else.
  Random& MonkeyRandom() { return monkey_; }
  /// A state key's value; nothing with `error` set when the key is unknown or cannot be read now.
  std::optional<Json> StateValue(const std::string& key, std::string& error);
  /// Every key that can be read now, in registration order.
  Json State();
  /// A line for the script's output.
  void Print(const std::string& line);
  /// Ends the engine and starts the game again on the same data folder, as the restarted process would; false with
  /// the reason.
  bool Relaunch(std::string& error);

 private:
  bool Validate(const Script& script, std::ostream& err) const;
  bool StartEngine(std::string& error);
  void StopEngine();
  bool StartGame(std::string& error);
  /// The errors logged since `since`, joined; empty when none.
  std::string LoggedErrors(size_t since) const;
  /// Renders the sound of the frame just run onto the recording.
  void RecordFrame();
  /// Writes the recording to the sound path; false with the reason.
  bool WriteRecording(std::string& error) const;

  DriverOptions options_;
  std::unique_ptr<TemporaryFolder> temporary_;  ///< The data folder when none was given; outlives the engine.
  std::unique_ptr<Engine> engine_;
  Random monkey_;
  bool gameStarted_ = false;
  bool pictureWanted_ = false;
  bool lastFrameDrawn_ = false;
  double lastFrameMs_ = 0;
  double lastFrameCpuMs_ = 0;
  ThreadSwitches lastFrameSwitches_;
  std::vector<int16_t> recording_;  ///< Interleaved stereo frames.
  int64_t recordedFrames_ = 0;      ///< Frames of the game whose sound was recorded.
  std::ostream* out_ = nullptr;
  std::vector<std::string> errors_;  ///< Logged errors and exceptions, in order.
};

}  // namespace dusk::dev
