/*
 * Plays a list of tweens and callbacks along one timeline. The Add methods collect items and push
 * the end time out; Prepare then sorts them, fixes Duration and closes the list to edits. From
 * there TweenCore::Goto reaches ApplyCycle, which turns a loop position into a timeline time, and
 * GotoTime moves the items forward or backward depending on the time shown last. Children move
 * through their own Goto, so their delays, loops and callbacks work inside the sequence too.
 */
#include "engine/tween/sequence_core.h"

#include <algorithm>

#include "engine/core/log.h"

namespace Engine::TweenDetail {

namespace {
constexpr const char* LOG_SOURCE = "TweenSequence";
}

bool SequenceCore::CanEdit(std::string_view what) const {
  if (Killed) {
    Log::Warning(LOG_SOURCE, std::string("Cannot ") + std::string(what) + ": the sequence has ended");
    return false;
  }
  if (_locked) {
    Log::Warning(LOG_SOURCE, std::string("Cannot ") + std::string(what) + ": the sequence has already started");
    return false;
  }
  return true;
}

bool SequenceCore::AddTween(double at, const TweenPtr& tween) {
  if (!CanEdit("add a tween")) return false;
  if (!tween || tween->Killed) {
    Log::Warning(LOG_SOURCE, "Cannot add a tween that has ended");
    return false;
  }
  if (tween.get() == this) {
    Log::Warning(LOG_SOURCE, "Cannot add a sequence to itself");
    return false;
  }
  if (tween->Nested) {
    Log::Warning(LOG_SOURCE, "Cannot add a tween that is already in a sequence");
    return false;
  }
  if (tween->Loops < 0) {
    Log::Warning(LOG_SOURCE, "An endless tween inside a sequence plays one loop");
    tween->Loops = 1;
  }
  // A nested sequence has Duration 0 until Prepare sets it, so this must come before FullLength.
  tween->Prepare();
  tween->Nested = true;
  at = std::max(0.0, at);
  _items.push_back(Item{at, tween, nullptr, false});
  // The length is taken from the child's settings as they are now: a child at 1 s with a 0.5 s
  // delay and two 1 s loops gives 1 + 2.5 = 3.5. Changing its delay or loops later does not move
  // _end.
  _end = std::max(_end, at + tween->FullLength());
  _lastStart = at;
  return true;
}

bool SequenceCore::AddCallback(double at, std::function<void()> fn) {
  if (!CanEdit("add a callback")) return false;
  at = std::max(0.0, at);
  _items.push_back(Item{at, nullptr, std::move(fn), false});
  _end = std::max(_end, at);
  return true;
}

bool SequenceCore::AddInterval(double seconds) {
  if (!CanEdit("add an interval")) return false;
  _end += std::max(0.0, seconds);
  return true;
}

void SequenceCore::Prepare() {
  if (_locked) return;
  _locked = true;
  // Earlier items first; items at the same time keep the order they were added in.
  std::stable_sort(_items.begin(), _items.end(), [](const Item& a, const Item& b) { return a.Start < b.Start; });
  Duration = _end;
}

void SequenceCore::ApplyCycle(int cycle, double local) {
  if (cycle != _lastCycle) {
    // A new loop of a restarting sequence replays its timeline from the top.
    if (Loop != LoopType::Yoyo) Rewind();
    _lastCycle = cycle;
  }
  // Yoyo's odd loops run from the end back: with Duration 2 and Linear, local 0.5 in loop 1 gives
  // progress 0.75 and t = 1.5. A plain linear loop uses local directly and skips the float
  // rounding in Progress.
  double t = EaseType == Ease::Linear && !(Loop == LoopType::Yoyo && (cycle & 1))
                 ? local
                 : Duration * static_cast<double>(Progress(cycle, local));
  GotoTime(t);
}

void SequenceCore::GotoTime(double t) {
  // _last is -1 at the start and after Rewind, so time 0 counts as forward and callbacks placed at
  // 0 run.
  if (t >= _last) {
    Forward(t);
  } else {
    Backward(t);
  }
  _last = t;
}

void SequenceCore::Forward(double t) {
  for (size_t i = 0; i < _items.size() && !Killed; ++i) {
    Item& it = _items[i];
    if (it.Callback) {
      if (!it.Fired && it.Start <= t + TIME_EPSILON) {
        // Set before the call, because the callback may kill the sequence; OnKilled then takes the
        // items away and `it` must not be touched.
        it.Fired = true;
        Run(it.Callback);
      }
      continue;
    }
    TweenPtr child = it.Tween;  // a callback of the child may end this sequence and its items
    if (child->Killed) continue;
    if (!child->Started && it.Start > t + TIME_EPSILON) continue;
    // A child 0.5 s long placed at 1 s gets 0.2 at t = 1.2 and stays at 0.5 from t = 1.5 on; the
    // next line then skips it, so its OnUpdate does not repeat.
    double local = std::clamp(t - it.Start, 0.0, child->FullLength());
    if (child->Started && local == child->Position) continue;
    child->Goto(local);
  }
}

void SequenceCore::Backward(double t) {
  // Children unwind latest first; callbacks re-arm but do not run.
  for (size_t i = _items.size(); i-- > 0 && !Killed;) {
    Item& it = _items[i];
    if (it.Callback) {
      if (it.Start > t + TIME_EPSILON) it.Fired = false;
      continue;
    }
    TweenPtr child = it.Tween;
    if (child->Killed || !child->Started) continue;
    double local = std::clamp(t - it.Start, 0.0, child->FullLength());
    if (local != child->Position) child->Goto(local);
  }
}

void SequenceCore::Rewind() {
  Backward(0);
  // Backward(0) re-arms only callbacks that start after 0, so the flags are cleared here for those
  // at 0 as well.
  for (auto& it : _items) it.Fired = false;
  _last = -1;
}

void SequenceCore::OnKilled(bool silent) {
  // Emptying _items first means a Forward or Backward loop still on the stack finds nothing left
  // to visit.
  auto items = std::move(_items);
  _items.clear();
  for (auto& it : items) {
    if (!it.Tween) continue;
    if (silent) {
      it.Tween->Discard();
    } else {
      it.Tween->Kill();
    }
  }
}

}  // namespace Engine::TweenDetail
