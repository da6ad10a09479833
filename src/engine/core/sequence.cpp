/*
 * Connects co_await expressions to the wait state stored in a sequence's promise. The free
 * functions build an awaiter describing the wait, and suspending writes it into the promise, where
 * the code that resumes sequences can read it. Nothing here resumes a coroutine.
 */
#include "engine/core/sequence.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace Engine {

void Sequence::promise_type::unhandled_exception() {
  // Exceptions never cross a subsystem; a sequence that throws ends here.
  try {
    // Rethrows the exception in flight to sort it by type. Returning normally afterwards leads to
    // final_suspend, so an awaiting parent carries on.
    throw;
  } catch (const std::exception& e) {
    Log::Error("Sequence", std::string("A sequence ended with an exception: ") + e.what());
  } catch (...) {
    Log::Error("Sequence", "A sequence ended with an unknown exception.");
  }
}

namespace Detail {
void WaitAwaiter::await_suspend(Sequence::Handle h) {
  auto& p = h.promise();
  p.Wait = Kind;
  p.SuspendedFrame = Time::FrameCount();
  // Moved so the promise owns the callable during the wait; for other kinds this clears an earlier
  // condition.
  p.Condition = std::move(Condition);
  // Stored as an absolute deadline: a wait of 2 seconds begun at 10.0 ends at 12.0.
  if (Kind == Sequence::WaitKind::Seconds) p.Until = Time::GameTimeAsDouble() + Amount;
  else if (Kind == Sequence::WaitKind::RealSeconds) p.Until = Time::RealTimeAsDouble() + Amount;
}
}  // namespace Detail

Detail::WaitAwaiter WaitSeconds(float seconds) { return {Sequence::WaitKind::Seconds, seconds, nullptr}; }
Detail::WaitAwaiter WaitRealSeconds(float seconds) { return {Sequence::WaitKind::RealSeconds, seconds, nullptr}; }
Detail::WaitAwaiter NextFrame() { return {Sequence::WaitKind::Frame, 0, nullptr}; }
Detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
  return {Sequence::WaitKind::Condition, 0, std::move(condition)};
}
Detail::WaitAwaiter WaitWhile(std::function<bool()> condition) {
  // Negating the result lets this share the Condition kind with WaitUntil.
  return {Sequence::WaitKind::Condition, 0, [c = std::move(condition)]() { return !c(); }};
}

}  // namespace Engine
