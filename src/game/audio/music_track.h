#pragma once
// A piece of music as designers tune it (type "MusicTrack" in data/audio.json).
#include "engine/audio/audio_clip.h"
#include "engine/store/config_database.h"
#include "game/audio/sound_ref.h"

namespace Project {

class MusicTrack {
 public:
  MusicTrack() = default;
  /// A record made in code around a clip.
  explicit MusicTrack(Engine::AudioClipRef clip, float defaultVolume = 1.f, bool loop = true)
      : _clip(std::move(clip)), _defaultVolume(defaultVolume), _loop(loop) {}

  /// The audio; null when the record has none.
  Engine::AudioClipRef Clip() const { return _clip.Get(); }
  /// Volume at a full music slider, clamped to [0, 1].
  float DefaultVolume() const;
  bool Loop() const { return _loop; }
  /// DefaultVolume() times the slider value.
  float GetVolume(float sliderValue) const { return DefaultVolume() * sliderValue; }

 private:
  SoundRef _clip;
  float _defaultVolume = 1.f;
  bool _loop = true;

 public:
  ENGINE_CONFIG_RECORD(MusicTrack, "MusicTrack", _clip, ENGINE_RANGE(_defaultVolume, 0, 1), ENGINE_OPTIONAL(_loop));
};

}  // namespace Project
