#pragma once
// Set-up shared by the audio tests: the null audio device, an empty memory store, no
// loaded records, and a few empty scenes to switch between.
#include <string>

#include "engine/audio/audio_test_util.h"
#include "engine/core/frame_loop.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/store/config_database.h"
#include "engine/store/store.h"

namespace GameAudioTest {

class Fixture : public AudioTest::AudioFixture {
 protected:
  void SetUp() override {
    AudioTest::AudioFixture::SetUp();
    Engine::Store::UseMemory();
    Engine::Config::Clear();
    for (const char* scene : {"SceneA", "SceneA2", "SceneB", "Quiet"}) Engine::SceneManager::Register(scene, [] {});
  }
  void TearDown() override {
    AudioTest::AudioFixture::TearDown();
    Engine::Config::Clear();
  }
  Engine::KeyValueStore& Store() { return Engine::Store::Current(); }

  Engine::HeadlessDriver driver{1.f / 60.f};
};

}  // namespace GameAudioTest
