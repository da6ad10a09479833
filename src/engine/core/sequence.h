#pragma once
// Timed sequences: C++20 coroutines owned by a component. A sequence waits
// scaled seconds, real seconds, one frame, a condition, or another sequence.
// Stopping it destroys its frame: the rest of the body never runs.
//
// Write sequences as member or free functions taking their inputs as
// parameters; a coroutine lambda's captures live in the lambda, not the frame.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace Engine {

class Sequence {
 public:
  enum class WaitKind { None, Frame, Seconds, RealSeconds, Condition };

  struct promise_type {
    WaitKind Wait = WaitKind::None;
    double Until = 0;
    long long SuspendedFrame = 0;
    std::function<bool()> Condition;
    std::coroutine_handle<promise_type> Child;
    std::coroutine_handle<promise_type> Continuation;

    Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
        auto cont = h.promise().Continuation;
        if (!cont) return std::noop_coroutine();
        // The awaiting sequence goes on; it no longer has a nested step.
        cont.promise().Child = {};
        return cont;
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence() = default;
  explicit Sequence(Handle h) : _h(h) {}
  Sequence(Sequence&& o) noexcept : _h(std::exchange(o._h, {})) {}
  Sequence& operator=(Sequence&& o) noexcept {
    if (this != &o) {
      Destroy();
      _h = std::exchange(o._h, {});
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence() { Destroy(); }

  bool Valid() const { return static_cast<bool>(_h); }
  bool Done() const { return !_h || _h.done(); }

  // Awaiting a sequence runs it as a nested step of the awaiting one.
  bool await_ready() const noexcept { return Done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept {
    parent.promise().Child = _h;
    _h.promise().Continuation = parent;
    return _h;
  }
  void await_resume() const noexcept {}

  /// Engine use: the coroutine handle.
  Handle Raw() const { return _h; }

 private:
  void Destroy() {
    if (_h) _h.destroy();
    _h = {};
  }
  Handle _h;
};

/// Names one running sequence of a component; empty when none.
struct SequenceHandle {
  uint64_t Id = 0;
  bool IsNull() const { return Id == 0; }
  void Reset() { Id = 0; }
};

namespace Detail {
struct WaitAwaiter {
  Sequence::WaitKind Kind;
  double Amount = 0;
  std::function<bool()> Condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h);
  void await_resume() const noexcept {}
};
}  // namespace Detail

/// Resumes in the first later frame whose game time is at least `seconds` past now.
Detail::WaitAwaiter WaitSeconds(float seconds);
/// Same on unscaled (real) time.
Detail::WaitAwaiter WaitRealSeconds(float seconds);
/// Resumes in the next frame.
Detail::WaitAwaiter NextFrame();
/// Checks once per frame from the next frame on; resumes when the condition holds.
Detail::WaitAwaiter WaitUntil(std::function<bool()> condition);
/// Resumes when the condition stops holding.
Detail::WaitAwaiter WaitWhile(std::function<bool()> condition);

}  // namespace Engine
