#pragma once
// Stepped routines are C++20 coroutines. A component starts one with StartRoutine; it runs at once up to its first
// wait and is then resumed by the frame:
//
//   Routine Door::Swing(float seconds) {      // take parameters by value: the frame outlives the caller
//     co_await Seconds(seconds);              // scaled time; 0 or less resumes next frame, even when paused
//     co_await NextFrame();
//     co_await RealSeconds(0.5f);             // unscaled time, also while paused
//     co_await EndOfFrame();                  // after layout and the after-frame hooks
//     co_await PhysicsStep();                 // after the next physics step
//   }
//
// A routine may also be stepped by hand from another one, passing on each wait:
//   while (wave.Step()) co_await wave.CurrentWait();

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace dusk {

struct Wait {
  enum class Kind : uint8_t { None, NextFrame, EndOfFrame, PhysicsStep, Seconds, RealSeconds, Routine };
  Kind kind = Kind::None;
  float seconds = 0;
  uint64_t routine = 0;  ///< For Kind::Routine: the handle id of the routine waited for.
};

inline Wait NextFrame() { return {Wait::Kind::NextFrame}; }
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
inline Wait PhysicsStep() { return {Wait::Kind::PhysicsStep}; }
inline Wait Seconds(float s) { return {Wait::Kind::Seconds, s}; }
inline Wait RealSeconds(float s) { return {Wait::Kind::RealSeconds, s}; }

/// Names a hosted routine, to stop it or wait for it; 0 is none.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};
/// Waits until that routine has ended (at once when it already has).
inline Wait Until(RoutineHandle h) { return {Wait::Kind::Routine, 0, h.id}; }

class Routine {
 public:
  struct promise_type {
    Wait wait;
    std::exception_ptr error;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Routine() = default;
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  ~Routine() { Reset(); }

  /// Runs to the next wait; false once finished. An exception inside is rethrown here, and the routine is finished.
  bool Step() {
    if (Done()) return false;
    handle_.promise().wait = {};
    handle_.resume();
    if (auto error = handle_.promise().error) {
      handle_.promise().error = nullptr;
      std::rethrow_exception(error);
    }
    return !handle_.done();
  }
  bool Done() const { return !handle_ || handle_.done(); }
  bool Valid() const { return static_cast<bool>(handle_); }
  /// What the routine waits for since its last step.
  const Wait& CurrentWait() const { return handle_.promise().wait; }

 private:
  explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  std::coroutine_handle<promise_type> handle_;
};

/// `co_await` on a Wait inside a Routine records it and suspends.
struct WaitAwaiter {
  Wait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept { h.promise().wait = wait; }
  void await_resume() const noexcept {}
};
inline WaitAwaiter operator co_await(Wait w) { return {w}; }

}  // namespace dusk
