/*
 * Feeds the mixer's output to an SDL playback device. OpenSdlDevice starts SDL's audio subsystem,
 * opens the device and unpauses it; from then on SDL calls Pull on its own thread whenever it
 * needs more sound. The two globals record how far opening got, so repeated opens and closes are
 * harmless.
 */
#include <SDL.h>

#include "engine/audio/audio_device.h"
#include "engine/audio/mixer.h"

namespace Engine::AudioDetail {

namespace {
SDL_AudioDeviceID g_device = 0;
bool g_subsystemStarted = false;

void SDLCALL Pull(void* /*userdata*/, Uint8* stream, int bytes) {
  // One stereo frame is two 4-byte floats, so 8192 bytes ask for 1024 frames.
  Mixer::Instance().Render(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}
}  // namespace

bool OpenSdlDevice(int& rate, std::string& error) {
  if (g_device != 0) {
    rate = Mixer::Instance().OutputRate();
    return true;
  }
  if (!g_subsystemStarted) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      error = SDL_GetError();
      return false;
    }
    g_subsystemStarted = true;
  }
  SDL_AudioSpec want{};
  want.freq = Mixer::DEFAULT_RATE;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;  // about 21 ms: small enough for taps, large enough for slow phones
  want.callback = &Pull;
  SDL_AudioSpec have{};
  // Only the frequency may differ from the request; SDL converts format and channels itself, which
  // Pull's cast to float relies on.
  g_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (g_device == 0) {
    error = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_subsystemStarted = false;
    return false;
  }
  // The device opens paused, so the mixer learns the real rate before the first Pull.
  Mixer::Instance().SetOutputRate(have.freq);
  rate = have.freq;
  SDL_PauseAudioDevice(g_device, 0);
  return true;
}

void CloseSdlDevice() {
  if (g_device != 0) {
    SDL_CloseAudioDevice(g_device);
    g_device = 0;
  }
  if (g_subsystemStarted) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_subsystemStarted = false;
  }
}

}  // namespace Engine::AudioDetail
