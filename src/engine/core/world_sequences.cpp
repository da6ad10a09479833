// The part of World that runs timed sequences.
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace Engine {

// Gives back an empty handle when the sequence is not valid (silently) or the owner is inactive or
// being destroyed (with a warning). Otherwise the first stretch of the body has already run by the
// time the caller gets the handle.
SequenceHandle World::StartSequence(Component& owner, Sequence seq) {
  if (!seq.Valid()) return {};
  if (!owner.HasGameObject() || !owner.GetGameObject().ActiveInHierarchy() || owner.IsMarkedForDestruction()) {
    Log::Warning("Sequence", "Cannot start a sequence on an inactive or destroyed component.");
    return {};
  }
  auto rs = std::make_unique<RunningSequence>();
  rs->Id = _nextSequenceId++;
  rs->Owner = Handle<Component>(&owner);
  rs->Seq = std::move(seq);
  // The body may start further sequences and so grow the list. Entries are heap-allocated, so this
  // pointer survives the vector moving its elements.
  RunningSequence* raw = rs.get();
  _sequences.push_back(std::move(rs));
  // Runs synchronously up to the first wait, like any call would.
  raw->Executing = true;
  raw->Seq.Raw().resume();
  raw->Executing = false;
  if (raw->Stopped) raw->Seq = Sequence{};
  return {raw->Id};
}

void World::StopSequence(const Component& owner, SequenceHandle handle) {
  if (handle.IsNull()) return;
  for (auto& rs : _sequences) {
    if (rs->Id == handle.Id && rs->Owner.Get() == &owner) {
      rs->Stopped = true;
      // A coroutine frame must not be destroyed while it runs. A sequence stopping itself is only
      // flagged, and whoever resumed it drops the frame afterwards.
      if (!rs->Executing) rs->Seq = Sequence{};
      return;
    }
  }
}

void World::StopAllSequences(const Component& owner) {
  for (auto& rs : _sequences) {
    if (rs->Stopped) continue;
    Component* o = rs->Owner.Get();
    if (o == &owner) {
      rs->Stopped = true;
      if (!rs->Executing) rs->Seq = Sequence{};
    }
  }
}

bool World::IsSequenceRunning(SequenceHandle handle) const {
  for (const auto& rs : _sequences)
    if (rs->Id == handle.Id) return !rs->Stopped && !rs->Seq.Done();
  return false;
}

int World::RunningSequenceCount() const {
  int n = 0;
  for (const auto& rs : _sequences) n += (!rs->Stopped && !rs->Seq.Done()) ? 1 : 0;
  return n;
}

bool World::Resume(RunningSequence& rs) {
  // Nested sequences form a chain through Child; only the innermost one is waiting, so that one is
  // checked and resumed.
  Sequence::Handle leaf = rs.Seq.Raw();
  while (leaf.promise().Child) leaf = leaf.promise().Child;
  auto& p = leaf.promise();
  if (Time::FrameCount() <= p.SuspendedFrame) return false;
  bool ready = false;
  switch (p.Wait) {
    case Sequence::WaitKind::None:
    case Sequence::WaitKind::Frame: ready = true; break;
    // The small slack absorbs rounding: with Until at 2.0, a clock at 1.9999999995 already counts
    // as there.
    case Sequence::WaitKind::Seconds: ready = Time::GameTimeAsDouble() + 1e-9 >= p.Until; break;
    case Sequence::WaitKind::RealSeconds: ready = Time::RealTimeAsDouble() + 1e-9 >= p.Until; break;
    case Sequence::WaitKind::Condition: ready = !p.Condition || p.Condition(); break;
  }
  if (!ready || rs.Stopped) return false;
  // Cleared before resuming, because the body may set its next wait during the call.
  p.Wait = Sequence::WaitKind::None;
  p.Condition = nullptr;
  rs.Executing = true;
  leaf.resume();
  rs.Executing = false;
  return true;
}

void World::RunSequences() {
  // The count is taken once, so sequences started during this pass get their first check in the
  // next one.
  for (size_t i = 0, n = _sequences.size(); i < n; ++i) {
    RunningSequence& rs = *_sequences[i];
    if (rs.Stopped || rs.Seq.Done()) continue;
    Component* owner = rs.Owner.Get();
    if (!owner || owner->IsMarkedForDestruction() || !owner->GetGameObject().ActiveInHierarchy()) {
      // An inactive owner ends the sequence for good; activating it again does not bring it back.
      rs.Stopped = true;
      rs.Seq = Sequence{};
      continue;
    }
    Resume(rs);
    // Resume may have grown the list; re-read our entry before touching it again.
    RunningSequence& again = *_sequences[i];
    if (again.Stopped && !again.Executing) again.Seq = Sequence{};
  }
  std::erase_if(_sequences, [](const std::unique_ptr<RunningSequence>& s) { return !s->Executing && (s->Stopped || s->Seq.Done()); });
}

}  // namespace Engine
