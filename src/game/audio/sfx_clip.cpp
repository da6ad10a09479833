/*
 * Limits a sound effect's volume and pitch variation on reading and picks its random pitch.
 */
#include "game/audio/sfx_clip.h"

#include "engine/core/math.h"
#include "engine/core/random.h"

namespace Project {

namespace {
constexpr float MAX_PITCH_VARIATION = 0.5f;
}  // namespace

float SFXClip::DefaultVolume() const { return Engine::Mathf::Clamp01(_defaultVolume); }

float SFXClip::PitchVariation() const { return Engine::Mathf::Clamp(_pitchVariation, 0.f, MAX_PITCH_VARIATION); }

float SFXClip::GetRandomPitch() const {
  float variation = PitchVariation();
  // Without variation no random number is drawn. A variation of 0.1 gives pitches from 0.9 to 1.1.
  if (variation <= 0) return 1.f;
  return 1.f + Engine::Random::Cosmetic().Range(-variation, variation);
}

}  // namespace Project
