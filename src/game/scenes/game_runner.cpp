#include "game/scenes/game_runner.h"

#include <cstdio>

#include "engine/core/frame_loop.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/audio/audio_system.h"
#include "engine/platform/app_runner.h"
#include "engine/platform/window.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/screen.h"
#include "engine/render/screen_capture.h"
#include "engine/render/sdl/sdl_renderer.h"
#include "game/scenes/game_boot.h"

namespace Project::Scenes {

namespace {
constexpr float HEADLESS_FRAME_TIME = 1.f / 60.f;
// Without a limit a headless run plays ten minutes of game time.
constexpr int HEADLESS_DEFAULT_FRAMES = 60 * 600;
}  // namespace

int RunHeadless(const LaunchSettings& settings) {
  // A screenshot needs pixels: draw into an offscreen software target, no display needed.
  if (!settings.Screenshot.empty()) {
    auto offscreen = Engine::SdlRenderer::CreateOffscreen(Engine::Screen::Width(), Engine::Screen::Height());
    if (!offscreen) {
      std::fprintf(stderr, "cannonkeep: cannot draw offscreen for the screenshot\n");
      return 1;
    }
    Engine::RenderPipeline::SetRenderer(std::move(offscreen));
  }
  Engine::SceneManager::LoadSceneImmediate(FirstScene(settings));
  Engine::HeadlessDriver driver(HEADLESS_FRAME_TIME);
  int limit = settings.Frames > 0 ? settings.Frames : HEADLESS_DEFAULT_FRAMES;
  for (int frame = 0; frame < limit; ++frame) {
    if (settings.Seconds > 0 && Engine::Time::GameTime() >= settings.Seconds) break;
    if (!settings.Screenshot.empty() && (frame == limit - 1)) Engine::ScreenCapture::Request(settings.Screenshot);
    driver.StepFrames(1);
  }
  Engine::World::Current().SendApplicationQuit();
  if (!settings.Screenshot.empty() && Engine::ScreenCapture::Pending()) {
    std::fprintf(stderr, "cannonkeep: the screenshot was not written\n");
    return 1;
  }
  return 0;
}

int RunWindowed(const LaunchSettings& settings) {
  std::unique_ptr<Engine::Window> window = Engine::Window::Open();
  if (!window) {
    std::fprintf(stderr, "cannonkeep: no display available; run with --headless to play without a window\n");
    return 1;
  }
  Engine::AudioSystem::OpenDevice();
  Engine::SceneManager::LoadSceneImmediate(FirstScene(settings));
  return Engine::AppRunner::Run(*window, {settings.Frames, settings.Seconds, settings.Screenshot});
}

}  // namespace Project::Scenes
