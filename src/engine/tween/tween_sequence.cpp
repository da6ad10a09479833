/*
 * Fills a sequence through its handle by turning calls such as Append or Join into a start time
 * for the SequenceCore behind it. The shared pointer stays in a local so that the raw pointer from
 * the cast is valid for the whole call. SequenceCore decides whether an addition is refused; the
 * chain goes on either way, and the log warning is the only sign.
 */
#include "engine/tween/tween_sequence.h"

#include "engine/tween/sequence_core.h"

namespace Engine {

using TweenDetail::SequenceCore;

namespace {
SequenceCore* AsSequence(const std::shared_ptr<TweenDetail::TweenCore>& c) {
  // Gives null both for a missing tween and for one that is not a sequence, so callers need one
  // check.
  return dynamic_cast<SequenceCore*>(c.get());
}
}  // namespace

TweenSequence& TweenSequence::Append(const TweenHandle& tween) {
  auto c = Core();
  if (auto* s = AsSequence(c)) s->AddTween(s->End(), tween.Core());
  return *this;
}

TweenSequence& TweenSequence::Join(const TweenHandle& tween) {
  auto c = Core();
  // LastStart is 0 until a tween is added, so a Join on an empty sequence starts at 0.
  if (auto* s = AsSequence(c)) s->AddTween(s->LastStart(), tween.Core());
  return *this;
}

TweenSequence& TweenSequence::Insert(float atSeconds, const TweenHandle& tween) {
  auto c = Core();
  if (auto* s = AsSequence(c)) s->AddTween(atSeconds, tween.Core());
  return *this;
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
  auto c = Core();
  if (auto* s = AsSequence(c)) s->AddInterval(seconds);
  return *this;
}

TweenSequence& TweenSequence::AppendCallback(std::function<void()> fn) {
  auto c = Core();
  if (auto* s = AsSequence(c)) s->AddCallback(s->End(), std::move(fn));
  return *this;
}

TweenSequence& TweenSequence::InsertCallback(float atSeconds, std::function<void()> fn) {
  auto c = Core();
  if (auto* s = AsSequence(c)) s->AddCallback(atSeconds, std::move(fn));
  return *this;
}

float TweenSequence::TimelineLength() const {
  auto c = Core();
  auto* s = AsSequence(c);
  // End() is current while the sequence is still being built and, unlike Duration(), reading it
  // does not close the sequence.
  return s ? static_cast<float>(s->End()) : 0.f;
}

}  // namespace Engine
