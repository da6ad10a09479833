// Whole seeded matches on every core through the real program's simulate command:
// matches per minute of wall-clock time (two matches per core, full length).
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

namespace {

// Runs the game program as a child process through the shell, asking for two matches per core, and
// turns the elapsed time into matches per minute. Nothing is simulated in this process.
void BM_SimulateOnAllCores(benchmark::State& state) {
  // hardware_concurrency may return 0 when the count is unknown; one core, and so two matches, is
  // then assumed.
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  const unsigned matches = 2 * cores;
  // The process id keeps benchmarks running side by side from writing to the same file.
  const std::filesystem::path out =
      std::filesystem::temp_directory_path() / ("cannonkeep_simulate_bench_" + std::to_string(::getpid()) + ".jsonl");
  const std::string cmd = std::string("SDL_AUDIODRIVER=dummy '") + CANNONKEEP_PROGRAM + "' simulate --data-dir '" +
                          CANNONKEEP_DATA_DIR + "' --matches " + std::to_string(matches) + " --out '" +
                          out.string() + "' > /dev/null 2>&1";
  double wall = 0;
  int played = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    int status = std::system(cmd.c_str());
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // A child that was killed or returned non-zero adds no matches. Leaving by break still reaches
    // the removal of the output file.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("cannonkeep simulate failed");
      break;
    }
    played += static_cast<int>(matches);
  }
  std::filesystem::remove(out);
  state.counters["cores"] = cores;
  state.counters["matches_per_minute"] = wall > 0 ? played * 60.0 / wall : 0;
}
// Real time is needed because the child's processor time is not counted as this process's own.
BENCHMARK(BM_SimulateOnAllCores)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
