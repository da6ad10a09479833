#pragma once
// Keeps the player's sound-effect volume (stored under "SFXVolume"), plays interface
// and global one-shots on a pool of eight non-positional sources used in turn, and
// gives every positional sound in the game its scaled volume. A long-lived single
// instance, created on demand as "SFXManager". While it lives it is the player behind
// Core::OneShotSounds, so game code can play clip records by name.
#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/single_instance.h"
#include "game/audio/sfx_clip.h"

namespace Engine {
class AudioSource;
class GameObject;
}  // namespace Engine

namespace Project {

class SFXManager : public Engine::Component, public Engine::SingleInstance<SFXManager> {
 public:
  static constexpr const char* INSTANCE_OBJECT_NAME = "SFXManager";
  static constexpr bool PERSISTENT = true;
  static constexpr const char* VOLUME_PREF_KEY = "SFXVolume";
  static constexpr float DEFAULT_VOLUME = 1.f;
  static constexpr int POOL_SIZE = 8;

  SFXManager() = default;
  SFXManager(const SFXManager&) = delete;

  /// Raised with the new volume when it is set or committed.
  Engine::Event<float> OnVolumeChanged;

  /// The player's volume times the clip's default volume; the player's volume alone without a clip.
  float GetScaledVolume(const SFXClip* clip) const;
  float GetScaledVolume(float defaultVolume) const { return _volumeMultiplier * defaultVolume; }

  /// Plays the clip once on the next pooled source at a random pitch and the scaled volume.
  /// Warns "Cannot play null SFX clip" without a clip or audio.
  void PlayOneShot(const SFXClip* clip);
  /// Plays audio once on the next pooled source at pitch 1 and the player's volume times
  /// `defaultVolume`. Warns "Cannot play null audio clip" without audio.
  void PlayOneShot(const Engine::AudioClipRef& audio, float defaultVolume = 1.f);
  /// Plays the clip from a temporary fully positional object "TempSFX" at `position`, destroyed
  /// once the clip has played (length / pitch + 0.1 s). Returns the object, or null.
  Engine::GameObject* PlayAtPoint(const SFXClip* clip, Engine::Vector3 position);

  /// The player's sound-effect volume in [0, 1].
  float VolumeMultiplier() const { return _volumeMultiplier; }
  /// Clamps, saves and raises OnVolumeChanged.
  void SetVolumeMultiplier(float value);
  /// Clamps and keeps the value without saving or notifying (while a slider is dragged).
  void SetVolumePreview(float value) { _volumeMultiplier = Engine::Mathf::Clamp01(value); }
  /// Saves the current volume and raises OnVolumeChanged.
  void CommitVolume();

  /// The pooled source the next one-shot uses.
  int CurrentPoolIndex() const { return _currentPoolIndex; }
  /// A pooled source by index, or null.
  Engine::AudioSource* PooledSource(int index) const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::AudioSource* NextSource();
  void SaveVolume();
  void PlayByName(const std::string& clipName);
  void PlayByNameOn(Engine::AudioSource& source, const std::string& clipName);

  float _volumeMultiplier = DEFAULT_VOLUME;
  std::array<Engine::Handle<Engine::AudioSource>, POOL_SIZE> _audioSourcePool{};
  int _currentPoolIndex = 0;
};

}  // namespace Project
