// The windowed main loop, paced with SDL's high-resolution counter.
#include <SDL.h>

#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/platform/app_runner.h"
#include "engine/platform/application.h"
#include "engine/platform/window.h"
#include "engine/render/image.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/screen_capture.h"

namespace Engine {

namespace {
double Seconds(Uint64 ticks) { return static_cast<double>(ticks) / static_cast<double>(SDL_GetPerformanceFrequency()); }

// Sleeps most of the wait and yields through the last millisecond: SDL_Delay alone
// overshoots by up to a scheduler tick, which shows as uneven frames at 60 Hz.
void WaitUntil(Uint64 deadline) {
  for (;;) {
    double left = Seconds(deadline) - Seconds(SDL_GetPerformanceCounter());
    if (left <= 0) return;
    if (left > 0.002) SDL_Delay(static_cast<Uint32>((left - 0.001) * 1000));
    else SDL_Delay(0);
  }
}

bool WriteFinalFrame(const std::string& path) {
  // Nothing changed since the last frame was drawn, so drawing again gives the same picture.
  RenderPipeline::DrawFrame();
  Image frame;
  if (!RenderPipeline::Current().ReadPixels(frame)) {
    Log::Error("AppRunner", "Cannot read the last frame, no screenshot written to " + path);
    return false;
  }
  if (!ScreenCapture::SaveImage(frame, path)) return false;
  Log::Info("AppRunner", "Screenshot written to " + path);
  return true;
}
}  // namespace

int AppRunner::Run(Window& window, const RunSettings& settings) {
  Uint64 last = SDL_GetPerformanceCounter();
  int frames = 0;
  for (;;) {
    Uint64 frameStart = SDL_GetPerformanceCounter();
    WindowEvents ev = window.PumpEvents();
    if (ev.Paused) World::Current().SendApplicationPause(true);
    if (ev.Resumed) World::Current().SendApplicationPause(false);
    if (ev.Quit) Application::Quit();
    if (Application::QuitRequested()) break;

    Uint64 now = SDL_GetPerformanceCounter();
    float dt = static_cast<float>(Seconds(now - last));
    last = now;
    if (settings.FixedFrameTime > 0) dt = settings.FixedFrameTime;
    FrameLoop::Tick(dt);
    ++frames;
    if (settings.Frames > 0 && frames >= settings.Frames) break;
    if (settings.Seconds > 0 && Time::GameTime() >= settings.Seconds) break;

    int fps = Application::TargetFrameRate();
    if (fps > 0) WaitUntil(frameStart + SDL_GetPerformanceFrequency() / static_cast<Uint64>(fps));
  }
  int code = 0;
  if (!settings.Screenshot.empty() && !WriteFinalFrame(settings.Screenshot)) code = 1;
  World::Current().SendApplicationQuit();
  // The request has been honoured; a later run starts afresh.
  Application::_quitRequested = false;
  return code;
}

}  // namespace Engine
