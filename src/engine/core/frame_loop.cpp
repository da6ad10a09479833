#include "engine/core/frame_loop.h"

#include <algorithm>

#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace Engine {

void Time::Reset() {
  _deltaTime = _unscaledDeltaTime = _frameDeltaTime = 0;
  _time = _realTime = 0;
  _timeScale = 1;
  _frameCount = 0;
  _inFixedStep = false;
  FixedAccumulator() = 0;
  FrameClock() = 0;
}

Event<>& FrameLoop::OnInput() { static Event<> e; return e; }
Event<float>& FrameLoop::OnPhysicsStep() { static Event<float> e; return e; }
Event<>& FrameLoop::OnAfterFixedSteps() { static Event<> e; return e; }
Event<float, float>& FrameLoop::OnTweens() { static Event<float, float> e; return e; }
Event<>& FrameLoop::OnRender() { static Event<> e; return e; }
Event<>& FrameLoop::OnEndOfFrame() { static Event<> e; return e; }

void FrameLoop::Tick(float unscaledDeltaTime) {
  float real = std::clamp(unscaledDeltaTime, 0.f, Time::MAXIMUM_DELTA_TIME);
  float scaled = real * Time::_timeScale;
  ++Time::_frameCount;
  Time::_unscaledDeltaTime = real;
  Time::_realTime += real;

  // 1. Input.
  OnInput().Raise();

  // 2. Fixed steps on scaled time. Components created last frame start first.
  World& world = World::Current();
  world.RunPendingStarts();
  double& acc = Time::FixedAccumulator();
  acc += scaled;
  const double step = Time::FIXED_DELTA_TIME;
  while (acc + 1e-9 >= step) {
    acc -= step;
    Time::_inFixedStep = true;
    Time::_deltaTime = Time::FIXED_DELTA_TIME;
    Time::_time += step;
    World::Current().RunFixedUpdate();
    OnPhysicsStep().Raise(Time::FIXED_DELTA_TIME);
    Time::_inFixedStep = false;
  }
  // Game time advances by the frame's scaled time; fixed steps only moved it
  // ahead in step-sized bites, so set it from the frame clock.
  Time::_frameDeltaTime = scaled;
  Time::_deltaTime = scaled;
  Time::FrameClock() += scaled;
  Time::_time = Time::FrameClock();
  OnAfterFixedSteps().Raise();

  // 3. Start, then per-frame updates.
  World::Current().RunPendingStarts();
  World::Current().RunUpdate();

  // 4. Sequences, then tweens.
  World::Current().RunSequences();
  OnTweens().Raise(scaled, real);

  // 5. After all updates.
  World::Current().RunLateUpdate();

  // 6. Render and audio.
  OnRender().Raise();

  // 7. End of frame: teardown, then a requested scene load.
  World::Current().EndOfFrame();
  SceneManager::ProcessPendingLoad();
  OnEndOfFrame().Raise();
}

void HeadlessDriver::StepFrames(int frames) {
  for (int i = 0; i < frames; ++i) FrameLoop::Tick(_frameTime);
}

void HeadlessDriver::StepSeconds(float seconds) {
  double elapsed = 0;
  while (elapsed + 1e-9 < seconds) {
    FrameLoop::Tick(_frameTime);
    elapsed += _frameTime;
  }
}

}  // namespace Engine
