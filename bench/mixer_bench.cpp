// Mixing one device buffer with many voices at odd pitches: the audio thread's whole job.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"

namespace {

// Starts a number of looping voices on one shared second of tone, then times rendering 1024 frames
// at a go into a stereo buffer.
void BM_MixBuffer(benchmark::State& state) {
  Engine::Mixer& mixer = Engine::Mixer::Instance();
  mixer.StopAll();
  std::vector<float> tone(48000);
  for (size_t i = 0; i < tone.size(); ++i) tone[i] = 0.1f * std::sin(static_cast<float>(i) * 0.05f);
  auto clip = Engine::AudioClip::FromFloat("tone", tone, 1, 48000);
  const int voices = static_cast<int>(state.range(0));
  // Pitches climb from 0.8 in steps of 0.013, so voice 10 plays at 0.93. Looping keeps voices from
  // running out during timing.
  for (int i = 0; i < voices; ++i)
    mixer.Start(clip, Engine::VoiceParams{.Gain = 0.5f, .Pitch = 0.8f + 0.013f * i, .Loop = true});
  constexpr int FRAMES = 1024;
  std::vector<float> out(2 * FRAMES);
  for (auto _ : state) {
    mixer.Render(out.data(), FRAMES);
    benchmark::DoNotOptimize(out.data());
  }
  // Counting frames times voices makes the rates for 8, 32 and 64 voices comparable.
  state.SetItemsProcessed(state.iterations() * FRAMES * voices);
  mixer.StopAll();
}
BENCHMARK(BM_MixBuffer)->Arg(8)->Arg(32)->Arg(64);

}  // namespace

BENCHMARK_MAIN();
