#pragma once
// Plays one music track at a time on its own non-positional source, switches tracks
// when a scene loads (the old one fades out in real time, the new one fades in), and
// keeps the player's music volume in the store under "MusicVolume". A long-lived
// single instance, created on demand as "MusicManager".
//
// The newest request wins: Play, Stop and a scene change each end any fade still
// running, so a late fade-out can never stop a track started after it.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/core/single_instance.h"
#include "game/audio/music_setup.h"
#include "game/audio/music_track.h"
#include "game/audio/scene_music.h"

namespace Engine {
class AudioSource;
}

namespace Project {

class MusicManager : public Engine::Component, public Engine::SingleInstance<MusicManager> {
 public:
  static constexpr const char* INSTANCE_OBJECT_NAME = "MusicManager";
  static constexpr bool PERSISTENT = true;
  static constexpr const char* VOLUME_PREF_KEY = "MusicVolume";
  static constexpr float DEFAULT_VOLUME = 1.f;

  /// Takes the starting track and scene map from `setup`; without one, from the loaded
  /// "Default" MusicSetup when there is one.
  explicit MusicManager(const MusicSetup* setup = nullptr) : _setup(setup) {}
  MusicManager(const MusicManager&) = delete;

  /// Raised with the new volume when it is set or committed.
  Engine::Event<float> OnVolumeChanged;

  // Tunables (set before the manager starts).
  void SetStartingTrack(const MusicTrack* track) { _startingTrack = track; }
  void SetStartingFadeIn(float seconds) { _startingFadeIn = seconds; }
  void SetSceneMusicMap(std::vector<SceneMusic> map) { _sceneMusicMap = std::move(map); }
  const std::vector<SceneMusic>& SceneMusicMap() const { return _sceneMusicMap; }

  /// Makes `track` current and plays it, from silence over `fadeIn` seconds when above 0.
  /// Warns "Cannot play null track or track without clip" without a track or audio.
  void Play(const MusicTrack* track, float fadeIn = 0.f);
  /// While playing: fades to silence over `fadeOut` seconds, then stops and clears the
  /// current track; with 0 stops at once.
  void Stop(float fadeOut = 0.f);
  void Pause();
  /// Goes on when the source has audio and is not playing.
  void Resume();
  /// The next scene load cuts the music and starts its track without a crossfade.
  void SuppressSceneMusic() { _suppressSceneMusic = true; }

  const MusicTrack* CurrentTrack() const { return _currentTrack; }
  bool IsPlaying() const;
  /// The player's music volume in [0, 1].
  float VolumeMultiplier() const { return _volumeMultiplier; }
  /// Clamps, applies to the playing music, saves and raises OnVolumeChanged.
  void SetVolumeMultiplier(float value);
  /// Clamps and applies only (while a slider is dragged).
  void SetVolumePreview(float value);
  /// Saves the current volume and raises OnVolumeChanged.
  void CommitVolume();

  /// The manager's own source (tests and the settings screen read its volume).
  Engine::AudioSource* Source() const;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void HandleSceneLoaded(const std::string& sceneName);
  void ApplyVolume();
  void SaveVolume();
  void StopFade();
  void StopNow();
  /// Moves the volume linearly to `target` over `duration` seconds of game time, or of real time.
  Engine::Sequence FadeTo(float target, float duration, bool realTime = false);
  Engine::Sequence FadeOutThenStop(float duration);
  Engine::Sequence Crossfade(float fadeOut, const MusicTrack* next, float fadeIn);

  const MusicSetup* _setup = nullptr;
  const MusicTrack* _startingTrack = nullptr;
  float _startingFadeIn = 1.f;
  std::vector<SceneMusic> _sceneMusicMap;
  Engine::Handle<Engine::AudioSource> _audioSource;
  const MusicTrack* _currentTrack = nullptr;
  float _volumeMultiplier = DEFAULT_VOLUME;
  bool _suppressSceneMusic = false;
  Engine::SequenceHandle _fade;
  Engine::ListenerId _sceneLoadedListener = 0;
};

}  // namespace Project
