/*
 * Runs a script against an offscreen engine on a virtual clock, one command at a time, stopping at
 * the first that fails or logs an error. The engine comes up first and the game later, at the
 * first command not marked beforeStart, so commands before that can still prepare things. Frames
 * go through Frame, which feeds input, steps the engine, measures the step and, when a sound path
 * is set, adds the frame's audio to a buffer that is written out when the run ends. Logged errors
 * gather in errors_, and callers compare its size before and after to tell whose they are.
 */
#include "dev/Driver.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <ostream>

#include "dev/GameParts.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/Recording.h"
#include "engine/base/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/World.h"
#include "game/data/UserData.h"

namespace dusk::dev {

// The seed is read from options_ because the parameter has been moved from by then, so options_
// must stay declared before monkey_.
Driver::Driver(DriverOptions options) : options_(std::move(options)), monkey_(options_.seed) {
  // The monkey's sequence differs from the world's while still following the seed.
  monkey_.NextU32();
}

// The observer holds this driver's address, so it is removed before the driver goes, but only
// after the engine stops, whose last errors it can still take.
Driver::~Driver() {
  StopEngine();
  log::SetObserver({});
}

void Driver::StopEngine() {
  engine_.reset();
  // A game that started closed the profile's store as its engine quit; one that never started (a script stopped
  // before it) may still hold the store a `pref` opened, which ends with its engine too, not at the process's exit.
  duskline::UserData::CloseStore();
}

Input& Driver::GetInput() { return engine_->GetInput(); }

int Driver::Run(const Script& script, std::ostream& out, std::ostream& err) {
  out_ = &out;
  if (!Validate(script, err)) return 1;

  // The last frame-stepping command before each shot draws its last frame.
  std::vector<bool> wanted(script.lines.size(), false);
  std::optional<size_t> lastStep;
  for (size_t i = 0; i < script.lines.size(); ++i) {
    // Validate has found every line's command, so the lookup can be dereferenced. With two
    // stepping lines and then a shot, only the second is marked; a shot before any stepping line
    // marks nothing.
    const Command& c = *Registry::Get().FindCommand(script.lines[i].command);
    if (c.stepsFrames) lastStep = i;
    if (script.lines[i].command == "shot" && lastStep) wanted[*lastStep] = true;
  }

  std::string error;
  // An engine that starts but logs an error on the way counts as failed, and the logged text
  // stands in when Start gave no message.
  if (!StartEngine(error) || !errors_.empty()) {
    err << script.name << ": the engine did not start: " << (error.empty() ? LoggedErrors(0) : error) << '\n';
    return 1;
  }
  for (size_t i = 0; i < script.lines.size(); ++i) {
    const ScriptLine& line = script.lines[i];
    const Command& command = *Registry::Get().FindCommand(line.command);
    // Counted before the game may start below, so errors logged by that start fail the command
    // that caused it.
    const size_t loggedBefore = errors_.size();
    bool ok = true;
    error.clear();
    if (!command.beforeStart && !gameStarted_) ok = StartGame(error);
    if (ok) {
      pictureWanted_ = wanted[i];
      ok = command.run(*this, line.args, error);
      pictureWanted_ = false;
    }
    if (ok && errors_.size() > loggedBefore) {
      ok = false;
      error = "logged an error: " + LoggedErrors(loggedBefore);
    }
    if (!ok) {
      err << script.Where(line) << line.text << ": " << error << '\n';
      // A failed script still leaves the sound recorded so far. The command's own message is
      // already printed, so error can be reused here.
      if (!WriteRecording(error)) err << script.name << ": " << error << '\n';
      return 1;
    }
  }
  if (!WriteRecording(error)) {
    err << script.name << ": " << error << '\n';
    return 1;
  }
  return 0;
}

bool Driver::Validate(const Script& script, std::ostream& err) const {
  bool ok = true;
  // Follows the same rule by which Run starts the game. The loop goes on after a problem, so one
  // pass reports every bad line.
  bool started = false;
  for (const ScriptLine& line : script.lines) {
    const Command* command = Registry::Get().FindCommand(line.command);
    std::string problem;
    if (!command) {
      problem = "no such command";
    } else if (command->beforeStart && started) {
      problem = "only before the game starts, which the first other command does";
    } else if (command->check) {
      problem = command->check(line.args);
      if (!problem.empty()) problem += " (" + command->usage + ")";
    }
    if (command && !command->beforeStart) started = true;
    if (!problem.empty()) {
      err << script.Where(line) << line.text << ": " << problem << '\n';
      ok = false;
    }
  }
  return ok;
}

bool Driver::StartEngine(std::string& error) {
  // Made once and kept: after Relaunch the new engine finds the same folder, and with it whatever
  // the earlier one stored.
  if (options_.dataDir.empty() && !temporary_) {
    temporary_ = std::make_unique<TemporaryFolder>();
    if (temporary_->Path().empty()) {
      error = "no temporary folder";
      return false;
    }
  }

  // Set before the engine is built, so that errors from its construction and start are caught as
  // well.
  log::SetObserver([this](LogLevel level, std::string_view message) {
    if (level == LogLevel::Error || level == LogLevel::Exception) errors_.emplace_back(message);
  });
  EngineOptions eo;
  eo.size = options_.size;
  eo.offscreen = true;
  eo.virtualClock = true;
  eo.awaitSoundRenders = options_.awaitSoundRenders;
  eo.dataFolder = temporary_ ? temporary_->Path() : options_.dataDir;
  RecordAudio(!options_.soundPath.empty());
  engine_ = std::make_unique<Engine>(eo);
  const bool started = engine_->Start(error);
  // Switched off before the result is looked at, so a failed start does not leave it on.
  RecordAudio(false);
  if (!started) return false;
  if (!options_.soundPath.empty() && (!AudioSystem::Instance() || AudioSystem::Instance()->Device().IsSilent())) {
    error = "no mixer to record the sound from";
    return false;
  }
  engine_->SetScriptedInput(true);
  World::Get().SetDrawEnabled(false);
  return true;
}

bool Driver::Start(std::string& error, const std::function<bool(std::string&)>& beforeGame) {
  return StartEngine(error) && (!beforeGame || beforeGame(error)) && StartGame(error);
}

bool Driver::Relaunch(std::string& error) {
  StopEngine();
  gameStarted_ = false;
  return StartEngine(error) && StartGame(error);
}

bool Driver::StartGame(std::string& error) {
  // Set before the hooks run, so the game counts as started even when one of them fails.
  gameStarted_ = true;
  StartGameParts(options_.seed);
  for (const StartHook& hook : Registry::Get().StartHooks())
    if (!hook(*this, error)) return false;
  return true;
}

std::string Driver::LoggedErrors(size_t since) const {
  std::string joined;
  for (size_t i = since; i < errors_.size(); ++i) joined += (joined.empty() ? "" : "; ") + errors_[i];
  return joined;
}

void Driver::Frame(const FrameInput& input, bool draw) {
  Input& in = GetInput();
  in.BeginFrame();
  if (input.focus) in.SetFocus(*input.focus);
  switch (input.pointer) {
    case FrameInput::Pointer::None: break;
    case FrameInput::Pointer::Down: in.PointerDown(input.uv); break;
    case FrameInput::Pointer::Move: in.PointerMove(input.uv); break;
    case FrameInput::Pointer::Up: in.PointerUp(); break;
  }
  if (!input.keyDown.empty()) in.KeyDown(input.keyDown);
  if (!input.keyUp.empty()) in.KeyUp(input.keyUp);
  // A recording hears each sound as soon as it is asked for, as a player near enough does.
  if (!options_.soundPath.empty()) WaitForClips();
  World::Get().SetDrawEnabled(draw);
  // The wall clock is read last before the step and first after it, so it covers the step alone;
  // input and the wait for clips stay outside all three measurements.
  const ThreadSwitches switchesStart = CountThreadSwitches();
  const double cpuStart = ThreadCpuMs();
  const auto start = std::chrono::steady_clock::now();
  engine_->Step(FrameSeconds());
  lastFrameMs_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  lastFrameCpuMs_ = ThreadCpuMs() - cpuStart;
  const ThreadSwitches switchesEnd = CountThreadSwitches();
  lastFrameSwitches_ = {switchesEnd.waits - switchesStart.waits, switchesEnd.preemptions - switchesStart.preemptions};
  World::Get().SetDrawEnabled(false);
  lastFrameDrawn_ = draw;
  if (!options_.soundPath.empty()) RecordFrame();
  for (const FrameHook& hook : Registry::Get().FrameHooks()) hook(*this);
}

void Driver::Frames(const std::vector<FrameInput>& frames) {
  for (size_t i = 0; i < frames.size(); ++i) Frame(frames[i], pictureWanted_ && i + 1 == frames.size());
}

void Driver::Idle(int64_t count) {
  for (int64_t i = 0; i < count; ++i) Frame({}, pictureWanted_ && i + 1 == count);
}

void Driver::RecordFrame() {
  // Each frame renders the samples due by its end, so the recording keeps to the virtual clock at any frame rate.
  ++recordedFrames_;
  // The due count comes from the running total, so division remainders never add up: a rate of 100
  // at 30 fps would give totals of 3, 6 and 10, hence 3, 3 and 4 new ones. Two values are stored
  // per sample frame, one for each channel.
  const int64_t due = recordedFrames_ * AudioDevice::kLoopbackRate / options_.fps;
  const int frames = static_cast<int>(due - static_cast<int64_t>(recording_.size() / 2));
  if (frames <= 0) return;
  // Starts as silence, so without an audio system the recording still keeps its length.
  std::vector<float> mixed(static_cast<size_t>(frames) * 2, 0.0f);
  if (AudioSystem* audio = AudioSystem::Instance()) audio->Device().Render(mixed.data(), frames);
  // Clamping comes first because louder mixes would overflow 16 bits: 1.5 becomes 32767 and -1.5
  // becomes -32767.
  for (float v : mixed) recording_.push_back(static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f)));
}

bool Driver::WriteRecording(std::string& error) const {
  if (options_.soundPath.empty()) return true;
  std::ofstream file(options_.soundPath, std::ios::binary);
  // Writes the lowest byte first whatever the host's byte order: 0x1234 in two bytes goes out as
  // 0x34, 0x12.
  auto put = [&file](uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) file.put(static_cast<char>((value >> (8 * i)) & 0xff));
  };
  const uint32_t rate = AudioDevice::kLoopbackRate;
  const auto data = static_cast<uint32_t>(recording_.size() * sizeof(int16_t));
  file.write("RIFF", 4);
  // The size of all that follows this field: 4 bytes for the form name, 24 for the format chunk, 8
  // for the data chunk's header, then the samples.
  put(36 + data, 4);
  file.write("WAVEfmt ", 8);
  put(16, 4);
  put(1, 2);  // integer PCM
  put(2, 2);
  put(rate, 4);
  put(rate * 4, 4);
  put(4, 2);
  put(16, 2);
  file.write("data", 4);
  put(data, 4);
  for (int16_t v : recording_) put(static_cast<uint16_t>(v), 2);
  // A stream that failed to open or to write stays failed, so this one check covers every step
  // above.
  if (!file.flush()) {
    error = options_.soundPath + ": cannot write the sound";
    return false;
  }
  return true;
}

std::optional<Json> Driver::StateValue(const std::string& key, std::string& error) {
  const StateKey* read = Registry::Get().StateKeys().Find(key);
  if (!read) {
    error = "no state key " + key;
    return std::nullopt;
  }
  std::optional<Json> value = (*read)(*this);
  if (!value) error = key + " cannot be read now: its part of the game is not running";
  return value;
}

Json Driver::State() {
  Json state = Json::MakeObject();
  // Keys that have no value now are left out, whereas StateValue reports them as an error.
  for (const auto& [name, read] : Registry::Get().StateKeys())
    if (std::optional<Json> value = read(*this)) state[name] = std::move(*value);
  return state;
}

void Driver::Print(const std::string& line) {
  // The flush puts each line out before the script goes on.
  if (out_) *out_ << line << std::endl;
}

}  // namespace dusk::dev
