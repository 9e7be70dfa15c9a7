#pragma once
// Timed routines: C++20 coroutines that wait seconds of game time or one frame.
//
//   engine::Routine Fade(SceneObject& o) {
//     for (...) { ...; co_await engine::next_frame(); }
//     co_await engine::wait_seconds(2.0f);
//   }
//   start_routine(Fade(object()));             // inside the behaviour that hosts it
//   start_routine_on(ui, &UI_Manager::FadeIE);  // a routine of another behaviour
//
// A routine runs its first segment at once when started, then resumes in the routine phase
// of a later frame. It ends when it returns, when its host stops it, or when the host's
// object is removed or deactivated.
#include <cstdint>
#include <exception>
#include <utility>

#include "engine/coroutine.h"

namespace engine {

class World;

// The name of the function a routine was made by ("StageClearIE"), for log lines about it.
struct RoutineName {
  explicit RoutineName(const char* made_by) : text(made_by) {}
  const char* text;
};

class [[nodiscard]] Routine {
 public:
  struct promise_type {
    // The compiler fills the default in where the coroutine is made, that is with the
    // routine's own name. (Written with parentheses: g++ 12 loses the name inside braces.)
    promise_type(RoutineName made_by = RoutineName(__builtin_FUNCTION())) : name(made_by.text) {}

    const char* name;
    World* world = nullptr;
    double wake_time = 0.0;        // game time at which a seconds-wait is over
    std::uint64_t wake_frame = 0;  // first frame in which the routine may resume

    Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { std::terminate(); }
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  // Hands the coroutine over to the scheduler.
  Handle release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

// Identifies a started routine so its host can stop it; 0 is none.
using RoutineId = std::uint64_t;

struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const noexcept;
  void await_resume() const noexcept {}
};

struct WaitFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const noexcept;
  void await_resume() const noexcept {}
};

// Waits this many seconds of game time (frozen at time scale 0); at least one frame.
inline WaitSeconds wait_seconds(float seconds) { return WaitSeconds{seconds}; }
// Waits until the next frame, whatever the time scale.
inline WaitFrame next_frame() { return WaitFrame{}; }

}  // namespace engine
