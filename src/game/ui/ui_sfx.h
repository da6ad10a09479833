#pragma once
// One-shot interface sounds: a clip record found by name in the audio data, played
// through the sound-effect manager when both exist.
#include <string_view>

namespace Project {
class SFXClip;
}

namespace Project::UI {

/// The "SFXClip" record of that name, or null (then the sound is simply not played).
const SFXClip* FindUiSound(std::string_view name);
/// Plays the clip once when it and the sound manager exist.
void PlayUiSound(const SFXClip* clip);

}  // namespace Project::UI
