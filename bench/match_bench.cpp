// A whole seeded bot-against-bot match, headless: how many match seconds one wall-clock
// second simulates, and the process's peak memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>

#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/store/config_database.h"
#include "engine/store/store.h"
#include "game/content/sound/sound_bank.h"
#include "game/scenes/launch_settings.h"
#include "game/scenes/match_outcome_reporter.h"
#include "game/scenes/scene_names.h"
#include "game/scenes/scene_registry.h"

namespace {

// Loads the game's data once, then plays the desert match from scene load to a decided outcome in
// each iteration, always from the same seed. Time simulated and time spent are summed over the
// iterations and divided at the end.
void BM_FullAutoplayMatch(benchmark::State& state) {
  Engine::Log::SetMinimumLevel(Engine::LogLevel::Error);
  Engine::Store::UseMemory();
  // As in the headless game: sounds of the right lengths, not synthesised.
  Project::Content::SoundBank::SetSilent(true);
  Engine::Config::Clear();
  if (!Engine::Config::LoadDirectory(CANNONKEEP_DATA_DIR).Ok) {
    state.SkipWithError("data failed to load");
    return;
  }
  Project::Scenes::LaunchSettings settings;
  settings.Autoplay = true;
  settings.Headless = true;
  Project::Scenes::RegisterScenes(settings);
  double simulated = 0, wall = 0;
  for (auto _ : state) {
    // World, scene state and seed are all renewed so that no match inherits anything from the one
    // before. This runs before the clock is read, so it counts in the benchmark's own time but not
    // in the ratio.
    Engine::World::Reset();
    Engine::SceneManager::ResetState();
    Engine::Random::Seed(11);
    auto start = std::chrono::steady_clock::now();
    Engine::SceneManager::LoadSceneImmediate(Project::Scenes::SceneNames::DESERT_LANDS);
    Engine::Handle<Project::Scenes::MatchOutcomeReporter> reporter(
        Engine::FindFirstObjectByType<Project::Scenes::MatchOutcomeReporter>());
    Engine::HeadlessDriver driver(1.f / 60.f);
    // Ends when the reporter is gone or has decided, with 60 * 420 = 25200 frames, or 420 seconds
    // at 60 Hz, as the limit.
    driver.StepUntil([&] { return !reporter || reporter->Outcome().Decided; }, 60 * 420);
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    simulated += Engine::Time::GameTime();
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["match_s_per_wall_s"] = wall > 0 ? simulated / wall : 0;
  // Linux gives ru_maxrss in kilobytes. It is the peak of the whole process, data loading
  // included.
  state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
  Engine::World::Reset();
}
BENCHMARK(BM_FullAutoplayMatch)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
