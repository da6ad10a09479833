#pragma once
// A sound effect as designers tune it (type "SFXClip" in data/audio.json): the audio,
// what a full sound-effect slider means for it, and how much its pitch may wander.
#include "engine/audio/audio_clip.h"
#include "engine/store/config_database.h"
#include "game/audio/sound_ref.h"

namespace Project {

class SFXClip {
 public:
  SFXClip() = default;
  /// A record made in code around a clip.
  explicit SFXClip(Engine::AudioClipRef clip, float defaultVolume = 1.f, float pitchVariation = 0.f)
      : _clip(std::move(clip)), _defaultVolume(defaultVolume), _pitchVariation(pitchVariation) {}

  /// The audio; null when the record has none.
  Engine::AudioClipRef Clip() const { return _clip.Get(); }
  /// Volume at a full slider, clamped to [0, 1].
  float DefaultVolume() const;
  /// Largest pitch change either way, clamped to [0, 0.5].
  float PitchVariation() const;
  /// 1 without variation; otherwise 1 plus a uniform value in [-variation, variation].
  float GetRandomPitch() const;
  /// DefaultVolume() times the slider value.
  float GetVolume(float sliderValue) const { return DefaultVolume() * sliderValue; }

 private:
  SoundRef _clip;
  float _defaultVolume = 1.f;
  float _pitchVariation = 0.f;

 public:
  ENGINE_CONFIG_RECORD(SFXClip, "SFXClip", _clip, ENGINE_RANGE(_defaultVolume, 0, 1),
                       ENGINE_RANGE(_pitchVariation, 0, 0.5));
};

}  // namespace Project
