#pragma once
// A sound effect on a scene object's own sound source: played on demand, once or
// looping, optionally at start. A looping player follows the sound-effect volume live.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "game/audio/sfx_clip.h"

namespace Engine {
class AudioSource;
}

namespace Project {

/// Tunables of an SFXPlayer.
struct SFXPlayerSettings {
  const SFXClip* Clip = nullptr;
  bool IsLooping = false;
  bool PlayOnStart = false;
};

class SFXPlayer : public Engine::Component {
 public:
  explicit SFXPlayer(const SFXPlayerSettings& settings = {}) : _sfxClip(settings.Clip), _isLooping(settings.IsLooping), _playOnStart(settings.PlayOnStart) {}

  /// Plays the player's clip at a random pitch and the scaled volume: looping, or once.
  /// Warns "No SFX clip assigned on <object>" without a clip.
  void Play();
  /// Plays another clip once at a random pitch and its scaled volume. Warns
  /// "Cannot play null clip on <object>" without one.
  void Play(const SFXClip* clip);
  void Stop();
  /// Replaces the player's clip (the source takes its audio for the next Play).
  void SetClip(const SFXClip* clip);
  const SFXClip* Clip() const { return _sfxClip; }
  Engine::AudioSource* Source() const;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void UpdateVolume();

  const SFXClip* _sfxClip = nullptr;
  bool _isLooping = false;
  bool _playOnStart = false;
  Engine::Handle<Engine::AudioSource> _audioSource;
  Engine::Subscription _volumeChanged;
};

}  // namespace Project
