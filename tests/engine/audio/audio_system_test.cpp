/*
 * Opens real and unusable SDL audio devices by switching SDL_AUDIODRIVER, and checks which kind
 * AudioSystem ends up with. DriverOverride must be in place before OpenDevice, which takes its
 * driver from the environment.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "audio_test_util.h"
#include "engine/core/log.h"

using namespace Engine;

namespace {

/// Sets SDL_AUDIODRIVER for one test and puts the old value back.
class DriverOverride {
 public:
  explicit DriverOverride(const char* driver) {
    const char* old = std::getenv("SDL_AUDIODRIVER");
    // Kept apart from the text so that a variable that was unset is unset again, not left empty.
    // The text is copied because setenv may invalidate the pointer from getenv.
    _had = old != nullptr;
    if (_had) _old = old;
    setenv("SDL_AUDIODRIVER", driver, 1);
  }
  ~DriverOverride() {
    if (_had) {
      setenv("SDL_AUDIODRIVER", _old.c_str(), 1);
    } else {
      unsetenv("SDL_AUDIODRIVER");
    }
  }

 private:
  bool _had = false;
  std::string _old;
};

class AudioSystemTest : public AudioTest::AudioFixture {
 protected:
  void TearDown() override {
    // Going back to the null device first keeps the device thread from mixing while the base class
    // resets the world and mixer.
    AudioSystem::UseNullDevice();
    AudioFixture::TearDown();
  }
};

TEST_F(AudioSystemTest, AnUnusableDeviceFallsBackToTheNullDeviceWithAWarning) {
  DriverOverride driver("no_such_driver");
  LogCapture cap;
  EXPECT_EQ(AudioSystem::OpenDevice(), AudioDeviceKind::Null);
  EXPECT_TRUE(cap.Contains("[AudioSystem] Cannot open the audio device"));
  EXPECT_EQ(AudioSystem::Device(), AudioDeviceKind::Null);
}

TEST_F(AudioSystemTest, TheSdlDeviceMixesOnItsOwnThread) {
  DriverOverride driver("dummy");
  ASSERT_EQ(AudioSystem::OpenDevice(), AudioDeviceKind::Sdl);
  VoiceId id = mixer.Start(AudioTest::Constant(0.05f), {});
  // The device pulls buffers in real time; give it ample time on a loaded machine.
  for (int i = 0; i < 500 && mixer.IsPlaying(id); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_FALSE(mixer.IsPlaying(id));
  AudioSystem::UseNullDevice();
  EXPECT_EQ(AudioSystem::Device(), AudioDeviceKind::Null);
}

}  // namespace
