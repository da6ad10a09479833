#pragma once
// Engine-internal: the SDL back end of AudioSystem (only sdl/ sees SDL).
#include <string>

namespace Engine::AudioDetail {

/// Opens the default output for stereo floats that pull from Mixer::Instance(). On success sets
/// `rate` to the device's frames per second; on failure fills `error`.
bool OpenSdlDevice(int& rate, std::string& error);
/// Closes the device opened by OpenSdlDevice; nothing when none is open.
void CloseSdlDevice();

}  // namespace Engine::AudioDetail
