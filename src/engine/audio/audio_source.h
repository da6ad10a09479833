#pragma once
// A sound emitter on a scene object: one clip played, paused and stopped, plus
// any number of overlapping one-shots. Fully positional sources (spatial blend
// 1) fade linearly from full volume at MinDistance to silence at MaxDistance
// from the listener; there is no Doppler effect and no spread. Disabling the
// source or destroying its object stops everything it plays.
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace Engine {

class GameObject;

/// Settings of a temporary sound object (AudioSource::PlayClipAtPoint).
struct PointSoundDef {
  std::string Name = "One shot audio";
  float Volume = 1.f;
  float Pitch = 1.f;
  float SpatialBlend = 1.f;
  float MinDistance = 1.f;
  float MaxDistance = 500.f;
};

class AudioSource : public Component {
 public:
  AudioClipRef Clip() const { return _clip; }
  /// Takes effect at the next Play; a playing clip goes on.
  void SetClip(AudioClipRef clip) { _clip = std::move(clip); }
  float Volume() const { return _volume; }
  /// Clamped to [0, 1]; applies to what is playing from the next frame.
  void SetVolume(float volume);
  float Pitch() const { return _pitch; }
  /// Playback speed, clamped to [0, 4]; also applies to one-shots.
  void SetPitch(float pitch);
  bool Loop() const { return _loop; }
  void SetLoop(bool loop) { _loop = loop; }
  /// When true the clip plays each time the source becomes enabled. Default false.
  bool PlayOnAwake() const { return _playOnAwake; }
  void SetPlayOnAwake(bool play) { _playOnAwake = play; }
  /// 0 = heard the same everywhere, 1 = fully positional. Clamped to [0, 1].
  float SpatialBlend() const { return _spatialBlend; }
  void SetSpatialBlend(float blend);
  float MinDistance() const { return _minDistance; }
  float MaxDistance() const { return _maxDistance; }
  /// Full volume up to `distance`; clamped to be at least 0.
  void SetMinDistance(float distance);
  /// Silent from `distance` on; kept above MinDistance.
  void SetMaxDistance(float distance);

  /// Plays the clip from the start (restarting it if it plays). Warns without a clip or while the
  /// source is disabled or its object inactive.
  void Play();
  /// Holds the clip where it is; UnPause goes on from there.
  void Pause();
  void UnPause();
  /// Stops the clip and every one-shot.
  void Stop();
  /// True while the clip plays; false once it ended, after Stop and while paused. One-shots do not count.
  bool IsPlaying() const;
  /// Plays a clip once over whatever plays, at Volume() * volumeScale, with this source's pitch
  /// and position. Warns on a null clip or a disabled source.
  void PlayOneShot(AudioClipRef clip, float volumeScale = 1.f);
  /// Position of the clip in seconds.
  float Time() const;
  void SetTime(float seconds);

  /// Gain the mixer gets for a voice of this source at the listener's current position.
  float EffectiveGain(float volumeScale = 1.f) const;

  /// Makes an object at `position` that plays `clip` once and is destroyed after
  /// Length() / pitch + 0.1 s. Null (with a warning) for a null clip.
  static GameObject* PlayClipAtPoint(AudioClipRef clip, Vector3 position, const PointSoundDef& def = {});

  /// Pushes gains and pitch of every source with something playing to the mixer and forgets
  /// ended voices and one-shots.
  /// The audio system calls it once per frame.
  static void UpdateAll();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct OneShot {
    VoiceId Voice;
    float Scale;
  };
  VoiceParams ParamsFor(float scale, bool loop) const;
  bool CanPlay(const AudioClipRef& clip, std::string_view whatIfMissing) const;
  void Sync();
  bool IsSounding() const;
  /// Puts a source with something playing on the list UpdateAll syncs.
  void ListAsSounding();

  AudioClipRef _clip;
  float _volume = 1.f;
  float _pitch = 1.f;
  bool _loop = false;
  bool _playOnAwake = false;
  float _spatialBlend = 0.f;
  float _minDistance = 1.f;
  float _maxDistance = 500.f;
  VoiceId _voice;
  bool _paused = false;
  std::vector<OneShot> _oneShots;
};

}  // namespace Engine
