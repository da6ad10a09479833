#pragma once
// The shipped music set-up (type "MusicSetup" in data/audio.json): the track the
// music manager starts with and the scene map. The manager uses the record named
// "Default" unless it is given another.
#include <vector>

#include "engine/store/config_ref.h"
#include "game/audio/music_track.h"
#include "game/audio/scene_music.h"

namespace Project {

class MusicSetup {
 public:
  static constexpr const char* DEFAULT_NAME = "Default";
  /// The loaded "Default" record, or null (nothing logged: music is optional).
  static const MusicSetup* Default();

  /// The track played when the manager starts; null for none.
  const MusicTrack* StartingTrack() const { return _startingTrack.Get(); }
  float StartingFadeIn() const { return _startingFadeIn; }
  const std::vector<SceneMusic>& SceneMusicMap() const { return _sceneMusic; }

 private:
  Engine::ConfigRef<MusicTrack> _startingTrack;
  float _startingFadeIn = 1.f;
  std::vector<SceneMusic> _sceneMusic;

 public:
  ENGINE_CONFIG_RECORD(MusicSetup, "MusicSetup", ENGINE_OPTIONAL(_startingTrack), ENGINE_RANGE(_startingFadeIn, 0, 60),
                       ENGINE_OPTIONAL(_sceneMusic));
};

}  // namespace Project
