#pragma once
// Shared set-up of the audio tests: a silent null device at 48 kHz and simple clips.
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/mixer.h"
#include "engine/core/world.h"

namespace AudioTest {

constexpr int RATE = 48000;

/// A clip holding one constant level, so that a rendered sample reads its gain directly.
inline Engine::AudioClipRef Constant(float seconds, float level = 0.5f, int rate = RATE) {
  return Engine::AudioClip::FromFloat("constant", std::vector<float>(static_cast<size_t>(seconds * rate), level), 1,
                                      rate);
}

class AudioFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::AudioSystem::UseNullDevice();
    Engine::World::Reset();
    mixer.StopAll();
    mixer.SetOutputRate(RATE);
    mixer.SetMasterVolume(1.f);
  }
  void TearDown() override {
    Engine::World::Reset();
    mixer.StopAll();
    mixer.SetMasterVolume(1.f);
  }
  /// Renders `frames` stereo frames and returns them interleaved.
  std::vector<float> Render(int frames) {
    std::vector<float> out(2 * static_cast<size_t>(frames));
    mixer.RenderForTest(out.data(), frames);
    return out;
  }

  Engine::Mixer& mixer = Engine::Mixer::Instance();
};

}  // namespace AudioTest
