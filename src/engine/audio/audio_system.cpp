/*
 * Runs the audio work of each rendered frame and decides what moves the voices forward. Install
 * hooks Update into the frame loop once and clears the mixer when the world resets. With the SDL
 * device open, the device pulls sound from the mixer itself; with the null device, Update advances
 * the voices by the elapsed time.
 */
#include "engine/audio/audio_system.h"

#include <cmath>
#include <string>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/core/event.h"
#include "engine/core/format.h"
#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace Engine {

namespace {
constexpr const char* AUDIO_SYSTEM_LOG = "AudioSystem";
AudioDeviceKind g_kind = AudioDeviceKind::Null;
double g_carry = 0;  // frames of the null device not yet advanced (below one frame)
}  // namespace

AudioDeviceKind AudioSystem::OpenDevice() {
  Install();
  int rate = 0;
  std::string error;
  if (AudioDetail::OpenSdlDevice(rate, error)) {
    g_kind = AudioDeviceKind::Sdl;
    Log::Info(AUDIO_SYSTEM_LOG, StrFormat("Audio device opened at {0} Hz", rate));
  } else {
    g_kind = AudioDeviceKind::Null;
    Log::Warning(AUDIO_SYSTEM_LOG, StrFormat("Cannot open the audio device ({0}); sound is off", error));
  }
  return g_kind;
}

void AudioSystem::UseNullDevice() {
  // Closes the device before switching the kind, so that Update does not start advancing voices
  // the device still pulls.
  AudioDetail::CloseSdlDevice();
  g_kind = AudioDeviceKind::Null;
  g_carry = 0;
}

AudioDeviceKind AudioSystem::Device() { return g_kind; }

void AudioSystem::Install() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  // Handlers on the frame loop's events persist for the run, like the events themselves.
  FrameLoop::OnRender().Add([] { Update(Time::UnscaledDeltaTime()); });
  World::OnReset().Add([] {
    Mixer::Instance().StopAll();
    g_carry = 0;
  });
}

void AudioSystem::Update(float unscaledSeconds) {
  Mixer& mixer = Mixer::Instance();
  AudioSource::UpdateAll();
  if (g_kind == AudioDeviceKind::Null && unscaledSeconds > 0) {
    // At 44100 Hz a frame of 1/32 s is 1378.125 audio frames: 1378 are advanced and 0.125 is
    // carried, which adds one extra frame after eight such updates.
    g_carry += static_cast<double>(unscaledSeconds) * mixer.OutputRate();
    double whole = std::floor(g_carry);
    g_carry -= whole;
    mixer.Advance(static_cast<int>(whole));
  }
  // Runs last so that voices which ended in the advance above give up their clips in the same
  // update.
  mixer.CollectFinished();
}

}  // namespace Engine
