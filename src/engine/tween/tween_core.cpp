#include "engine/tween/tween_core.h"

#include <algorithm>
#include <cmath>

namespace Engine::TweenDetail {

namespace {
// An endless tween skipping more loop ends than this in one step (a stall) only replays the last ones.
constexpr int MAX_CROSSED_LOOPS = 64;
constexpr double ENDLESS = 1e30;
}  // namespace

double TweenCore::FullLength() const {
  if (Loops < 0) return ENDLESS;
  return Delay + Duration * std::max(Loops, 1);
}

float TweenCore::Progress(int cycle, double local) const {
  double u = Duration > 0 ? local / Duration : 1.0;
  if (Loop == LoopType::Yoyo && (cycle & 1)) u = 1.0 - u;
  return Easing::Evaluate(EaseType, static_cast<float>(u), Overshoot);
}

bool TweenCore::Goto(double position) {
  if (Killed) return false;
  if (TargetGone()) {
    Kill();
    return false;
  }
  double previous = Position;
  Position = position;
  if (position + TIME_EPSILON < Delay) {
    // Only a parent sequence playing backwards brings a started tween back before its delay.
    if (Started && position < previous) {
      Cycle = 0;
      CompletedPass = false;
      ApplyCycle(0, 0);
    }
    return false;
  }
  if (!Started) {
    Started = true;
    Startup();
    Run(OnStartFn);
    if (Killed) return false;
  }

  // Frame times are floats: within the slack of a boundary counts as on it.
  double elapsed = position - Delay;
  if (elapsed < TIME_EPSILON) elapsed = 0;
  int loops = Loops < 0 ? -1 : std::max(Loops, 1);
  bool done;
  int cycle;
  double local;
  if (loops > 0 && elapsed + TIME_EPSILON >= Duration * loops) {
    done = true;
    cycle = loops - 1;
    local = Duration;
  } else if (Duration <= 0) {
    done = true;  // an endless loop of nothing ends at once
    cycle = 0;
    local = 0;
  } else {
    done = false;
    double c = std::min(std::floor(elapsed / Duration), 1e9);
    cycle = static_cast<int>(c);
    local = std::max(0.0, elapsed - c * Duration);
    if (cycle > 0 && local < TIME_EPSILON) {
      // Exactly on a loop end: show that loop's end; the next loop begins on the next step.
      --cycle;
      local = Duration;
    }
  }

  // Finish every loop we passed so that its end state (and a sequence's callbacks) are seen.
  if (cycle > Cycle) {
    int from = std::max(Cycle, cycle - MAX_CROSSED_LOOPS);
    for (int c = from; c < cycle; ++c) {
      ApplyCycle(c, Duration);
      if (Killed) return false;
    }
  }
  Cycle = cycle;
  ApplyCycle(cycle, local);
  if (Killed) return false;
  Run(OnUpdateFn);
  if (Killed) return done;
  if (done) {
    if (!CompletedPass) {
      CompletedPass = true;
      Run(OnCompleteFn);
    }
  } else {
    CompletedPass = false;
  }
  return done;
}

void TweenCore::Complete() {
  if (Killed) return;
  Prepare();
  if (Loops >= 0) {
    Goto(FullLength());
  } else if (!TargetGone()) {
    if (!Started) {
      Started = true;
      Startup();
      Run(OnStartFn);
    }
    if (!Killed) ApplyCycle(Cycle, Duration);
    if (!Killed) Run(OnUpdateFn);
  }
  if (!Killed && !CompletedPass && !TargetGone()) {
    CompletedPass = true;
    Run(OnCompleteFn);
  }
  Kill();
}

void TweenCore::Kill() {
  if (Killed) return;
  Killed = true;
  OnKilled(false);
  auto onKill = std::move(OnKillFn);
  OnStartFn = OnUpdateFn = OnCompleteFn = OnKillFn = nullptr;
  if (onKill) onKill();
}

void TweenCore::Discard() {
  if (Killed) return;
  Killed = true;
  OnKilled(true);
  OnStartFn = OnUpdateFn = OnCompleteFn = OnKillFn = nullptr;
}

}  // namespace Engine::TweenDetail
