#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

/// What a routine waits for: scaled seconds, and at least one frame.
struct Wait {
  float seconds = 0;
};

inline Wait delay(float seconds) { return {seconds}; }
inline Wait nextFrame() { return {}; }

/// A timed sequence, written as a coroutine and run with `Component::start`. It may `co_await` a `delay`, the
/// `nextFrame` or another routine. Take parameters by value: references do not outlive a wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Wait wait;
    std::unique_ptr<Routine> inner;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
    std::suspend_always await_transform(Wait next) {
      wait = next;
      return {};
    }
    std::suspend_always await_transform(Routine&& routine) {
      inner = std::make_unique<Routine>(std::move(routine));
      return {};
    }
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  /// Runs up to the next wait. False when the routine has ended instead.
  bool advance();
  Wait wait() const { return handle_.promise().wait; }

 private:
  using Handle = std::coroutine_handle<promise_type>;
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};
