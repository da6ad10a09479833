// One frame of the loop with many live components.
#include <benchmark/benchmark.h>

#include "engine/core/frame_loop.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace {

// Times one 60 Hz headless frame over many components whose hooks do a single sum or product, so
// the result mostly shows what the loop spends on reaching them.
class Ticker : public Engine::Component {
 public:
  float Value = 0;

 protected:
  void Update() override { Value += Engine::Time::DeltaTime(); }
  void FixedUpdate() override { Value *= 0.999f; }
};

void BM_FrameWithComponents(benchmark::State& state) {
  Engine::World::Reset();
  const int count = static_cast<int>(state.range(0));
  // Two components go on each object: 10000 means 5000 objects. The count must be even to match
  // the items reported.
  for (int i = 0; i < count / 2; ++i) {
    Engine::GameObject* go = Engine::CreateGameObject("Obj");
    go->AddComponent<Ticker>();
    go->AddComponent<Ticker>();
  }
  Engine::HeadlessDriver driver(1.f / 60.f);
  // Untimed frames, keeping one-off start-up work out of the measurement.
  driver.StepFrames(2);
  for (auto _ : state) driver.StepFrames(1);
  state.SetItemsProcessed(state.iterations() * count);
  Engine::World::Reset();
}
BENCHMARK(BM_FrameWithComponents)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
