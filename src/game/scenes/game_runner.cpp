#include "game/scenes/game_runner.h"

#include <cstdio>

#include "engine/core/frame_loop.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "game/scenes/game_boot.h"

namespace Project::Scenes {

namespace {
constexpr float HEADLESS_FRAME_TIME = 1.f / 60.f;
// Without a limit a headless run plays ten minutes of game time.
constexpr int HEADLESS_DEFAULT_FRAMES = 60 * 600;
}  // namespace

int RunHeadless(const LaunchSettings& settings) {
  Engine::SceneManager::LoadSceneImmediate(FirstScene(settings));
  Engine::HeadlessDriver driver(HEADLESS_FRAME_TIME);
  int limit = settings.Frames > 0 ? settings.Frames : HEADLESS_DEFAULT_FRAMES;
  for (int frame = 0; frame < limit; ++frame) {
    if (settings.Seconds > 0 && Engine::Time::GameTime() >= settings.Seconds) break;
    driver.StepFrames(1);
  }
  Engine::World::Current().SendApplicationQuit();
  return 0;
}

int RunWindowed(const LaunchSettings& /*settings*/) {
  std::fprintf(stderr, "cannonkeep: the window is not built yet; run with --headless\n");
  return 1;
}

}  // namespace Project::Scenes
