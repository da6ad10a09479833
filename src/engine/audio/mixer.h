#pragma once
// Our software mixer: sums every playing voice into interleaved stereo floats
// with per-voice gain, pitch (linear-interpolation resampling) and looping,
// then the master volume. The game thread starts, changes and stops voices;
// the audio device's thread renders. Both sides go through one lock, and
// rendering allocates nothing. AudioSource is the usual way in; the mixer is
// public for the device back ends and for tests.
#include <cstdint>
#include <mutex>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace Engine {

/// Names a voice; a stale id (voice ended, slot reused) is ignored by every call.
struct VoiceId {
  uint32_t Index = 0;
  uint32_t Generation = 0;
  bool IsNull() const { return Generation == 0; }
  bool operator==(const VoiceId&) const = default;
};

/// What the game thread sets on a voice. Gain is final (volume, distance and one-shot scale
/// already multiplied in); the master volume is applied on top.
struct VoiceParams {
  float Gain = 1.f;
  /// Playback speed: 2 plays an octave up in half the time. Clamped to [0, 4].
  float Pitch = 1.f;
  bool Loop = false;
  bool Paused = false;
};

class Mixer {
 public:
  static constexpr int MAX_VOICES = 64;
  static constexpr int DEFAULT_RATE = 48000;

  /// The process-wide mixer.
  static Mixer& Instance();

  /// Output frames per second (set by the device when it opens).
  int OutputRate() const { return _outputRate; }
  void SetOutputRate(int framesPerSecond);
  float MasterVolume() const { return _master; }
  /// Clamped to [0, 1].
  void SetMasterVolume(float volume);

  /// Starts a voice at `startSeconds` into the clip. Null id (with a warning) for a null clip
  /// or when every voice is busy.
  VoiceId Start(AudioClipRef clip, const VoiceParams& params, float startSeconds = 0.f);
  /// Updates a live voice's parameters. Gain changes glide over a few milliseconds.
  void SetParams(VoiceId id, const VoiceParams& params);
  /// SetParams for a voice that IsPlaying, in one step; false (nothing changed) for any other.
  bool SetParamsIfPlaying(VoiceId id, const VoiceParams& params);
  /// Stops and frees the voice.
  void Stop(VoiceId id);
  /// True while the voice has not reached its clip's end (a paused voice is still playing).
  bool IsPlaying(VoiceId id) const;
  /// Position in clip seconds; 0 for a stale id.
  float Position(VoiceId id) const;
  void SetPosition(VoiceId id, float seconds);
  /// Stops every voice.
  void StopAll();
  int ActiveVoiceCount() const;

  /// Mixes `frames` stereo frames into `out` (2 * frames floats, overwritten) and advances voices.
  /// Called on the device thread; takes the lock, allocates nothing.
  void Render(float* out, int frames);
  /// Advances voices by `frames` without producing sound (the null device).
  void Advance(int frames);
  /// Render for tests: same as Render, named so that test code reads plainly.
  void RenderForTest(float* out, int frames) { Render(out, frames); }

  /// Releases clips of voices that ended on the device thread. The audio system calls it each frame.
  void CollectFinished();

 private:
  struct Voice {
    AudioClipRef Clip;
    const AudioClip* Raw = nullptr;
    double Position = 0;  // in clip frames
    VoiceParams Params;
    float CurrentGain = 1.f;
    uint32_t Generation = 0;
    bool Active = false;
    bool Finished = false;
  };
  Voice* Find(VoiceId id);
  const Voice* Find(VoiceId id) const;
  void StepVoices(float* out, int frames);
  void FreeVoices(bool onlyFinished);

  mutable std::mutex _lock;
  Voice _voices[MAX_VOICES];
  uint32_t _nextGeneration = 1;
  int _outputRate = DEFAULT_RATE;
  float _master = 1.f;
};

}  // namespace Engine
