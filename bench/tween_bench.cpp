// One tween step with many live tweens and sequences, as a busy reward screen has.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/world.h"
#include "engine/tween/tweens.h"

namespace {

// Sets up tweens that each drive one float towards 1, a quarter of them inside sequences, and
// times advancing them all by a sixtieth of a second.
void BM_TweenStep(benchmark::State& state) {
  Engine::World::Reset();
  const int count = static_cast<int>(state.range(0));
  // Sized once and never grown, because the tweens' lambdas keep pointers to its elements.
  std::vector<float> values(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    float* v = &values[static_cast<size_t>(i)];
    Engine::TweenHandle t =
        Engine::Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 1.f, 0.5f).SetEase(Engine::Ease::InOutSine);
    if (i % 4 == 0) {
      Engine::TweenSequence seq = Engine::Tweens::CreateSequence();
      seq.Append(t).AppendInterval(0.1f).AppendCallback([] {});
      seq.SetLoops(-1);
    } else {
      // A half-second tween lasts about 30 steps, so without loops the timed work would soon dry
      // up.
      t.SetLoops(-1, Engine::LoopType::Yoyo);
    }
  }
  for (auto _ : state) Engine::Tweens::Step(1.f / 60.f, 1.f / 60.f);
  state.SetItemsProcessed(state.iterations() * count);
  Engine::World::Reset();
}
BENCHMARK(BM_TweenStep)->Arg(100)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
