/*
 * Clamps a track's volume on reading, since records made in code can hold any value.
 */
#include "game/audio/music_track.h"

#include "engine/core/math.h"

namespace Project {

float MusicTrack::DefaultVolume() const { return Engine::Mathf::Clamp01(_defaultVolume); }

}  // namespace Project
