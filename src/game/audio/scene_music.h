#pragma once
// One entry of the music manager's scene map: the track a scene plays and the fades
// used when switching to it. In data it names a MusicTrack record; code may point at one.
#include <string>

#include "engine/store/config_ref.h"
#include "game/audio/music_track.h"

namespace Project {

class SceneMusic {
 public:
  SceneMusic() = default;
  /// An entry made in code; the track must outlive the entry.
  SceneMusic(std::string sceneName, const MusicTrack* track, float fadeOut = 0.5f, float fadeIn = 1.f)
      : _sceneName(std::move(sceneName)), _fadeOut(fadeOut), _fadeIn(fadeIn), _directTrack(track) {}

  /// Must equal the scene's name exactly; an empty name matches no scene.
  const std::string& SceneName() const { return _sceneName; }
  /// The track, or null.
  const MusicTrack* Track() const { return _directTrack ? _directTrack : _track.Get(); }
  /// Seconds (real time) over which the previous track fades out; 0 cuts it.
  float FadeOut() const { return _fadeOut; }
  /// Seconds over which this track fades in; 0 starts it at full volume.
  float FadeIn() const { return _fadeIn; }

 private:
  std::string _sceneName;
  Engine::ConfigRef<MusicTrack> _track;
  float _fadeOut = 0.5f;
  float _fadeIn = 1.f;
  const MusicTrack* _directTrack = nullptr;

 public:
  ENGINE_JSON_RECORD(SceneMusic, _sceneName, _track, ENGINE_RANGE(_fadeOut, 0, 60), ENGINE_RANGE(_fadeIn, 0, 60));
};

}  // namespace Project
